// Accelerators: accelerator tables made, copied, loaded from the module and destroyed, and TranslateAccelerator.
#include "core/CodePage.h"
#include "core/HandleTable.h"
#include "core/ResourceReader.h"
#include "user/Window.h"
#include "user/WindowMenu.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace thinwin {
namespace {

// A character key is held as the character it stands for, so either form of the calls reads it in its own.
struct Accelerator {
    BYTE flags;
    char32_t key;
    WORD command;
};

struct AcceleratorTable {
    std::vector<Accelerator> entries;
    // A table LoadAccelerators answered: one per resource, freed when it has been destroyed as often as loaded.
    const void* resource = nullptr;
    int loads = 0;
};

constexpr BYTE kKnownFlags = FVIRTKEY | FNOINVERT | FSHIFT | FCONTROL | FALT;
constexpr WORD kLastEntry = 0x0080;
// The context code of a key message: Alt was down when the key was pressed.
constexpr LPARAM kAltDown = 0x20000000;

struct Tables {
    HandleTable<AcceleratorTable, HandleKind::Accelerators> table;
    std::map<const void*, std::uintptr_t> byResource;
};

Tables& AllTables()
{
    static Tables tables;
    return tables;
}

AcceleratorTable* FindTable(HACCEL handle)
{
    AcceleratorTable* table = AllTables().table.Find(reinterpret_cast<std::uintptr_t>(handle));
    if (!table) {
        SetLastError(ERROR_INVALID_ACCEL_HANDLE);
    }
    return table;
}

HACCEL Insert(std::unique_ptr<AcceleratorTable> table)
{
    const std::uintptr_t handle = AllTables().table.Insert(std::move(table));
    if (!handle) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return reinterpret_cast<HACCEL>(handle);
}

template <bool kUnicode>
HACCEL Create(const ACCEL* entries, int count)
{
    if (!entries || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto table = std::make_unique<AcceleratorTable>();
    for (int i = 0; i < count; ++i) {
        const ACCEL& entry = entries[i];
        char32_t key = entry.key;
        if (!kUnicode && !(entry.fVirt & FVIRTKEY)) {
            key = UnicodeFromAnsi(static_cast<unsigned char>(entry.key));
        }
        table->entries.push_back({static_cast<BYTE>(entry.fVirt & kKnownFlags), key, entry.cmd});
    }
    return Insert(std::move(table));
}

template <bool kUnicode>
int Copy(HACCEL source, ACCEL* destination, int count)
{
    const AcceleratorTable* table = FindTable(source);
    if (!table) {
        return 0;
    }
    if (!destination) {
        return static_cast<int>(table->entries.size());
    }
    const int copied = std::clamp(count, 0, static_cast<int>(table->entries.size()));
    for (int i = 0; i < copied; ++i) {
        const Accelerator& entry = table->entries[static_cast<std::size_t>(i)];
        WORD key = static_cast<WORD>(entry.key);
        if (!kUnicode && !(entry.flags & FVIRTKEY)) {
            key = static_cast<unsigned char>(AnsiFromUnicode(entry.key));
        }
        destination[i] = ACCEL{entry.flags, key, entry.command};
    }
    return copied;
}

// The resource's entries are a flags word (the last entry's with 0x80), the key, the command and a padding word.
template <typename Found>
HACCEL Load(HINSTANCE instance, Found found)
{
    if (!found) {
        return nullptr;
    }
    const void* bytes = LockResource(LoadResource(instance, found));
    Tables& tables = AllTables();
    if (auto at = tables.byResource.find(bytes); at != tables.byResource.end()) {
        if (AcceleratorTable* loaded = tables.table.Find(at->second)) {
            loaded->loads++;
            return reinterpret_cast<HACCEL>(at->second);
        }
    }
    auto table = std::make_unique<AcceleratorTable>();
    ResourceReader reader(bytes, SizeofResource(instance, found));
    for (;;) {
        const WORD flags = reader.Word();
        const WORD key = reader.Word();
        const WORD command = reader.Word();
        reader.Word();
        if (reader.Failed()) {
            break;
        }
        table->entries.push_back({static_cast<BYTE>(flags & kKnownFlags), char32_t{key}, command});
        if (flags & kLastEntry) {
            break;
        }
    }
    if (table->entries.empty()) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    table->resource = bytes;
    table->loads = 1;
    const HACCEL handle = Insert(std::move(table));
    if (handle) {
        tables.byResource[bytes] = reinterpret_cast<std::uintptr_t>(handle);
    }
    return handle;
}

bool KeyDown(int key)
{
    return GetKeyState(key) < 0;
}

// A virtual key matches with exactly the shift keys its entry names; a character matches the character typed, Alt
// held (a WM_SYSCHAR) when its entry names Alt and not otherwise.
bool Matches(const Accelerator& entry, UINT message, char32_t key, LPARAM lParam)
{
    if (entry.flags & FVIRTKEY) {
        if ((message != WM_KEYDOWN && message != WM_SYSKEYDOWN) || entry.key != key) {
            return false;
        }
        return KeyDown(VK_SHIFT) == ((entry.flags & FSHIFT) != 0) &&
               KeyDown(VK_CONTROL) == ((entry.flags & FCONTROL) != 0) &&
               KeyDown(VK_MENU) == ((entry.flags & FALT) != 0);
    }
    if ((message != WM_CHAR && message != WM_SYSCHAR) || entry.key != key) {
        return false;
    }
    return ((lParam & kAltDown) != 0) == ((entry.flags & FALT) != 0);
}

// Where a command sits in a menu: each pop-up on the way from the top (with its place in its parent) and the item's
// own menu and place.
struct MenuPath {
    std::vector<std::pair<HMENU, int>> popups;
    HMENU menu = nullptr;
    int position = -1;
};

bool FindCommand(HMENU menu, WORD command, MenuPath& path, int depth)
{
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (const HMENU sub = GetSubMenu(menu, i)) {
            if (depth < 16) {
                path.popups.emplace_back(sub, i);
                if (FindCommand(sub, command, path, depth + 1)) {
                    return true;
                }
                path.popups.pop_back();
            }
        } else if (GetMenuItemID(menu, i) == command) {
            path.menu = menu;
            path.position = i;
            return true;
        }
    }
    return false;
}

bool Greyed(const MenuPath& path)
{
    return (GetMenuState(path.menu, static_cast<UINT>(path.position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) != 0;
}

bool IsWindowMenuCommand(WORD command)
{
    return command >= SC_SIZE;
}

// What TranslateAccelerator does once an entry matched: find the command in the window menu or the menu bar, tell
// the window the menu is about to be used, and send the command unless its item, or the window, cannot take it.
void Carry(HWND window, WORD command)
{
    const Window* w = PeekWindowRecord(window);
    if (!w) {
        return;
    }
    const bool minimised = IsIconic(window) != FALSE;
    const bool enabled = IsWindowEnabled(window) != FALSE;
    const bool captured = GetCapture() != nullptr;
    MenuPath path;
    bool inWindowMenu = false;
    HMENU top = nullptr;
    // The window menu is made on first use; a command that cannot be one of its items does not make it.
    if ((w->style & WS_SYSMENU) && (w->windowMenu || IsWindowMenuCommand(command))) {
        const HMENU windowMenu = WindowMenuOf(window);
        if (windowMenu && FindCommand(windowMenu, command, path, 0)) {
            EnableWindowMenuItems(*w, windowMenu);
            inWindowMenu = true;
            top = windowMenu;
        }
    }
    if (!inWindowMenu && !(w->style & WS_CHILD) && w->menu) {
        path = MenuPath{};
        if (FindCommand(w->menu, command, path, 0)) {
            top = w->menu;
        }
    }
    if (!top) {
        // A command no menu holds goes to the window whatever its state.
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 1), 0);
        return;
    }
    if (!enabled || (minimised && !inWindowMenu)) {
        return;
    }
    if (!captured) {
        SendMessageW(window, WM_INITMENU, reinterpret_cast<WPARAM>(top), 0);
        if (inWindowMenu) {
            SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(top), MAKELPARAM(0, TRUE));
        }
        for (const auto& [popup, position] : path.popups) {
            if (!IsWindow(window) || !IsMenu(popup)) {
                return;
            }
            SendMessageW(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(position, FALSE));
        }
    }
    // The window may have changed the item, or gone, while it was told.
    if (!IsWindow(window) || !IsMenu(path.menu) || Greyed(path)) {
        return;
    }
    SendMessageW(window, inWindowMenu ? WM_SYSCOMMAND : WM_COMMAND, MAKEWPARAM(command, 1), 0);
}

template <bool kUnicode>
int Translate(HWND window, HACCEL handle, const MSG* message)
{
    if (!FindWindowRecord(window)) {
        return 0;
    }
    const AcceleratorTable* table = FindTable(handle);
    if (!table) {
        return 0;
    }
    if (!message) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const UINT kind = message->message;
    if (kind != WM_KEYDOWN && kind != WM_SYSKEYDOWN && kind != WM_CHAR && kind != WM_SYSCHAR) {
        return 0;
    }
    auto key = static_cast<char32_t>(message->wParam);
    if (!kUnicode && (kind == WM_CHAR || kind == WM_SYSCHAR)) {
        key = UnicodeFromAnsi(static_cast<unsigned char>(message->wParam));
    }
    for (const Accelerator& entry : table->entries) {
        if (Matches(entry, kind, key, message->lParam)) {
            Carry(window, entry.command);
            return 1;
        }
    }
    return 0;
}

} // namespace
} // namespace thinwin

using thinwin::AllTables;
using thinwin::Copy;
using thinwin::Create;
using thinwin::FindTable;
using thinwin::Load;
using thinwin::Tables;
using thinwin::Translate;

extern "C" {

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL paccel, int cAccel)
{
    return Create<false>(paccel, cAccel);
}

HACCEL WINAPI CreateAcceleratorTableW(LPACCEL paccel, int cAccel)
{
    return Create<true>(paccel, cAccel);
}

// A loaded table goes only when it has been destroyed as often as it was loaded; until then the call answers FALSE.
BOOL WINAPI DestroyAcceleratorTable(HACCEL hAccel)
{
    Tables& tables = AllTables();
    const auto handle = reinterpret_cast<std::uintptr_t>(hAccel);
    thinwin::AcceleratorTable* table = FindTable(hAccel);
    if (!table) {
        return FALSE;
    }
    if (table->loads > 1) {
        table->loads--;
        return FALSE;
    }
    if (table->resource) {
        tables.byResource.erase(table->resource);
    }
    tables.table.Remove(handle);
    return TRUE;
}

int WINAPI CopyAcceleratorTableA(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries)
{
    return Copy<false>(hAccelSrc, lpAccelDst, cAccelEntries);
}

int WINAPI CopyAcceleratorTableW(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries)
{
    return Copy<true>(hAccelSrc, lpAccelDst, cAccelEntries);
}

HACCEL WINAPI LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName)
{
    return Load(hInstance, FindResourceA(hInstance, lpTableName, RT_ACCELERATOR));
}

HACCEL WINAPI LoadAcceleratorsW(HINSTANCE hInstance, LPCWSTR lpTableName)
{
    return Load(hInstance, FindResourceW(hInstance, lpTableName, MAKEINTRESOURCEW(9)));
}

int WINAPI TranslateAcceleratorA(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg)
{
    return Translate<false>(hWnd, hAccTable, lpMsg);
}

int WINAPI TranslateAcceleratorW(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg)
{
    return Translate<true>(hWnd, hAccTable, lpMsg);
}

} // extern "C"

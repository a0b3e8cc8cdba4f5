// MenuTemplate: menus made from templates in either of the platform's layouts, given or from the module's resources.
#include "core/ResourceReader.h"

#include <windows.h>

#include <limits>
#include <string>

namespace thinwin {
namespace {

// The bits of a template item that say where its level ends and whether it opens a pop-up of its own.
constexpr WORD kEndOfLevel = MF_END;
constexpr WORD kExtendedPopup = 0x0001;
constexpr WORD kExtendedVersion = 1;
// A template runs out of bytes long before this, but a forged one must not run out of stack.
constexpr int kDeepest = 64;

bool Fail(DWORD error)
{
    SetLastError(error);
    return false;
}

// One level of the first layout: option, identifier (not for a pop-up) and text, each item; a pop-up's items follow it.
bool ReadLevel(ResourceReader& reader, HMENU menu, int depth)
{
    if (depth > kDeepest) {
        return Fail(ERROR_INVALID_DATA);
    }
    for (;;) {
        const WORD option = reader.Word();
        const bool popup = (option & MF_POPUP) != 0;
        const WORD id = popup ? WORD{0} : reader.Word();
        const std::wstring text = reader.String();
        if (reader.Failed()) {
            return Fail(ERROR_INVALID_DATA);
        }
        UINT flags = option & ~static_cast<UINT>(kEndOfLevel);
        // A separator is written as an item of no flags, no identifier and no text.
        if (!popup && flags == 0 && id == 0 && text.empty()) {
            flags = MF_SEPARATOR;
        }
        if (popup) {
            const HMENU sub = CreatePopupMenu();
            if (!sub) {
                return false;
            }
            if (!ReadLevel(reader, sub, depth + 1) ||
                !AppendMenuW(menu, flags, reinterpret_cast<UINT_PTR>(sub), text.c_str())) {
                DestroyMenu(sub);
                return false;
            }
        } else if (!AppendMenuW(menu, flags, id, (flags & MF_SEPARATOR) ? nullptr : text.c_str())) {
            return false;
        }
        if (option & kEndOfLevel) {
            return true;
        }
    }
}

// One level of the extended layout: type, state, identifier, the end and pop-up bits, text, each item aligned to a
// double word; a pop-up's help identifier and then its items follow it.
bool ReadExtendedLevel(ResourceReader& reader, HMENU menu, int depth)
{
    if (depth > kDeepest) {
        return Fail(ERROR_INVALID_DATA);
    }
    for (;;) {
        reader.Align(4);
        const DWORD type = reader.Dword();
        const DWORD state = reader.Dword();
        const DWORD id = reader.Dword();
        const WORD bits = reader.Word();
        std::wstring text = reader.String();
        reader.Align(4);
        if (reader.Failed()) {
            return Fail(ERROR_INVALID_DATA);
        }
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
        item.fType = type;
        item.fState = state;
        item.wID = id;
        if (!(type & MFT_SEPARATOR)) {
            item.fMask |= MIIM_STRING;
            item.dwTypeData = text.data();
        }
        HMENU sub = nullptr;
        if (bits & kExtendedPopup) {
            reader.Dword(); // the pop-up's help identifier, which nothing here asks for
            sub = CreatePopupMenu();
            if (!sub) {
                return false;
            }
            if (!ReadExtendedLevel(reader, sub, depth + 1)) {
                DestroyMenu(sub);
                return false;
            }
            item.fMask |= MIIM_SUBMENU;
            item.hSubMenu = sub;
        }
        if (!InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item)) {
            if (sub) {
                DestroyMenu(sub);
            }
            return false;
        }
        if (bits & kEndOfLevel) {
            return true;
        }
    }
}

// The header's second word is how far past its first four bytes the items start: 0 in the first layout, 4 (past the
// help identifier) in the extended one.
HMENU MenuFromTemplate(const void* bytes, std::size_t size)
{
    if (!bytes) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ResourceReader reader(bytes, size);
    const WORD version = reader.Word();
    const WORD offset = reader.Word();
    if (reader.Failed() || version > kExtendedVersion) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    reader.Skip(offset);
    const HMENU menu = CreateMenu();
    if (!menu) {
        return nullptr;
    }
    const bool read = version == kExtendedVersion ? ReadExtendedLevel(reader, menu, 0) : ReadLevel(reader, menu, 0);
    if (!read) {
        const DWORD error = GetLastError();
        DestroyMenu(menu);
        SetLastError(error);
        return nullptr;
    }
    return menu;
}

// A template given by address has no size: it ends where its last item says it does, as on the platform.
constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max() / 2;

template <typename Found>
HMENU MenuFromModule(HINSTANCE instance, Found found)
{
    if (!found) {
        return nullptr;
    }
    return MenuFromTemplate(LockResource(LoadResource(instance, found)), SizeofResource(instance, found));
}

} // namespace
} // namespace thinwin

using thinwin::kUnbounded;
using thinwin::MenuFromModule;
using thinwin::MenuFromTemplate;

extern "C" {

HMENU WINAPI LoadMenuIndirectA(const MENUTEMPLATEA* lpMenuTemplate)
{
    return MenuFromTemplate(lpMenuTemplate, kUnbounded);
}

// The template's text is UTF-16 in either form, so both read it the same.
HMENU WINAPI LoadMenuIndirectW(const MENUTEMPLATEW* lpMenuTemplate)
{
    return MenuFromTemplate(lpMenuTemplate, kUnbounded);
}

HMENU WINAPI LoadMenuA(HINSTANCE hInstance, LPCSTR lpMenuName)
{
    return MenuFromModule(hInstance, FindResourceA(hInstance, lpMenuName, RT_MENU));
}

HMENU WINAPI LoadMenuW(HINSTANCE hInstance, LPCWSTR lpMenuName)
{
    return MenuFromModule(hInstance, FindResourceW(hInstance, lpMenuName, MAKEINTRESOURCEW(4)));
}

} // extern "C"

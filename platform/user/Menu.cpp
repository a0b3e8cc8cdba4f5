// Menu: menu handles and items (CreateMenu, AppendMenuA, SetMenu, DestroyMenu and the queries), and the bar's
// layout on its window.
#include "user/Menu.h"

#include "core/HandleTable.h"
#include "user/Internal.h"
#include "user/MenuPainter.h"
#include "user/Window.h"

#include <cctype>
#include <cstring>
#include <memory>

namespace thinwin {
namespace {

using MenuTable = HandleTable<Menu, HandleKind::Menu>;

MenuTable& Table()
{
    static MenuTable table;
    return table;
}

HMENU Handle(std::uintptr_t value)
{
    return reinterpret_cast<HMENU>(value);
}

HMENU MakeMenu(bool popup)
{
    auto menu = std::make_unique<Menu>();
    menu->popup = popup;
    const HMENU handle = Handle(Table().Insert(std::move(menu)));
    if (!handle) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
    }
    return handle;
}

Menu* FindWithError(HMENU menu)
{
    Menu* m = FindMenuRecord(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    return m;
}

// The window's bar with its items laid out, and the bar's rectangle in window coordinates; null when the window
// shows no bar. The items are laid out when the bar is painted; a bar not painted yet is laid out here.
Menu* LaidOutBar(Window& w, RECT& bar)
{
    Menu* menu = FindMenuRecord(w.menu);
    bar = MenuBarRect(w);
    if (!menu || IsEmpty(bar)) {
        return nullptr;
    }
    if (!menu->items.empty() && IsEmpty(menu->items.front().rect)) {
        LayoutMenuBar(*menu, bar);
    }
    return menu;
}

} // namespace

Menu* FindMenuRecord(HMENU menu)
{
    return Table().Find(reinterpret_cast<std::uintptr_t>(menu));
}

char MnemonicOf(const MenuItem& item)
{
    const std::string& t = item.text;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != '&') {
            continue;
        }
        if (t[i + 1] != '&') {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(t[i + 1])));
        }
        ++i;
    }
    return 0;
}

void RedrawMenuBar(HWND window, HDC windowDC, const RECT& bar)
{
    Window* w = PeekWindowRecord(window);
    Menu* menu = w ? FindMenuRecord(w->menu) : nullptr;
    if (menu) {
        LayoutMenuBar(*menu, bar);
    }
    PaintMenuBar(windowDC, menu, bar);
}

int MenuBarItemAt(HWND window, POINT windowPoint)
{
    Window* w = PeekWindowRecord(window);
    RECT bar{};
    const Menu* menu = w ? LaidOutBar(*w, bar) : nullptr;
    return menu ? MenuItemAt(*menu, windowPoint) : -1;
}

void DestroyMenuOf(Window& w)
{
    const HMENU menu = w.menu;
    w.menu = nullptr;
    if (FindMenuRecord(menu)) {
        DestroyMenu(menu);
    }
}

} // namespace thinwin

using thinwin::FindMenuRecord;
using thinwin::FindWindowRecord;
using thinwin::FindWithError;
using thinwin::InvalidateFrame;
using thinwin::IsChildStyle;
using thinwin::IsEmpty;
using thinwin::MakeMenu;
using thinwin::Menu;
using thinwin::MenuItem;
using thinwin::PeekWindowRecord;
using thinwin::Table;
using thinwin::Window;

extern "C" {

HMENU WINAPI CreateMenu(void)
{
    return MakeMenu(false);
}

HMENU WINAPI CreatePopupMenu(void)
{
    return MakeMenu(true);
}

BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    Menu* menu = FindWithError(hMenu);
    if (!menu) {
        return FALSE;
    }
    if ((uFlags & MF_POPUP) && !FindMenuRecord(reinterpret_cast<HMENU>(uIDNewItem))) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    MenuItem item;
    item.flags = uFlags;
    item.id = uIDNewItem;
    if (!(uFlags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && lpNewItem) {
        item.text = lpNewItem;
    }
    // The items are laid out again before their places are next used. A menu is laid out all at once, so an empty
    // first place means every place is empty already and a long run of appends stays linear.
    if (!menu->items.empty() && !IsEmpty(menu->items.front().rect)) {
        for (MenuItem& each : menu->items) {
            each.rect = RECT{};
        }
    }
    menu->items.push_back(item);
    return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU hMenu)
{
    std::unique_ptr<Menu> menu = Table().Remove(reinterpret_cast<std::uintptr_t>(hMenu));
    if (!menu) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    // A menu owns its pop-up menus and takes them with it.
    for (const MenuItem& item : menu->items) {
        if (item.Popup() && FindMenuRecord(item.Popup())) {
            DestroyMenu(item.Popup());
        }
    }
    if (Window* w = PeekWindowRecord(menu->window); w && w->menu == hMenu) {
        w->menu = nullptr;
    }
    return TRUE;
}

BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (IsChildStyle(*w)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Menu* menu = nullptr;
    if (hMenu && !(menu = FindWithError(hMenu))) {
        return FALSE;
    }
    // The menu it had is not destroyed: it goes back to the program.
    if (Menu* old = FindMenuRecord(w->menu)) {
        old->window = nullptr;
    }
    w->menu = hMenu;
    if (menu) {
        menu->window = hWnd;
    }
    // The window keeps its outer size; its client area gives up the bar's height.
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return TRUE;
}

HMENU WINAPI GetMenu(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && !IsChildStyle(*w) ? w->menu : nullptr;
}

BOOL WINAPI DrawMenuBar(HWND hWnd)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    InvalidateFrame(*w);
    return TRUE;
}

BOOL WINAPI IsMenu(HMENU hMenu)
{
    return FindMenuRecord(hMenu) != nullptr;
}

int WINAPI GetMenuItemCount(HMENU hMenu)
{
    const Menu* menu = FindWithError(hMenu);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos)
{
    const Menu* menu = FindMenuRecord(hMenu);
    if (!menu || nPos < 0 || nPos >= static_cast<int>(menu->items.size())) {
        return static_cast<UINT>(-1);
    }
    const MenuItem& item = menu->items[static_cast<std::size_t>(nPos)];
    return item.Popup() ? static_cast<UINT>(-1) : static_cast<UINT>(item.id);
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos)
{
    const Menu* menu = FindMenuRecord(hMenu);
    if (!menu || nPos < 0 || nPos >= static_cast<int>(menu->items.size())) {
        return nullptr;
    }
    return menu->items[static_cast<std::size_t>(nPos)].Popup();
}

int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags)
{
    const Menu* menu = FindWithError(hMenu);
    if (!menu) {
        return 0;
    }
    const MenuItem* found = nullptr;
    if (flags & MF_BYPOSITION) {
        if (uIDItem < menu->items.size()) {
            found = &menu->items[uIDItem];
        }
    } else {
        for (const MenuItem& item : menu->items) {
            if (!item.Popup() && item.id == uIDItem) {
                found = &item;
            }
        }
    }
    if (!found) {
        return 0;
    }
    if (!lpString || cchMax <= 0) {
        return static_cast<int>(found->text.size());
    }
    const int n = std::min(static_cast<int>(found->text.size()), cchMax - 1);
    std::memcpy(lpString, found->text.data(), static_cast<std::size_t>(n));
    lpString[n] = '\0';
    return n;
}

} // extern "C"

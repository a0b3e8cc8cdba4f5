// Menu: menu handles and items (CreateMenu, AppendMenuA, SetMenu, DestroyMenu and the queries), and the bar's
// layout and painting.
#include "user/Menu.h"

#include "core/HandleTable.h"
#include "core/RectArithmetic.h"
#include "user/Internal.h"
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

// Space on each side of a bar item's text.
constexpr int kBarItemPadding = 7;

std::string WithoutMarks(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

void LayoutBar(Menu& menu, HDC hdc, const RECT& bar)
{
    int x = bar.left;
    for (MenuItem& item : menu.items) {
        const std::string shown = WithoutMarks(item.text);
        SIZE extent{};
        GetTextExtentPoint32A(hdc, shown.c_str(), static_cast<int>(shown.size()), &extent);
        const int width = extent.cx + 2 * kBarItemPadding;
        item.rect = RECT{x, bar.top, x + width, bar.bottom};
        x += width;
    }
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

void PaintMenuBar(HWND window, HDC hdc, const RECT& bar)
{
    Window* w = PeekWindowRecord(window);
    Menu* menu = w ? FindMenuRecord(w->menu) : nullptr;
    FillRect(hdc, &bar, GetSysColorBrush(COLOR_MENU));
    if (!menu) {
        return;
    }
    SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    LayoutBar(*menu, hdc, bar);
    SetBkMode(hdc, TRANSPARENT);
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& item = menu->items[i];
        const bool selected = static_cast<int>(i) == menu->highlighted;
        if (selected) {
            FillRect(hdc, &item.rect, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        const int textColor = (item.flags & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT
                              : selected                               ? COLOR_HIGHLIGHTTEXT
                                                                       : COLOR_MENUTEXT;
        SetTextColor(hdc, GetSysColor(textColor));
        RECT text = item.rect;
        DrawTextA(hdc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

int MenuBarItemAt(HWND window, POINT windowPoint)
{
    Window* w = PeekWindowRecord(window);
    Menu* menu = w ? FindMenuRecord(w->menu) : nullptr;
    if (!menu) {
        return -1;
    }
    const RECT bar = MenuBarRect(*w);
    if (menu->items.empty() || IsEmpty(bar)) {
        return -1;
    }
    // The items are laid out when the bar is painted; a bar not painted yet is laid out here.
    if (IsEmpty(menu->items.front().rect)) {
        const HDC hdc = GetWindowDC(window);
        SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
        LayoutBar(*menu, hdc, bar);
        ReleaseDC(window, hdc);
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        if (PtInRect(&menu->items[i].rect, windowPoint)) {
            return static_cast<int>(i);
        }
    }
    return -1;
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

using namespace thinwin;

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

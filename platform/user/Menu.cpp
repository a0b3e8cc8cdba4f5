// Menu: menu handles and items (CreateMenu, AppendMenu, SetMenu, DestroyMenu and the queries), and where a shown
// menu's items are on the screen (GetMenuItemRect, GetMenuBarInfo).
#include "user/Menu.h"

#include "core/CodePage.h"
#include "core/HandleTable.h"
#include "core/RectArithmetic.h"
#include "user/MenuPainter.h"
#include "user/NonClient.h"
#include "user/Painting.h"
#include "user/Window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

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

// Where a menu shows on the screen, with the offset from its items' coordinates to the screen's: a pop-up in its
// window, a bar in the window it belongs to. False when it shows nowhere.
bool ShownPlace(HMENU handle, Menu& menu, RECT& whole, POINT& itemOrigin)
{
    if (const Window* popupWindow = PeekWindowRecord(WindowShowingPopup(handle))) {
        whole = ScreenRect(*popupWindow);
        itemOrigin = POINT{whole.left, whole.top};
        return true;
    }
    Window* owner = PeekWindowRecord(menu.window);
    RECT bar{};
    if (!owner || owner->menu != handle || !LaidOutBar(*owner, bar)) {
        return false;
    }
    itemOrigin = WindowOrigin(*owner);
    whole = Offset(bar, itemOrigin.x, itemOrigin.y);
    return true;
}

// The item GetMenuString names; null (with the error set) for none.
const MenuItem* FindStringItem(HMENU hMenu, UINT uIDItem, UINT flags)
{
    ItemPlace place;
    return FindItem(hMenu, uIDItem, (flags & MF_BYPOSITION) != 0, place) ? &place.Item() : nullptr;
}

// Both forms copy what fits and end it, and answer the length copied; without a buffer, the whole length.
template <typename Char>
int CopyMenuString(const std::basic_string<Char>& text, Char* out, int cchMax)
{
    if (!out || cchMax <= 0) {
        return static_cast<int>(text.size());
    }
    const int n = std::min(static_cast<int>(text.size()), cchMax - 1);
    std::copy_n(text.data(), n, out);
    out[n] = Char{};
    return n;
}

} // namespace

Menu* FindMenuRecord(HMENU menu)
{
    return Table().Find(reinterpret_cast<std::uintptr_t>(menu));
}

std::size_t LiveMenuCount()
{
    return Table().LiveCount();
}

Menu* FindMenuWithError(HMENU menu)
{
    Menu* m = FindMenuRecord(menu);
    if (!m) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    return m;
}

char MnemonicOf(const MenuItem& item)
{
    const std::wstring& t = item.text;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != L'&') {
            continue;
        }
        if (t[i + 1] != L'&') {
            // Typed keys arrive in the code page, so the mark is matched as the code page has it.
            const char mark = AnsiFromUnicode(CodePointsFromWide(t.substr(i + 1, 2)).front());
            return static_cast<char>(std::tolower(static_cast<unsigned char>(mark)));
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
    for (HMENU* owned : {&w.menu, &w.windowMenu}) {
        const HMENU menu = *owned;
        *owned = nullptr;
        if (FindMenuRecord(menu)) {
            DestroyMenu(menu);
        }
    }
}

} // namespace thinwin

using thinwin::AnsiFromWide;
using thinwin::CopyMenuString;
using thinwin::FindMenuRecord;
using thinwin::FindMenuWithError;
using thinwin::FindStringItem;
using thinwin::FindWindowRecord;
using thinwin::FlagsCarryText;
using thinwin::InvalidateFrame;
using thinwin::IsChildStyle;
using thinwin::IsDesktop;
using thinwin::IsTrackingMenuBar;
using thinwin::ItemFromFlags;
using thinwin::MakeMenu;
using thinwin::Menu;
using thinwin::MenuItem;
using thinwin::Offset;
using thinwin::PeekWindowRecord;
using thinwin::PlaceItem;
using thinwin::PopupMenuShownIn;
using thinwin::ShownPlace;
using thinwin::Table;
using thinwin::WideFromAnsi;
using thinwin::Window;
using thinwin::WindowShowingPopup;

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
    MenuItem item;
    return ItemFromFlags(uFlags, uIDNewItem,
                         FlagsCarryText(uFlags, lpNewItem) ? WideFromAnsi(lpNewItem) : std::wstring(), item) &&
           PlaceItem(hMenu, static_cast<std::size_t>(-1), std::move(item));
}

BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem)
{
    MenuItem item;
    return ItemFromFlags(uFlags, uIDNewItem, FlagsCarryText(uFlags, lpNewItem) ? lpNewItem : L"", item) &&
           PlaceItem(hMenu, static_cast<std::size_t>(-1), std::move(item));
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
    if (IsDesktop(hWnd)) {
        // The desktop is the system's window; a program gives menu bars only to windows of its own.
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    Menu* menu = nullptr;
    if (hMenu && !(menu = FindMenuWithError(hMenu))) {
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
    const Menu* menu = FindMenuWithError(hMenu);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos)
{
    const Menu* menu = FindMenuWithError(hMenu);
    if (!menu || nPos < 0 || nPos >= static_cast<int>(menu->items.size())) {
        return static_cast<UINT>(-1);
    }
    const MenuItem& item = menu->items[static_cast<std::size_t>(nPos)];
    return item.Popup() ? static_cast<UINT>(-1) : static_cast<UINT>(item.id);
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos)
{
    const Menu* menu = FindMenuWithError(hMenu);
    if (!menu || nPos < 0 || nPos >= static_cast<int>(menu->items.size())) {
        return nullptr;
    }
    return menu->items[static_cast<std::size_t>(nPos)].Popup();
}

int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags)
{
    const MenuItem* found = FindStringItem(hMenu, uIDItem, flags);
    return found ? CopyMenuString(AnsiFromWide(found->text), lpString, cchMax) : 0;
}

int WINAPI GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags)
{
    const MenuItem* found = FindStringItem(hMenu, uIDItem, flags);
    return found ? CopyMenuString(found->text, lpString, cchMax) : 0;
}

BOOL WINAPI GetMenuItemRect(HWND hWnd, HMENU hMenu, UINT uItem, LPRECT lprcItem)
{
    Menu* menu = FindMenuWithError(hMenu);
    if (!menu || (hWnd && !FindWindowRecord(hWnd))) {
        return FALSE;
    }
    RECT whole{};
    POINT itemOrigin{};
    // A bar is measured on the window it belongs to; a pop-up's window is found whatever window is named.
    const bool onOtherWindow = hWnd && !WindowShowingPopup(hMenu) && menu->window != hWnd;
    if (!lprcItem || uItem >= menu->items.size() || onOtherWindow || !ShownPlace(hMenu, *menu, whole, itemOrigin)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lprcItem = Offset(menu->items[uItem].rect, itemOrigin.x, itemOrigin.y);
    return TRUE;
}

BOOL WINAPI GetMenuBarInfo(HWND hwnd, LONG idObject, LONG idItem, PMENUBARINFO pmbi)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w) {
        return FALSE;
    }
    if (!pmbi || pmbi->cbSize != sizeof(MENUBARINFO) || idItem < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HMENU handle = nullptr;
    bool focused = false;
    switch (idObject) {
    case OBJID_MENU:
        handle = IsChildStyle(*w) ? nullptr : w->menu;
        focused = IsTrackingMenuBar(hwnd);
        break;
    case OBJID_CLIENT:
        handle = PopupMenuShownIn(hwnd);
        focused = handle != nullptr;
        break;
    case OBJID_SYSMENU: break; // the stand-in's windows have no window menu
    default: SetLastError(ERROR_INVALID_PARAMETER); return FALSE;
    }
    Menu* menu = FindMenuRecord(handle);
    RECT whole{};
    POINT itemOrigin{};
    if (!menu || !ShownPlace(handle, *menu, whole, itemOrigin)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (static_cast<std::size_t>(idItem) > menu->items.size()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const MenuItem* item = idItem > 0 ? &menu->items[static_cast<std::size_t>(idItem - 1)] : nullptr;
    pmbi->rcBar = item ? Offset(item->rect, itemOrigin.x, itemOrigin.y) : whole;
    pmbi->hMenu = handle;
    // The window of the pop-up open from the bar: from the item asked about, or from any of its items for the bar.
    HWND popupWindow = nullptr;
    if (idObject == OBJID_MENU && item) {
        popupWindow = WindowShowingPopup(item->Popup());
    } else if (idObject == OBJID_MENU) {
        for (const MenuItem& each : menu->items) {
            if (const HWND shown = WindowShowingPopup(each.Popup())) {
                popupWindow = shown;
            }
        }
    }
    pmbi->hwndMenu = popupWindow;
    const bool itemFocused = item && focused && menu->highlighted == idItem - 1;
    pmbi->fBarFocused = focused;
    pmbi->fFocused = itemFocused;
    return TRUE;
}

} // extern "C"

// Menu: the stand-in's record of a menu and its items, and what the rest of the user services ask of menus.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace thinwin {

struct Window;

struct MenuItem {
    UINT flags = 0;          // the MF_ type and state bits; MF_POPUP exactly when the item has a pop-up menu
    UINT_PTR id = 0;         // the command identifier; for an item appended with MF_POPUP, the pop-up's handle
    HMENU submenu = nullptr; // the pop-up menu the item opens
    ULONG_PTR data = 0;      // the program's own value, MENUITEMINFO's dwItemData
    std::wstring text; // with its '&' mnemonic marks; wide, so that both forms of the calls read back what they put
    RECT rect{};       // where the item was last laid out: bar items in window coordinates, pop-up items
                       // in the pop-up window's client coordinates
    HMENU Popup() const { return (flags & MF_POPUP) ? submenu : nullptr; }
};

struct Menu {
    std::vector<MenuItem> items;
    bool popup = false;    // made by CreatePopupMenu
    HWND window = nullptr; // the window whose bar this menu is
    int highlighted = -1;  // the item drawn selected while the menu is tracked
};

Menu* FindMenuRecord(HMENU menu);
// Menus made and not yet destroyed, window menus included: part of what GetGuiResources counts.
std::size_t LiveMenuCount();
// The record, or null with ERROR_INVALID_MENU_HANDLE set.
Menu* FindMenuWithError(HMENU menu);

// Where an item lives: the menu holding it and its place there.
struct ItemPlace {
    HMENU handle = nullptr;
    Menu* menu = nullptr;
    std::size_t index = 0;
    MenuItem& Item() const { return menu->items[index]; }
};
// The item named by its position in the menu, or by its command searched through the menu and its pop-ups depth
// first (items that open pop-ups are named by position only). False with the error set when there is none.
bool FindItem(HMENU menu, UINT item, bool byPosition, ItemPlace& place);
// Puts an item into the menu before the index (at the end past the last), checking its pop-up exists and would not
// hold the menu itself; false with the error set otherwise.
bool PlaceItem(HMENU handle, std::size_t at, MenuItem item);
// Whether the pop-up may hang from the menu: it is a menu, and the menu is not the pop-up or inside it.
bool CanHangPopup(HMENU menu, HMENU popup);
// The item AppendMenu, InsertMenu and ModifyMenu describe, its text already read; false with the error set for a
// pop-up that is no menu, and for bitmap and owner-drawn items, which the stand-in does not draw.
bool ItemFromFlags(UINT flags, UINT_PTR idOrPopup, const std::wstring& text, MenuItem& item);
// Whether those calls' last argument is text to read: not for a separator, and never for the kinds refused above,
// whose argument is no string.
bool FlagsCarryText(UINT flags, const void* text);
// The menu's items changed: they are laid out again before their places are next used, and a pop-up showing now
// is drawn again.
void ItemsChanged(HMENU handle, Menu& menu);

// The character after the item's '&', lower-cased, or 0 when it has none.
char MnemonicOf(const MenuItem& item);

// Lays out the bar's items in the window's menu bar rectangle (window coordinates) and paints them.
void RedrawMenuBar(HWND window, HDC windowDC, const RECT& bar);
// The bar item under a point in window coordinates, or -1.
int MenuBarItemAt(HWND window, POINT windowPoint);

// Menu tracking, started by DefWindowProcA: by the mouse at a screen point, or by the keyboard with the typed
// mnemonic (0 for Alt or F10 alone).
void TrackMenuBarByMouse(HWND window, POINT screen);
void TrackMenuBarByKey(HWND window, char mnemonic);
// The window menu alone, opened below the caption's icon by a click on it or by Alt+Space.
void TrackWindowMenu(HWND window, bool byMouse);
// Or at a screen point, where the caption was clicked with the right button.
void TrackWindowMenuAt(HWND window, POINT screen, bool byMouse);
// The class of the pop-up windows menus open, one of the system classes.
WNDCLASSA MenuPopupClassInfo();

// What the running menu loop shows, for the calls that report it: the pop-up menu a window shows now, the window
// a pop-up menu shows in now (null when it is not showing), and whether the window's bar is in its menu loop.
HMENU PopupMenuShownIn(HWND window);
HWND WindowShowingPopup(HMENU popup);
bool IsTrackingMenuBar(HWND window);

// A window's menu bar and its window menu are destroyed with it.
void DestroyMenuOf(Window& w);

} // namespace thinwin

// Menu: the stand-in's record of a menu and its items, and what the rest of the user services ask of menus.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace thinwin {

struct Window;

struct MenuItem {
    UINT flags = 0;
    UINT_PTR id = 0;   // the command identifier; for a pop-up item, the pop-up menu
    std::wstring text; // with its '&' mnemonic marks; wide, so that both forms of the calls read back what they put
    RECT rect{};       // where the item was last laid out: bar items in window coordinates, pop-up items
                       // in the pop-up window's client coordinates
    HMENU Popup() const { return (flags & MF_POPUP) ? reinterpret_cast<HMENU>(id) : nullptr; }
};

struct Menu {
    std::vector<MenuItem> items;
    bool popup = false;    // made by CreatePopupMenu
    HWND window = nullptr; // the window whose bar this menu is
    int highlighted = -1;  // the item drawn selected while the menu is tracked
};

Menu* FindMenuRecord(HMENU menu);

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

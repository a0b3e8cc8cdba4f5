// ScreenPoints: the screen points a click aims at: a window's middle, a menu bar's items, the open pop-up's items.
#pragma once

#include <windows.h>

namespace thinwin::input {

// The middle of the window's outer rectangle, in screen coordinates.
POINT WindowCentre(HWND window);

// The middle of item index of the window's menu bar, in screen coordinates; (-1, -1) when the bar has no such item.
POINT MenuBarItemCentre(HWND window, int index);

// The middle of item index of the pop-up menu open now, in screen coordinates; (-1, -1) when none is open or it has
// no such item.
POINT PopupItemCentre(int index);

} // namespace thinwin::input

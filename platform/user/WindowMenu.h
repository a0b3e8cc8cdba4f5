// WindowMenu: the window menu each window with WS_SYSMENU shows from its caption's icon or Alt+Space: its items,
// which of them the window's state and style enable, and the window's own copy that GetSystemMenu hands out.
#pragma once

#include "user/Window.h"

#include <windows.h>

namespace thinwin {

// The window's copy of its window menu, made with the standard items on first use; null for a window that is gone.
HMENU WindowMenuOf(HWND window);
// Grays the standard items the window cannot carry out now: Restore unless minimised or maximised, Move while
// maximised, Size without a sizing frame or in either state, Minimize and Maximize without their box or in their own
// state.
void EnableWindowMenuItems(const Window& w, HMENU menu);

} // namespace thinwin

// ScrollBarControl: the predefined "SCROLLBAR" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The predefined "SCROLLBAR" class: a horizontal (SBS_HORZ) or vertical (SBS_VERT) bar that tells its parent of
// every press and key with WM_HSCROLL or WM_VSCROLL, its own handle in lParam, and moves only when the program
// sets its position. Registered from the system list; it uses nothing beyond the public calls.
WNDCLASSA ScrollBarClassInfo();

} // namespace thinwin

// Geometry: the first WM_SIZE and WM_MOVE, the defaults of WM_GETMINMAXINFO, and the range of window rectangles.
#pragma once

#include <windows.h>

namespace thinwin {

struct Window;

// The first WM_SIZE and WM_MOVE, sent once per window; the defaults of WM_GETMINMAXINFO; the range of window
// positions and sizes.
void SendFirstSizeAndMove(HWND hwnd);
MINMAXINFO DefaultMinMaxInfo(const Window& w);
// A window rectangle from a position and size held to the range WM_MOVE and WM_SIZE carry: each coordinate from
// -32768 to 32767, each size from 0 to 32767, so that no sum over the window tree can overflow.
RECT PlacedRect(long long x, long long y, long long cx, long long cy);

} // namespace thinwin

// ScrollBars: a window's own scroll bars in its frame: where they lie, their hit test, painting and mouse tracking.
#pragma once

#include <windows.h>

namespace thinwin {

struct Window;

// Made at WM_NCCREATE for a window created with WS_HSCROLL or WS_VSCROLL: a window's own bar ranges 0 to 100.
void MakeWindowScrollBars(Window& w);

// HTHSCROLL or HTVSCROLL for a window point on a bar, HTSIZE or HTBORDER on the corner between the two (by whether
// the window has a sizing frame), HTNOWHERE elsewhere.
LRESULT HitTestScrollBars(const Window& w, POINT windowPoint);
// Draws the bars the frame was laid out with, and the corner between them, through the window's context.
void PaintScrollBars(const Window& w, HDC windowDC);
// Draws one bar (SB_HORZ or SB_VERT) again at once, when it shows.
void RedrawScrollBar(HWND hwnd, int bar);
// What GetScrollBarInfo answers of one of the window's bars (SB_HORZ or SB_VERT), in screen coordinates.
void FillWindowScrollBarInfo(HWND hwnd, int bar, SCROLLBARINFO& info);
// A press of the left button on a bar (HTHSCROLL or HTVSCROLL), at a screen point.
void TrackWindowScrollBar(HWND hwnd, LRESULT hit, POINT screen);

} // namespace thinwin

// NonClient: the frame's hit test and painting, the close box's tracking, and the class brush.
#pragma once

#include <windows.h>

namespace thinwin {

struct Window;

LRESULT DefaultHitTest(Window& w, POINT screen);
void PaintFrame(HWND hwnd);
void TrackCloseBox(HWND hwnd);
RECT CloseBoxRect(const Window& w); // window coordinates; empty when the window has none
RECT MenuBarRect(const Window& w);  // window coordinates; empty when the window has no menu bar

// The system colour brush for the class-brush form COLOR_x + 1, or the brush itself.
HBRUSH ClassBrush(const Window& w);

} // namespace thinwin

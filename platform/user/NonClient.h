// NonClient: the frame's layout, hit test and painting, the close box's tracking, and the class brush.
#pragma once

#include <windows.h>

namespace thinwin {

struct Window;

// Whether the frame has a menu bar row, and whether the window is a child: what a frame's layout depends on beyond
// its styles.
enum class MenuRow { None, Shown };
enum class Nesting { TopLevel, Child };

// Client rectangle for a window rectangle, as the frame of these styles leaves it.
RECT ClientRectForStyle(const RECT& windowRect, DWORD style, DWORD exStyle, MenuRow menuRow, Nesting nesting);

// The frame's hit test and painting, the tracking of a press on a caption box (HTCLOSE, HTMINBUTTON, HTMAXBUTTON)
// and where each box and the window menu's icon (HTSYSMENU) lie.
LRESULT DefaultHitTest(Window& w, POINT screen);
void PaintFrame(HWND hwnd);
void TrackCaptionBox(HWND hwnd, LRESULT box);
RECT CaptionBoxRect(const Window& w, LRESULT box); // window coordinates; empty when the window has none
RECT MenuBarRect(const Window& w);                 // window coordinates; empty when the window has no menu bar

// The system colour brush for the class-brush form COLOR_x + 1, or the brush itself.
HBRUSH ClassBrush(const Window& w);

} // namespace thinwin

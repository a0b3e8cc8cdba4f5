// Internal: what the parts of the user services ask of each other beyond the public Win32 calls.
#pragma once

#include "user/Window.h"

#include <windows.h>

namespace thinwin {

// Geometry: the first WM_SIZE and WM_MOVE, sent once per window; the defaults of WM_GETMINMAXINFO; the range of
// window positions and sizes.
void SendFirstSizeAndMove(HWND hwnd);
MINMAXINFO DefaultMinMaxInfo(const Window& w);
// A window rectangle from a position and size held to the range WM_MOVE and WM_SIZE carry: each coordinate from
// -32768 to 32767, each size from 0 to 32767, so that no sum over the window tree can overflow.
RECT PlacedRect(long long x, long long y, long long cx, long long cy);

// Activation and focus: make a top-level window the active one (with how, WA_ACTIVE or WA_CLICKACTIVE), or pass
// activation on when the active window hides or goes; move focus and capture out of a window that is going.
void ActivateWindow(HWND hwnd, WORD how);
void ActivateNextAfter(HWND leaving);
void LeaveFocusAndCapture(HWND hwnd);

// Input: drop what the input queue still holds for a window that is going.
void ForgetInputFor(HWND hwnd);
// Converts the next raw input event into a queued input message; false when there is none.
bool ConvertNextInput();

// The queue: drop posted messages for a window and its children.
void PurgePostedMessages(HWND hwnd);
// Posts the character TranslateMessage made from a key. It is input, so the posted-message quota does not refuse
// it: a full queue must not swallow a keystroke.
void PostInputCharacter(HWND hwnd, UINT message, WPARAM character, LPARAM keyData);

// Painting: top-level surfaces, invalidation, and presenting what was drawn. A surface holds the part of its window
// that can show, so it may be smaller than the window; SurfaceCanBeServed says whether a window of that outer
// rectangle can have one at all.
bool SurfaceCanBeServed(const RECT& windowRect);
void CreateTopLevelSurface(Window& w);
void ResizeTopLevelSurface(Window& w);
void InvalidateWindow(Window& w, const RECT* clientRect, bool erase, bool withChildren);
void InvalidateFrame(Window& w);
// Takes the mark off a window's frame: drawn, no longer wanted, or the window going.
void ForgetFrameNeeded(Window& w);
void InvalidateUncovered(Window& parent, const RECT& rectInParentClient);
void NoteDrawn(Window& w, const RECT& surfaceRect);
void PresentAll();
// The screen as the windows compose it, bottom to top, over the desktop colour.
void ComposeScreen(Surface& screen);
// A context on the window's client area, or on the whole window rectangle.
HDC WindowDC(Window& w, bool wholeWindow);
// The first window, in painting order, that waits for WM_PAINT and passes the filter.
HWND FindWindowToPaint(HWND filter);
// Sends WM_NCPAINT straight away to windows whose frame alone needs drawing.
void PaintPendingFrames();

// Non-client area: the frame's hit test and painting, the tracking of a press on a caption box (HTCLOSE,
// HTMINBUTTON, HTMAXBUTTON) and where each box and the window menu's icon (HTSYSMENU) lie.
LRESULT DefaultHitTest(Window& w, POINT screen);
void PaintFrame(HWND hwnd);
void TrackCaptionBox(HWND hwnd, LRESULT box);
RECT CaptionBoxRect(const Window& w, LRESULT box); // window coordinates; empty when the window has none
RECT MenuBarRect(const Window& w);                 // window coordinates; empty when the window has no menu bar

// Cursors: the standard cursor's resource number behind a cursor handle, 0 for none or an unknown handle.
int CursorResourceId(HCURSOR cursor);

// A window's menu bar and its window menu are destroyed with it.
void DestroyMenuOf(Window& w);

// The system colour brush for the class-brush form COLOR_x + 1, or the brush itself.
HBRUSH ClassBrush(const Window& w);

} // namespace thinwin

// Painting: top-level surfaces, invalidation, and presenting what was drawn.
#pragma once

#include "core/Region.h"

#include <windows.h>

namespace thinwin {

class Surface;
struct Window;

// A surface holds the part of its window that can show, so it may be smaller than the window; SurfaceCanBeServed
// says whether a window of that outer rectangle can have one at all.
bool SurfaceCanBeServed(const RECT& windowRect);
void CreateTopLevelSurface(Window& w);
void ResizeTopLevelSurface(Window& w);
// Whether an invalidation asks for WM_ERASEBKGND, and whether it reaches the children it covers: those a parent
// paints over (Included stops at a WS_CLIPCHILDREN window), or every one (All, RDW_ALLCHILDREN).
enum class Erase { No, Yes };
enum class Children { Excluded, Included, All };
void InvalidateWindow(Window& w, const RECT* clientRect, Erase erase, Children children);
void InvalidateWindow(Window& w, const Region& clientArea, Erase erase, Children children);
void InvalidateFrame(Window& w);
// Takes the mark off a window's frame: drawn, no longer wanted, or the window going.
void ForgetFrameNeeded(Window& w);
// Takes a window that is going out of the count of those waiting to be painted.
void ForgetWaiting(Window& w);
void InvalidateUncovered(Window& parent, const RECT& rectInParentClient);
void NoteDrawn(Window& w, const RECT& surfaceRect);
void PresentAll();
// The screen as the windows compose it, bottom to top, over the desktop colour.
void ComposeScreen(Surface& screen);
// A context on the window's client area, or on the whole window rectangle.
enum class DCArea { Client, WholeWindow };
HDC WindowDC(Window& w, DCArea area);
// The first window, in painting order, that waits for WM_PAINT and passes the filter.
HWND FindWindowToPaint(HWND filter);
// Sends WM_NCPAINT straight away to windows whose frame alone needs drawing.
void PaintPendingFrames();

} // namespace thinwin

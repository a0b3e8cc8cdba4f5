// ClockWindow: the clock's window class and procedure, which paints the face through a memory DC once a second.
#pragma once

#include <windows.h>

namespace thinwin::clock {

inline constexpr char kClockClass[] = "AnalogueClock";
inline constexpr char kClockTitle[] = "Clock";

// The timer that repaints the hands, and how often it comes.
inline constexpr UINT_PTR kTickTimerId = 1;
inline constexpr UINT kTickMilliseconds = 1000;

// Registers kClockClass for the module; answers the atom, or 0 as RegisterClassA does.
ATOM RegisterClockClass(HINSTANCE instance);

// The window's procedure. Its window keeps a memory DC the size of its client area, draws the face there and
// copies it to the screen in one BitBlt, so a repaint never shows a half-drawn face. Destroying the window frees
// what it made and posts the quit message.
LRESULT CALLBACK ClockWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace thinwin::clock

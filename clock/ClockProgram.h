// ClockProgram: the clock's start: the time it starts at, its one window and the message loop.
#pragma once

#include <windows.h>

namespace thinwin::clock {

// The window's size when it opens, frame included.
inline constexpr int kInitialWidth = 320;
inline constexpr int kInitialHeight = 340;

// What WinMain does. An empty command line shows the local time; "HH:MM:SS" starts the clock at that time, which
// then runs on. Answers the quit code, or 1 when the command line is not a time (after saying so in a message box)
// or the window cannot be made.
int ClockMain(HINSTANCE instance, const char* commandLine, int showCommand);

} // namespace thinwin::clock

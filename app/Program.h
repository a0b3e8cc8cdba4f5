// Program: the program's start and shutdown, and its one main window.
#pragma once

#include "app/MainWindow.h"

namespace thinwin {

// Opens the main window, runs the message loop and ends the process with the quit code. When the main window
// cannot be created it says so in one line on stderr and ends the process with exit code 1.
[[noreturn]] void ProgramEntry();

} // namespace thinwin

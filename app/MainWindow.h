// MainWindow: the program's one main window object, which the demonstration's set-up and actions reach.
#pragma once

#include "window/TSDIMainWindow.h"

// Assigned once at start, before the window exists; the object frees itself at its window's WM_DESTROY, and
// nothing reads this afterwards.
extern TSDIMainWindow* MainWindow;

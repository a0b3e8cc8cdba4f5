// GalleryState: the gallery's process-wide state: its main window object and the line that shows answers.
#pragma once

#include "window/TSDIMainWindow.h"

#include <windows.h>

namespace thinwin::gallery {

// Assigned just before the window is made; the object frees itself at its window's WM_DESTROY, and nothing reads
// this afterwards.
extern TSDIMainWindow* GalleryWindow;
// The static that shows the message box's answer and the last menu item chosen; 0 until the create hook made it.
extern HWND AnswerHandle;

} // namespace thinwin::gallery

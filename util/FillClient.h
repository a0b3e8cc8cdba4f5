// FillClient and ButtonFaceColor: painting a window's client area in one colour.
#pragma once

#include <windows.h>

// Fills the whole client rectangle of the window on the device context; always answers 1, "erased".
LRESULT FillClient(HWND window, COLORREF colour, HDC deviceContext);

// The system's button-face colour, the background every window object starts with.
COLORREF ButtonFaceColor();

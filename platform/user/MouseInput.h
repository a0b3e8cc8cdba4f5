// MouseInput: what the input queue, the keyboard input and SendInput ask of the mouse input.
#pragma once

#include "user/InputQueue.h"

#include <windows.h>

namespace thinwin {

// Turns a raw pointer event into a mouse message for the capture or the window under the pointer.
void ConvertMouse(const RawInput& in);

// Where the pointer is, as far as the input taken from the queue so far has moved it.
POINT CursorPosition();

// The nearest point on the screen.
POINT ClampToScreen(POINT p);

// A window that is going can be no half of a double click.
void ForgetClickOn(HWND hwnd);

} // namespace thinwin

// CheckedInput: a user's pointer and keys for the fixtures, each failing the test where SendInput refuses any of it.
#pragma once

#include <windows.h>

namespace thinwin::test {

// Through SendInput with absolute coordinates on the primary screen, as a user's mouse and keyboard give it; the
// input stays queued until the test runs the queue.
void MoveMouseTo(POINT screen);
// The pointer arrives first, then presses and releases where it is.
void ClickAt(POINT screen);
void SendKey(WORD virtualKey, bool up);

// A client point of the window in screen coordinates; fails the test where ClientToScreen refuses the window.
POINT ScreenPoint(HWND window, int clientX, int clientY);

} // namespace thinwin::test

// Activation: which top-level window is active, and where focus and capture go when a window leaves.
#pragma once

#include <windows.h>

namespace thinwin {

// Make a top-level window the active one (with how, WA_ACTIVE or WA_CLICKACTIVE), or pass activation on when the
// active window hides or goes; move focus and capture out of a window that is going.
void ActivateWindow(HWND hwnd, WORD how);
void ActivateNextAfter(HWND leaving);
void LeaveFocusAndCapture(HWND hwnd);

} // namespace thinwin

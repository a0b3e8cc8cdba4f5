// WindowStates: the minimised, maximised and restored states of top-level windows, as show commands change them.
#pragma once

#include "user/Window.h"

#include <windows.h>

namespace thinwin {

// Whether a show command asks for a state other than the window's present one, or restores a window that is
// minimised or maximised: ShowWindow then hands it to ShowInState rather than only showing the window.
bool ChangesState(const Window& w, int command);
// Shows the window in the state the command asks for, with the platform's messages; answers whether it was
// visible before.
BOOL ShowInState(HWND hwnd, int command);
// The state the window manager put the window in, as one of the commands above asks for it, but without activating
// the window, asking WM_QUERYOPEN or passing activation on: the manager has done it already.
void EnterStateByManager(HWND hwnd, int command);
// A top-level window created with WS_MINIMIZE or WS_MAXIMIZE takes that state while still hidden, so that it shows
// in it; WS_MINIMIZE wins where both are given.
void EnterStateAtCreation(HWND hwnd, DWORD createStyle);
// Where a minimised window lies: off the screen, as the platform keeps it where no taskbar shows it.
RECT MinimizedRect();

} // namespace thinwin

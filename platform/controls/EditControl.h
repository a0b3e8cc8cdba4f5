// EditControl: the predefined "EDIT" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The predefined "EDIT" class: a single-line or multi-line text field in the classic look, typed into, selected
// with the mouse and keys, scrolled, cut, copied and pasted, telling its parent of changes with WM_COMMAND(EN_).
// The class as the system list registers it.
WNDCLASSA EditClassInfo();
// Its procedure for windows made through a W call.
WNDPROC EditUnicodeProc();
// Whether the window is an edit control now: one whose procedure, or a superclass's or subclass's below it, is the
// edit control's and has made it its state.
bool IsEditWindow(HWND hwnd);

} // namespace thinwin

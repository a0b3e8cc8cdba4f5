// ListBoxControl: the predefined "LISTBOX" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The predefined "LISTBOX" class: a list of text items, sorted or in the program's order, with one, several or no
// items selected, drawn in the classic look and reporting the user's changes to its parent with WM_COMMAND(LBN_).
// The class as the system list registers it.
WNDCLASSA ListBoxClassInfo();
// Its procedure for windows made through a W call.
WNDPROC ListBoxUnicodeProc();
// Whether the window is a list box now: one whose procedure, or a superclass's or subclass's below it, is the
// list's and has made it its state.
bool IsListBoxWindow(HWND hwnd);

} // namespace thinwin

// ComboBoxControl: the predefined "COMBOBOX" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The predefined "COMBOBOX" class: a field over a list of text items, the list always shown below it (simple) or
// dropped from a button, drawn in the classic look and reporting the user's changes to its parent with
// WM_COMMAND(CBN_). The list is a "ComboLBox" list box; the messages of the list box reach it through the combo
// box's own. The class as the system list registers it.
WNDCLASSA ComboBoxClassInfo();
// Its procedure for windows made through a W call.
WNDPROC ComboBoxUnicodeProc();
// Whether the window is a combo box now, from its WM_NCCREATE to its WM_NCDESTROY.
bool IsComboBoxWindow(HWND hwnd);

} // namespace thinwin

// MessageBox: the modal message box's class, one of the system classes.
#pragma once

#include <windows.h>

namespace thinwin {

// The dialog class "#32770" the message box's window is of.
WNDCLASSA MessageBoxClassInfo();

} // namespace thinwin

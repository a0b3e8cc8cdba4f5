// ButtonControl: the predefined "BUTTON" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The predefined "BUTTON" class: push buttons, check boxes, radio buttons, group boxes and owner-drawn buttons,
// drawn in the classic look, reporting clicks to their parent with WM_COMMAND(BN_CLICKED).
// The class as the system list registers it; the control needs nothing of the window services beyond the public
// calls, as a program's own control would not.
WNDCLASSA ButtonClassInfo();
// Its procedure for windows made through a W call.
WNDPROC ButtonUnicodeProc();

} // namespace thinwin

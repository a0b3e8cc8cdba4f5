// ButtonControl: the predefined "BUTTON" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The predefined "BUTTON" class: push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) that draw themselves in
// the classic look and report clicks to their parent with WM_COMMAND(BN_CLICKED). The other button types are
// drawn and behave as push buttons for now.
// The class as the system list registers it; the control needs nothing of the window services beyond the public
// calls, as a program's own control would not.
WNDCLASSA ButtonClassInfo();
// Its procedure for windows made through a W call.
WNDPROC ButtonUnicodeProc();

} // namespace thinwin

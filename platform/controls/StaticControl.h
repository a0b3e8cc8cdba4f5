// StaticControl: the predefined "STATIC" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The class as the system list registers it.
WNDCLASSA StaticClassInfo();
// Its procedure for windows made through a W call.
WNDPROC StaticUnicodeProc();

} // namespace thinwin

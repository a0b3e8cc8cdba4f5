// StaticControl: the predefined "STATIC" window class.
#pragma once

#include <windows.h>

namespace thinwin {

// The class as the system list registers it.
WNDCLASSA StaticClassInfo();

} // namespace thinwin

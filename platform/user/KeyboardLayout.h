// KeyboardLayout: what SendInput asks of the keyboard layout.
#pragma once

#include <windows.h>

namespace thinwin {

// The scan code of a virtual key on the layout, or 0 for a key it does not place.
WORD ScanCodeOf(WORD vk);

} // namespace thinwin

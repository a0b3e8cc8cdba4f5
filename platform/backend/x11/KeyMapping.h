// KeyMapping: which of the platform's virtual keys an X key symbol stands for.
#pragma once

#include <windows.h>

namespace thinwin {

struct VirtualKey {
    WORD code = 0;         // 0 when the symbol names no key of the platform's
    WORD scanCode = 0;     // the set-1 scan code the platform reports for the key, 0 when the keycode gives it
    bool extended = false; // one of the keys the platform marks as extended (the grey arrows, right Ctrl and Alt)
};

// The virtual key for a key symbol as the unshifted key shows it (the keypad's digits as Num Lock makes them).
// Both Alt keys are VK_MENU, as both Shift keys are VK_SHIFT and both Ctrl keys VK_CONTROL: the platform reports the
// common key in its key messages, and tells right from left by the extended flag.
VirtualKey VirtualKeyOf(unsigned long keySym);

} // namespace thinwin

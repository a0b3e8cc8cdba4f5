// RawInput: one step of input as a display or SendInput gives it, before it becomes messages.
#pragma once

#include <windows.h>

namespace thinwin {

// One step of input: a pointer move, one button going down or up, a wheel turn, or one key going down or up.
struct RawInput {
    enum class Kind { Move, ButtonDown, ButtonUp, Wheel, Key } kind;
    POINT position{};        // Move: the new screen position
    int button = 0;          // ButtonDown, ButtonUp: VK_LBUTTON, VK_RBUTTON or VK_MBUTTON
    int wheelDelta = 0;      // Wheel: WHEEL_DELTA a notch, positive away from the user or to the right
    bool horizontal = false; // Wheel: tilted sideways (WM_MOUSEHWHEEL)
    WORD virtualKey = 0;     // Key: 0 to 255, an index into the key state
    WORD scanCode = 0;
    bool keyUp = false;
    bool extended = false;
    unsigned character = 0; // Key sent as a character (KEYEVENTF_UNICODE)
};

} // namespace thinwin

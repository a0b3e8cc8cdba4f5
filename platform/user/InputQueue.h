// InputQueue: raw input waiting to become messages, and the input messages made from it.
#pragma once

#include <windows.h>

#include <deque>

namespace thinwin {

// One step of input: a pointer move, one button going down or up, a wheel turn, or one key going down or up.
struct RawInput {
    enum class Kind { Move, ButtonDown, ButtonUp, Wheel, Key } kind;
    POINT position{}; // Move: the new screen position
    int button = 0;   // ButtonDown, ButtonUp: VK_LBUTTON, VK_RBUTTON or VK_MBUTTON
    int wheelDelta = 0;
    WORD virtualKey = 0; // Key: 0 to 255, an index into the key state
    WORD scanCode = 0;
    bool keyUp = false;
    bool extended = false;
    unsigned character = 0; // Key sent as a character (KEYEVENTF_UNICODE)
};

// Input a backend saw, or a program sent with SendInput, in arrival order.
void QueueRawInput(const RawInput& input);

// Forgets which keys and buttons are held, keeping the toggles: a display calls it when the keyboard goes to
// another program, since the releases will go there too.
void ReleaseHeldKeys();

// Messages made from raw input, waiting to be taken from the queue.
std::deque<MSG>& InputMessages();

} // namespace thinwin

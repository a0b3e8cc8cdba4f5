// InputQueue: raw input waiting to become messages, and the input messages made from it.
#pragma once

#include "core/RawInput.h"

#include <windows.h>

#include <deque>

namespace thinwin {

// Input a backend saw, or a program sent with SendInput, in arrival order.
void QueueRawInput(const RawInput& input);

// Forgets which keys and buttons are held, keeping the toggles: a display calls it when the keyboard goes to
// another program, since the releases will go there too.
void ReleaseHeldKeys();

// Messages made from raw input, waiting to be taken from the queue.
std::deque<MSG>& InputMessages();

} // namespace thinwin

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

// Queues an input message stamped with the time and the pointer's position.
void PushInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Where the pointer will be once the raw input queued so far has been taken.
POINT PointerAfterQueuedInput();

// Converts the next raw input event into a queued input message; false when there is none.
bool ConvertNextInput();

// Drops what the input queue still holds for a window that is going.
void ForgetInputFor(HWND hwnd);

} // namespace thinwin

// InputQueueInternal: what the mouse and keyboard input and SendInput ask of the queue beyond InputQueue.h.
#pragma once

#include <windows.h>

namespace thinwin {

// Queues an input message stamped with the time and the pointer's position.
void PushInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Where the pointer will be once the raw input queued so far has been taken.
POINT PointerAfterQueuedInput();

} // namespace thinwin

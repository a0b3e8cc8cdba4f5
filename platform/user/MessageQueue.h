// MessageQueue: what the other window services ask of the posted-message queue.
#pragma once

#include <windows.h>

namespace thinwin {

// Whether a GetMessage or PeekMessage with this window and range takes the message.
bool PassesFilter(const MSG& msg, HWND filter, UINT first, UINT last);

// Drops posted messages for a window and its children.
void PurgePostedMessages(HWND hwnd);
// Posts the character TranslateMessage made from a key. It is input, so the posted-message quota does not refuse
// it: a full queue must not swallow a keystroke.
void PostInputCharacter(HWND hwnd, UINT message, WPARAM character, LPARAM keyData);

} // namespace thinwin

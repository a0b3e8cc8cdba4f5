// SendInputHelpers: the user's mouse and keyboard through SendInput, and a pump for what they cause.
#pragma once

#include <windows.h>

namespace thinwin::input {

// Each input goes to the queue as raw input and turns into messages only when a loop takes it, so a caller may
// give several before pumping. Each answers what SendInput answered, the number of inputs it took, for callers
// that check it.

// The pointer to a point of the primary screen, in the absolute coordinates a mouse gives.
UINT MoveTo(POINT screen);
// The left button goes down or up at the point; the pointer goes there with it.
UINT PressAt(POINT screen);
UINT ReleaseAt(POINT screen);
// PressAt and ReleaseAt in one SendInput.
UINT ClickAt(POINT screen);

UINT Key(WORD virtualKey, bool up);
UINT KeyDown(WORD virtualKey);
UINT KeyUp(WORD virtualKey);
// KeyDown and KeyUp in one SendInput.
UINT Tap(WORD virtualKey);
// The key tapped while a modifier is held, as Ctrl+A is: all four inputs in one SendInput.
UINT Chord(WORD modifier, WORD virtualKey);
// The keys a person types the text with: letters (Shift held for a capital), digits and the space bar by their
// own keys, Enter for '\n', and any other ASCII character as a key of its own (KEYEVENTF_UNICODE). Answers the inputs
// SendInput took.
UINT TypeText(const char* text);

// The inputs themselves, for a caller that sends several kinds in one SendInput: the pointer moved to a point of
// the primary screen with the given button flags (0 for a move alone), and a key going down or up.
INPUT MouseAt(POINT screen, DWORD buttons);
INPUT KeyInput(WORD virtualKey, bool up);

// Takes every message waiting, as a program's loop would, without ever waiting itself: a loop that waited on the
// headless screen would end only when an idle driver gave it something.
void Pump();

} // namespace thinwin::input

// MainCommand: the main window's command hook, and TestBeep, the action of Test!.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

// Beeps for a click on the static control, then carries out the menu commands on the main window. It sees every
// command first, the buttons' clicks included, and does nothing for them. It writes the main window's handle
// into the Msg word of the copy it is given and leaves Result as it found it.
void MainCommand(TMessageRec& message);

// The simple beep; the window is not used.
void TestBeep(HWND window);

namespace thinwin {

// MessageBeep's value for the simple beep, which the platform's headers leave unnamed.
inline constexpr UINT kSimpleBeep = 0xFFFFFFFF;

} // namespace thinwin

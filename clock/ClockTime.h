// ClockTime: the time the clock shows: the local time, or a fixed start that then runs on with the tick count.
#pragma once

#include <windows.h>

namespace thinwin::clock {

// Reads "H:MM:SS" or "HH:MM:SS" (hours 0 to 23) into the hour, minute and second of time, clearing the rest.
// Answers false, leaving time as it was, for anything else.
bool ParseClockTime(const char* text, SYSTEMTIME* time);

// From now on the clock shows that time, running on from it as the tick count advances, so that a picture of it
// is the same every run; null goes back to the local time.
void StartClockAt(const SYSTEMTIME* time);

// The time to draw now: the local time, or the fixed start plus the time since it was fixed.
SYSTEMTIME CurrentClockTime();

} // namespace thinwin::clock

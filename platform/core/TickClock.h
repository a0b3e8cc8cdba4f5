// TickClock: the millisecond count GetTickCount answers, which the headless screen can run forward.
#pragma once

#include <windows.h>

namespace thinwin {

// Milliseconds on the system's monotonic clock, plus whatever the headless screen has run the clock forward by,
// or where a hold stopped it.
ULONGLONG TickCount();

// Only the headless screen calls this: its time may pass without real time passing, so a test sees a timer come
// due, and an idle program waits for one, without sleeping.
void RunTickClockForward(ULONGLONG milliseconds);

// Only the headless screen calls this too: while held, real time adds nothing and only running the clock forward
// moves it; letting go, it goes on from there.
void HoldTickClock(bool hold);

} // namespace thinwin

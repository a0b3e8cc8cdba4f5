// Timers: what the message queue asks of the timers SetTimer makes.
#pragma once

#include <windows.h>

#include <optional>

namespace thinwin {

struct DueTimer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    TIMERPROC proc = nullptr;
};

// The first timer that has come due and whose WM_TIMER the filter takes; with remove, it waits for its next
// interval. However often it came due meanwhile, it makes one message.
std::optional<DueTimer> TakeDueTimer(HWND filter, UINT first, UINT last, bool remove);

// When the next WM_TIMER the filter takes can come, on the tick clock; none when no such timer is set.
std::optional<ULONGLONG> NextTimerDue(HWND filter, UINT first, UINT last);

// The procedure the live timer of that window and identifier was set with, when lParam names it; null otherwise.
TIMERPROC TimerProcToCall(HWND hwnd, UINT_PTR id, LPARAM lParam);

// A window's timers go with it.
void KillWindowTimers(HWND hwnd);

} // namespace thinwin

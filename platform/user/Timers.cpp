// Timers: SetTimer, SetCoalescableTimer and KillTimer, and the due timers the queue turns into WM_TIMER.
#include "user/Timers.h"

#include "core/TickClock.h"
#include "user/MessageQueue.h"
#include "user/Window.h"

#include <algorithm>
#include <vector>

namespace thinwin {
namespace {

// As many timers as the platform lets a program hold user objects; one more fails rather than grow without end.
constexpr std::size_t kTimerQuota = 10000;

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    TIMERPROC proc = nullptr;
    ULONGLONG interval = 0;
    ULONGLONG due = 0;  // when it next comes due, on the tick clock
    bool ready = false; // came due and its WM_TIMER has not been taken yet
};

struct TimerList {
    std::vector<Timer> timers;
    UINT_PTR lastThreadId = 0;
};

TimerList& Timers()
{
    static TimerList list;
    return list;
}

// A timer keeps its rhythm: once due it is ready, and its next time is the next whole interval after now, so a
// program that was busy for many intervals finds one message waiting, not one for each.
void CatchUp(Timer& t, ULONGLONG now)
{
    if (now < t.due) {
        return;
    }
    t.ready = true;
    t.due += t.interval * ((now - t.due) / t.interval + 1);
}

bool FilterTakes(const Timer& t, HWND filter, UINT first, UINT last)
{
    const MSG msg{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), 0, {}};
    return PassesFilter(msg, filter, first, last);
}

Timer* FindTimer(HWND hwnd, UINT_PTR id)
{
    auto& timers = Timers().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return it == timers.end() ? nullptr : &*it;
}

// A fresh identifier for a timer without a window, never 0 and never one such a timer holds.
UINT_PTR NewThreadTimerId()
{
    TimerList& list = Timers();
    do {
        ++list.lastThreadId;
    } while (list.lastThreadId == 0 || FindTimer(nullptr, list.lastThreadId));
    return list.lastThreadId;
}

UINT_PTR SetTimerWithin(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    if (hWnd && !FindProgramWindow(hWnd)) {
        return 0;
    }
    const UINT elapse = std::clamp<UINT>(uElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    const ULONGLONG due = TickCount() + elapse;
    // Setting a timer that exists starts its interval again, with the new procedure and time-out.
    if (Timer* existing = FindTimer(hWnd, nIDEvent)) {
        *existing = Timer{hWnd, nIDEvent, lpTimerFunc, elapse, due, false};
        return hWnd ? (nIDEvent ? nIDEvent : 1) : nIDEvent;
    }
    TimerList& list = Timers();
    if (list.timers.size() >= kTimerQuota) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return 0;
    }
    const UINT_PTR id = hWnd ? nIDEvent : NewThreadTimerId();
    list.timers.push_back(Timer{hWnd, id, lpTimerFunc, elapse, due, false});
    // A window's timer is named by the identifier the program chose; the answer only has to be nonzero.
    return hWnd ? (id ? id : 1) : id;
}

} // namespace

std::optional<DueTimer> TakeDueTimer(HWND filter, UINT first, UINT last, bool remove)
{
    auto& timers = Timers().timers;
    const ULONGLONG now = TickCount();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        CatchUp(*it, now);
        if (!it->ready || !FilterTakes(*it, filter, first, last)) {
            continue;
        }
        const DueTimer due{it->hwnd, it->id, it->proc};
        if (remove) {
            // The timer taken goes to the back, so a quick timer that is always ready does not starve the others.
            it->ready = false;
            std::rotate(it, it + 1, timers.end());
        }
        return due;
    }
    return std::nullopt;
}

std::optional<ULONGLONG> NextTimerDue(HWND filter, UINT first, UINT last)
{
    std::optional<ULONGLONG> next;
    const ULONGLONG now = TickCount();
    for (Timer& t : Timers().timers) {
        CatchUp(t, now);
        if (!FilterTakes(t, filter, first, last)) {
            continue;
        }
        const ULONGLONG when = t.ready ? now : t.due;
        if (!next || when < *next) {
            next = when;
        }
    }
    return next;
}

TIMERPROC TimerProcToCall(HWND hwnd, UINT_PTR id, LPARAM lParam)
{
    const Timer* t = FindTimer(hwnd, id);
    return t && t->proc && reinterpret_cast<LPARAM>(t->proc) == lParam ? t->proc : nullptr;
}

void KillWindowTimers(HWND hwnd)
{
    std::erase_if(Timers().timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

} // namespace thinwin

using thinwin::FindProgramWindow;
using thinwin::FindTimer;
using thinwin::SetTimerWithin;
using thinwin::Timer;
using thinwin::Timers;

extern "C" {

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    return SetTimerWithin(hWnd, nIDEvent, uElapse, lpTimerFunc);
}

UINT_PTR WINAPI SetCoalescableTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc,
                                    ULONG uToleranceDelay)
{
    // The timer comes due on time: a tolerance only lets the system deliver it later, and later by nothing is
    // within every tolerance.
    const bool delay = uToleranceDelay != TIMERV_DEFAULT_COALESCING && uToleranceDelay != TIMERV_NO_COALESCING;
    if (delay &&
        (uToleranceDelay > TIMERV_COALESCING_MAX ||
         static_cast<ULONGLONG>(std::clamp<UINT>(uElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM)) + uToleranceDelay >
             USER_TIMER_MAXIMUM)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return SetTimerWithin(hWnd, nIDEvent, uElapse, lpTimerFunc);
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    if (hWnd && !FindProgramWindow(hWnd)) {
        return FALSE;
    }
    const Timer* t = FindTimer(hWnd, uIDEvent);
    if (!t) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto& timers = Timers().timers;
    timers.erase(timers.begin() + (t - timers.data()));
    return TRUE;
}

} // extern "C"

// MessageQueue: posted messages, input, the quit flag, WM_PAINT and WM_TIMER in the platform's order, in both forms.
#include "core/TickClock.h"
#include "user/BackendEventHandler.h"
#include "user/Caret.h"
#include "user/InputQueue.h"
#include "user/MessageForms.h"
#include "user/MessageQueue.h"
#include "user/Painting.h"
#include "user/Timers.h"
#include "user/Window.h"

#include <algorithm>
#include <chrono>
#include <deque>

namespace thinwin {

// hwnd null takes every message of the thread; (HWND)-1 takes only thread messages.
bool PassesFilter(const MSG& msg, HWND filter, UINT first, UINT last)
{
    if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) {
        if (msg.hwnd) {
            return false;
        }
    } else if (filter && msg.hwnd != filter) {
        return false;
    }
    if (first == 0 && last == 0) {
        return true;
    }
    return msg.message >= first && msg.message <= last;
}

namespace {

// The platform's limit on posted messages waiting in one queue; input and the quit flag are kept apart from it.
constexpr std::size_t kPostedMessageQuota = 10000;

struct Queue {
    std::deque<MSG> posted;
    bool quitPending = false;
    int quitCode = 0;
    DWORD lastTime = 0;
    POINT lastPos{};
};

Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

MSG Stamp(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{hwnd, message, wParam, lParam, GetTickCount(), {}};
    GetCursorPos(&msg.pt);
    return msg;
}

bool TakeFrom(std::deque<MSG>& queue, MSG& out, HWND filter, UINT first, UINT last, bool remove)
{
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (PassesFilter(*it, filter, first, last)) {
            out = *it;
            if (remove) {
                queue.erase(it);
            }
            return true;
        }
    }
    return false;
}

// One look at the queue in the platform's order; nothing waits here.
bool Look(MSG& out, HWND filter, UINT first, UINT last, bool remove)
{
    Queue& q = TheQueue();
    if (TakeFrom(q.posted, out, filter, first, last, remove)) {
        return true;
    }

    std::deque<MSG>& input = InputMessages();
    do {
        if (TakeFrom(input, out, filter, first, last, remove)) {
            return true;
        }
    } while (ConvertNextInput());

    // The quit message is made up only once nothing the filter takes is posted, so messages posted after
    // PostQuitMessage still come first; every filter lets it through, or a filtered loop would never see it.
    if (q.quitPending) {
        out = Stamp(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
        if (remove) {
            q.quitPending = false;
        }
        return true;
    }

    PaintPendingFrames();
    if (first == 0 && last == 0 ? true : (WM_PAINT >= first && WM_PAINT <= last)) {
        if (HWND paint = FindWindowToPaint(filter)) {
            // WM_PAINT stays until the window's update region is validated.
            out = Stamp(paint, WM_PAINT, 0, 0);
            return true;
        }
    }

    // Timers come last: a WM_TIMER is made only when nothing else waits, and never queued.
    if (const std::optional<DueTimer> due = TakeDueTimer(filter, first, last, remove)) {
        out = Stamp(due->hwnd, WM_TIMER, due->id, reinterpret_cast<LPARAM>(due->proc));
        return true;
    }
    return false;
}

// A wait ends by itself when the next timer the caller would take comes due.
Deadline TimerDeadline(HWND filter, UINT first, UINT last)
{
    const std::optional<ULONGLONG> due = NextTimerDue(filter, first, last);
    if (!due) {
        return std::nullopt;
    }
    const ULONGLONG now = TickCount();
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(*due > now ? *due - now : 0);
}

// A wait also ends when the caret next blinks. Where time passes only while the program waits for it (the headless
// screen), the blinking alone must not keep a program that waits for nothing else from being found stuck.
Deadline WaitDeadline(HWND filter, UINT first, UINT last)
{
    const Deadline timer = TimerDeadline(filter, first, last);
    const Deadline blink = CaretBlinkDeadline();
    if (!blink || (!timer && !CurrentBackend().TimePassesByItself())) {
        return timer;
    }
    return timer ? std::min(*timer, *blink) : blink;
}

bool FilterWindowIsBad(HWND filter)
{
    return filter && filter != reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)) && !FindWindowRecord(filter);
}

// A character waits in the queue in Unicode, however it was posted, and leaves in the form of the call that takes
// it: an ANSI caller gets the code page's byte, or '?' for a character the code page lacks.
MSG InCallerForm(MSG msg, bool unicode)
{
    if (!unicode && IsCharacterMessage(msg.message)) {
        msg.wParam = CharacterToAnsi(msg.message, msg.wParam);
    }
    return msg;
}

WPARAM Queued(UINT msg, WPARAM wParam, bool unicode)
{
    return !unicode && IsCharacterMessage(msg) ? CharacterToUnicode(msg, wParam) : wParam;
}

BOOL PeekInForm(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg, bool unicode)
{
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (FilterWindowIsBad(hWnd)) {
        return FALSE;
    }
    CurrentBackend().PollEvents(BackendEventHandler::Instance());
    BlinkCaretIfDue();
    MSG msg;
    if (!Look(msg, hWnd, wMsgFilterMin, wMsgFilterMax, (wRemoveMsg & PM_REMOVE) != 0)) {
        PresentAll();
        return FALSE;
    }
    *lpMsg = InCallerForm(msg, unicode);
    TheQueue().lastTime = msg.time;
    TheQueue().lastPos = msg.pt;
    return TRUE;
}

BOOL GetInForm(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, bool unicode)
{
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    for (;;) {
        if (FilterWindowIsBad(hWnd)) {
            return -1;
        }
        CurrentBackend().PollEvents(BackendEventHandler::Instance());
        BlinkCaretIfDue();
        MSG msg;
        if (Look(msg, hWnd, wMsgFilterMin, wMsgFilterMax, true)) {
            *lpMsg = InCallerForm(msg, unicode);
            TheQueue().lastTime = msg.time;
            TheQueue().lastPos = msg.pt;
            return msg.message != WM_QUIT;
        }
        // Everything drawn is shown before the program goes idle.
        PresentAll();
        CurrentBackend().WaitForEvents(WaitDeadline(hWnd, wMsgFilterMin, wMsgFilterMax),
                                       BackendEventHandler::Instance());
    }
}

BOOL PostInForm(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, bool unicode)
{
    Queue& q = TheQueue();
    wParam = Queued(Msg, wParam, unicode);
    if (hWnd == HWND_BROADCAST) {
        // Every top-level window shares this one queue, so a broadcast that cannot reach them all posts nothing.
        const auto& tops = Manager().topLevels;
        if (q.posted.size() + tops.size() > kPostedMessageQuota) {
            SetLastError(ERROR_NOT_ENOUGH_QUOTA);
            return FALSE;
        }
        for (HWND top : tops) {
            q.posted.push_back(Stamp(top, Msg, wParam, lParam));
        }
        return TRUE;
    }
    if (hWnd && !FindWindowRecord(hWnd)) {
        return FALSE;
    }
    if (q.posted.size() >= kPostedMessageQuota) {
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return FALSE;
    }
    q.posted.push_back(Stamp(hWnd, Msg, wParam, lParam));
    return TRUE;
}

BOOL PostThreadInForm(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam, bool unicode)
{
    if (idThread != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PostInForm(nullptr, Msg, wParam, lParam, unicode);
}

LRESULT DispatchInForm(const MSG* lpMsg, bool unicode)
{
    if (!lpMsg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
        // The timer's procedure takes the message in place of the window's. Only a procedure a live timer was set
        // with is called, so a WM_TIMER posted with any other lParam cannot make DispatchMessage jump to it.
        if (TIMERPROC proc = TimerProcToCall(lpMsg->hwnd, lpMsg->wParam, lpMsg->lParam)) {
            proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
        }
        return 0;
    }
    if (!lpMsg->hwnd) {
        return 0;
    }
    Window* w = FindWindowRecord(lpMsg->hwnd);
    if (!w || !w->proc) {
        return 0;
    }
    return CallInForm(w->proc, w->unicode, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam, unicode);
}

} // namespace

void PostInputCharacter(HWND hwnd, UINT message, WPARAM character, LPARAM keyData)
{
    TheQueue().posted.push_back(Stamp(hwnd, message, character, keyData));
}

void PurgePostedMessages(HWND hwnd)
{
    auto& posted = TheQueue().posted;
    std::erase_if(posted, [hwnd](const MSG& m) { return m.hwnd && (m.hwnd == hwnd || IsChild(hwnd, m.hwnd)); });
    std::erase_if(InputMessages(),
                  [hwnd](const MSG& m) { return m.hwnd && (m.hwnd == hwnd || IsChild(hwnd, m.hwnd)); });
}

} // namespace thinwin

using thinwin::BackendEventHandler;
using thinwin::CurrentBackend;
using thinwin::DispatchInForm;
using thinwin::GetInForm;
using thinwin::PeekInForm;
using thinwin::PostInForm;
using thinwin::PostThreadInForm;
using thinwin::Queue;
using thinwin::TheQueue;
using thinwin::WaitDeadline;

extern "C" {

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    return PeekInForm(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg, false);
}

BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    return PeekInForm(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, wRemoveMsg, true);
}

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    return GetInForm(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, false);
}

BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    return GetInForm(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, true);
}

BOOL WINAPI WaitMessage(void)
{
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        return TRUE;
    }
    CurrentBackend().WaitForEvents(WaitDeadline(nullptr, 0, 0), BackendEventHandler::Instance());
    return TRUE;
}

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return PostInForm(hWnd, Msg, wParam, lParam, false);
}

BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return PostInForm(hWnd, Msg, wParam, lParam, true);
}

BOOL WINAPI PostThreadMessageA(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return PostThreadInForm(idThread, Msg, wParam, lParam, false);
}

BOOL WINAPI PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return PostThreadInForm(idThread, Msg, wParam, lParam, true);
}

void WINAPI PostQuitMessage(int nExitCode)
{
    // Not a posted message but a flag, so repeated calls make one WM_QUIT carrying the last code.
    Queue& q = TheQueue();
    q.quitPending = true;
    q.quitCode = nExitCode;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg)
{
    return DispatchInForm(lpMsg, false);
}

LRESULT WINAPI DispatchMessageW(const MSG* lpMsg)
{
    return DispatchInForm(lpMsg, true);
}

DWORD WINAPI GetMessageTime(void)
{
    return TheQueue().lastTime;
}

DWORD WINAPI GetMessagePos(void)
{
    const POINT p = TheQueue().lastPos;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
}

} // extern "C"

// TimerTests: SetTimer, KillTimer and WM_TIMER with the headless screen's clock run forward instead of sleeping.
#include "PlatformTest.h"

#include <thinwin/backend.h>

#include <cstdlib>
#include <ostream>
#include <vector>

namespace thinwin::test {
namespace {

struct TimerCall {
    HWND hwnd;
    UINT message;
    UINT_PTR id;
    DWORD time;
};

std::vector<TimerCall> g_timerCalls;

void CALLBACK RecordTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD time)
{
    g_timerCalls.push_back(TimerCall{hwnd, message, id, time});
}

void CALLBACK NeverCalled(HWND, UINT, UINT_PTR, DWORD)
{
    std::abort();
}

class TimerTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        g_timerCalls.clear();
    }

    // A hidden window: it has no update region, so nothing but its timers comes out of the queue.
    HWND Quiet()
    {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
        DispatchPending();
        return w;
    }

    static void Run(unsigned int milliseconds) { ASSERT_TRUE(RunHeadlessClockForward(milliseconds)); }

    // The WM_TIMER messages waiting now, taken out, as their identifiers; nothing else is in the queue.
    static std::vector<UINT_PTR> TakeTimers(HWND filter = nullptr)
    {
        std::vector<UINT_PTR> ids;
        MSG msg;
        while (ids.size() < 50 && PeekMessageA(&msg, filter, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            ids.push_back(msg.wParam);
        }
        return ids;
    }

    // Every message waiting, in the order the queue hands them out, without dispatching.
    static std::vector<UINT> Drain()
    {
        std::vector<UINT> order;
        MSG msg;
        while (order.size() < 50 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            order.push_back(msg.message);
            if (msg.message == WM_PAINT) {
                ValidateRect(msg.hwnd, nullptr);
            }
        }
        return order;
    }
};

TEST_F(TimerTest, ComesOnlyOnceItsIntervalHasPassed)
{
    HWND w = Quiet();
    const DWORD before = GetTickCount();
    ASSERT_NE(SetTimer(w, 7, 60000, nullptr), 0u);

    Run(59000);
    MSG msg{};
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "a minute's timer came after 59 seconds";

    Run(2000);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, w);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(msg.lParam, 0);
    // The message's time is on the clock the test ran forward, as GetTickCount and GetMessageTime are.
    EXPECT_GE(msg.time - before, 61000u);
    EXPECT_EQ(GetMessageTime(), msg.time);
    EXPECT_GE(GetTickCount() - before, 61000u);
    EXPECT_TRUE(KillTimer(w, 7));
}

// However many intervals pass while the program is busy, each timer has one WM_TIMER waiting, and the next comes
// an interval later.
TEST_F(TimerTest, OneMessagePerTimerHoweverLongTheClockRuns)
{
    HWND a = Quiet();
    HWND b = Quiet();
    ASSERT_NE(SetTimer(a, 1, 100, nullptr), 0u);
    ASSERT_NE(SetTimer(b, 2, 250, nullptr), 0u);

    Run(100 * 50);
    EXPECT_EQ(TakeTimers(), (std::vector<UINT_PTR>{1, 2}));
    EXPECT_TRUE(TakeTimers().empty());

    Run(250);
    EXPECT_EQ(TakeTimers(), (std::vector<UINT_PTR>{1, 2}));
    EXPECT_TRUE(KillTimer(a, 1));
    EXPECT_TRUE(KillTimer(b, 2));
}

// WM_TIMER is made only when nothing else waits: posted messages, input, the quit message and WM_PAINT come first,
// and a look that does not remove it leaves it there.
TEST_F(TimerTest, PostedMessagesInputAndPaintComeFirst)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    ASSERT_NE(SetTimer(w, 3, 100, nullptr), 0u);
    Run(1000);
    InvalidateRect(w, nullptr, TRUE);
    SendKey('A', false);
    SendKey('A', true);
    ASSERT_TRUE(PostMessageA(w, WM_USER + 1, 0, 0));
    EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER + 1, WM_KEYDOWN, WM_KEYUP, WM_PAINT, WM_TIMER}));

    Run(1000);
    PostQuitMessage(2);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    for (int look = 0; look < 2; ++look) {
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    }
    EXPECT_EQ(TakeTimers(), std::vector<UINT_PTR>{3});
    EXPECT_TRUE(KillTimer(w, 3));
}

// A timer that has come due but whose message was not taken yet is gone with KillTimer; killing it again, or a
// timer that never was, fails.
TEST_F(TimerTest, KillTimerStopsItEvenWhenDue)
{
    HWND w = Quiet();
    ASSERT_NE(SetTimer(w, 4, 100, nullptr), 0u);
    Run(500);
    EXPECT_TRUE(KillTimer(w, 4));
    EXPECT_TRUE(TakeTimers().empty());
    Run(500);
    EXPECT_TRUE(TakeTimers().empty());

    struct Case {
        const char* name;
        HWND hwnd;
        UINT_PTR id;
        DWORD error;
    };
    HWND gone = Quiet();
    DestroyWindow(gone);
    for (const Case& c :
         {Case{"killed already", w, 4, ERROR_INVALID_PARAMETER}, Case{"never set", w, 99, ERROR_INVALID_PARAMETER},
          Case{"no thread timer", nullptr, 4, ERROR_INVALID_PARAMETER},
          Case{"destroyed window", gone, 4, ERROR_INVALID_WINDOW_HANDLE}}) {
        SetLastError(0);
        EXPECT_FALSE(KillTimer(c.hwnd, c.id)) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
}

// The same window and identifier name one timer: setting it again replaces it and starts its interval anew. The
// same identifier on another window is another timer.
TEST_F(TimerTest, SettingItAgainReplacesAndRestartsIt)
{
    HWND a = Quiet();
    HWND b = Quiet();
    ASSERT_NE(SetTimer(a, 5, 60000, nullptr), 0u);
    Run(50000);
    ASSERT_NE(SetTimer(a, 5, 60000, nullptr), 0u);
    ASSERT_NE(SetTimer(b, 5, 60000, nullptr), 0u);
    Run(20000);
    EXPECT_TRUE(TakeTimers().empty()) << "the first setting's minute is over, but it was replaced";
    Run(41000);
    EXPECT_EQ(TakeTimers(a), std::vector<UINT_PTR>{5});
    EXPECT_EQ(TakeTimers(b), std::vector<UINT_PTR>{5});
    EXPECT_TRUE(KillTimer(a, 5));
    EXPECT_FALSE(KillTimer(a, 5)) << "replacing made no second timer";
    EXPECT_TRUE(KillTimer(b, 5));
}

// Without a window, SetTimer makes up the identifier unless it names a timer without a window that exists; its
// WM_TIMER is a thread message.
TEST_F(TimerTest, ATimerWithoutAWindowGetsANewIdentifier)
{
    const UINT_PTR first = SetTimer(nullptr, 0, 100, nullptr);
    const UINT_PTR second = SetTimer(nullptr, 0, 100, nullptr);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(SetTimer(nullptr, first, 60000, nullptr), first) << "an existing identifier is replaced";
    const UINT_PTR unknown = first + second + 1000;
    const UINT_PTR made = SetTimer(nullptr, unknown, 100, nullptr);
    EXPECT_NE(made, unknown) << "an identifier no timer holds is ignored";

    Run(1000);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, second);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, made);
    EXPECT_TRUE(TakeTimers().empty()) << "the replaced timer waits for its minute";

    for (UINT_PTR id : {first, second, made}) {
        EXPECT_TRUE(KillTimer(nullptr, id));
    }
}

// DispatchMessage calls the timer's procedure in place of the window's, with the window, WM_TIMER, the identifier
// and the tick count; a timer without one reaches the window procedure.
TEST_F(TimerTest, DispatchCallsTheTimerProcedureWithItsArguments)
{
    HWND w = Quiet();
    ASSERT_NE(SetTimer(w, 6, 100, RecordTimer), 0u);
    ASSERT_NE(SetTimer(w, 7, 100, nullptr), 0u);
    const UINT_PTR thread = SetTimer(nullptr, 0, 100, RecordTimer);
    ASSERT_NE(thread, 0u);
    Run(100);
    log.Clear();

    const DWORD before = GetTickCount();
    MSG msg{};
    for (int i = 0; i < 3; ++i) {
        ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
        ASSERT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
        if (msg.wParam == 7) {
            EXPECT_EQ(msg.lParam, 0);
        } else {
            EXPECT_EQ(msg.lParam, reinterpret_cast<LPARAM>(RecordTimer));
        }
        DispatchMessageA(&msg);
    }
    const DWORD after = GetTickCount();

    ASSERT_EQ(g_timerCalls.size(), 2u);
    EXPECT_EQ(g_timerCalls[0].hwnd, w);
    EXPECT_EQ(g_timerCalls[0].id, 6u);
    EXPECT_EQ(g_timerCalls[1].hwnd, nullptr);
    EXPECT_EQ(g_timerCalls[1].id, thread);
    for (const TimerCall& call : g_timerCalls) {
        EXPECT_EQ(call.message, static_cast<UINT>(WM_TIMER));
        EXPECT_LE(call.time - before, after - before) << "the time is GetTickCount's when the procedure is called";
    }
    EXPECT_EQ(log.Count(WM_TIMER), 1u) << "only the timer without a procedure reaches the window";

    // A WM_TIMER whose lParam is no live timer's procedure calls nothing.
    MSG forged{w, WM_TIMER, 6, reinterpret_cast<LPARAM>(NeverCalled), 0, {}};
    EXPECT_EQ(DispatchMessageA(&forged), 0);
    EXPECT_TRUE(KillTimer(w, 6));
    MSG late{w, WM_TIMER, 6, reinterpret_cast<LPARAM>(RecordTimer), 0, {}};
    DispatchMessageW(&late);
    EXPECT_EQ(g_timerCalls.size(), 2u) << "a killed timer's procedure is not called";
    EXPECT_TRUE(KillTimer(w, 7));
    EXPECT_TRUE(KillTimer(nullptr, thread));
}

// A window's timers, and its children's, go with it: none comes due after DestroyWindow.
TEST_F(TimerTest, ATimerGoesWithItsWindow)
{
    HWND w = Quiet();
    HWND child = CreateChild(w, 1);
    ASSERT_NE(SetTimer(w, 1, 100, nullptr), 0u);
    ASSERT_NE(SetTimer(child, 2, 100, RecordTimer), 0u);
    Run(1000);
    ASSERT_TRUE(DestroyWindow(w));
    Run(1000);
    EXPECT_TRUE(TakeTimers().empty());

    SetLastError(0);
    EXPECT_EQ(SetTimer(w, 1, 100, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// The time-out is held between USER_TIMER_MINIMUM and USER_TIMER_MAXIMUM. The clock runs in steps until the timer
// comes; the message's time then says it came no earlier than the held time-out.
struct ElapseRow {
    const char* name;
    UINT asked;
    DWORD held;
    unsigned int step;
    friend void PrintTo(const ElapseRow& row, std::ostream* out) { *out << row.name; }
};

class TimerElapseTest : public TimerTest, public ::testing::WithParamInterface<ElapseRow> {};

TEST_P(TimerElapseTest, TimeOutIsHeldWithinTheDocumentedRange)
{
    const ElapseRow& row = GetParam();
    HWND w = Quiet();
    const DWORD before = GetTickCount();
    ASSERT_NE(SetTimer(w, 1, row.asked, nullptr), 0u);
    Run(row.held > 5 * row.step ? row.held - 5 * row.step : 0);
    MSG msg{};
    bool came = false;
    for (int step = 0; step < 10 && !came; ++step) {
        came = PeekMessageA(&msg, w, WM_TIMER, WM_TIMER, PM_REMOVE) != FALSE;
        if (!came) {
            Run(row.step);
        }
    }
    ASSERT_TRUE(came) << "the timer did not come within five steps of " << row.held << " ms";
    EXPECT_GE(msg.time - before, row.held);
    EXPECT_TRUE(KillTimer(w, 1));
}

INSTANTIATE_TEST_SUITE_P(Elapse, TimerElapseTest,
                         ::testing::Values(ElapseRow{"Zero", 0, USER_TIMER_MINIMUM, 1},
                                           ElapseRow{"One", 1, USER_TIMER_MINIMUM, 1},
                                           ElapseRow{"Minimum", USER_TIMER_MINIMUM, USER_TIMER_MINIMUM, 1},
                                           ElapseRow{"AboveMaximum", 0x80000000U, USER_TIMER_MAXIMUM, 1000},
                                           ElapseRow{"Largest", 0xFFFFFFFFU, USER_TIMER_MAXIMUM, 1000}),
                         RowName{});

// The tolerance delays nothing here, so a coalescable timer comes as SetTimer's does; a tolerance outside the
// documented values, or one that would take the time-out past USER_TIMER_MAXIMUM, fails.
TEST_F(TimerTest, CoalescableTimerTakesOnlyTheDocumentedTolerances)
{
    HWND w = Quiet();
    for (ULONG tolerance : {static_cast<ULONG>(TIMERV_DEFAULT_COALESCING), static_cast<ULONG>(TIMERV_NO_COALESCING),
                            static_cast<ULONG>(TIMERV_COALESCING_MIN), static_cast<ULONG>(TIMERV_COALESCING_MAX)}) {
        ASSERT_NE(SetCoalescableTimer(w, 8, USER_TIMER_MINIMUM, nullptr, tolerance), 0u) << tolerance;
        Run(USER_TIMER_MINIMUM);
        EXPECT_EQ(TakeTimers(), std::vector<UINT_PTR>{8}) << tolerance;
        EXPECT_TRUE(KillTimer(w, 8));
    }

    struct Case {
        UINT elapse;
        ULONG tolerance;
    };
    for (const Case& c : {Case{100, TIMERV_COALESCING_MAX + 1}, Case{USER_TIMER_MAXIMUM, TIMERV_COALESCING_MIN}}) {
        SetLastError(0);
        EXPECT_EQ(SetCoalescableTimer(w, 9, c.elapse, nullptr, c.tolerance), 0u) << c.tolerance;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_FALSE(KillTimer(w, 9));
    }
}

// With nothing to do but a timer to wait for, GetMessage waits for it: the headless screen's clock goes to the
// timer's time, instead of the program being ended as one that can never be woken.
TEST_F(TimerTest, AnIdleProgramWaitsForItsTimer)
{
    HWND w = Quiet();
    const DWORD before = GetTickCount();
    ASSERT_NE(SetTimer(w, 2, 30000, nullptr), 0u);
    MSG msg{};
    ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 2u);
    EXPECT_GE(GetTickCount() - before, 30000u);
    EXPECT_TRUE(KillTimer(w, 2));
}

// Held, the clock stands still in real time and moves by exactly what is run forward or waited for, so a test of
// a program that reads the time is the same in a slow build; let go, it runs on from there without a jump back.
TEST_F(TimerTest, AHeldClockMovesOnlyWhenRunForward)
{
    HWND w = Quiet();
    ASSERT_TRUE(HoldHeadlessClock(true));
    const DWORD held = GetTickCount();
    Sleep(20);
    EXPECT_EQ(GetTickCount(), held) << "real time adds nothing";
    Run(250);
    EXPECT_EQ(GetTickCount(), held + 250);

    ASSERT_NE(SetTimer(w, 3, 500, nullptr), 0u);
    MSG msg{};
    ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(GetTickCount(), held + 750) << "the wait went exactly to the timer's time";
    EXPECT_TRUE(KillTimer(w, 3));

    ASSERT_TRUE(HoldHeadlessClock(false));
    EXPECT_GE(GetTickCount(), held + 750);
    EXPECT_LT(GetTickCount(), held + 750 + 1000) << "the sleep during the hold is not made up at once";
}

// A timer the filter does not take cannot end the wait, so such a wait is one nothing can end.
TEST_F(TimerTest, ATimerTheFilterRefusesDoesNotEndTheWait)
{
    EXPECT_EXIT(
        {
            SetTimer(nullptr, 0, 100, nullptr);
            MSG msg{};
            GetMessageA(&msg, nullptr, WM_USER, WM_USER);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}

} // namespace
} // namespace thinwin::test

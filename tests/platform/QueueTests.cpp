// QueueTests: the order GetMessageA and PeekMessageA take messages in, the quit message, and the filters.
#include "PlatformTest.h"

#include <vector>

namespace thinwin::test {
namespace {

class QueueTest : public PlatformTest {
protected:
    // A hidden window: it has no update region, so nothing but what a test posts comes out of the queue.
    HWND Quiet()
    {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
        DispatchPending();
        return w;
    }

    // What PeekMessageA hands out, in order, without dispatching; stops at WM_QUIT (taken) or an empty queue.
    static std::vector<UINT> Drain(HWND filter = nullptr)
    {
        std::vector<UINT> order;
        MSG msg;
        while (order.size() < 50 && PeekMessageA(&msg, filter, 0, 0, PM_REMOVE)) {
            order.push_back(msg.message);
            if (msg.message == WM_QUIT) {
                break;
            }
            if (msg.message == WM_PAINT) {
                ValidateRect(msg.hwnd, nullptr);
            }
        }
        return order;
    }
};

TEST_F(QueueTest, PostedMessagesComeOutInPostingOrderWithTheirParameters)
{
    HWND w = Quiet();
    for (UINT i = 1; i <= 5; ++i) {
        ASSERT_TRUE(PostMessageA(w, WM_USER + i, WPARAM{i} * 10, -static_cast<LPARAM>(i)));
    }
    for (UINT i = 1; i <= 5; ++i) {
        MSG msg{};
        ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
        EXPECT_EQ(msg.hwnd, w);
        EXPECT_EQ(msg.message, WM_USER + i);
        EXPECT_EQ(msg.wParam, WPARAM{i} * 10);
        EXPECT_EQ(msg.lParam, -static_cast<LPARAM>(i));
    }
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

// WM_QUIT is made up only when no posted message is left, so messages posted after PostQuitMessage
// still come first, and GetMessageA answers 0 with the exit code in wParam.
TEST_F(QueueTest, QuitComesAfterEveryPostedMessageEvenLaterOnes)
{
    HWND w = Quiet();
    ASSERT_TRUE(PostMessageA(w, WM_USER + 1, 0, 0));
    PostQuitMessage(7);
    ASSERT_TRUE(PostMessageA(w, WM_USER + 2, 0, 0));

    MSG msg{};
    EXPECT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, WM_USER + 1u);
    EXPECT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, WM_USER + 2u);
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "the quit message comes once";
}

TEST_F(QueueTest, RepeatedPostQuitMessageGivesOneQuit)
{
    Quiet();
    PostQuitMessage(1);
    PostQuitMessage(2);
    PostQuitMessage(3);
    EXPECT_EQ(Drain(), std::vector<UINT>{WM_QUIT});
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, PeekWithoutRemoveLeavesTheQuitMessage)
{
    Quiet();
    PostQuitMessage(5);
    MSG msg{};
    for (int look = 0; look < 2; ++look) {
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
        EXPECT_EQ(msg.wParam, 5u);
    }
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(QueueTest, QuitNeverReachesAWindowProcedure)
{
    HWND w = Quiet();
    log.Clear();
    PostQuitMessage(0);
    MSG msg{};
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 0);
    DispatchMessageA(&msg);
    ASSERT_TRUE(IsWindow(w));
    EXPECT_EQ(log.Count(WM_QUIT), 0u);
}

// WM_PAINT is made up only when nothing else is waiting; the quit message comes before it.
TEST_F(QueueTest, PaintComesLastAfterPostedInputAndQuit)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    InvalidateRect(w, nullptr, TRUE);
    SendKey('A', false);
    SendKey('A', true);
    ASSERT_TRUE(PostMessageA(w, WM_USER + 1, 0, 0));
    EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER + 1, WM_KEYDOWN, WM_KEYUP, WM_PAINT}));

    InvalidateRect(w, nullptr, TRUE);
    PostQuitMessage(0);
    EXPECT_EQ(Drain(), std::vector<UINT>{WM_QUIT});
    EXPECT_EQ(Drain(), std::vector<UINT>{WM_PAINT});
}

// The order of input and the quit message is the one docs/stand-in.md gives (posted
// messages, then input, then the quit message); the platform's own pages leave it open.
TEST_F(QueueTest, InputComesBeforeQuit)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    PostQuitMessage(0);
    SendKey('B', false);
    SendKey('B', true);
    EXPECT_EQ(Drain(), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_QUIT}));
}

TEST_F(QueueTest, WindowFilterTakesOnlyThatWindowsMessages)
{
    HWND a = Quiet();
    HWND b = Quiet();
    ASSERT_TRUE(PostMessageA(a, WM_USER + 1, 0, 0));
    ASSERT_TRUE(PostMessageA(b, WM_USER + 2, 0, 0));
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_USER + 3, 0, 0));

    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    EXPECT_FALSE(PeekMessageA(&msg, b, 0, 0, PM_REMOVE));
    // hWnd = -1 takes thread messages only.
    ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_FALSE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, a, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, RangeFilterTakesTheFirstMessageInRange)
{
    HWND w = Quiet();
    for (UINT offset : {1u, 5u, 3u, 9u}) {
        ASSERT_TRUE(PostMessageA(w, WM_USER + offset, 0, 0));
    }
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, w, WM_USER + 3, WM_USER + 5, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 5u);
    ASSERT_TRUE(PeekMessageA(&msg, w, WM_USER + 3, WM_USER + 5, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3u);
    ASSERT_GT(GetMessageA(&msg, w, WM_USER + 3, WM_USER + 5), 0);
    EXPECT_EQ(msg.message, WM_USER + 3u);
    EXPECT_FALSE(PeekMessageA(&msg, w, WM_USER + 3, WM_USER + 5, PM_REMOVE));
    EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER + 1, WM_USER + 9}));
}

// GetMessageA delivers WM_QUIT whatever the filter says.
TEST_F(QueueTest, FiltersDoNotHoldBackTheQuitMessage)
{
    HWND w = Quiet();
    PostQuitMessage(9);
    MSG msg{};
    EXPECT_EQ(GetMessageA(&msg, w, WM_USER, WM_USER), 0);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 9u);
}

// Once the quit is posted, a filtered call gets WM_QUIT as soon as nothing it takes is posted, in either form, even
// while messages it does not take wait; those stay for the next unfiltered call. Without PM_REMOVE it stays too.
TEST_F(QueueTest, QuitComesThroughAFilterPastMessagesTheFilterRefuses)
{
    using Get = BOOL(WINAPI*)(LPMSG, HWND, UINT, UINT);
    using Peek = BOOL(WINAPI*)(LPMSG, HWND, UINT, UINT, UINT);
    struct Form {
        const char* name;
        Get get;
        Peek peek;
    };
    HWND a = Quiet();
    HWND b = Quiet();
    for (const Form& form : {Form{"narrow", GetMessageA, PeekMessageA}, Form{"wide", GetMessageW, PeekMessageW}}) {
        ASSERT_TRUE(PostMessageA(b, WM_USER + 1, 0, 0));
        ASSERT_TRUE(PostMessageA(a, WM_USER + 2, 0, 0));
        PostQuitMessage(4);
        MSG msg{};
        ASSERT_TRUE(form.peek(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE)) << form.name;
        EXPECT_EQ(msg.message, WM_USER + 2u) << "what the filter takes comes before the quit (" << form.name << ")";
        for (int look = 0; look < 2; ++look) {
            ASSERT_TRUE(form.peek(&msg, a, 0, 0, PM_NOREMOVE)) << form.name;
            EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT)) << form.name;
        }
        EXPECT_EQ(form.get(&msg, a, WM_KEYFIRST, WM_KEYLAST), 0) << form.name;
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT)) << form.name;
        EXPECT_EQ(msg.wParam, 4u) << form.name;
        EXPECT_EQ(Drain(), std::vector<UINT>{WM_USER + 1}) << form.name;
    }
}

// Thread messages (PostThreadMessageA, or PostMessageA with no window) carry no window and are not dispatched.
TEST_F(QueueTest, ThreadMessagesAreNotDispatched)
{
    Quiet();
    log.Clear();
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_USER + 4, 1, 2));
    ASSERT_TRUE(PostMessageA(nullptr, WM_USER + 5, 3, 4));
    for (UINT expected : {WM_USER + 4u, WM_USER + 5u}) {
        MSG msg{};
        ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
        EXPECT_EQ(msg.message, expected);
        EXPECT_EQ(msg.hwnd, nullptr);
        EXPECT_EQ(DispatchMessageA(&msg), 0);
    }
    EXPECT_TRUE(log.Matches({}));
}

// The platform holds at most 10,000 posted messages in one queue; window and thread messages share it, and each
// message taken out lets one more in.
constexpr int kPostedMessageQuota = 10000;

TEST_F(QueueTest, PostingStopsAtTheQueueQuotaAndTakingOneLetsOneMoreIn)
{
    HWND w = Quiet();
    for (int i = 0; i < kPostedMessageQuota; ++i) {
        const BOOL posted = i % 2 ? PostMessageA(w, WM_USER + 1, static_cast<WPARAM>(i), 0)
                                  : PostThreadMessageA(GetCurrentThreadId(), WM_USER + 1, static_cast<WPARAM>(i), 0);
        ASSERT_TRUE(posted) << "post " << i;
    }
    struct Refused {
        const char* name;
        BOOL (*post)(HWND);
    };
    const Refused refused[] = {
        {"PostMessageA to the window", [](HWND window) { return PostMessageA(window, WM_USER + 2, 0, 0); }},
        {"PostMessageA without a window", [](HWND) { return PostMessageA(nullptr, WM_USER + 2, 0, 0); }},
        {"PostThreadMessageA", [](HWND) { return PostThreadMessageA(GetCurrentThreadId(), WM_USER + 2, 0, 0); }},
        {"PostMessageA to HWND_BROADCAST", [](HWND) { return PostMessageA(HWND_BROADCAST, WM_USER + 2, 0, 0); }},
    };
    for (const Refused& r : refused) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(r.post(w)) << r.name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_QUOTA)) << r.name;
    }

    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0u) << "the first message posted comes out first";
    EXPECT_TRUE(PostMessageA(w, WM_USER + 3, 0, 0));
    EXPECT_FALSE(PostMessageA(w, WM_USER + 3, 0, 0));

    int taken = 0;
    UINT last = 0;
    while (PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE)) {
        ++taken;
        last = msg.message;
    }
    EXPECT_EQ(taken, kPostedMessageQuota) << "nothing refused was queued";
    EXPECT_EQ(last, WM_USER + 3u);
    EXPECT_TRUE(PostMessageA(w, WM_USER + 4, 0, 0)) << "an emptied queue takes posts again";
}

// Input, the characters made from it and the quit message are not posted messages: a full queue still gets them.
TEST_F(QueueTest, AFullQueueStillTakesInputCharactersAndQuit)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    int posted = 0;
    while (PostMessageA(w, WM_USER + 1, 0, 0)) {
        ASSERT_LE(++posted, kPostedMessageQuota);
    }
    ASSERT_EQ(posted, kPostedMessageQuota);

    SendKey('A', false);
    SendKey('A', true);
    PostQuitMessage(5);
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    TranslateMessage(&msg);
    std::vector<UINT> rest;
    int taken = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_USER + 1) {
            ++taken;
            continue;
        }
        rest.push_back(msg.message);
        if (msg.message == WM_QUIT) {
            break;
        }
    }
    EXPECT_EQ(taken, kPostedMessageQuota);
    EXPECT_EQ(rest, (std::vector<UINT>{WM_CHAR, WM_KEYUP, WM_QUIT}));
}

TEST_F(QueueTest, SentMessagesCallTheProcedureDirectly)
{
    HWND w = Quiet();
    log.Clear();
    log.SetHandler([](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER + 7) {
            return static_cast<LRESULT>(wParam * 2);
        }
        return std::nullopt;
    });
    EXPECT_EQ(SendMessageA(w, WM_USER + 7, 21, 0), 42);
    EXPECT_TRUE(log.Matches({Msg(WM_USER + 7).To(w).WParam(21)}));
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, DispatchMessageReturnsWhatTheProcedureAnswers)
{
    HWND w = Quiet();
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_USER + 8) {
            return lParam + 1;
        }
        return std::nullopt;
    });
    ASSERT_TRUE(PostMessageA(w, WM_USER + 8, 0, 99));
    MSG msg{};
    ASSERT_GT(GetMessageA(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(DispatchMessageA(&msg), 100);
}

} // namespace
} // namespace thinwin::test

// MessageLogTests: the recorder every sequence test relies on: a lenient comparison would pass everything.
#include "PlatformTest.h"

#include <string>

namespace thinwin::test {
namespace {

class MessageLogTest : public PlatformTest {
protected:
    // A quiet window with the recording procedure, and the log emptied of its creation.
    HWND Recorded()
    {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
        DispatchPending();
        log.Clear();
        return w;
    }

    static void SendUser(HWND w, std::initializer_list<UINT> offsets)
    {
        for (UINT offset : offsets) {
            SendMessageA(w, WM_USER + offset, offset, 0);
        }
    }
};

TEST_F(MessageLogTest, OptionalEntriesMayBeMissingRequiredOnesMayNot)
{
    HWND w = Recorded();
    SendUser(w, {1, 3});
    EXPECT_TRUE(log.Matches({Msg(WM_USER + 1), Msg(WM_USER + 2).Optional(), Msg(WM_USER + 3)}));
    ::testing::AssertionResult missing = log.Matches({Msg(WM_USER + 1), Msg(WM_USER + 2), Msg(WM_USER + 3)});
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("- WM_USER+2"), std::string::npos) << missing.message();
}

TEST_F(MessageLogTest, MatchesRejectsExtrasAndOrderWhileContainsInOrderOnlyOrder)
{
    HWND w = Recorded();
    SendUser(w, {1, 2, 3});
    ::testing::AssertionResult extra = log.Matches({Msg(WM_USER + 1), Msg(WM_USER + 3)});
    EXPECT_FALSE(extra);
    EXPECT_NE(std::string(extra.message()).find("+ WM_USER+2"), std::string::npos) << extra.message();
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_USER + 1), Msg(WM_USER + 3)}));
    EXPECT_FALSE(log.ContainsInOrder({Msg(WM_USER + 3), Msg(WM_USER + 1)}));
    EXPECT_FALSE(log.Matches({Msg(WM_USER + 2), Msg(WM_USER + 1), Msg(WM_USER + 3)}));
}

// The comparison aligns the whole list: an optional entry that could take a message must not leave a later
// required entry without one.
TEST_F(MessageLogTest, OptionalEntryDoesNotStealTheRequiredOnesMessage)
{
    HWND w = Recorded();
    SendUser(w, {1, 2});
    EXPECT_TRUE(log.Matches({Msg(WM_USER + 1).Optional(), Msg(WM_USER + 1), Msg(WM_USER + 2)}));
    EXPECT_TRUE(log.Matches({Msg(WM_USER + 1), Msg(WM_USER + 2).Optional(), Msg(WM_USER + 2)}));
}

TEST_F(MessageLogTest, WindowAndParametersMustAgree)
{
    HWND w = Recorded();
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    log.Clear();
    SendMessageA(w, WM_USER, SC_CLOSE | 0x2, 7);
    EXPECT_TRUE(log.Matches({Msg(WM_USER).To(w).WParamMasked(0xFFF0, SC_CLOSE).LParam(7)}));
    EXPECT_FALSE(log.Matches({Msg(WM_USER).WParam(SC_CLOSE)}));
    EXPECT_FALSE(log.Matches({Msg(WM_USER).LParam(8)}));
    EXPECT_FALSE(log.Matches({Msg(WM_USER).To(other)}));
    EXPECT_EQ(log.Count(WM_USER, w), 1u);
    EXPECT_EQ(log.Count(WM_USER, other), 0u);
}

TEST_F(MessageLogTest, FiltersDecideWhatIsRecorded)
{
    HWND w = Recorded();
    HWND other = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    log.Ignore({WM_USER + 2});
    log.OnlyWindows({w});
    log.Clear();
    SendUser(w, {1, 2, 3});
    SendUser(other, {4});
    log.SetRecording(false);
    SendUser(w, {5});
    log.SetRecording(true);
    EXPECT_TRUE(log.Matches({Msg(WM_USER + 1).To(w), Msg(WM_USER + 3).To(w)}));
}

LRESULT CALLBACK AnsweringProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 9) {
        return 123;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Subclass() records a window of any class, passes messages on to its own procedure, and is undone when the log
// ends; while a nested log is current, it alone records.
TEST_F(MessageLogTest, SubclassRecordsPassesOnAndIsUndone)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = AnsweringProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MessageLogTestAnswering";
    ASSERT_NE(RegisterClassA(&wc), 0);
    HWND w = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(w, nullptr);
    log.Clear();
    {
        MessageLog inner;
        inner.Subclass(w);
        EXPECT_NE(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&AnsweringProc));
        EXPECT_EQ(SendMessageA(w, WM_USER + 9, 0, 0), 123);
        EXPECT_TRUE(inner.Matches({Msg(WM_USER + 9).To(w)}));
        EXPECT_EQ(MessageLog::Current(), &inner);
    }
    EXPECT_EQ(MessageLog::Current(), &log);
    EXPECT_TRUE(log.Matches({})) << "the outer log records nothing while the inner one is current";
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&AnsweringProc));
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClassA(wc.lpszClassName, GetModuleHandleA(nullptr)));
}

TEST_F(MessageLogTest, MessagesAreNamed)
{
    EXPECT_EQ(MessageLabel(WM_CREATE), "WM_CREATE");
    EXPECT_EQ(MessageLabel(WM_WINDOWPOSCHANGED), "WM_WINDOWPOSCHANGED");
    EXPECT_EQ(MessageLabel(WM_USER + 5), "WM_USER+5");
    EXPECT_EQ(MessageLabel(WM_APP + 1), "WM_APP+1");
    EXPECT_EQ(MessageLabel(0x0090), "0x0090");
    EXPECT_EQ(MessageName(0x0090), nullptr);
}

} // namespace
} // namespace thinwin::test

// MessageTableTests: the routing of HandleMessage, the hooks' copies and TAPIWindow2's message table.
#include "WindowObjectTest.h"

#include "window/TAPIWindow.h"
#include "window/TAPIWindow2.h"
#include "window/TSDIMainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace thinwin::test {
namespace {

using MessageTableTest = WindowObjectTest;

// The procedures capture nothing, so they count through globals. Each test that uses a counter
// sets it to zero first, since the tests share them.
int g_firstCalls = 0;
int g_secondCalls = 0;

// Registering a number twice keeps both pairs, hence MsgCount 2, but the first one found answers.
// The second procedure is not run at all, so a later registration cannot override an earlier one.
TEST_F(MessageTableTest, TheFirstProcedureRegisteredForANumberAnswers)
{
    auto* object = new TAPIWindow2(nullptr, UniqueName());
    g_firstCalls = 0;
    g_secondCalls = 0;
    object->AddMessageProc(WM_USER + 1, [](TMessageRec& message) {
        ++g_firstCalls;
        message.Result = 11;
    });
    object->AddMessageProc(WM_USER + 1, [](TMessageRec& message) {
        ++g_secondCalls;
        message.Result = 22;
    });
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(SendMessageA(window, WM_USER + 1, 0, 0), 11);
    EXPECT_EQ(g_firstCalls, 1);
    EXPECT_EQ(g_secondCalls, 0);
    EXPECT_EQ(object->MsgCount, 2);
}

// Global so that the captureless procedure can reach it. The brush comes from GetSysColorBrush, so
// the system owns it and the test must not delete it.
HBRUSH g_answerBrush = nullptr;

// For WM_CTLCOLORSTATIC the answer is itself a brush handle, so Result has to come back from the
// window procedure whole and unchanged.
TEST_F(MessageTableTest, AProceduresResultIsWhatTheSystemGetsBack)
{
    auto* object = new TSDIMainWindow(nullptr, UniqueName());
    g_answerBrush = GetSysColorBrush(COLOR_HIGHLIGHT);
    object->AddMessageProc(WM_CTLCOLORSTATIC,
                           [](TMessageRec& message) { message.Result = reinterpret_cast<LRESULT>(g_answerBrush); });
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);

    HDC dc = GetDC(window);
    EXPECT_EQ(SendMessageA(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0),
              reinterpret_cast<LRESULT>(g_answerBrush));
    ReleaseDC(window, dc);
}

// A Result of zero counts as no answer: the procedure runs once, and then the default procedure
// supplies the length of the window text, which is the object's name. A procedure therefore cannot
// use zero to hold back the default answer here.
TEST_F(MessageTableTest, AProcedureThatLeavesResultZeroGetsTheDefaultAnswer)
{
    const std::string name = UniqueName();
    auto* object = new TAPIWindow2(nullptr, name);
    g_firstCalls = 0;
    object->AddMessageProc(WM_GETTEXTLENGTH, [](TMessageRec&) { ++g_firstCalls; });
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(name.size()));
    EXPECT_EQ(g_firstCalls, 1);
}

int g_hookNumberCalls = 0;

// These four numbers go to the object's own handling, so table entries for them are stored but
// stay silent. Each number is really raised below: WM_CREATE by Open, WM_COMMAND by the send,
// WM_ERASEBKGND by the repaint and WM_DESTROY by DestroyWindow.
TEST_F(MessageTableTest, TheHookNumbersNeverReachTheTable)
{
    auto* object = new TAPIWindow2(nullptr, UniqueName());
    g_hookNumberCalls = 0;
    for (UINT number : {WM_CREATE, WM_DESTROY, WM_ERASEBKGND, WM_COMMAND}) {
        object->AddMessageProc(number, [](TMessageRec& message) {
            ++g_hookNumberCalls;
            message.Result = 1;
        });
    }
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);
    SendMessageA(window, WM_COMMAND, 200, 0);
    // TRUE asks for the background to be erased, without which the repaint would send no
    // WM_ERASEBKGND.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    DestroyWindow(window);
    // The counter is a global, so it can still be read after DestroyWindow has freed the object.
    EXPECT_EQ(g_hookNumberCalls, 0);
}

// A separate function for each N, which stands in for a capture. It answers N + 1 because a Result
// of 0 would pass the message on to the default procedure.
template <int N>
void AnswerN(TMessageRec& message)
{
    message.Result = N + 1;
}

// The comma fold registers from left to right, so WM_USER + 0 goes in first and the last pair is
// WM_USER + N for the highest N.
template <int... N>
void RegisterAnswers(TAPIWindow2& object, std::integer_sequence<int, N...>)
{
    (object.AddMessageProc(WM_USER + N, &AnswerN<N>), ...);
}

TEST_F(MessageTableTest, ATableBeyondItsFirstBlockKeepsEveryPair)
{
    constexpr int kPairs = 40;
    auto* object = new TAPIWindow2(nullptr, UniqueName());
    RegisterAnswers(*object, std::make_integer_sequence<int, kPairs>{});
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(object->MsgCount, kPairs);
    EXPECT_EQ(object->MsgIds.Capacity, 48);
    // Every number is sent, not just the last, so a pair lost or shifted while the table grew
    // shows up: WM_USER + 39 must answer 40.
    for (int i = 0; i < kPairs; ++i) {
        EXPECT_EQ(SendMessageA(window, WM_USER + i, 0, 0), i + 1) << "message WM_USER+" << i;
    }
}

// The null goes in first on purpose. As the first entry for a number wins, a stored null would
// hide the real procedure; instead the count is 1 and AnswerN<6> answers 7.
TEST_F(MessageTableTest, ANullProcedureIsNotRegistered)
{
    auto* object = new TAPIWindow2(nullptr, UniqueName());
    object->AddMessageProc(WM_USER + 7, nullptr);
    object->AddMessageProc(WM_USER + 7, &AnswerN<6>);
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(object->MsgCount, 1);
    EXPECT_EQ(SendMessageA(window, WM_USER + 7, 0, 0), 7);
}

// The object is called directly and has no window, so it can live on the stack. The hook
// overwrites all four fields, and the caller sees only Result change, to 9.
TEST(HandleMessage, HooksWorkOnACopyWhoseResultAloneComesBack)
{
    TAPIWindow object(nullptr, "NeverOpened");
    object.OnCommand = [](TMessageRec& message) {
        message.Msg = WM_NULL;
        message.WParam = 1;
        message.LParam = 2;
        message.Result = 9;
    };
    TMessageRec record{WM_COMMAND, 200, 300, 0};
    object.HandleMessage(record);
    EXPECT_EQ(record.Msg, static_cast<UINT_PTR>(WM_COMMAND));
    EXPECT_EQ(record.WParam, 200u);
    EXPECT_EQ(record.LParam, 300);
    EXPECT_EQ(record.Result, 9);
}

// With no hook set and no table entry for WM_USER, nothing writes to Result, so it keeps the zero
// it came with.
TEST(HandleMessage, UnsetHooksLeaveTheRecordAsItCame)
{
    TSDIMainWindow object(nullptr, "NeverOpened");
    for (UINT number : {WM_CREATE, WM_DESTROY, WM_COMMAND, WM_USER}) {
        TMessageRec record{number, 1, 2, 0};
        object.HandleMessage(record);
        EXPECT_EQ(record.Result, 0) << "message " << number;
    }
}

} // namespace
} // namespace thinwin::test

// DefWindowProcTests: what the default procedure does with creation text, closing, cursors, text and hit-testing.
#include "PlatformTest.h"
#include "WindowText.h"

#include <cstring>
#include <string>

namespace thinwin::test {
namespace {

using DefWindowProcTest = PlatformTest;

// The default WM_NCCREATE stores lpszName; a procedure that answers it alone gets no title.
TEST_F(DefWindowProcTest, NcCreateStoresTheWindowText)
{
    HWND standard = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, "Hello");
    EXPECT_EQ(TextOf(standard), "Hello");
    EXPECT_EQ(GetWindowTextLengthA(standard), 5);

    // Returning TRUE lets creation go on, since a zero answer to WM_NCCREATE would make
    // CreateWindowExA fail. Every other message gets std::nullopt and so still reaches the default
    // procedure.
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_NCCREATE) {
            return TRUE;
        }
        return std::nullopt;
    });
    HWND bypassed = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, "Hello");
    log.SetHandler(nullptr);
    ASSERT_NE(bypassed, nullptr);
    EXPECT_EQ(TextOf(bypassed), "");
    EXPECT_EQ(GetWindowTextLengthA(bypassed), 0);
}

TEST_F(DefWindowProcTest, CloseDestroysUnlessTheProcedureAnswersIt)
{
    // This window has to exist before the handler goes in, because the lambda captures the
    // variable by reference and compares each message's target with it.
    HWND kept = CreateTopLevel();
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == kept && message == WM_CLOSE) {
            return 0;
        }
        return std::nullopt;
    });
    SendMessageA(kept, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(kept));

    // The handler is still installed here, but its handle comparison fails for this second window,
    // so its WM_CLOSE falls through to the default and destroys it.
    HWND closed = CreateTopLevel();
    log.Clear();
    SendMessageA(closed, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(closed));
    EXPECT_TRUE(
        log.ContainsInOrder({Msg(WM_CLOSE).To(closed), Msg(WM_DESTROY).To(closed), Msg(WM_NCDESTROY).To(closed)}));
}

// SC_CLOSE makes the default procedure send WM_CLOSE; the low four bits of wParam are the system's own.
TEST_F(DefWindowProcTest, SysCommandCloseSendsClose)
{
    // SC_CLOSE is 0xF060, so the second value is 0xF062; dropping the low four bits gives 0xF060
    // again. Both must therefore close the window, while the logged WM_SYSCOMMAND keeps wParam as
    // it was sent.
    for (WPARAM command : {WPARAM{SC_CLOSE}, WPARAM{SC_CLOSE | 0x2}}) {
        HWND w = CreateTopLevel();
        log.Clear();
        SendMessageA(w, WM_SYSCOMMAND, command, 0);
        EXPECT_FALSE(IsWindow(w)) << "wParam " << command;
        EXPECT_TRUE(log.ContainsInOrder({
            Msg(WM_SYSCOMMAND).To(w).WParam(command),
            Msg(WM_CLOSE).To(w),
            Msg(WM_DESTROY).To(w),
            Msg(WM_NCDESTROY).To(w),
        }));
    }
}

// In the client area the default WM_SETCURSOR sets the class cursor, elsewhere the arrow.
TEST_F(DefWindowProcTest, SetCursorUsesTheClassCursorInTheClientArea)
{
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR beam = LoadCursorA(nullptr, IDC_IBEAM);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(arrow, beam);
    // A class brush may be given as a system colour index plus one, cast to HBRUSH; the added one
    // keeps index 0 apart from a null brush.
    const char* beamClass = RegisterTestClass(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), beam);
    HWND w = CreateWindowExA(0, beamClass, "cursor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    Track(w);
    ASSERT_NE(w, nullptr);

    // Starting from the arrow means the beam seen next must come from the message. The second send
    // then starts from the beam, so the arrow after it is a real change too.
    SetCursor(arrow);
    // wParam is the window under the cursor; lParam holds the hit-test code in its low word and
    // the mouse message that caused the query in its high word.
    SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), beam);
    SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCAPTION, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), arrow);
}

// For a child, the default WM_SETCURSOR asks the parent first, and a parent answering TRUE settles it.
TEST_F(DefWindowProcTest, SetCursorAsksTheParentFirst)
{
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR beam = LoadCursorA(nullptr, IDC_IBEAM);
    const char* beamClass = RegisterTestClass(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), beam);
    HWND parent = CreateTopLevel();
    HWND child = CreateWindowExA(0, beamClass, "child", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(1)), GetModuleHandleA(nullptr), nullptr);
    Track(child);
    ASSERT_NE(child, nullptr);
    log.Name(parent, "parent");
    log.Name(child, "child");
    const LPARAM inClient = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);

    // The handler captures this flag by reference, so clearing it further down changes the
    // parent's answer without installing a new handler.
    bool parentAnswers = true;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == parent && message == WM_SETCURSOR && parentAnswers) {
            return TRUE;
        }
        return std::nullopt;
    });
    SetCursor(arrow);
    log.Clear();
    SendMessageA(child, WM_SETCURSOR, reinterpret_cast<WPARAM>(child), inClient);
    // The parent must receive the child's own wParam and lParam unchanged, so it can tell which
    // window the cursor is over.
    EXPECT_TRUE(log.Matches({
        Msg(WM_SETCURSOR).To(child).WParam(reinterpret_cast<WPARAM>(child)).LParam(inClient),
        Msg(WM_SETCURSOR).To(parent).WParam(reinterpret_cast<WPARAM>(child)).LParam(inClient),
    }));
    // The child's class cursor is the beam, so an arrow here shows that the default procedure
    // stopped at the parent's TRUE.
    EXPECT_EQ(GetCursor(), arrow);

    // With the parent no longer answering TRUE, the request comes back to the child, whose class
    // cursor is set.
    parentAnswers = false;
    SendMessageA(child, WM_SETCURSOR, reinterpret_cast<WPARAM>(child), inClient);
    EXPECT_EQ(GetCursor(), beam);
}

// The text field is what the buffer must hold afterwards, and its length is also the expected
// answer. GoogleTest finds PrintTo by argument-dependent lookup and shows the row's name in its
// output.
struct GetTextCase {
    const char* name;
    WPARAM size;
    const char* text;
    friend void PrintTo(const GetTextCase& row, std::ostream* out) { *out << row.name; }
};

class GetTextTest : public PlatformTest, public ::testing::WithParamInterface<GetTextCase> {};

// wParam counts the NUL; the answer is what was copied, without it.
TEST_P(GetTextTest, CopiesWhatFitsAndAnswersTheCount)
{
    const GetTextCase& c = GetParam();
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, "Hello");
    char buffer[32];
    // The filler makes untouched bytes recognisable. The largest size in the table is 20, so the
    // check at buffer[c.size] stays inside the 32 bytes.
    std::memset(buffer, '#', sizeof buffer);
    LRESULT copied = SendMessageA(w, WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(copied, static_cast<LRESULT>(std::strlen(c.text)));
    // With size 0 not even a NUL is written, so the buffer is unterminated and a string comparison
    // would run past its end.
    if (c.size > 0) {
        EXPECT_STREQ(buffer, c.text);
    }
    EXPECT_EQ(buffer[c.size], '#') << "nothing is written past wParam characters";
}

// The sizes surround the six bytes "Hello" needs with its NUL. Size 1 has room for the NUL alone,
// size 3 gives "He" and answers 2, size 5 loses the last letter, and size 6 fits exactly.
INSTANTIATE_TEST_SUITE_P(Sizes, GetTextTest,
                         ::testing::Values(GetTextCase{"Zero", 0, ""}, GetTextCase{"One", 1, ""},
                                           GetTextCase{"Three", 3, "He"}, GetTextCase{"Five", 5, "Hell"},
                                           GetTextCase{"Six", 6, "Hello"}, GetTextCase{"Plenty", 20, "Hello"}),
                         RowName());

TEST_F(DefWindowProcTest, TextMessagesStoreAndReport)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, "Hello");
    EXPECT_EQ(SendMessageA(w, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_TRUE(SendMessageA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Longer title")));
    EXPECT_EQ(TextOf(w), "Longer title");
    EXPECT_EQ(SendMessageA(w, WM_GETTEXTLENGTH, 0, 0), 12);
    EXPECT_TRUE(SendMessageA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("")));
    EXPECT_EQ(SendMessageA(w, WM_GETTEXTLENGTH, 0, 0), 0);

    const std::string longText(1500, 'x');
    EXPECT_TRUE(SetWindowTextA(w, longText.c_str()));
    EXPECT_EQ(GetWindowTextLengthA(w), 1500);
    // The buffer is 100 characters larger than the text, so an answer of 1500 must be the copied
    // length and not the capacity. The NUL lands at index 1500, which is why the comparison takes
    // just the first 1500 characters.
    std::string back(1600, '#');
    EXPECT_EQ(GetWindowTextA(w, back.data(), static_cast<int>(back.size())), 1500);
    EXPECT_EQ(back.substr(0, 1500), longText);
}

// The window-text functions go through the window's own messages, so a procedure can answer for itself.
TEST_F(DefWindowProcTest, WindowTextFunctionsSendTheTextMessages)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, "Hello");
    log.Clear();
    EXPECT_TRUE(SetWindowTextA(w, "Changed"));
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_SETTEXT).To(w)}));
    EXPECT_EQ(TextOf(w), "Changed");

    // "Custom" takes seven bytes with its NUL, so a smaller buffer is left to the default
    // procedure. The answer is 6 because WM_GETTEXT does not count the NUL.
    log.SetHandler([](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_GETTEXT || wParam < 7) {
            return std::nullopt;
        }
        std::memcpy(reinterpret_cast<char*>(lParam), "Custom", 7);
        return 6;
    });
    log.Clear();
    EXPECT_EQ(TextOf(w), "Custom");
    // This is a lower bound, so a reader that sends WM_GETTEXT more than once still passes.
    EXPECT_GE(log.Count(WM_GETTEXT, w), 1u);
}

struct EraseAnswerCase {
    const char* name;
    bool classBrush;
    bool answersNonzero;
    friend void PrintTo(const EraseAnswerCase& row, std::ostream* out) { *out << row.name; }
};

class DefaultEraseTest : public PlatformTest, public ::testing::WithParamInterface<EraseAnswerCase> {};

// The default WM_ERASEBKGND answers nonzero when it painted with the class brush, 0 without a brush.
TEST_P(DefaultEraseTest, AnswersWhetherItErased)
{
    const char* cls = RegisterTestClass(GetParam().classBrush ? reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1) : nullptr);
    HWND w = CreateWindowExA(0, cls, "erase", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    Track(w);
    ASSERT_NE(w, nullptr);
    HDC dc = GetDC(w);
    LRESULT answer = SendMessageA(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    ReleaseDC(w, dc);
    // The comparison is between truth values, because the default promises a nonzero answer and
    // not a particular number.
    EXPECT_EQ(answer != 0, GetParam().answersNonzero);
}

INSTANTIATE_TEST_SUITE_P(Brushes, DefaultEraseTest,
                         ::testing::Values(EraseAnswerCase{"WithBrush", true, true},
                                           EraseAnswerCase{"WithoutBrush", false, false}),
                         RowName());

struct HitCase {
    const char* name;
    int x; // relative to the window's top-left corner; the window is 500 by 400
    int y;
    LRESULT code;
    friend void PrintTo(const HitCase& row, std::ostream* out) { *out << row.name; }
};

class HitTestTest : public PlatformTest, public ::testing::WithParamInterface<HitCase> {};

// The default WM_NCHITTEST over the classic frame (4 px), caption (19 px) and its close box.
TEST_P(HitTestTest, DefaultHitTestNamesTheFramePart)
{
    const HitCase& c = GetParam();
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(w, &r));
    // WM_NCHITTEST takes screen coordinates, so the row's offsets are added to the window's actual
    // corner. With the corner at 100,100, the "Outside" row's -20 becomes 80, which is still
    // positive.
    const int x = r.left + c.x;
    const int y = r.top + c.y;
    EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(x, y)), c.code) << "at " << x << "," << y;
}

// Caption points use y = 13, nine pixels into the caption below the 4 px frame. The close box is
// probed at x = 486, ten pixels in from the right frame. The window spans 0 to 499 by 0 to 399, so
// 499,399 is its last pixel and 498 lies within the right frame, which covers 496 to 499.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTestTest,
    ::testing::Values(HitCase{"Client", 250, 200, HTCLIENT}, HitCase{"Caption", 200, 4 + 9, HTCAPTION},
                      HitCase{"CloseBox", 500 - 4 - 10, 4 + 19 / 2, HTCLOSE}, HitCase{"LeftEdge", 1, 200, HTLEFT},
                      HitCase{"RightEdge", 498, 200, HTRIGHT}, HitCase{"TopEdge", 250, 1, HTTOP},
                      HitCase{"BottomEdge", 250, 398, HTBOTTOM}, HitCase{"TopLeft", 0, 0, HTTOPLEFT},
                      HitCase{"BottomRight", 499, 399, HTBOTTOMRIGHT}, HitCase{"Outside", -20, -20, HTNOWHERE}),
    RowName());

} // namespace
} // namespace thinwin::test

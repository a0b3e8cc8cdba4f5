// WindowWordTests: GetWindowLongPtrA and SetWindowLongPtrA: the procedure, user data, styles, ids and extra bytes.
#include "PlatformTest.h"

namespace thinwin::test {
namespace {

using WindowWordTest = PlatformTest;

// CountingSubclass forwards to this procedure. A WNDPROC has no parameter for its own context, so
// the value must live at file scope and be set before a message needs chaining.
WNDPROC g_previous = nullptr;
int g_subclassCalls = 0;

// Every call is counted, but WM_USER + 1 is answered here with 77 and goes no further. Everything
// else is handed to g_previous, so a test can tell an intercepted message from a forwarded one.
LRESULT CALLBACK CountingSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_subclassCalls;
    if (message == WM_USER + 1) {
        return 77;
    }
    return CallWindowProcA(g_previous, hwnd, message, wParam, lParam);
}

// SetWindowLongPtrA answers the previous value, and the old procedure is reached through CallWindowProcA.
TEST_F(WindowWordTest, ProcedureCanBeReplacedAndChained)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    const LONG_PTR original = GetWindowLongPtrA(w, GWLP_WNDPROC);
    ASSERT_NE(original, 0);
    // The counter is a global that outlives a test body, so it starts again from 0 before the
    // subclass is installed.
    g_subclassCalls = 0;
    g_previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingSubclass)));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(g_previous), original);
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&CountingSubclass));

    // Clearing here leaves only the messages of the two sends below for the log to match.
    log.Clear();
    EXPECT_EQ(SendMessageA(w, WM_USER + 1, 0, 0), 77);
    // The subclass forwards this one, so the 0 is the original procedure's answer, and wParam 5
    // and lParam 6 must arrive unchanged. Both sends raise the counter, giving 2, although only
    // this one reaches the log.
    EXPECT_EQ(SendMessageA(w, WM_USER + 2, 5, 6), 0);
    EXPECT_EQ(g_subclassCalls, 2);
    EXPECT_TRUE(log.Matches({Msg(WM_USER + 2).To(w).WParam(5).LParam(6)})) << "the chained procedure got the rest";

    // With the original back in place, WM_USER + 1 answers 0 instead of 77 and the counter stays
    // at 2, which shows that the subclass is out of the path.
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_WNDPROC, original), reinterpret_cast<LONG_PTR>(&CountingSubclass));
    EXPECT_EQ(SendMessageA(w, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(g_subclassCalls, 2);
}

TEST_F(WindowWordTest, CallWindowProcCallsTheProcedureAndAnswersItsResult)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    // Only WM_USER + 3 gets an answer from the handler, computed from both parameters. 40 + 2 = 42
    // can therefore come back only if both were passed on and the result was returned.
    log.SetHandler([](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_USER + 3) {
            return static_cast<LRESULT>(wParam) + lParam;
        }
        return std::nullopt;
    });
    log.Clear();
    EXPECT_EQ(CallWindowProcA(MessageLog::WindowProc, w, WM_USER + 3, 40, 2), 42);
    EXPECT_TRUE(log.Matches({Msg(WM_USER + 3).To(w).WParam(40).LParam(2)}));
}

// GWLP_USERDATA starts at 0; a 0 previous value is answered as 0 without touching the last error.
TEST_F(WindowWordTest, UserDataStartsAtZeroAndSetAnswersThePreviousValue)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 0);
    // A 0 from SetWindowLongPtrA can mean failure or a previous value of 0, and callers tell them
    // apart by the last error. A nonzero error is planted first so that a successful call that
    // overwrote it would show.
    SetLastError(ERROR_INVALID_PARAMETER);
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, 0x1234), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 0x1234);
    // On 64 bits the value needs more than 32 bits: cut to its low half it would read back as
    // 0x56789ABC. On 32 bits a value that fits is used instead.
    const LONG_PTR wide = static_cast<LONG_PTR>(sizeof(LONG_PTR) == 8 ? 0x123456789ABCLL : 0x12345678L);
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, wide), 0x1234);
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), wide) << "the word is as wide as a pointer";
}

TEST_F(WindowWordTest, StyleIdParentAndInstanceReflectCreation)
{
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400, WS_EX_CLIENTEDGE);
    HWND child = CreateChild(parent, 321, WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 50, 50, WS_EX_STATICEDGE);
    ASSERT_NE(child, nullptr);
    const auto parentStyle = static_cast<DWORD>(GetWindowLongPtrA(parent, GWL_STYLE));
    // WS_OVERLAPPEDWINDOW is several bits, so the masked word is compared with the whole mask; a
    // nonzero test would pass with just one of them set. Masking also lets the window carry
    // further style bits.
    EXPECT_EQ(parentStyle & WS_OVERLAPPEDWINDOW, static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(parentStyle & WS_VISIBLE);
    EXPECT_FALSE(parentStyle & WS_CHILD);
    EXPECT_TRUE(GetWindowLongPtrA(parent, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

    const auto childStyle = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
    EXPECT_EQ(childStyle & (WS_CHILD | WS_VISIBLE | WS_BORDER), static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_BORDER));
    EXPECT_TRUE(GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_STATICEDGE);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_ID), 321);
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(parent));
    EXPECT_EQ(GetWindowLongPtrA(child, GWLP_HINSTANCE), reinterpret_cast<LONG_PTR>(GetModuleHandleA(nullptr)));

    // The style word follows the window's state after creation: hiding the window clears
    // WS_VISIBLE without any call that sets the style.
    ShowWindow(parent, SW_HIDE);
    EXPECT_FALSE(GetWindowLongPtrA(parent, GWL_STYLE) & WS_VISIBLE);
}

// A style change is announced with WM_STYLECHANGING and WM_STYLECHANGED, wParam saying which word.
TEST_F(WindowWordTest, SettingTheStyleAnnouncesTheChange)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    const LONG_PTR before = GetWindowLongPtrA(w, GWL_STYLE);
    log.Clear();
    // Just one bit is taken out, so the returned previous style and the stored new one differ by
    // WS_MAXIMIZEBOX alone.
    EXPECT_EQ(SetWindowLongPtrA(w, GWL_STYLE, before & ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX)), before);
    EXPECT_TRUE(log.Matches({
        Msg(WM_STYLECHANGING).To(w).WParam(static_cast<WPARAM>(GWL_STYLE)),
        Msg(WM_STYLECHANGED).To(w).WParam(static_cast<WPARAM>(GWL_STYLE)),
    }));
    EXPECT_EQ(GetWindowLongPtrA(w, GWL_STYLE), before & ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX));
}

TEST_F(WindowWordTest, ExtraBytesStartAtZeroAndEndAtTheirSize)
{
    // Room for exactly two pointer-sized words. Indexes into it are byte offsets: with 8-byte
    // pointers the words sit at 0 and 8, and 16 is the first offset past the end.
    const char* cls = RegisterTestClass(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr, 0,
                                        static_cast<int>(2 * sizeof(LONG_PTR)));
    HWND w = CreateWindowExA(0, cls, "extra", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    Track(w);
    ASSERT_NE(w, nullptr);
    const int second = static_cast<int>(sizeof(LONG_PTR));
    EXPECT_EQ(GetWindowLongPtrA(w, 0), 0);
    EXPECT_EQ(GetWindowLongPtrA(w, second), 0);
    EXPECT_EQ(SetWindowLongPtrA(w, 0, 11), 0);
    EXPECT_EQ(SetWindowLongPtrA(w, second, 22), 0);
    EXPECT_EQ(GetWindowLongPtrA(w, 0), 11);
    EXPECT_EQ(GetWindowLongPtrA(w, second), 22);

    // The words can legitimately hold 0, so the returned 0 proves nothing by itself. The error is
    // cleared before each call so that ERROR_INVALID_INDEX must come from that call.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetWindowLongPtrA(w, 2 * second), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(SetWindowLongPtrA(w, 2 * second, 5), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

// docs/stand-in.md: on a 64-bit build the 32-bit forms refuse the words that hold pointers, as the platform does.
TEST_F(WindowWordTest, ThirtyTwoBitFormsRefusePointerWordsOnSixtyFourBits)
{
    if (sizeof(void*) != 8) {
        GTEST_SKIP() << "32-bit build: the 32-bit forms carry pointers whole";
    }
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    HWND child = CreateChild(parent, 1);
    for (int index : {GWL_WNDPROC, GWL_HINSTANCE, GWL_HWNDPARENT}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetWindowLongA(child, index), 0) << index;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX)) << index;
        SetLastError(ERROR_SUCCESS);
        // If this write got through, the value 1 would replace a procedure, instance or parent,
        // which the checks after the loop would notice for the procedure and the parent.
        EXPECT_EQ(SetWindowLongA(child, index, 1), 0) << index;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX)) << index;
    }
    EXPECT_NE(GetWindowLongPtrA(child, GWLP_WNDPROC), 0) << "the refused call changed nothing";
    EXPECT_EQ(GetParent(child), parent);
    // Style and id fit in 32 bits, so the same functions still serve them.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)) & WS_CHILD, static_cast<DWORD>(WS_CHILD));
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 1);
}

// A new style takes effect on the frame only after SetWindowPos with SWP_FRAMECHANGED.
TEST_F(WindowWordTest, FrameFollowsANewStyleOnlyAfterFrameChanged)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400);
    DispatchPending();
    RECT client{};
    GetClientRect(w, &client);
    // Of the 500 pixels of width the frame takes 8, leaving 492. Of the 400 of height, frame and
    // caption take 27, leaving the 373 checked below.
    ASSERT_EQ(client.right, 492);
    // The call replaces the whole word, so WS_VISIBLE is repeated to keep it set. The new style
    // has neither border nor caption.
    SetWindowLongPtrA(w, GWL_STYLE, static_cast<LONG_PTR>(WS_POPUP | WS_VISIBLE));
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 492) << "the frame is cached until SWP_FRAMECHANGED";
    EXPECT_EQ(client.bottom, 373);

    log.Clear();
    // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE.
    // SWP_FRAMECHANGED forces WM_NCCALCSIZE even though the size stays the same, and that message
    // recomputes the client area.
    ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED));
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_WINDOWPOSCHANGING).To(w).PosFlags(SWP_FRAMECHANGED),
        Msg(WM_NCCALCSIZE).To(w).WParam(TRUE),
        Msg(WM_WINDOWPOSCHANGED).To(w).PosFlags(SWP_FRAMECHANGED),
    }));
    GetClientRect(w, &client);
    // Without a frame the client area is the full 500 by 400 window.
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 400);
}

} // namespace
} // namespace thinwin::test

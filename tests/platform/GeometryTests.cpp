// GeometryTests: the messages SetWindowPos and MoveWindow send for a move, a resize or both.
#include "PlatformTest.h"

namespace thinwin::test {
namespace {

// Each test begins with Ready(), so the log holds only what the call under test causes. Expected
// WM_MOVE and WM_SIZE parameters are read from the window after that call, so they describe the
// new geometry.
class GeometryTest : public PlatformTest {
protected:
    // The pending messages are dispatched before the log is cleared; in the other order, leftovers
    // from creating the window would show up in the test's own sequence.
    HWND Ready()
    {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        DispatchPending();
        log.Ignore({WM_GETICON});
        log.Name(w, "main");
        log.Clear();
        return w;
    }

    // Packs the client size as WM_SIZE carries it, width in the low word and height in the high
    // word. A client rectangle starts at 0,0, so right and bottom are the width and height.
    static LPARAM ClientSize(HWND w)
    {
        RECT r;
        GetClientRect(w, &r);
        return MAKELPARAM(r.right, r.bottom);
    }

    // WM_MOVE on a top-level window reports the screen position of the client area's corner, not
    // of the frame, so the x and y given to SetWindowPos would not match.
    static LPARAM ClientOrigin(HWND w)
    {
        POINT p = ScreenPoint(w, 0, 0);
        return MAKELPARAM(p.x, p.y);
    }
};

// The tests pass nullptr as the insert-after window, which is the same value as HWND_TOP; without
// SWP_NOZORDER the call would also ask for a restack.
constexpr UINT kQuiet = SWP_NOZORDER | SWP_NOACTIVATE;

// A resize checks the limits, recomputes the client, and reports WM_SIZE only.
TEST_F(GeometryTest, ResizeSendsSizeButNoMove)
{
    HWND w = Ready();
    ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, 350, 260, SWP_NOMOVE | kQuiet));
    EXPECT_TRUE(log.Matches({
        Msg(WM_WINDOWPOSCHANGING).To(w).PosFlags(SWP_NOMOVE),
        Msg(WM_GETMINMAXINFO).To(w),
        Msg(WM_NCCALCSIZE).To(w).WParam(TRUE),
        Msg(WM_NCPAINT).To(w).Optional(),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ERASEBKGND).To(w).Optional(),
        Msg(WM_WINDOWPOSCHANGED).To(w).PosFlags(SWP_NOMOVE | SWP_NOCLIENTMOVE),
        Msg(WM_SIZE).To(w).WParam(SIZE_RESTORED).LParam(ClientSize(w)),
    }));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 350);
    EXPECT_EQ(r.bottom - r.top, 260);
    // SWP_NOMOVE makes the call ignore its 0, 0 position, so the left edge stays at the 100 given
    // at creation.
    EXPECT_EQ(r.left, 100);
}

// A move recomputes nothing and reports WM_MOVE only.
TEST_F(GeometryTest, MoveSendsMoveButNoSizeOrCalcSize)
{
    HWND w = Ready();
    ASSERT_TRUE(SetWindowPos(w, nullptr, 150, 120, 0, 0, SWP_NOSIZE | kQuiet));
    EXPECT_TRUE(log.Matches({
        Msg(WM_WINDOWPOSCHANGING).To(w).PosFlags(SWP_NOSIZE),
        Msg(WM_NCPAINT).To(w).Optional(),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ERASEBKGND).To(w).Optional(),
        Msg(WM_WINDOWPOSCHANGED).To(w).PosFlags(SWP_NOSIZE | SWP_NOCLIENTSIZE),
        Msg(WM_MOVE).To(w).LParam(ClientOrigin(w)),
    }));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.right - r.left, 300);
}

// Moving and resizing at once reports WM_MOVE before WM_SIZE.
TEST_F(GeometryTest, MoveAndResizeSendMoveBeforeSize)
{
    HWND w = Ready();
    ASSERT_TRUE(SetWindowPos(w, nullptr, 50, 60, 320, 240, kQuiet));
    EXPECT_TRUE(log.Matches({
        Msg(WM_WINDOWPOSCHANGING).To(w),
        Msg(WM_GETMINMAXINFO).To(w),
        Msg(WM_NCCALCSIZE).To(w).WParam(TRUE),
        Msg(WM_NCPAINT).To(w).Optional(),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ERASEBKGND).To(w).Optional(),
        Msg(WM_WINDOWPOSCHANGED).To(w),
        Msg(WM_MOVE).To(w).LParam(ClientOrigin(w)),
        Msg(WM_SIZE).To(w).WParam(SIZE_RESTORED).LParam(ClientSize(w)),
    }));
}

// WM_MOVE and WM_SIZE after a change come from the default WM_WINDOWPOSCHANGED handling.
TEST_F(GeometryTest, SwallowedPositionChangeSendsNoMoveOrSize)
{
    HWND w = Ready();
    // Answering 0 here keeps the message from the default handling; nullopt lets every other
    // message go on as usual.
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_WINDOWPOSCHANGED) {
            return 0;
        }
        return std::nullopt;
    });
    ASSERT_TRUE(SetWindowPos(w, nullptr, 60, 70, 310, 230, kQuiet));
    EXPECT_EQ(log.Count(WM_MOVE), 0u) << log.Describe();
    EXPECT_EQ(log.Count(WM_SIZE), 0u) << log.Describe();
    // The window has still moved and grown: only the notifications depend on the default handling,
    // not the geometry.
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.right - r.left, 310);
}

// A child moved and grown with MoveWindow(..., TRUE) is repainted before the call returns.
TEST_F(GeometryTest, MoveWindowOnAChildSendsItsSequenceAndRepaints)
{
    HWND parent = Ready();
    HWND child = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE, 10, 10, 50, 30);
    DispatchPending();
    log.Name(child, "child");
    // Cleared a second time, because creating the child logged messages after Ready() had emptied
    // the log.
    log.Clear();
    ASSERT_TRUE(MoveWindow(child, 20, 25, 120, 60, TRUE));
    // A child's WM_MOVE is relative to the parent's client area, hence plain 20, 25. With no
    // border or caption, its client area is the full 120 by 60.
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_WINDOWPOSCHANGING).To(child).PosFlags(SWP_NOACTIVATE),
        Msg(WM_NCCALCSIZE).To(child).WParam(TRUE),
        Msg(WM_WINDOWPOSCHANGED).To(child),
        Msg(WM_MOVE).To(child).LParam(MAKELPARAM(20, 25)),
        Msg(WM_SIZE).To(child).WParam(SIZE_RESTORED).LParam(MAKELPARAM(120, 60)),
        Msg(WM_PAINT).To(child),
    }));
    EXPECT_EQ(log.Count(WM_GETMINMAXINFO, child), 0u) << "children never get WM_GETMINMAXINFO";
    RECT uncovered{};
    // The child covered 10,10 to 60,40 and now covers 20,25 to 140,85, so the parent's pixel at
    // 10,10, for one, is newly exposed.
    EXPECT_TRUE(GetUpdateRect(parent, &uncovered, FALSE)) << "what the child uncovered waits for the parent's paint";
    RECT r;
    GetWindowRect(child, &r);
    POINT origin = ScreenPoint(parent, 0, 0);
    EXPECT_EQ(r.left, origin.x + 20);
    EXPECT_EQ(r.top, origin.y + 25);
}

// docs/stand-in.md: hiding and showing leave a child's place among its siblings unchanged.
TEST_F(GeometryTest, HidingAndShowingKeepTheZOrder)
{
    HWND parent = Ready();
    HWND c1 = CreateChild(parent, 1);
    HWND c2 = CreateChild(parent, 2);
    HWND c3 = CreateChild(parent, 3);
    ShowWindow(c2, SW_HIDE);
    ShowWindow(c2, SW_SHOW);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), c1);
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
    EXPECT_EQ(GetWindow(c2, GW_HWNDNEXT), c3);
}

// From top to bottom the order goes c1 c2 c3, then c3 c1 c2, then c3 c2 c1, and ends as c3 c1 c2.
// kQuiet cannot be used here, since its SWP_NOZORDER would suppress the reordering.
TEST_F(GeometryTest, SetWindowPosReordersSiblings)
{
    HWND parent = Ready();
    HWND c1 = CreateChild(parent, 1);
    HWND c2 = CreateChild(parent, 2);
    HWND c3 = CreateChild(parent, 3);
    ASSERT_TRUE(SetWindowPos(c3, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetWindow(parent, GW_CHILD), c3);
    EXPECT_EQ(GetWindow(c3, GW_HWNDNEXT), c1);
    ASSERT_TRUE(SetWindowPos(c1, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetWindow(c2, GW_HWNDNEXT), c1);
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), nullptr);
    // A window handle as the second argument puts c1 directly below that sibling, so c2 drops to
    // the end.
    ASSERT_TRUE(SetWindowPos(c1, c3, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(GetWindow(c3, GW_HWNDNEXT), c1);
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
}

} // namespace
} // namespace thinwin::test

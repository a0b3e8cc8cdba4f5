// StaticMouseTests: a static control under the mouse: transparent without SS_NOTIFY, and with it reporting clicks
// and double clicks to its parent as STN_CLICKED and STN_DBLCLK on the press.
#include "StaticTest.h"

namespace thinwin::test {
namespace {

// Sends a static control hit tests and simulated clicks, then compares the answers or the logged
// messages with what SS_NOTIFY calls for. The hit test runs as a table of two rows, while the
// click tests share a helper that creates the control and starts an empty log. A test then clicks
// at a screen point, dispatches the queued input and matches the button messages and WM_COMMAND in
// order.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;

struct HitRow {
    const char* name;
    DWORD style;
    LRESULT hit;
    friend void PrintTo(const HitRow& row, std::ostream* out) { *out << row.name; }
};

class StaticHitTest : public StaticTest, public ::testing::WithParamInterface<HitRow> {};

TEST_P(StaticHitTest, HitTestAnswersByNotifyStyle)
{
    HWND control = CreateStatic("Static Control", kChildStyle | GetParam().style);
    // WM_NCHITTEST carries screen coordinates in lParam, so the client point is converted first.
    const POINT inside = ScreenPoint(control, 20, 10);
    EXPECT_EQ(SendMessageA(control, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Styles, StaticHitTest,
                         ::testing::Values(HitRow{"Notify", SS_NOTIFY | SS_CENTER, HTCLIENT},
                                           HitRow{"Plain", SS_CENTER, HTTRANSPARENT}),
                         RowName());

class StaticClickTest : public StaticTest {
protected:
    // Records the mouse buttons at the control and the parent, and the parent's commands.
    HWND Watched(DWORD style)
    {
        HWND control = CreateStatic("Static Control", kChildStyle | style, 10, 10, 150, 35);
        // The control is subclassed so that its own button messages are logged beside the
        // parent's. Clearing comes last, which drops whatever creation has logged.
        log.Subclass(control);
        log.Only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_COMMAND});
        log.Clear();
        return control;
    }
};

// HTTRANSPARENT makes the system offer the press to the window beneath in the same thread, here
// the parent. Mouse coordinates are relative to the receiver: 10 + 20 = 30 and 10 + 10 = 20.
TEST_F(StaticClickTest, WithoutNotifyTheClickFallsThroughToTheParent)
{
    HWND control = Watched(SS_CENTER);
    ClickAt(ScreenPoint(control, 20, 10));
    DispatchPending();
    // The control sits at (10, 10) in the parent's client area.
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(parent).LParam(MAKELPARAM(30, 20)),
        Msg(WM_LBUTTONUP).To(parent).LParam(MAKELPARAM(30, 20)),
    }));
}

TEST_F(StaticClickTest, WithNotifyThePressSendsStnClicked)
{
    HWND control = Watched(SS_NOTIFY | SS_CENTER);
    ClickAt(ScreenPoint(control, 20, 10));
    DispatchPending();
    const auto self = reinterpret_cast<LPARAM>(control);
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(control).LParam(MAKELPARAM(20, 10)),
        Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kId, STN_CLICKED)).LParam(self),
        Msg(WM_LBUTTONUP).To(control),
    }));
}

TEST_F(StaticClickTest, SecondQuickPressSendsStnDblClk)
{
    HWND control = Watched(SS_NOTIFY | SS_CENTER);
    const POINT at = ScreenPoint(control, 20, 10);
    // Both clicks hit the same point with no wait between them, because a double click must fall
    // within the system's time and distance limits. The second press then arrives as
    // WM_LBUTTONDBLCLK instead of another WM_LBUTTONDOWN.
    ClickAt(at);
    ClickAt(at);
    DispatchPending();
    const auto self = reinterpret_cast<LPARAM>(control);
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(control),
        Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kId, STN_CLICKED)).LParam(self),
        Msg(WM_LBUTTONUP).To(control),
        Msg(WM_LBUTTONDBLCLK).To(control),
        Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kId, STN_DBLCLK)).LParam(self),
        Msg(WM_LBUTTONUP).To(control),
    }));
}

} // namespace
} // namespace thinwin::test

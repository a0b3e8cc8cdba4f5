// ButtonClickTests: when a push button reports BN_CLICKED to its parent, and when it must not.
#include "ButtonTest.h"

namespace thinwin::test {
namespace {

// Drives a push button with real-style mouse and key input and with BM_CLICK, then checks how many
// BN_CLICKED notifications reached the parent, whether BST_PUSHED is set and who holds the mouse
// capture. Two parameterised suites cover the ways to click and the ways to interrupt a press,
// while the plain tests pin down message order, dragging, double clicks, key repeat and
// destruction from inside the handler. They share the fixture's parent window and message log, so
// a test that needs a clean count, a filter or a handler sets it up before the input it measures.
bool IsPushed(HWND button)
{
    return (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

// A point of the parent's client area well away from the button.
POINT Outside(HWND parent)
{
    POINT p{250, 200};
    // The pointer helpers work in screen coordinates, so the client point is converted before it
    // is returned.
    ClientToScreen(parent, &p);
    return p;
}

enum class Way { Mouse, Space, ClickMessage };

// One way of clicking, with the number of BN_CLICKED notifications it must give: 1 for an enabled
// button, 0 for a disabled one.
struct ClickCase {
    const char* name;
    Way way;
    bool enabled;
    std::size_t clicks;
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name when a
    // case fails, instead of its raw bytes.
    friend void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ReachesTheParentOnceWithItsIdAndHandle)
{
    const ClickCase& row = GetParam();
    HWND button = CreateButton("OK");
    if (!row.enabled) {
        EnableWindow(button, FALSE);
    }
    // Drops whatever creating and disabling the button recorded, so that the count below comes
    // from the click alone.
    log.Clear();
    switch (row.way) {
    case Way::Mouse: ClickAt(Centre(button)); break;
    case Way::Space:
        // Key input goes to the window with the focus, so Space needs this first; a mouse click
        // and BM_CLICK do not.
        SetFocus(button);
        Key(VK_SPACE, false);
        Key(VK_SPACE, true);
        break;
    case Way::ClickMessage: SendMessageA(button, BM_CLICK, 0, 0); break;
    }
    DispatchPending();
    const std::vector<RecordedMessage> commands = Commands();
    // A wrong count ends the test here and prints the log. In the disabled rows the expected count
    // is 0, so the loop below has nothing to check.
    ASSERT_EQ(commands.size(), row.clicks) << log.Describe();
    for (const RecordedMessage& command : commands) {
        // WM_COMMAND carries the control's id in the low word of wParam and the notification code
        // in the high word, with the control's handle in lParam.
        EXPECT_EQ(command.wParam, MAKEWPARAM(kButtonId, BN_CLICKED));
        EXPECT_EQ(command.lParam, reinterpret_cast<LPARAM>(button));
    }
    EXPECT_FALSE(IsPushed(button));
    EXPECT_NE(GetCapture(), button);
}

INSTANTIATE_TEST_SUITE_P(Ways, ButtonClickTest,
                         ::testing::Values(ClickCase{"Mouse", Way::Mouse, true, 1},
                                           ClickCase{"Space", Way::Space, true, 1},
                                           ClickCase{"ClickMessage", Way::ClickMessage, true, 1},
                                           ClickCase{"DisabledMouse", Way::Mouse, false, 0},
                                           ClickCase{"DisabledSpace", Way::Space, false, 0},
                                           ClickCase{"DisabledClickMessage", Way::ClickMessage, false, 0}),
                         RowName());

// Down is WM_LBUTTONDOWN, the focus, a paint, BM_SETSTATE(TRUE) with the capture held; up is
// BM_SETSTATE(FALSE), the capture released, then BN_CLICKED.
TEST_F(ButtonTest, MouseClickFollowsThePlatformOrder)
{
    HWND button = CreateButton("OK");
    log.Subclass(button);
    HWND captureAtPush = nullptr;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        // The non-zero wParam picks out the press. Without that test the BM_SETSTATE(FALSE) of the
        // release would store a second reading over the first. The capture has to be read here
        // because it is gone again once ClickAt returns.
        if (hwnd == button && message == BM_SETSTATE && wParam) {
            captureAtPush = GetCapture();
        }
        return std::nullopt;
    });
    log.Only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETFOCUS, BM_SETSTATE, WM_CAPTURECHANGED, WM_CTLCOLORBTN, WM_COMMAND});
    ClickAt(Centre(button));
    // WM_CTLCOLORBTN marks a repaint, as the button asks its parent for colours each time it
    // draws: once for the focus, once sunken and once raised again. BN_CLICKED comes last, after
    // the capture is released, so the parent's handler runs with the press fully undone.
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(button).WParam(MK_LBUTTON),
        Msg(WM_SETFOCUS).To(button),
        Msg(WM_CTLCOLORBTN).To(parent).LParam(reinterpret_cast<LPARAM>(button)),
        Msg(BM_SETSTATE).To(button).WParam(TRUE),
        Msg(WM_CTLCOLORBTN).To(parent).LParam(reinterpret_cast<LPARAM>(button)),
        Msg(WM_LBUTTONUP).To(button),
        Msg(BM_SETSTATE).To(button).WParam(FALSE),
        Msg(WM_CTLCOLORBTN).To(parent).LParam(reinterpret_cast<LPARAM>(button)),
        Msg(WM_CAPTURECHANGED).To(button),
        Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kButtonId, BN_CLICKED)),
    }));
    EXPECT_EQ(captureAtPush, button);
    EXPECT_EQ(GetFocus(), button) << "the button keeps the focus after the click";
}

TEST_F(ButtonTest, PressFollowsThePointerWhileHeld)
{
    HWND button = CreateButton("OK");
    // Sampled before the press, so the later checks can tell that the raised look has come back.
    const COLORREF raisedCorner = PixelAt(button, 0, 0);
    MoveTo(Centre(button));
    PressLeft();
    EXPECT_TRUE(IsPushed(button));
    EXPECT_EQ(GetCapture(), button);
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_3DDKSHADOW)) << "sunken while held";

    MoveTo(Outside(parent));
    EXPECT_FALSE(IsPushed(button));
    // Holding the capture is what lets the button see the pointer come back from outside its own
    // area and push itself in again.
    EXPECT_EQ(GetCapture(), button) << "the capture stays while the button is held";
    EXPECT_EQ(PixelAt(button, 0, 0), raisedCorner);

    MoveTo(Centre(button));
    EXPECT_TRUE(IsPushed(button));
    ReleaseLeft();
    EXPECT_FALSE(IsPushed(button));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(PixelAt(button, 0, 0), raisedCorner);
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(ButtonTest, PressThatLeavesBeforeReleaseClicksNothing)
{
    HWND button = CreateButton("OK");
    MoveTo(Centre(button));
    PressLeft();
    MoveTo(Outside(parent));
    // The captured button still receives this release although the pointer is elsewhere. It must
    // give up the capture and send nothing.
    ReleaseLeft();
    EXPECT_TRUE(Commands().empty()) << log.Describe();
    EXPECT_FALSE(IsPushed(button));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonTest, PressOutsideThenReleaseInsideClicksNothing)
{
    HWND button = CreateButton("OK");
    MoveTo(Outside(parent));
    // This press belongs to the parent, so the button has no press of its own to follow when the
    // pointer enters, and the release over it completes nothing.
    PressLeft();
    MoveTo(Centre(button));
    EXPECT_FALSE(IsPushed(button));
    ReleaseLeft();
    EXPECT_TRUE(Commands().empty()) << log.Describe();
}

// A quick second click reaches the button as a double click; a push button counts it as another click.
TEST_F(ButtonTest, DoubleClickIsTwoClicks)
{
    HWND button = CreateButton("OK");
    log.Subclass(button);
    ClickAt(Centre(button));
    ClickAt(Centre(button));
    // Checks the test's premise: if the second press came as a plain WM_LBUTTONDOWN, two commands
    // would say nothing about double clicks.
    EXPECT_EQ(log.Count(WM_LBUTTONDBLCLK, button), 1u) << "the second press should arrive as a double click";
    EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(ButtonTest, ClickMessagePlaysAPressAndReleaseAtTheCentre)
{
    HWND button = CreateButton("OK");
    log.Subclass(button);
    log.Only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_COMMAND});
    SendMessageA(button, BM_CLICK, 0, 0);
    // Mouse messages pack client coordinates into lParam, x in the low word and y in the high
    // word, so the middle of the button is half its width and half its height.
    const LPARAM centre = MAKELPARAM(kWidth / 2, kHeight / 2);
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(button).WParam(MK_LBUTTON).LParam(centre),
        Msg(WM_LBUTTONUP).To(button).LParam(centre),
        Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kButtonId, BN_CLICKED)),
    }));
}

TEST_F(ButtonTest, SpacePushesOnKeyDownAndClicksOnceOnKeyUp)
{
    HWND button = CreateButton("OK");
    SetFocus(button);
    Key(VK_SPACE, false);
    EXPECT_TRUE(IsPushed(button));
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_3DDKSHADOW));
    // A held key repeats its key-down; the press must still end in one click.
    Key(VK_SPACE, false);
    Key(VK_SPACE, false);
    // Three key-downs have arrived by now and none may click; only the key-up does.
    EXPECT_TRUE(Commands().empty());
    Key(VK_SPACE, true);
    EXPECT_FALSE(IsPushed(button));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Commands().size(), 1u);
}

enum class Cancel { FocusLost, Disabled, CaptureTaken, OtherKeyReleased };

// A press started by Space or by the mouse, and the event that interrupts it before its own
// release.
struct CancelCase {
    const char* name;
    bool bySpace;
    Cancel cancel;
    friend void PrintTo(const CancelCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonCancelTest : public ButtonTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ButtonCancelTest, InterruptedPressClicksNothing)
{
    const CancelCase& row = GetParam();
    HWND button = CreateButton("OK");
    if (row.bySpace) {
        SetFocus(button);
        Key(VK_SPACE, false);
    } else {
        MoveTo(Centre(button));
        PressLeft();
    }
    // Without a press under way, the checks for no click would pass while testing nothing.
    ASSERT_TRUE(IsPushed(button));
    switch (row.cancel) {
    // This also interrupts the mouse rows, because pressing the button with the mouse gave it the
    // focus.
    case Cancel::FocusLost: SetFocus(parent); break;
    case Cancel::Disabled: EnableWindow(button, FALSE); break;
    case Cancel::CaptureTaken: SetCapture(parent); break;
    case Cancel::OtherKeyReleased:
        Key(VK_ESCAPE, false);
        Key(VK_ESCAPE, true);
        break;
    }
    EXPECT_FALSE(IsPushed(button));
    EXPECT_NE(GetCapture(), button);
    // The press is ended by the same device that began it. This late release must find no press
    // left to complete, so the parent still hears nothing.
    if (row.bySpace) {
        Key(VK_SPACE, true);
    } else {
        ReleaseLeft();
    }
    EXPECT_TRUE(Commands().empty()) << log.Describe();
    EXPECT_FALSE(IsPushed(button));
    // In the CaptureTaken row the parent was given the capture, and this lets it go before the
    // test ends.
    ReleaseCapture();
}

INSTANTIATE_TEST_SUITE_P(Interruptions, ButtonCancelTest,
                         ::testing::Values(CancelCase{"MouseFocusLost", false, Cancel::FocusLost},
                                           CancelCase{"MouseDisabled", false, Cancel::Disabled},
                                           CancelCase{"MouseCaptureTaken", false, Cancel::CaptureTaken},
                                           CancelCase{"MouseOtherKeyReleased", false, Cancel::OtherKeyReleased},
                                           CancelCase{"SpaceFocusLost", true, Cancel::FocusLost},
                                           CancelCase{"SpaceDisabled", true, Cancel::Disabled},
                                           CancelCase{"SpaceOtherKeyReleased", true, Cancel::OtherKeyReleased}),
                         RowName());

// The parent's handler may destroy the button it was told about; the button must not touch itself afterwards.
TEST_F(ButtonTest, ParentMayDestroyTheButtonOnItsClick)
{
    HWND button = CreateButton("OK");
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (hwnd == parent && message == WM_COMMAND) {
            // Runs while the button is still inside its own handling of the release, since the
            // parent is told by a nested call. The lParam of WM_COMMAND is the button's handle.
            DestroyWindow(reinterpret_cast<HWND>(lParam));
        }
        return std::nullopt;
    });
    ClickAt(Centre(button));
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(Commands().size(), 1u);
    // The capture is released before BN_CLICKED is sent, so destroying the button at that point
    // leaves none behind.
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace thinwin::test

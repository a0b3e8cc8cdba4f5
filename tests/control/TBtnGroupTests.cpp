// TBtnGroupTests: a click on one of the group's buttons reaches OnClick once, with its index, after the parent's
// own handling; everything else calls nothing. Clicks are sent as notifications and made with the mouse.
#include "ControlTest.h"

#include "control/TBtnGroup.h"
#include "util/WindowGeometry.h"
#include "window/TSDIMainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

using Strings = std::vector<std::string>;

// The last record OnClick was given, kept as it arrived.
TMessageRec g_click{};

// Follows a WM_COMMAND from the main window's OnCommand hook to the group's OnClick by comparing
// the order of entries in Events(). RecordCommand writes the first entry, RecordClick or
// RecordOtherClick the next one with the index taken from WParam, and g_click keeps the record for
// checks of its fields. ClickTest::SetUp builds the window and a group of seven buttons and
// empties Events() last, so a test compares its own traffic. Some tests send the notification
// themselves; others inject mouse input and let the button produce it.
void RecordClick(TMessageRec& message)
{
    g_click = message;
    Events().push_back("click " + std::to_string(message.WParam));
    // Written into the copy only: neither the dispatcher nor the window procedure may see it.
    message.Result = 99;
    message.Msg = kProbe;
}

// The different prefix shows which of two groups on the same parent was called.
void RecordOtherClick(TMessageRec& message)
{
    Events().push_back("other click " + std::to_string(message.WParam));
}

// The parent's own command hook: "command" for a click notification, else the notification code too.
void RecordCommand(TMessageRec& message)
{
    // BN_CLICKED is 0, and a menu command also carries 0 here, so both are recorded as plain
    // "command". BN_DBLCLK is 5 and gives "command 5".
    const WORD code = HIWORD(message.WParam);
    Events().push_back(code == BN_CLICKED ? std::string("command") : "command " + std::to_string(code));
}

// OnClick receives nothing but the record, so the window to destroy is passed through this
// variable, which has to be set before the click.
HWND g_parentToDestroy = nullptr;

void DestroyParent(TMessageRec&)
{
    DestroyWindow(g_parentToDestroy);
}

// Controls keeps window handles as integers; the entry of a button that could not be created is 0
// and comes back as a null handle.
HWND ButtonOf(const TBtnGroup& group, std::int32_t index)
{
    return reinterpret_cast<HWND>(group.Controls.Get(index));
}

// Packs the identifier into the low word and the code into the high word, as a button does when it
// notifies its parent.
WPARAM ClickedCommand(HWND button)
{
    return MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED);
}

class ClickTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        g_click = TMessageRec{};
        m_main = OpenMainWindow();
        // The lines below dereference m_main, so a failed creation has to end SetUp here.
        ASSERT_NE(m_main, nullptr);
        m_main->OnCommand = RecordCommand;
        MoveWindowTo(m_main->Handle, 40, 40);
        // The group reaches to x 270 and y 300 in the parent, so this size leaves its buttons
        // uncovered and free space to their right for the mouse tests.
        SizeWindowTo(m_main->Handle, 500, 400);
        m_parent = m_main->Handle;
        // The demonstration's group.
        m_group = NewBtnGroup(m_parent, true, 70, 50, 200, 250, 7, RecordClick);
        DispatchPending();
        Events().clear();
    }

    TSDIMainWindow* m_main = nullptr;
    HWND m_parent = nullptr;
    TBtnGroup* m_group = nullptr;
};

TEST_F(ClickTest, AClickNotificationCallsOnClickOnceWithTheIndexAfterTheParentsOwnHandling)
{
    const HWND button = ButtonOf(*m_group, 4);

    // SendMessageA returns after the handlers have run, so the events can be compared without
    // dispatching the queue.
    const LRESULT answer = SendMessageA(m_parent, WM_COMMAND, ClickedCommand(button), reinterpret_cast<LPARAM>(button));

    EXPECT_EQ(Events(), (Strings{"command", "click 4"}));
    EXPECT_EQ(g_click.Msg, reinterpret_cast<UINT_PTR>(m_group)) << "the sender is the group";
    EXPECT_EQ(g_click.WParam, 4u);
    EXPECT_EQ(g_click.LParam, reinterpret_cast<LPARAM>(button));
    EXPECT_EQ(g_click.Result, 0);
    EXPECT_EQ(answer, 0) << "OnClick's Result is discarded; the window answers as its own procedure did";
}

TEST_F(ClickTest, WhatOnClickWritesIsDiscardedAndLaterHandlersStillHearTheCommand)
{
    (new TRecorder(m_parent, "later"))->Register(WM_COMMAND);
    const HWND button = ButtonOf(*m_group, 0);

    // The recorder registered after the group, so it hears the command last. It also expects a
    // Result of 0, so the 99 written by RecordClick would fail there if it leaked out of the copy.
    EXPECT_EQ(SendMessageA(m_parent, WM_COMMAND, ClickedCommand(button), reinterpret_cast<LPARAM>(button)), 0);
    EXPECT_EQ(Events(), (Strings{"command", "click 0", "later"}));
}

// What the LParam of the WM_COMMAND names: a button of the group under test, nothing as with a
// menu, or a button of the second group.
enum class Sender { OwnButton, NoControl, ForeignButton };

// events is the complete expected list, so a surplus call fails a row just as a missing one does.
struct NoClickRow {
    std::string name;
    WORD notification;
    Sender sender;
    bool onClickSet;
    Strings events;
};

void PrintTo(const NoClickRow& row, std::ostream* out)
{
    *out << row.name;
}

class NoClickTest : public ClickTest, public ::testing::WithParamInterface<NoClickRow> {};

TEST_P(NoClickTest, CallsNothingButStillReachesTheParent)
{
    const NoClickRow& row = GetParam();
    // Present in each row, so a click handed to the wrong group would show as "other click".
    TBtnGroup* other = NewBtnGroup(m_parent, false, 300, 10, 150, 30, 1, RecordOtherClick);
    if (!row.onClickSet) {
        m_group->OnClick = nullptr;
    }
    HWND sender = nullptr;
    switch (row.sender) {
    case Sender::OwnButton: sender = ButtonOf(*m_group, 2); break;
    case Sender::NoControl: sender = nullptr; break;
    case Sender::ForeignButton: sender = ButtonOf(*other, 0); break;
    }
    // Without a sender there is no control to ask for its identifier, so a fixed one is used.
    const WORD id = sender != nullptr ? static_cast<WORD>(GetDlgCtrlID(sender)) : 200;
    Events().clear();

    SendMessageA(m_parent, WM_COMMAND, MAKEWPARAM(id, row.notification), reinterpret_cast<LPARAM>(sender));

    EXPECT_EQ(Events(), row.events);
}

// The menu row has the same code as a click, 0, and differs from one by its null LParam. The
// double-click row has the right sender but the wrong code. The unset row checks that a genuine
// click with a null OnClick is passed over.
INSTANTIATE_TEST_SUITE_P(
    TBtnGroup, NoClickTest,
    ::testing::Values(NoClickRow{"AnotherNotification", BN_DBLCLK, Sender::OwnButton, true, {"command 5"}},
                      NoClickRow{"AMenuCommand", 0, Sender::NoControl, true, {"command"}},
                      NoClickRow{"AnotherGroupsButtonReachesOnlyThatGroup",
                                 BN_CLICKED,
                                 Sender::ForeignButton,
                                 true,
                                 {"command", "other click 0"}},
                      NoClickRow{"OnClickUnset", BN_CLICKED, Sender::OwnButton, false, {"command"}}),
    [](const auto& row) { return row.param.name; });

// A group whose second button cannot be created, as when the platform refuses a window.
class TPartlyFailingBtnGroup : public TBtnGroup {
public:
    using TBtnGroup::TBtnGroup;
    // The counter is compared before it is raised: calls see 0, 1, 2, so the second one alone
    // fails. The identifier is still used up, so the third button gets the number it would have
    // had anyway.
    HWND CreateControl() override
    {
        if (m_created++ == 1) {
            ++NextControlId;
            return nullptr;
        }
        return TBtnGroup::CreateControl();
    }

private:
    int m_created = 0;
};

TEST_F(ClickTest, AFailedButtonKeepsItsIndexAndAMenuCommandIsNoClickOnIt)
{
    auto* group = new TPartlyFailingBtnGroup(m_parent);
    // Set before SetCount, which arranges the buttons inside it. The last two values are width and
    // height.
    group->Bounds = RECT{300, 50, 100, 100};
    group->OnClick = RecordClick;
    group->SetCount(3);
    ASSERT_EQ(group->Controls.Get(1), 0);
    Events().clear();

    // The LParam of 0 equals the stored entry of the failed button. A lookup by handle alone would
    // find index 1 and report "click 1".
    SendMessageA(m_parent, WM_COMMAND, MAKEWPARAM(200, 0), 0);
    EXPECT_EQ(Events(), (Strings{"command"}));

    const HWND third = ButtonOf(*group, 2);
    SendMessageA(m_parent, WM_COMMAND, ClickedCommand(third), reinterpret_cast<LPARAM>(third));
    // Events() was not emptied in between, so the first "command" belongs to the menu command
    // above.
    EXPECT_EQ(Events(), (Strings{"command", "command", "click 2"}));
}

TEST_F(ClickTest, AClickThatDestroysTheParentFreesTheGroupAndItsButtonsSafely)
{
    // The handles are copied beforehand, because the group that lists them is gone once the
    // message returns. They are the first and the last of its seven buttons.
    const std::vector<HWND> buttons{ButtonOf(*m_group, 0), ButtonOf(*m_group, 6)};
    m_group->OnClick = DestroyParent;
    g_parentToDestroy = m_parent;

    // The sanitizer build reports any use of the group after the click freed it.
    SendMessageA(m_parent, WM_COMMAND, ClickedCommand(buttons[0]), reinterpret_cast<LPARAM>(buttons[0]));

    EXPECT_FALSE(IsWindow(m_parent));
    EXPECT_FALSE(IsWindow(buttons[0]));
    EXPECT_FALSE(IsWindow(buttons[1]));
    EXPECT_FALSE(Dispatcher->IsSubclassed(m_parent));
}

// Mouse input at a screen point, given the way the platform's absolute coordinates are mapped, and the queue run
// until it is empty, as the message loop would.
void SendMouse(DWORD flags, POINT at)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen. With a width of 1920, x 0 gives
    // 0, x 960 gives 32785 and x 1919 gives 65535; dividing by the width less one is what lets the
    // last pixel reach the end.
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    ASSERT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u);
    DispatchPending();
}

POINT CentreOf(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return POINT{(outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2};
}

TEST_F(ClickTest, AMouseClickOnAButtonReachesOnClickOnceAfterTheParentsOwnProcedure)
{
    const HWND button = ButtonOf(*m_group, 3);
    const POINT centre = CentreOf(button);

    // The press and release carry no MOUSEEVENTF_MOVE, so they happen where the pointer already
    // is; it has to be put on the button first.
    SendMouse(MOUSEEVENTF_MOVE, centre);
    SendMouse(MOUSEEVENTF_LEFTDOWN, centre);
    SendMouse(MOUSEEVENTF_LEFTUP, centre);

    EXPECT_EQ(Events(), (Strings{"command", "click 3"}));
    EXPECT_EQ(g_click.LParam, reinterpret_cast<LPARAM>(button));
}

TEST_F(ClickTest, APressThatLeavesTheButtonBeforeReleaseClicksNothing)
{
    const HWND button = ButtonOf(*m_group, 3);
    const POINT centre = CentreOf(button);
    // In the parent's client area, clear of every button.
    POINT away{400, 20};
    // The group covers x 70 to 270 from y 50 down, so client point (400, 20) lies both right of it
    // and above it.
    ClientToScreen(m_parent, &away);

    SendMouse(MOUSEEVENTF_MOVE, centre);
    SendMouse(MOUSEEVENTF_LEFTDOWN, centre);
    SendMouse(MOUSEEVENTF_MOVE, away);
    SendMouse(MOUSEEVENTF_LEFTUP, away);

    // Not even "command" is expected: a button released with the pointer outside it sends its
    // parent no BN_CLICKED.
    EXPECT_EQ(Events(), Strings{});
    // A pressed button captures the mouse; capture left behind would keep drawing later mouse
    // input to it.
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace thinwin::test

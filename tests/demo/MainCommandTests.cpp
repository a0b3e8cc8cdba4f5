// MainCommandTests: which command messages beep, close or show the About box, and the record they leave.
#include "DemoTest.h"

#include "IdleSteps.h"
#include "app/MainCommand.h"
#include "app/Program.h"
#include "demo/DemoState.h"
#include "input/SendInputHelpers.h"
#include "util/MainMenu.h"

#include <thinwin/beeps.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

// Sends command messages to the main window and checks the beeps, the window's survival and the
// state left behind. The parameterised test passes a record to the window object's HandleMessage,
// while the others send a real WM_COMMAND through the window. Both ways rely on the beep log,
// which the fixture empties once the window is built. The About test has to do its looking from
// inside the box's own message loop, since the send does not return until the box closes.
enum class Sender { Menu, StaticControl, FirstButton };

struct CommandCase {
    const char* name;
    WORD id;
    WORD code;
    Sender sender;
    std::size_t beeps;
    bool windowSurvives;

    friend void PrintTo(const CommandCase& commandCase, std::ostream* out) { *out << commandCase.name; }
};

class MainCommandTest : public DemoTest, public ::testing::WithParamInterface<CommandCase> {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        // Cleared after the base set-up, so a beep made while the window is being built is not
        // counted against the test.
        ClearBeepLog();
    }
};

// The record goes the way the platform's message takes it into the object: the hook receives a copy.
TEST_P(MainCommandTest, DoesWhatTheCommandAsksAndLeavesTheRecordAsItCame)
{
    const CommandCase& command = GetParam();
    // As the platform does it, a control's notification carries its window handle in LParam and a
    // menu command carries 0.
    const LPARAM sender = command.sender == Sender::StaticControl ? reinterpret_cast<LPARAM>(StaticHandle)
                          : command.sender == Sender::FirstButton ? reinterpret_cast<LPARAM>(Button(0))
                                                                  : 0;
    // Read before the command is handled, because the Exit case destroys the control along with
    // the window.
    const DWORD style = Style();
    const std::string text = StaticText();
    // A value other than 0 makes it visible if the handling were to write to Result.
    constexpr LRESULT kEarlierResult = 7;
    TMessageRec record{WM_COMMAND, MAKEWPARAM(command.id, command.code), sender, kEarlierResult};

    MainWindow->HandleMessage(record);
    Pump();

    EXPECT_EQ(record.Msg, static_cast<UINT_PTR>(WM_COMMAND));
    EXPECT_EQ(record.WParam, MAKEWPARAM(command.id, command.code));
    EXPECT_EQ(record.LParam, sender);
    EXPECT_EQ(record.Result, kEarlierResult);
    // The vector is built from a count and a value: 0 beeps gives an empty list, 1 gives a single
    // kSimpleBeep.
    EXPECT_EQ(BeepLog(), std::vector<UINT>(command.beeps, kSimpleBeep));
    EXPECT_EQ(IsWindow(Main()) != FALSE, command.windowSurvives);
    if (command.windowSurvives) {
        // The hook alone does not act on the static control: a button's action comes from the button group.
        EXPECT_EQ(Style(), style);
        EXPECT_EQ(StaticText(), text);
    }
}

// The pairs differ in one part of the message. Exit with a high word of 0 closes the window, with
// 1 it does nothing, and Test likewise beeps just for 0. STN_CLICKED and BN_CLICKED are both 0 as
// well, so the identifier and the sender must tell those clicks from menu commands.
INSTANTIATE_TEST_SUITE_P(
    Commands, MainCommandTest,
    ::testing::Values(
        CommandCase{"Exit", kExitCommand, 0, Sender::Menu, 0, false},
        CommandCase{"ExitWithANotificationCode", kExitCommand, 1, Sender::Menu, 0, true},
        CommandCase{"Test", kTestCommand, 0, Sender::Menu, 1, true},
        CommandCase{"TestWithANotificationCode", kTestCommand, 1, Sender::Menu, 0, true},
        CommandCase{"UnknownIdentifier", 203, 0, Sender::Menu, 0, true},
        CommandCase{"StaticControlClicked", kStaticControlId, STN_CLICKED, Sender::StaticControl, 1, true},
        CommandCase{"StaticControlDoubleClicked", kStaticControlId, STN_DBLCLK, Sender::StaticControl, 0, true},
        CommandCase{"ButtonClicked", 10000, BN_CLICKED, Sender::FirstButton, 0, true}),
    [](const ::testing::TestParamInfo<CommandCase>& param) { return param.param.name; });

using MainCommandBeepTest = MainCommandTest;

// The parameterised fixture also serves plain tests, provided that they do not call GetParam.
TEST_F(MainCommandBeepTest, AClickOnTheStaticControlBeepsOnceAndChangesNothingElse)
{
    const DWORD style = Style();
    const COLORREF back = BackColor;
    SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(kStaticControlId, STN_CLICKED), reinterpret_cast<LPARAM>(StaticHandle));
    EXPECT_EQ(BeepLog(), std::vector<UINT>{kSimpleBeep});
    EXPECT_EQ(Style(), style);
    EXPECT_EQ(BackColor, back);
    EXPECT_FALSE(BorderOn);
    EXPECT_FALSE(EdgeOn);
}

// A menu command carries 0 in LParam: without a static control it must not pass for a click on one.
TEST_F(MainCommandBeepTest, WithoutAStaticControlOnlyTestBeeps)
{
    const HWND control = StaticHandle;
    // With the handle null, the 0 in a menu command's LParam equals StaticHandle. Command 203
    // would then beep if the comparison of handles were the whole test.
    StaticHandle = nullptr;
    SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(kTestCommand, 0), 0);
    SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(203, 0), 0);
    StaticHandle = control;
    EXPECT_EQ(BeepLog(), std::vector<UINT>{kSimpleBeep});
}

TEST(AboutText, IsTheNinetyTwoCharactersOfItsEightRuns)
{
    const std::string text = kAboutText;
    // The runs add up as 19 + 2 + 10 + 39 + 2 + 9 + 9 + 2 = 92.
    EXPECT_EQ(text.size(), 92u);
    EXPECT_EQ(text, std::string("Static Control Demo") + "\r\r" + std::string(10, ' ') +
                        "a thin object layer over native windows" + "\r\r" + std::string(9, ' ') + "Have fun!" +
                        "\r\r");
}

TEST_F(MainCommandBeepTest, AboutShowsOneModalBoxWithTheTextAndReturnsWhenItCloses)
{
    HWND box = nullptr;
    std::string caption;
    std::string text;
    // These two start at the values the test rejects, so a step that never ran cannot pass for a
    // modal, owned box.
    bool ownerEnabled = true;
    bool ownedByMain = false;
    {
        // The step is set up before the send because SendMessageA blocks while the box is open. It
        // collects its findings in locals, to be checked afterwards, and closes the box with
        // Return.
        IdleSteps steps({[&] {
            // #32770 is the platform's window class for dialog boxes, message boxes included.
            box = FindWindowA("#32770", nullptr);
            char buffer[256] = {};
            GetWindowTextA(box, buffer, sizeof(buffer));
            caption = buffer;
            // A message box gives its text control the identifier 0xFFFF.
            GetWindowTextA(GetDlgItem(box, 0xFFFF), buffer, sizeof(buffer));
            text = buffer;
            ownerEnabled = IsWindowEnabled(Main()) != FALSE;
            ownedByMain = GetWindow(box, GW_OWNER) == Main();
            input::Tap(VK_RETURN);
        }});
        SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(kAboutCommand, 0), 0);
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption, kAboutCaption);
    EXPECT_EQ(text, kAboutText);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(ownedByMain);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_TRUE(IsWindowEnabled(Main()));
    // The box's own sound, that of a box without an icon, and nothing else.
    EXPECT_EQ(BeepLog(), std::vector<UINT>{MB_OK});
}

} // namespace
} // namespace thinwin::test

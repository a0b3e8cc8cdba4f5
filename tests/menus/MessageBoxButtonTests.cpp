// MessageBoxButtonTests: the box's button sets and their keys, its default button and focus, its icon and its beep.
#include "MenuWindow.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/SendInputHelpers.h"

#include <thinwin/beeps.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Opens message boxes over a menu window and checks what they show and which button each key
// answers. MessageBoxA does not return until its box closes, so a test hands its looks and key
// presses to IdleSteps beforehand; they run while the box waits, store what they see in the test's
// locals, and the checks follow once the call is back. A step after a key press sees the box as
// that key left it, and is not reached if the key closed it. A list of steps has to end by closing
// the box, or the call would go on waiting.
constexpr int kTextId = 0xFFFF;

// One button as the box shows it; the text keeps the & that marks its letter, so a row must spell
// "&Yes", not "Yes".
struct ButtonSeen {
    int id;
    std::string text;
};

// The box's buttons from left to right.
std::vector<ButtonSeen> ButtonsOf(HWND box)
{
    // Pairs each button with its left edge, the key to sort by, because the child windows are
    // walked in z-order, which need not be the order on screen.
    std::vector<std::pair<LONG, ButtonSeen>> found;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(child, name, sizeof(name));
        // The box's text and icon are children too, but of another class; they are skipped here.
        if (lstrcmpiA(name, "Button") != 0) {
            continue;
        }
        char text[32] = {};
        GetWindowTextA(child, text, sizeof(text));
        RECT r;
        GetWindowRect(child, &r);
        found.push_back({r.left, ButtonSeen{GetDlgCtrlID(child), text}});
    }
    // Compares the left edges alone: ButtonSeen has no ordering of its own, so the pairs' built-in
    // comparison would not compile.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ButtonSeen> buttons;
    buttons.reserve(found.size());
    for (const auto& [left, button] : found) {
        buttons.push_back(button);
    }
    return buttons;
}

bool IsDefaultButton(HWND button)
{
    // The button type is a number in the style's low bits, not a flag, so it is masked out and
    // compared whole; testing a single bit would also match other types.
    return (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// Finds the open box by the dialog class and the caption "Box", which the tests here give their
// boxes. The result is null when no such box is open, so it is looked up afresh inside each step
// rather than kept.
HWND TheBox()
{
    return FindWindowA("#32770", "Box");
}

// One button set: the MessageBoxA type and the buttons it should show, listed from left to right.
// The first of them is also the answer expected from Enter.
struct SetCase {
    const char* name;
    UINT type;
    std::vector<ButtonSeen> buttons;
    int escapeAnswer; // 0: Escape and the close box do nothing
};

class ButtonSetTest : public ::testing::TestWithParam<SetCase> {
protected:
    // Declared before the window so that it is built first and destroyed last, and is still there
    // for the messages that destroying the window sends.
    MessageLog log;
    MenuWindow owner;
};

// Enter presses the first button, the default; Escape and the close box answer Cancel where there is one, OK for
// the OK button alone, and do nothing otherwise, where the close box is grey.
TEST_P(ButtonSetTest, ShowsItsButtonsAndAnswersEnterAndEscape)
{
    const SetCase& row = GetParam();
    std::vector<ButtonSeen> seen;
    int enterAnswer = 0;
    {
        // The inner scope ends the steps before the checks below, and before the second box gets
        // its own list.
        IdleSteps steps({[&] {
            seen = ButtonsOf(TheBox());
            input::Tap(VK_RETURN);
        }});
        enterAnswer = MessageBoxA(owner.Handle(), "text", "Box", row.type);
    }
    // Stops the test on a wrong count, since the loop below indexes both lists by the same number.
    ASSERT_EQ(seen.size(), row.buttons.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].id, row.buttons[i].id) << i;
        EXPECT_EQ(seen[i].text, row.buttons[i].text) << i;
    }
    EXPECT_EQ(enterAnswer, row.buttons.front().id);

    bool openAfterEscape = false;
    bool openAfterClose = false;
    int escapeAnswer = 0;
    {
        // Escape goes first. For OK and Cancel it closes the box with IDCANCEL, so both flags stay
        // false. For Yes and No the box stays open: the second step notes that and asks it to
        // close, the third notes that it is still there, and Enter then answers IDYES.
        IdleSteps steps({[&] { input::Tap(VK_ESCAPE); },
                         [&] {
                             openAfterEscape = true;
                             // Asks for a close as the close box does, through the system command,
                             // so that a greyed close item has its say; a plain WM_CLOSE would go
                             // round it.
                             PostMessageA(TheBox(), WM_SYSCOMMAND, SC_CLOSE, 0);
                         },
                         [&] {
                             openAfterClose = true;
                             input::Tap(VK_RETURN);
                         }});
        escapeAnswer = MessageBoxA(owner.Handle(), "text", "Box", row.type);
    }
    // Zero is no button's id, so it can stand for a set that ignores Escape; such a box was ended
    // by the third step's Enter, hence the first button's answer.
    if (row.escapeAnswer) {
        EXPECT_EQ(escapeAnswer, row.escapeAnswer);
        EXPECT_FALSE(openAfterEscape);
    } else {
        EXPECT_EQ(escapeAnswer, row.buttons.front().id);
        EXPECT_TRUE(openAfterEscape);
        EXPECT_TRUE(openAfterClose);
    }
}

// The lambda makes the row's name the end of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sets, ButtonSetTest,
    ::testing::Values(
        SetCase{"Ok", MB_OK, {{IDOK, "OK"}}, IDOK},
        SetCase{"OkCancel", MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, IDCANCEL},
        SetCase{"AbortRetryIgnore",
                MB_ABORTRETRYIGNORE,
                {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}},
                0},
        SetCase{"YesNoCancel", MB_YESNOCANCEL, {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}, IDCANCEL},
        SetCase{"YesNo", MB_YESNO, {{IDYES, "&Yes"}, {IDNO, "&No"}}, 0},
        SetCase{"RetryCancel", MB_RETRYCANCEL, {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}, IDCANCEL},
        SetCase{"CancelTryContinue",
                MB_CANCELTRYCONTINUE,
                {{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "&Try Again"}, {IDCONTINUE, "&Continue"}},
                IDCANCEL}),
    [](const ::testing::TestParamInfo<SetCase>& row) { return std::string(row.param.name); });

// A default-button flag and the id of the button it should pick out of Yes, No and Cancel.
struct DefaultCase {
    const char* name;
    UINT defButton;
    int expected;
};

class DefaultButtonTest : public ::testing::TestWithParam<DefaultCase> {
protected:
    MessageLog log;
    MenuWindow owner;
};

// Checks the default in three independent ways: which button has the focus, which is drawn with
// the default frame, and which one Enter presses.
TEST_P(DefaultButtonTest, HasTheFocusTheDefaultFrameAndEnter)
{
    const DefaultCase& row = GetParam();
    int focus = 0;
    std::vector<int> defaults;
    int answer = 0;
    {
        IdleSteps steps({[&] {
            focus = GetDlgCtrlID(GetFocus());
            // Looks at all three buttons rather than stopping at the first hit, so that a second
            // button left with the default frame shows up as an extra entry.
            for (const int id : {IDYES, IDNO, IDCANCEL}) {
                if (IsDefaultButton(GetDlgItem(TheBox(), id))) {
                    defaults.push_back(id);
                }
            }
            input::Tap(VK_RETURN);
        }});
        answer = MessageBoxA(owner.Handle(), "text", "Box", MB_YESNOCANCEL | row.defButton);
    }
    EXPECT_EQ(focus, row.expected);
    // Compares with a list of one id, which fails when no button has the frame as well as when two
    // have it.
    EXPECT_EQ(defaults, std::vector<int>{row.expected});
    EXPECT_EQ(answer, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Defaults, DefaultButtonTest,
                         ::testing::Values(DefaultCase{"First", MB_DEFBUTTON1, IDYES},
                                           DefaultCase{"Second", MB_DEFBUTTON2, IDNO},
                                           DefaultCase{"Third", MB_DEFBUTTON3, IDCANCEL},
                                           // No fourth button without a Help button: the first stands in.
                                           DefaultCase{"FourthOfThree", MB_DEFBUTTON4, IDYES}),
                         [](const ::testing::TestParamInfo<DefaultCase>& row) { return std::string(row.param.name); });

// Each key moves the focus, and the default frame with it, then Enter answers the button it reached.
struct MoveCase {
    const char* name;
    std::vector<std::vector<WORD>> presses; // each press: the keys held, the last one tapped
    int reached;
};

// Runs one row of key presses against an Abort, Retry, Ignore box, whose focus starts on Abort.
class FocusMoveTest : public ::testing::TestWithParam<MoveCase> {
protected:
    MessageLog log;
    MenuWindow owner;
};

TEST_P(FocusMoveTest, TheKeysMoveTheFocusAroundTheButtons)
{
    const MoveCase& row = GetParam();
    int focus = 0;
    bool focusIsDefault = false;
    int answer = 0;
    {
        // The presses and the look are separate steps, because tapped keys are only queued input:
        // the box has to go back to its loop and handle them before the focus has moved.
        IdleSteps steps({[&] {
                             for (const std::vector<WORD>& press : row.presses) {
                                 // Holds down every key but the last. For {VK_SHIFT, VK_TAB} that
                                 // is Shift alone, which stays down while Tab is tapped; a press
                                 // of one key holds nothing. A press must not be empty, as back()
                                 // needs an element.
                                 for (std::size_t i = 0; i + 1 < press.size(); ++i) {
                                     input::KeyDown(press[i]);
                                 }
                                 input::Tap(press.back());
                                 // Releases the held keys in reverse order. The index is unsigned,
                                 // so it is tested before it is lowered: with two keys it starts
                                 // at 1 and releases press[0]; with one it starts at 0 and the
                                 // loop ends at once.
                                 for (std::size_t i = press.size() - 1; i-- > 0;) {
                                     input::KeyUp(press[i]);
                                 }
                             }
                         },
                         [&] {
                             focus = GetDlgCtrlID(GetFocus());
                             focusIsDefault = IsDefaultButton(GetFocus());
                             input::Tap(VK_RETURN);
                         }});
        answer = MessageBoxA(owner.Handle(), "text", "Box", MB_ABORTRETRYIGNORE);
    }
    EXPECT_EQ(focus, row.reached);
    EXPECT_TRUE(focusIsDefault);
    EXPECT_EQ(answer, row.reached);
}

// Counted from Abort: two Tabs reach Ignore and a third wraps to Abort, while Left or Shift+Tab
// wraps straight to Ignore. The Up row tabs to Retry first, so that it shows a plain step back and
// not a wrap.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusMoveTest,
    ::testing::Values(MoveCase{"Tab", {{VK_TAB}}, IDRETRY}, MoveCase{"TabTwice", {{VK_TAB}, {VK_TAB}}, IDIGNORE},
                      MoveCase{"TabWraps", {{VK_TAB}, {VK_TAB}, {VK_TAB}}, IDABORT},
                      MoveCase{"ShiftTabWraps", {{VK_SHIFT, VK_TAB}}, IDIGNORE},
                      MoveCase{"Right", {{VK_RIGHT}}, IDRETRY}, MoveCase{"Down", {{VK_DOWN}, {VK_DOWN}}, IDIGNORE},
                      MoveCase{"LeftWraps", {{VK_LEFT}}, IDIGNORE}, MoveCase{"Up", {{VK_TAB}, {VK_UP}}, IDABORT}),
    [](const ::testing::TestParamInfo<MoveCase>& row) { return std::string(row.param.name); });

// A letter, alone or with keys held, and the answer the box should give to it.
struct MnemonicCase {
    const char* name;
    UINT type;
    std::vector<WORD> keys; // held in order, the last one tapped
    int expected;
};

class MnemonicTest : public ::testing::TestWithParam<MnemonicCase> {
protected:
    MessageLog log;
    MenuWindow owner;
};

TEST_P(MnemonicTest, ALetterPressesItsButton)
{
    const MnemonicCase& row = GetParam();
    int answer = 0;
    {
        // For {VK_MENU, 'N'} Alt goes down, N is tapped and Alt comes up again, all in this one
        // step. The release matters: a key left down would change how the tests after this one
        // read their keys.
        IdleSteps steps({[&] {
                             for (std::size_t i = 0; i + 1 < row.keys.size(); ++i) {
                                 input::KeyDown(row.keys[i]);
                             }
                             input::Tap(row.keys.back());
                             for (std::size_t i = row.keys.size() - 1; i-- > 0;) {
                                 input::KeyUp(row.keys[i]);
                             }
                         },
                         // Reached only when the letter did not answer the box.
                         [] { input::Tap(VK_RETURN); }});
        answer = MessageBoxA(owner.Handle(), "text", "Box", row.type);
    }
    // Clears what the keys left in the queue after the box closed, before the owner is destroyed.
    input::Pump();
    EXPECT_EQ(answer, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Letters, MnemonicTest,
                         ::testing::Values(MnemonicCase{"N", MB_YESNO, {'N'}, IDNO},
                                           MnemonicCase{"AltN", MB_YESNOCANCEL, {VK_MENU, 'N'}, IDNO},
                                           MnemonicCase{"ShiftI", MB_ABORTRETRYIGNORE, {VK_SHIFT, 'I'}, IDIGNORE},
                                           MnemonicCase{"T", MB_CANCELTRYCONTINUE, {'T'}, IDTRYAGAIN},
                                           // OK and Cancel have no letter: another letter leaves the box open.
                                           MnemonicCase{"NoLetter", MB_OKCANCEL, {'O'}, IDOK}),
                         [](const ::testing::TestParamInfo<MnemonicCase>& row) { return std::string(row.param.name); });

// A box type, the beep it should sound and one pixel that tells its icon from the others or from
// bare background.
struct IconCase {
    const char* name;
    UINT type;
    UINT beep;
    int x; // a point of the icon's picture and its colour, in the icon's own coordinates
    int y;
    COLORREF colour;
};

class BoxIconTest : public ::testing::TestWithParam<IconCase> {
protected:
    MessageLog log;
    MenuWindow owner;
};

// The icon stands at the client area's top left, a margin in, the text to its right; its beep sounds as it opens.
TEST_P(BoxIconTest, DrawsItsIconLeftOfTheTextAndBeepsItsType)
{
    const IconCase& row = GetParam();
    // The value GetPixel gives on failure, so a step that did not run cannot pass for a colour
    // match.
    COLORREF pixel = CLR_INVALID;
    RECT textRect{};
    // Must come before the box opens, since the beep sounds then; it also drops what earlier boxes
    // logged.
    ClearBeepLog();
    {
        IdleSteps steps({[&] {
            const HWND box = TheBox();
            const HDC dc = GetDC(box);
            // Moves the icon's own point by the margin of 12: the Hand row's (16, 5) is read at
            // (28, 17) of the client area.
            pixel = GetPixel(dc, 12 + row.x, 12 + row.y);
            ReleaseDC(box, dc);
            GetWindowRect(GetDlgItem(box, kTextId), &textRect);
            // Takes the rectangle as two points, its corners, and brings them from screen to
            // client coordinates, the ones the icon's place is given in.
            MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&textRect), 2);
            input::Tap(VK_RETURN);
        }});
        // No text, so that only the icon can colour its place.
        MessageBoxA(owner.Handle(), "", "Box", row.type);
    }
    EXPECT_EQ(pixel, row.colour);
    // A list of one: a missing beep, a second one or one of another type all fail.
    EXPECT_EQ(BeepLog(), std::vector<UINT>{row.beep});
    // With an icon the text has to start at 44 or beyond, the margin of 12 plus 32 for the icon;
    // without one it starts left of that, in the place the icon would take.
    if (row.type & MB_ICONMASK) {
        EXPECT_GE(textRect.left, 12 + 32);
    } else {
        EXPECT_LT(textRect.left, 12 + 32);
    }
}

// The None row reads the same point as the Hand row and expects the button face colour, so an icon
// drawn there by mistake would be seen.
INSTANTIATE_TEST_SUITE_P(
    Icons, BoxIconTest,
    ::testing::Values(IconCase{"None", MB_OK, MB_OK, 16, 5, GetSysColor(COLOR_BTNFACE)},
                      IconCase{"Hand", MB_ICONHAND, MB_ICONHAND, 16, 5, RGB(255, 0, 0)},
                      IconCase{"Question", MB_ICONQUESTION, MB_ICONQUESTION, 15, 4, RGB(0, 0, 255)},
                      IconCase{"Exclamation", MB_ICONEXCLAMATION, MB_ICONEXCLAMATION, 9, 26, RGB(255, 255, 0)},
                      IconCase{"Asterisk", MB_ICONASTERISK, MB_ICONASTERISK, 15, 12, RGB(0, 0, 255)}),
    [](const ::testing::TestParamInfo<IconCase>& row) { return std::string(row.param.name); });

// A type the platform has no box for fails before any box is made.
TEST(MessageBoxTypeTest, AnInvalidTypeAnswersZeroWithTheStyleError)
{
    MessageLog log;
    MenuWindow owner;
    // 0x7 and 0xF are past the last button set, MB_CANCELTRYCONTINUE, which is 6; 0x50 and 0x70
    // are past the last icon, 0x40; the last value joins two modalities that exclude each other.
    for (const UINT type : {0x7u, 0xFu, 0x50u, 0x70u, static_cast<UINT>(MB_TASKMODAL | MB_SYSTEMMODAL)}) {
        IdleSteps steps({});
        // Clears the error first, so that one left by the previous round cannot satisfy the check.
        SetLastError(0);
        EXPECT_EQ(MessageBoxA(owner.Handle(), "text", "Box", type), 0) << type;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MSGBOX_STYLE)) << type;
        // A refused call must not leave its owner disabled, as it would be while a box shows.
        EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    }
}

TEST(MessageBoxTypeTest, TopmostAndTaskModalBoxes)
{
    MessageLog log;
    MenuWindow owner;
    for (const UINT type : {static_cast<UINT>(MB_TOPMOST), static_cast<UINT>(MB_SYSTEMMODAL)}) {
        // Set to zero in each round, so the style seen on the first box cannot pass for the
        // second's.
        DWORD exStyle = 0;
        IdleSteps steps({[&] {
            exStyle = static_cast<DWORD>(GetWindowLongA(TheBox(), GWL_EXSTYLE));
            input::Tap(VK_RETURN);
        }});
        MessageBoxA(owner.Handle(), "text", "Box", type);
        EXPECT_TRUE(exStyle & WS_EX_TOPMOST) << type;
    }
    // Without an owner, a task-modal box holds the program's other windows until it goes.
    bool ownerEnabledMeanwhile = true;
    {
        IdleSteps steps({[&] {
            ownerEnabledMeanwhile = IsWindowEnabled(owner.Handle()) != FALSE;
            input::Tap(VK_RETURN);
        }});
        EXPECT_EQ(MessageBoxA(nullptr, "text", "Box", MB_TASKMODAL), IDOK);
    }
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
}

} // namespace
} // namespace thinwin::test

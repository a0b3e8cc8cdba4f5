// Key sequences through IsDialogMessage on a window of real controls: where the focus goes, which buttons end up
// checked and which clicks the window hears.
#include "DialogKeysTest.h"

#include "RecordingClass.h"
#include "RowName.h"

#include <ostream>

namespace thinwin::test {

namespace {

using Ctl = DialogKeysTest;

const Stroke kTab{VK_TAB};
const Stroke kBackTab{VK_TAB, VK_SHIFT};
const Stroke kUp{VK_UP};
const Stroke kDown{VK_DOWN};
const Stroke kLeft{VK_LEFT};
const Stroke kRight{VK_RIGHT};
const Stroke kEnter{VK_RETURN};
const Stroke kEscape{VK_ESCAPE};

Stroke Alt(char letter)
{
    return Stroke{static_cast<WORD>(letter), VK_MENU};
}

Stroke Letter(char letter)
{
    return Stroke{static_cast<WORD>(letter)};
}

// Red and Small are checked before every row.
const std::vector<int> kAtFirst{DialogKeysTest::kRed, DialogKeysTest::kSmall};

struct KeyRow {
    const char* name;
    int start; // the control with the focus before the keys
    std::vector<Stroke> keys;
    int focus; // the control with the focus after them
    std::vector<int> checked = kAtFirst;
    std::vector<int> clicks = {};
};

void PrintTo(const KeyRow& row, std::ostream* os)
{
    *os << row.name;
}

class DialogKeySequence : public DialogKeysTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(DialogKeySequence, MovesTheFocusChecksAndClicksAsThePlatform)
{
    const KeyRow& row = GetParam();
    FocusOn(row.start);
    Press(row.keys);
    EXPECT_EQ(FocusId(), row.focus);
    EXPECT_EQ(Checked(), row.checked);
    EXPECT_EQ(Clicks(), row.clicks);
}

// The tab order: every visible, enabled WS_TABSTOP control in creation order, wrapping round both ways; a label,
// a group's later radio buttons, the hidden and the disabled button are passed over.
INSTANTIATE_TEST_SUITE_P(
    TabOrder, DialogKeySequence,
    ::testing::Values(KeyRow{"ListToBold", Ctl::kList, {kTab}, Ctl::kBold},
                      KeyRow{"BoldToItalic", Ctl::kBold, {kTab}, Ctl::kItalic},
                      KeyRow{"ItalicToFirstRadio", Ctl::kItalic, {kTab}, Ctl::kRed},
                      KeyRow{"RadioGroupToNextGroup", Ctl::kRed, {kTab}, Ctl::kSmall},
                      KeyRow{"ThroughTheButtons", Ctl::kSmall, {kTab, kTab, kTab}, Ctl::kCancel},
                      KeyRow{"PastHiddenAndDisabledRoundToTheList", Ctl::kCancel, {kTab}, Ctl::kList},
                      KeyRow{"WholeCircle", Ctl::kList, {kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab}, Ctl::kList},
                      KeyRow{"ShiftTabRoundToTheLast", Ctl::kList, {kBackTab}, Ctl::kCancel},
                      KeyRow{"ShiftTabBack", Ctl::kRed, {kBackTab, kBackTab}, Ctl::kBold},
                      KeyRow{"FromTheWindowToTheFirst", Ctl::kNone, {kTab}, Ctl::kList},
                      KeyRow{"FromTheWindowBackToTheLast", Ctl::kNone, {kBackTab}, Ctl::kCancel}),
    RowName{});

// The arrows stay within a WS_GROUP group, wrapping, past the disabled and the hidden radio button. A radio button
// reached by an arrow is clicked: checked, its group's others cleared, the window told. Check boxes and push
// buttons only take the focus.
INSTANTIATE_TEST_SUITE_P(
    Arrows, DialogKeySequence,
    ::testing::Values(
        KeyRow{"DownChecksTheNextRadio", Ctl::kRed, {kDown}, Ctl::kGreen, {Ctl::kGreen, Ctl::kSmall}, {Ctl::kGreen}},
        KeyRow{"RightToo", Ctl::kRed, {kRight}, Ctl::kGreen, {Ctl::kGreen, Ctl::kSmall}, {Ctl::kGreen}},
        KeyRow{
            "PastTheDisabledRoundToTheFirst", Ctl::kRed, {kDown, kDown}, Ctl::kRed, kAtFirst, {Ctl::kGreen, Ctl::kRed}},
        KeyRow{"UpWrapsBack", Ctl::kRed, {kUp}, Ctl::kGreen, {Ctl::kGreen, Ctl::kSmall}, {Ctl::kGreen}},
        KeyRow{"LeftWrapsBack", Ctl::kSmall, {kLeft}, Ctl::kLarge, {Ctl::kRed, Ctl::kLarge}, {Ctl::kLarge}},
        KeyRow{"PastTheHiddenRadio", Ctl::kLarge, {kDown}, Ctl::kSmall},
        KeyRow{"CheckBoxesAreNotToggled", Ctl::kBold, {kDown, kDown}, Ctl::kBold},
        KeyRow{"PushButtonsOnlyTakeTheFocus", Ctl::kApply, {kDown, kDown, kDown}, Ctl::kApply},
        KeyRow{"PushButtonsBack", Ctl::kApply, {kUp}, Ctl::kCancel},
        KeyRow{"TheListKeepsItsArrows", Ctl::kList, {kDown, kUp, kRight}, Ctl::kList}),
    RowName{});

// Enter clicks the focused push button, else the default id's (IDOK for a window that answers no DM_GETDEFID);
// Escape is IDCANCEL. Both reach the window as WM_COMMAND with BN_CLICKED.
INSTANTIATE_TEST_SUITE_P(
    EnterAndEscape, DialogKeySequence,
    ::testing::Values(KeyRow{"EnterFromTheList", Ctl::kList, {kEnter}, Ctl::kList, kAtFirst, {Ctl::kOk}},
                      KeyRow{"EnterFromACheckBox", Ctl::kBold, {kEnter}, Ctl::kBold, kAtFirst, {Ctl::kOk}},
                      KeyRow{"EnterOnAFocusedButton", Ctl::kApply, {kEnter}, Ctl::kApply, kAtFirst, {Ctl::kApply}},
                      KeyRow{"EnterOnCancel", Ctl::kCancel, {kEnter}, Ctl::kCancel, kAtFirst, {Ctl::kCancel}},
                      KeyRow{"EnterFromTheWindow", Ctl::kNone, {kEnter}, Ctl::kNone, kAtFirst, {Ctl::kOk}},
                      KeyRow{"Escape", Ctl::kApply, {kEscape}, Ctl::kApply, kAtFirst, {Ctl::kCancel}},
                      KeyRow{"EscapeFromTheList", Ctl::kList, {kEscape}, Ctl::kList, kAtFirst, {Ctl::kCancel}}),
    RowName{});

// Alt+letter, or the letter alone where the focused control wants no characters: a button is focused and clicked,
// a label leads to the control after it. Hidden and disabled controls and SS_NOPREFIX text have no mnemonic.
INSTANTIATE_TEST_SUITE_P(
    Mnemonics, DialogKeySequence,
    ::testing::Values(
        KeyRow{"AltTogglesACheckBox",
               Ctl::kList,
               {Alt('B')},
               Ctl::kBold,
               {Ctl::kBold, Ctl::kRed, Ctl::kSmall},
               {Ctl::kBold}},
        KeyRow{"AgainTogglesItBack", Ctl::kList, {Alt('B'), Alt('B')}, Ctl::kBold, kAtFirst, {Ctl::kBold, Ctl::kBold}},
        KeyRow{"AltChecksARadio", Ctl::kList, {Alt('G')}, Ctl::kGreen, {Ctl::kGreen, Ctl::kSmall}, {Ctl::kGreen}},
        KeyRow{"AltClicksAPushButton", Ctl::kList, {Alt('A')}, Ctl::kApply, kAtFirst, {Ctl::kApply}},
        KeyRow{"LetterAloneFromAButton",
               Ctl::kCancel,
               {Letter('L')},
               Ctl::kLarge,
               {Ctl::kRed, Ctl::kLarge},
               {Ctl::kLarge}},
        KeyRow{"LetterAloneGoesToAListThatWantsIt", Ctl::kCancel, {kTab, Letter('B')}, Ctl::kList},
        KeyRow{"LabelLeadsToTheList", Ctl::kCancel, {Alt('I')}, Ctl::kList},
        KeyRow{"DisabledRadioHasNone", Ctl::kList, {Alt('U')}, Ctl::kList},
        KeyRow{"HiddenRadioHasNone", Ctl::kList, {Alt('T')}, Ctl::kList},
        KeyRow{"HiddenButtonHasNone", Ctl::kList, {Alt('H')}, Ctl::kList},
        KeyRow{"DisabledButtonHasNone", Ctl::kList, {Alt('D')}, Ctl::kList},
        KeyRow{"NoPrefixStaticHasNone", Ctl::kBold, {Alt('Z')}, Ctl::kBold},
        KeyRow{"UnmarkedLetter", Ctl::kBold, {Alt('Q')}, Ctl::kBold}),
    RowName{});

} // namespace

// The disabled default button takes no Enter, as a disabled button takes no click; a missing Cancel button still
// lets Escape ask the window to cancel.
TEST_F(DialogKeysTest, EnterAndEscapeHonourDisabledAndMissingButtons)
{
    EnableWindow(Item(kOk), FALSE);
    DestroyWindow(Item(kCancel));
    FocusOn(kList);
    Press({Stroke{VK_RETURN}, Stroke{VK_ESCAPE}});
    EXPECT_EQ(Clicks(), std::vector<int>{kCancel});
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_COMMAND).To(window).WParam(MAKEWPARAM(kCancel, BN_CLICKED)).LParam(0)}));
}

// A window that answers DM_GETDEFID names the button Enter clicks when no push button has the focus.
TEST_F(DialogKeysTest, EnterClicksTheIdThatDmGetDefIdAnswers)
{
    log.SetHandler([this](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == window && message == DM_GETDEFID) {
            return MAKELRESULT(kApply, DC_HASDEFID);
        }
        return std::nullopt;
    });
    FocusOn(kBold);
    Press({Stroke{VK_RETURN}});
    FocusOn(kCancel);
    Press({Stroke{VK_RETURN}});
    EXPECT_EQ(Clicks(), std::vector<int>{kCancel});
    FocusOn(kBold);
    Press({Stroke{VK_RETURN}});
    EXPECT_EQ(Clicks(), std::vector<int>{kApply});
    EXPECT_TRUE(log.ContainsInOrder(
        {Msg(DM_GETDEFID).To(window), Msg(WM_COMMAND).To(window).LParam(reinterpret_cast<LPARAM>(Item(kApply)))}));
}

// IsDialogMessage takes only the messages of the window and its descendants, and refuses bad arguments.
TEST_F(DialogKeysTest, IsDialogMessageLeavesOtherWindowsMessagesAlone)
{
    const char* otherClass = TrackClass(UniqueClassName("DialogKeysOther"));
    ASSERT_NE(RegisterRecordingClass(otherClass, nullptr), 0);
    const HWND other = OpenTopLevel(otherClass, "other", WS_OVERLAPPED, 0, 0, 10, 10);
    MSG msg{other, WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(IsDialogMessageA(window, &msg));
    msg.hwnd = Item(kList);
    SetLastError(0);
    EXPECT_FALSE(IsDialogMessageA(nullptr, &msg));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(IsDialogMessageW(window, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // Any message of the window is taken and dispatched, whether a key or not.
    msg = MSG{window, WM_USER + 7, 0, 0, 0, {}};
    log.Clear();
    EXPECT_TRUE(IsDialogMessageW(window, &msg));
    EXPECT_EQ(log.Count(WM_USER + 7, window), 1u);
}

// The wide form reads a character as Unicode: a mnemonic beyond the ANSI code page is found.
TEST_F(DialogKeysTest, TheWideFormFindsAMnemonicBeyondTheAnsiCodePage)
{
    constexpr int kJump = 80;
    ASSERT_NE(CreateWindowExW(0, L"BUTTON", L"&\u0416ump", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 220, 4, 60, 20, window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kJump)), GetModuleHandleW(nullptr), nullptr),
              nullptr);
    FocusOn(kCancel);
    MSG msg{Item(kCancel), WM_CHAR, L'\u0436', 0, 0, {}};
    EXPECT_TRUE(IsDialogMessageW(window, &msg));
    EXPECT_EQ(FocusId(), kJump);
    EXPECT_EQ(Clicks(), std::vector<int>{kJump});
}

} // namespace thinwin::test

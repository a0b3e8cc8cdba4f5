// DefDlgProcTests: the dialog's window words, the dialog procedure's answers, closing as Cancel, the default push
// button, the background, repositioning and the focus kept across deactivation.
#include "DialogTest.h"

#include "MessageLog.h"

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

// Exercises DefDlgProc on dialogs built from in-memory templates, and on one made straight from
// the dialog class. A test lays out a template, has Create turn it into a window, then sends it
// messages and reads the outcome from window words, button styles, pixels, rectangles or the
// focus. Where the dialog procedure's reply matters, SetAnswer installs a lambda that returns a
// value to answer with, or nullopt to leave the message alone. Seen lists the recorded messages,
// and posted ones appear there only after DispatchPending has run the queue.
constexpr WORD kButton = 0x0080;
// A private message clear of WM_USER + 0 to + 2, which are DM_GETDEFID, DM_SETDEFID and
// DM_REPOSITION. DefDlgProc has no meaning for it, so its default answer is 0.
constexpr UINT kAsked = WM_USER + 7;

using DefDlgProcTest = DialogTest;

TEST_F(DefDlgProcTest, TheDialogWordsHoldTheResultTheProcedureAndTheUsersValue)
{
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP, 0, 0, 80, 40);
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_DLGPROC), reinterpret_cast<LONG_PTR>(&DialogProc));
    // SetWindowLongPtr returns the previous value, so the 0 shows that DWLP_USER starts out empty.
    // Writing through the A call and reading through the W call shows that both reach the same
    // storage.
    EXPECT_EQ(SetWindowLongPtrA(dialog, DWLP_USER, 0x1234567), 0);
    EXPECT_EQ(GetWindowLongPtrW(dialog, DWLP_USER), 0x1234567);
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 99);
    EXPECT_EQ(GetWindowLongPtrA(dialog, DWLP_MSGRESULT), 99);
    // The words lie at the documented offsets, one after the other.
    EXPECT_EQ(DWLP_DLGPROC, sizeof(LRESULT));
    // With 8-byte results and pointers the offsets are 0, 8 and 16, so the extra bytes must number
    // at least 24; with 4-byte ones they are 0, 4 and 8, and 12 is enough.
    EXPECT_EQ(DWLP_USER, sizeof(LRESULT) + sizeof(DLGPROC));
    EXPECT_GE(DLGWINDOWEXTRA, static_cast<int>(DWLP_USER + sizeof(LONG_PTR)));
}

// One exchange: the procedure stores msgResult, returns procReturns, and SendMessage must then
// give expected.
struct AnswerCase {
    const char* name;
    UINT message;
    INT_PTR procReturns;
    LONG_PTR msgResult; // what the procedure puts in DWLP_MSGRESULT first
    LRESULT expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogAnswerTest : public DialogTest, public ::testing::WithParamInterface<AnswerCase> {};

// TRUE means DWLP_MSGRESULT holds the answer, FALSE that the default processing answers; a few messages are
// answered by the returned value itself.
TEST_P(DialogAnswerTest, SendMessageGetsWhatTheProcedureMeant)
{
    const AnswerCase& c = GetParam();
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP, 0, 0, 80, 40);
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    // Installed after Create, so the WM_INITDIALOG row answers the message sent by this test and
    // not the one from the dialog's creation.
    SetAnswer([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<INT_PTR> {
        if (message != c.message) {
            return std::nullopt;
        }
        // A zero means that the procedure leaves the word alone. TrueWithoutAResultIsZero
        // therefore passes only if the 555 stored below has been cleared before the procedure
        // runs.
        if (c.msgResult) {
            SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, c.msgResult);
        }
        return c.procReturns;
    });
    // What an earlier message left in DWLP_MSGRESULT is not this message's answer.
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 555);
    EXPECT_EQ(SendMessageA(dialog, c.message, 0, 0), c.expected);
}

// With 1234 in the result word, TRUE gives 1234 and FALSE gives the default's 0. The last three
// rows store 1234 as well but expect the returned value itself: 0x4321, -2 and TRUE.
INSTANTIATE_TEST_SUITE_P(
    Answers, DialogAnswerTest,
    ::testing::Values(AnswerCase{"TrueTakesTheResultWord", kAsked, TRUE, 1234, 1234},
                      AnswerCase{"TrueWithoutAResultIsZero", kAsked, TRUE, 0, 0},
                      AnswerCase{"FalseIsTheDefault", kAsked, FALSE, 1234, 0},
                      AnswerCase{"ColourMessagesAnswerThemselves", WM_CTLCOLORSTATIC, 0x4321, 1234, 0x4321},
                      AnswerCase{"ListKeysAnswerThemselves", WM_VKEYTOITEM, -2, 1234, -2},
                      AnswerCase{"InitDialogAnswersItself", WM_INITDIALOG, TRUE, 1234, TRUE}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return std::string(param.param.name); });

// The face colour behind the controls, or the brush the procedure answers WM_CTLCOLORDLG with.
TEST_F(DefDlgProcTest, PaintsTheFaceColourOrTheBrushOfCtlColorDlg)
{
    // The brush has to outlive each dialog that paints with it, so it is deleted only after the
    // loop has destroyed them.
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "answered" : "default");
        SetAnswer([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<INT_PTR> {
            if (answer && message == WM_CTLCOLORDLG) {
                SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 0, 0));
                return reinterpret_cast<INT_PTR>(red);
            }
            return std::nullopt;
        });
        TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_VISIBLE, 0, 0, 80, 40);
        const HWND dialog = Create(builder);
        ASSERT_NE(dialog, nullptr);
        // Sends the pending WM_PAINT at once; this test runs no message loop before it reads the
        // pixel.
        UpdateWindow(dialog);
        const HDC hdc = GetDC(dialog);
        // The template has no items, so the point (5, 5) shows the bare background.
        EXPECT_EQ(GetPixel(hdc, 5, 5), answer ? RGB(255, 0, 0) : GetSysColor(COLOR_3DFACE));
        ReleaseDC(dialog, hdc);
        DestroyWindow(dialog);
    }
    // The installed lambda refers to locals of this test and returns the brush, so it is removed
    // before the brush is deleted.
    SetAnswer(nullptr);
    DeleteObject(red);
}

// cancelEnabled counts only when hasCancel is true; without a button the command is expected
// whatever it says.
struct CloseCase {
    const char* name;
    bool hasCancel;
    bool cancelEnabled;
    bool commandExpected;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogCloseTest : public DialogTest, public ::testing::WithParamInterface<CloseCase> {};

// Closing the dialog is pressing Cancel: WM_COMMAND of IDCANCEL comes through the queue, unless a Cancel button is
// there and disabled.
TEST_P(DialogCloseTest, CloseBecomesCancel)
{
    const CloseCase& c = GetParam();
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 80, 40);
    if (c.hasCancel) {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (c.cancelEnabled ? 0 : WS_DISABLED);
        builder.Item({kButton, std::wstring(L"Cancel"), style, 4, 4, 40, 14, IDCANCEL});
    }
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    // Stays null without a Cancel button, and the command's lParam is then expected to be null
    // too.
    const HWND cancel = c.hasCancel ? GetDlgItem(dialog, IDCANCEL) : nullptr;
    EXPECT_EQ(SendMessageA(dialog, WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(Seen({WM_COMMAND}).empty()) << "the command is posted, not sent";
    DispatchPending();
    const auto commands = Seen({WM_COMMAND});
    ASSERT_EQ(commands.size(), c.commandExpected ? 1U : 0U);
    if (c.commandExpected) {
        // BN_CLICKED is 0, so the expected wParam is plain IDCANCEL, the same as for a real click
        // on the button.
        EXPECT_EQ(commands[0].wParam, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        EXPECT_EQ(reinterpret_cast<HWND>(commands[0].lParam), cancel);
    }
    // WM_CLOSE by itself destroys nothing; the window still exists after the command has been
    // dispatched.
    EXPECT_TRUE(IsWindow(dialog));
}

INSTANTIATE_TEST_SUITE_P(Cancel, DialogCloseTest,
                         ::testing::Values(CloseCase{"NoCancelButton", false, false, true},
                                           CloseCase{"EnabledCancelButton", true, true, true},
                                           CloseCase{"DisabledCancelButton", true, false, false}),
                         [](const ::testing::TestParamInfo<CloseCase>& param) {
                             return std::string(param.param.name);
                         });

// The type field is compared as a whole, because the types are numbers and not flags:
// BS_DEFPUSHBUTTON is 1 and BS_AUTOCHECKBOX is 3, so testing the low bit would take a check box
// for a default button.
bool IsDefaultLook(HWND button)
{
    return (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The template's default push button is the default from the start; DM_SETDEFID moves the default and its frame.
TEST_F(DefDlgProcTest, TheDefaultPushButtonMovesWithSetDefId)
{
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_VISIBLE, 0, 0, 120, 40);
    builder.Item({kButton, std::wstring(L"OK"), WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 4, 4, 40, 14, IDOK})
        .Item({kButton, std::wstring(L"Apply"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 50, 4, 40, 14, 3})
        .Item({kButton, std::wstring(L"Check"), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 4, 20, 40, 14, 4});
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    // The low word carries the identifier and the high word DC_HASDEFID, which tells a real answer
    // from none.
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));

    EXPECT_TRUE(SendMessageA(dialog, DM_SETDEFID, 3, 0));
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(3, DC_HASDEFID));
    EXPECT_FALSE(IsDefaultLook(GetDlgItem(dialog, IDOK)));
    EXPECT_TRUE(IsDefaultLook(GetDlgItem(dialog, 3)));

    // A check box named as the default keeps its kind; the old default loses its frame all the same.
    SendMessageA(dialog, DM_SETDEFID, 4, 0);
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(4, DC_HASDEFID));
    EXPECT_FALSE(IsDefaultLook(GetDlgItem(dialog, 3)));
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 4), GWL_STYLE) & BS_TYPEMASK, BS_AUTOCHECKBOX);
}

TEST_F(DefDlgProcTest, ADialogWithoutADefaultButtonHasNoDefaultId)
{
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP, 0, 0, 80, 40);
    builder.Item({kButton, std::wstring(L"Plain"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 4, 4, 40, 14, 5});
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    // The high word lacks DC_HASDEFID as well: a plain push button is not taken as the default
    // just because it is the only one.
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), 0);
}

TEST_F(DefDlgProcTest, RepositionBringsTheDialogBackOnTheScreen)
{
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 50);
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    RECT before{};
    GetWindowRect(dialog, &before);
    const int width = before.right - before.left;
    // The left edge goes 50 pixels off the screen and only the top 10 pixels stay in view, so both
    // directions need correcting.
    SetWindowPos(dialog, nullptr, -50, GetSystemMetrics(SM_CYSCREEN) - 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessageA(dialog, DM_REPOSITION, 0, 0);
    RECT after{};
    GetWindowRect(dialog, &after);
    // Each direction moves just far enough, to the left edge and to the bottom edge; the unchanged
    // width shows that the window was moved and not resized.
    EXPECT_EQ(after.left, 0);
    EXPECT_EQ(after.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(after.right - after.left, width);
}

// The control that had the focus when the dialog was deactivated has it again when the dialog is active again.
TEST_F(DefDlgProcTest, TheFocusedControlComesBackWithActivation)
{
    const HWND other = OpenOwner();
    TemplateBuilder builder(TemplateBuilder::Form::Standard, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 120, 40);
    builder.Item({kButton, std::wstring(L"One"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 40, 14, 1})
        .Item({kButton, std::wstring(L"Two"), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 50, 4, 40, 14, 2});
    const HWND dialog = Create(builder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1));
    // Leaves the first tab stop, so a dialog that simply focused its first control on activation
    // would fail the last check.
    SetFocus(GetDlgItem(dialog, 2));
    SetActiveWindow(other);
    EXPECT_EQ(GetFocus(), other);
    SetActiveWindow(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 2));
}

TEST_F(DefDlgProcTest, WindowsOfTheDialogClassMadeDirectlyAnswerAsDialogs)
{
    // No template and no dialog procedure are involved here, so the answers below come from
    // DefDlgProc alone.
    const HWND dialog = CreateWindowExW(0, L"#32770", L"direct", WS_POPUP, 0, 0, 80, 40, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    Track(dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(SendMessageW(dialog, DM_SETDEFID, 7, 0));
    // The dialog has no control 7; the identifier is kept and reported all the same.
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(7, DC_HASDEFID));
    EXPECT_TRUE(EndDialog(dialog, 3));
    // A window of another class is no dialog.
    const HWND plain = OpenOwner();
    SetLastError(0);
    EXPECT_FALSE(EndDialog(plain, 3));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WINDOW_NOT_DIALOG));
    RECT r{0, 0, 4, 8};
    EXPECT_FALSE(MapDialogRect(plain, &r));
}

} // namespace
} // namespace thinwin::test

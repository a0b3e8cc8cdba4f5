// ButtonMessageTests: what each kind of button answers to the messages dialog code and programs send it.
#include "ButtonTest.h"

namespace thinwin::test {
namespace {

// One row per button style. The code is the complete WM_GETDLGCODE answer, compared for equality,
// so a surplus flag fails the row just as a missing one does.
struct DialogCodeCase {
    const char* name;
    DWORD style;
    LRESULT code;
    friend void PrintTo(const DialogCodeCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonDialogCodeTest : public ButtonTest, public ::testing::WithParamInterface<DialogCodeCase> {};

TEST_P(ButtonDialogCodeTest, AnswersItsKind)
{
    HWND button = CreateButton("OK", GetParam().style);
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), GetParam().code);
}

// The button type is a number in the low bits of the style, not a set of flags, while BS_PUSHLIKE
// is a separate bit above it: 0x1009 is still type 9, an auto radio button, so it must answer as a
// radio button although it looks like a push button.
INSTANTIATE_TEST_SUITE_P(
    Styles, ButtonDialogCodeTest,
    ::testing::Values(DialogCodeCase{"Push", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
                      DialogCodeCase{"Default", BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
                      DialogCodeCase{"CheckBox", BS_CHECKBOX, DLGC_BUTTON},
                      DialogCodeCase{"AutoCheckBox", BS_AUTOCHECKBOX, DLGC_BUTTON},
                      DialogCodeCase{"ThreeState", BS_3STATE, DLGC_BUTTON},
                      DialogCodeCase{"AutoThreeState", BS_AUTO3STATE, DLGC_BUTTON},
                      DialogCodeCase{"Radio", BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
                      DialogCodeCase{"AutoRadio", BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
                      DialogCodeCase{"PushLikeRadio", BS_AUTORADIOBUTTON | BS_PUSHLIKE, DLGC_BUTTON | DLGC_RADIOBUTTON},
                      DialogCodeCase{"GroupBox", BS_GROUPBOX, DLGC_STATIC},
                      DialogCodeCase{"OwnerDraw", BS_OWNERDRAW, DLGC_BUTTON}),
    RowName());

// What a dialog manager does when the default moves: the type bits change, every other style bit stays.
TEST_F(ButtonTest, SetStyleMakesTheDefaultButton)
{
    HWND button = CreateButton("OK");
    const LONG_PTR before = GetWindowLongPtrA(button, GWL_STYLE);
    SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // The OR gives the exact new style only because BS_PUSHBUTTON is 0 and BS_DEFPUSHBUTTON is 1;
    // from another starting type it would mix two type numbers.
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE), before | BS_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_WINDOWFRAME)) << "redrawn with the default frame";
    SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE), before);
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
}

// A new type redraws the button at once when asked to, and only then.
TEST_F(ButtonTest, SetStyleRedrawsAsTheNewKindWhenAsked)
{
    HWND button = CreateButton("Box");
    // Top row of a 13-pixel mark centred in the height, rounded down: a height of 30 would give 17
    // / 2 = 8.
    constexpr int kBoxTop = (kHeight - 13) / 2;
    SendMessageA(button, BM_SETSTYLE, BS_AUTOCHECKBOX, FALSE);
    // The old bevel is still on screen, while the dialog code below already follows the new type.
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "not redrawn yet";
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    SendMessageA(button, BM_SETSTYLE, BS_RADIOBUTTON, TRUE);
    EXPECT_EQ(PixelAt(button, 0, kBoxTop + 5), GetSysColor(COLOR_BTNSHADOW)) << "the circle's left side";
    // The corner held the bevel's highlight until now, so face colour here shows that the old
    // picture was erased.
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_BTNFACE));
    // A push button ignores BM_SETCHECK, so keeping the check shows that the new type governs
    // behaviour as well as looks.
    SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// The steps build on each other: pushed (4) and focus (8) are independent bits, so the state runs
// 0, 4, 12, 8.
TEST_F(ButtonTest, StateReportsPushedAndFocus)
{
    HWND button = CreateButton("OK");
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0), 0);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0), BST_PUSHED);
    SetFocus(button);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0), BST_FOCUS);
    EXPECT_TRUE(Commands().empty()) << "setting the state is not a click";
}

} // namespace
} // namespace thinwin::test

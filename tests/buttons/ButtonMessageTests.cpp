// ButtonMessageTests: what a push button answers to the messages dialog code and programs send it.
#include "ButtonTest.h"

namespace thinwin::test {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Styles, ButtonDialogCodeTest,
                         ::testing::Values(DialogCodeCase{"Push", BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
                                           DialogCodeCase{"Default", BS_DEFPUSHBUTTON,
                                                          DLGC_BUTTON | DLGC_DEFPUSHBUTTON}),
                         RowName());

// What a dialog manager does when the default moves: the type bits change, every other style bit stays.
TEST_F(ButtonTest, SetStyleMakesTheDefaultButton)
{
    HWND button = CreateButton("OK");
    const LONG_PTR before = GetWindowLongPtrA(button, GWL_STYLE);
    SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE), before | BS_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_WINDOWFRAME)) << "redrawn with the default frame";
    SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE), before);
    EXPECT_EQ(PixelAt(button, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
}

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

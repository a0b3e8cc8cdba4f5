// The default push button's frame follows the focus: a focused push button looks default, and with the focus on
// any other control the button Enter would click does.
#include "DialogKeysTest.h"

#include "CheckedInput.h"
#include "RowName.h"

namespace thinwin::test {

namespace {

class DefaultFrameTest : public DialogKeysTest {
protected:
    // The push buttons that look default, by their style.
    std::vector<int> DefaultLooking() const
    {
        std::vector<int> ids;
        for (const int id : {kApply, kOk, kCancel, kHidden, kDisabled}) {
            if ((GetWindowLongPtrA(Item(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

TEST_F(DefaultFrameTest, TheFrameFollowsTheFocusThroughThePushButtonsAndComesBack)
{
    FocusOn(kSmall);
    const std::vector<std::vector<int>> afterEachTab{{kApply}, {kOk}, {kCancel}, {kOk}};
    for (const std::vector<int>& expected : afterEachTab) {
        Press({Stroke{VK_TAB}});
        EXPECT_EQ(DefaultLooking(), expected) << "focus on " << FocusId();
    }
    EXPECT_EQ(FocusId(), kList);
}

// The look itself: the default button's frame is painted round the focused one and taken off the one that had it.
TEST_F(DefaultFrameTest, TheFocusedButtonPaintsTheFrame)
{
    FocusOn(kSmall);
    Press({Stroke{VK_TAB}});
    HDC dc = GetDC(Item(kApply));
    const COLORREF applyCorner = GetPixel(dc, 0, 0);
    ReleaseDC(Item(kApply), dc);
    dc = GetDC(Item(kOk));
    const COLORREF okCorner = GetPixel(dc, 0, 0);
    ReleaseDC(Item(kOk), dc);
    EXPECT_EQ(applyCorner, GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_NE(okCorner, GetSysColor(COLOR_WINDOWFRAME));
}

TEST_F(DefaultFrameTest, TheFrameReturnsToTheIdDmGetDefIdAnswers)
{
    log.SetHandler([this](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == window && message == DM_GETDEFID) {
            return MAKELRESULT(kApply, DC_HASDEFID);
        }
        return std::nullopt;
    });
    FocusOn(kOk);
    Press({Stroke{VK_TAB}});
    EXPECT_EQ(DefaultLooking(), std::vector<int>{kCancel});
    Press({Stroke{VK_TAB}});
    EXPECT_EQ(FocusId(), kList);
    EXPECT_EQ(DefaultLooking(), std::vector<int>{kApply});
}

// A click moves the focus as the keyboard does, and the frame with it.
TEST_F(DefaultFrameTest, AClickOnAPushButtonTakesTheFrame)
{
    FocusOn(kList);
    RECT r;
    GetClientRect(Item(kCancel), &r);
    ClickAt(ScreenPoint(Item(kCancel), r.right / 2, r.bottom / 2));
    RunDialogLoop();
    EXPECT_EQ(FocusId(), kCancel);
    EXPECT_EQ(DefaultLooking(), std::vector<int>{kCancel});
    EXPECT_EQ(Clicks(), std::vector<int>{kCancel});
}

// A push button reached by its mnemonic looks default by the time the window hears its click.
TEST_F(DefaultFrameTest, MnemonicOfAPushButtonTakesTheFrameBeforeItsClick)
{
    log.SetHandler([this](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == window && message == WM_COMMAND && LOWORD(wParam) == kApply) {
            EXPECT_EQ(DefaultLooking(), std::vector<int>{kApply});
        }
        return std::nullopt;
    });
    FocusOn(kList);
    Press({Stroke{'A', VK_MENU}});
    EXPECT_EQ(Clicks(), std::vector<int>{kApply});
}

} // namespace

} // namespace thinwin::test

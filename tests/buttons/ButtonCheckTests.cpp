// ButtonCheckTests: the check state of every kind of button through BM_SETCHECK, clicks and Space, and the auto
// radio buttons of a group.
#include "ButtonTest.h"

#include <array>

namespace thinwin::test {
namespace {

LRESULT CheckOf(HWND button)
{
    return SendMessageA(button, BM_GETCHECK, 0, 0);
}

struct CheckStateCase {
    const char* name;
    DWORD style;
    LRESULT afterChecked;          // BM_GETCHECK after BM_SETCHECK(BST_CHECKED)
    LRESULT afterIndeterminate;    // and after BM_SETCHECK(BST_INDETERMINATE)
    std::array<LRESULT, 3> clicks; // after each of three BM_CLICKs from unchecked
    std::size_t reported;          // BN_CLICKED the parent hears of those three
    friend void PrintTo(const CheckStateCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonCheckStateTest : public ButtonTest, public ::testing::WithParamInterface<CheckStateCase> {};

TEST_P(ButtonCheckStateTest, SetCheckAndClicksGiveTheKindsState)
{
    const CheckStateCase& row = GetParam();
    HWND button = CreateButton("Box", row.style);
    EXPECT_EQ(CheckOf(button), BST_UNCHECKED);
    EXPECT_EQ(SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0), 0);
    EXPECT_EQ(CheckOf(button), row.afterChecked);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & (BST_CHECKED | BST_INDETERMINATE), row.afterChecked);
    SendMessageA(button, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(CheckOf(button), row.afterIndeterminate);
    SendMessageA(button, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(CheckOf(button), BST_UNCHECKED);

    log.Clear();
    for (std::size_t i = 0; i < row.clicks.size(); ++i) {
        SendMessageA(button, BM_CLICK, 0, 0);
        EXPECT_EQ(CheckOf(button), row.clicks[i]) << "after click " << i + 1;
    }
    EXPECT_EQ(Commands().size(), row.reported);
}

constexpr LRESULT kU = BST_UNCHECKED;
constexpr LRESULT kC = BST_CHECKED;
constexpr LRESULT kI = BST_INDETERMINATE;

// BM_SETCHECK does nothing to a push button; a state a two-state button lacks counts as checked. The automatic
// kinds move their own check on a click: a check box toggles, a three-state one goes round its three states, an
// auto radio button checks itself.
INSTANTIATE_TEST_SUITE_P(
    Styles, ButtonCheckStateTest,
    ::testing::Values(CheckStateCase{"Push", BS_PUSHBUTTON, kU, kU, {kU, kU, kU}, 3},
                      CheckStateCase{"CheckBox", BS_CHECKBOX, kC, kC, {kU, kU, kU}, 3},
                      CheckStateCase{"AutoCheckBox", BS_AUTOCHECKBOX, kC, kC, {kC, kU, kC}, 3},
                      CheckStateCase{"ThreeState", BS_3STATE, kC, kI, {kU, kU, kU}, 3},
                      CheckStateCase{"AutoThreeState", BS_AUTO3STATE, kC, kI, {kC, kI, kU}, 3},
                      CheckStateCase{"Radio", BS_RADIOBUTTON, kC, kC, {kU, kU, kU}, 3},
                      CheckStateCase{"AutoRadio", BS_AUTORADIOBUTTON, kC, kC, {kC, kC, kC}, 3},
                      CheckStateCase{"GroupBox", BS_GROUPBOX, kU, kU, {kU, kU, kU}, 0},
                      CheckStateCase{"OwnerDraw", BS_OWNERDRAW, kU, kU, {kU, kU, kU}, 3},
                      CheckStateCase{"PushLikeAutoCheckBox", BS_AUTOCHECKBOX | BS_PUSHLIKE, kC, kC, {kC, kU, kC}, 3},
                      CheckStateCase{"PushLikeAutoRadio", BS_AUTORADIOBUTTON | BS_PUSHLIKE, kC, kC, {kC, kC, kC}, 3}),
    RowName());

enum class Way { Mouse, Space, ClickMessage };

struct WayCase {
    const char* name;
    Way way;
    friend void PrintTo(const WayCase& row, std::ostream* out) { *out << row.name; }
};

class ButtonAutoCheckTest : public ButtonTest, public ::testing::WithParamInterface<WayCase> {};

// The check moves before the parent hears of the click, so its handler reads the new state; the face is up again
// and shows the mark.
TEST_P(ButtonAutoCheckTest, ParentReadsTheNewCheckWhenTold)
{
    HWND button = CreateButton("Box", BS_AUTOCHECKBOX);
    std::vector<LRESULT> seen;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (hwnd == parent && message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            seen.push_back(CheckOf(reinterpret_cast<HWND>(lParam)));
        }
        return std::nullopt;
    });
    auto click = [&] {
        switch (GetParam().way) {
        case Way::Mouse: ClickAt(Centre(button)); break;
        case Way::Space:
            SetFocus(button);
            Key(VK_SPACE, false);
            Key(VK_SPACE, true);
            break;
        case Way::ClickMessage: SendMessageA(button, BM_CLICK, 0, 0); break;
        }
        DispatchPending();
    };
    click();
    EXPECT_EQ(CheckOf(button), BST_CHECKED);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & (BST_CHECKED | BST_PUSHED), BST_CHECKED);
    EXPECT_EQ(PixelAt(button, 5, (kHeight - 13) / 2 + 9), GetSysColor(COLOR_WINDOWTEXT)) << "the mark shows";
    // A quick second mouse click arrives as a double click, which a check box takes as another press.
    click();
    EXPECT_EQ(CheckOf(button), BST_UNCHECKED);
    EXPECT_EQ(seen, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ButtonAutoCheckTest,
                         ::testing::Values(WayCase{"Mouse", Way::Mouse}, WayCase{"Space", Way::Space},
                                           WayCase{"ClickMessage", Way::ClickMessage}),
                         RowName());

// A press that is taken back (the pointer leaves before the release) moves no check, and nor does a click on a
// disabled box.
TEST_F(ButtonTest, AutoCheckBoxKeepsItsStateWithoutAClick)
{
    HWND button = CreateButton("Box", BS_AUTOCHECKBOX);
    ClickAt(Centre(button));
    ASSERT_EQ(CheckOf(button), BST_CHECKED);
    MoveTo(ScreenPoint(parent, 300, 250));
    MoveTo(Centre(button));
    PressLeft();
    MoveTo(ScreenPoint(parent, 300, 250));
    ReleaseLeft();
    EXPECT_EQ(CheckOf(button), BST_CHECKED);
    EnableWindow(button, FALSE);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(CheckOf(button), BST_CHECKED);
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(ButtonTest, StateJoinsTheCheckToPushedAndFocus)
{
    HWND button = CreateButton("Box", BS_AUTO3STATE);
    SendMessageA(button, BM_SETCHECK, BST_INDETERMINATE, 0);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    SetFocus(button);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0), BST_INDETERMINATE | BST_PUSHED | BST_FOCUS);
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0), BST_INDETERMINATE | BST_FOCUS);
    EXPECT_EQ(CheckOf(button), BST_INDETERMINATE) << "pushing is not checking";
}

class AutoRadioGroupTest : public ButtonTest {
protected:
    HWND Radio(const char* caption, DWORD style, int row)
    {
        HWND radio = CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | style, 10, 10 + 25 * row, 150, 20,
                                     parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(200 + row)),
                                     GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(radio, nullptr);
        return radio;
    }
};

// The group runs from a WS_GROUP control (or the parent's first child) to the next WS_GROUP control, in the order
// of the parent's children. Clicking an auto radio button clears the other auto radio buttons of its group alone.
TEST_F(AutoRadioGroupTest, ClickChecksOneAndClearsTheRestOfItsGroup)
{
    HWND a = Radio("A", BS_AUTORADIOBUTTON, 0);
    HWND b = Radio("B", BS_AUTORADIOBUTTON, 1);
    HWND manual = Radio("Manual", BS_RADIOBUTTON, 2);
    HWND box = Radio("Box", BS_AUTOCHECKBOX, 3);
    HWND c = Radio("C", BS_AUTORADIOBUTTON, 4);
    HWND d = Radio("D", BS_AUTORADIOBUTTON | WS_GROUP, 5);
    HWND e = Radio("E", BS_AUTORADIOBUTTON, 6);
    DispatchPending();
    for (HWND w : {a, c, d, e, manual, box}) {
        SendMessageA(w, BM_SETCHECK, BST_CHECKED, 0);
    }

    ClickAt(Centre(b));
    EXPECT_EQ(CheckOf(b), BST_CHECKED);
    EXPECT_EQ(CheckOf(a), BST_UNCHECKED);
    EXPECT_EQ(CheckOf(c), BST_UNCHECKED);
    EXPECT_EQ(CheckOf(manual), BST_CHECKED) << "a radio button that is not automatic is the program's to clear";
    EXPECT_EQ(CheckOf(box), BST_CHECKED);
    EXPECT_EQ(CheckOf(d), BST_CHECKED) << "the next group begins at WS_GROUP";
    EXPECT_EQ(CheckOf(e), BST_CHECKED);

    SendMessageA(e, BM_CLICK, 0, 0);
    EXPECT_EQ(CheckOf(e), BST_CHECKED);
    EXPECT_EQ(CheckOf(d), BST_UNCHECKED);
    EXPECT_EQ(CheckOf(b), BST_CHECKED) << "the first group is left alone";

    SetFocus(a);
    Key(VK_SPACE, false);
    Key(VK_SPACE, true);
    EXPECT_EQ(CheckOf(a), BST_CHECKED);
    EXPECT_EQ(CheckOf(b), BST_UNCHECKED);
    EXPECT_EQ(CheckOf(e), BST_CHECKED);
}

} // namespace
} // namespace thinwin::test

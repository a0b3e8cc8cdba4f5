// ComboBoxFieldTests: the edit field of the drop-down and simple combo boxes: its text following the selection,
// typing told as CBN_EDITUPDATE and CBN_EDITCHANGE, the focus, and the simple combo box's list always shown.
#include "ComboBoxTest.h"

#include "CheckedInput.h"
#include "RowName.h"

#include <optional>
#include <ostream>

namespace thinwin::test {
namespace {

constexpr int kFieldId = 1001;
constexpr auto kNone = static_cast<WPARAM>(-1);

class ComboBoxFieldTest : public ComboBoxTest {
protected:
    HWND MakeCombo(DWORD style)
    {
        HWND combo = CreateCombo(style);
        AddItems(combo, {"apple", "banana", "blueberry", "cherry"});
        log.Clear();
        return combo;
    }

    static HWND FieldOf(HWND combo) { return GetDlgItem(combo, kFieldId); }
};

struct StyleCase {
    const char* name;
    DWORD style;
    friend void PrintTo(const StyleCase& row, std::ostream* out) { *out << row.name; }
};

class ComboBoxFieldStyleTest : public ComboBoxFieldTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(ComboBoxFieldStyleTest, FieldIsAnEditChildWithTheWindowsText)
{
    HWND combo = CreateWindowExA(0, "COMBOBOX", "start", WS_CHILD | WS_VISIBLE | GetParam().style, 20, 20, kWidth,
                                 kDroppedHeight, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)),
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(combo, nullptr);
    const HWND field = FieldOf(combo);
    ASSERT_NE(field, nullptr);
    char className[16] = {};
    GetClassNameA(field, className, sizeof(className));
    EXPECT_STREQ(className, "Edit");
    EXPECT_EQ(WindowTextOf(field), "start");
    EXPECT_EQ(WindowTextOf(combo), "start");
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    EXPECT_EQ(info.hwndItem, field);
    RECT fieldRect{};
    GetWindowRect(field, &fieldRect);
    MapWindowPoints(nullptr, combo, reinterpret_cast<POINT*>(&fieldRect), 2);
    EXPECT_TRUE(EqualRect(&fieldRect, &info.rcItem));
}

// A selection made by a message or by the user shows in the field, all of it selected; the parent hears nothing of
// the field's change as an edit.
TEST_P(ComboBoxFieldStyleTest, FieldFollowsTheSelection)
{
    HWND combo = MakeCombo(GetParam().style);
    EXPECT_EQ(Send(combo, CB_SETCURSEL, 2), 2);
    EXPECT_EQ(WindowTextOf(FieldOf(combo)), "blueberry");
    DWORD start = 1;
    DWORD end = 0;
    Send(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0U);
    EXPECT_EQ(end, 9U);
    EXPECT_EQ(Send(combo, CB_SELECTSTRING, kNone, reinterpret_cast<LPARAM>("ch")), 3);
    EXPECT_EQ(WindowTextOf(combo), "cherry");
    Send(combo, CB_SETCURSEL, kNone);
    EXPECT_EQ(WindowTextOf(combo), "");
    SetFocus(combo);
    DispatchPending();
    log.Clear();
    Tap(VK_DOWN);
    EXPECT_EQ(WindowTextOf(combo), "apple");
    for (const int code : Notifications()) {
        EXPECT_NE(code, CBN_EDITCHANGE);
        EXPECT_NE(code, CBN_EDITUPDATE);
    }
}

// The field takes the focus for the combo box, and the parent hears of the focus once each way.
TEST_P(ComboBoxFieldStyleTest, TypingIsToldAndClearsTheSelection)
{
    HWND combo = MakeCombo(GetParam().style);
    Send(combo, CB_SETCURSEL, 0);
    SetFocus(combo);
    DispatchPending();
    EXPECT_EQ(GetFocus(), FieldOf(combo));
    TypeChar('k');
    TypeChar('i');
    EXPECT_EQ(WindowTextOf(combo), "ki");
    EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
    SetFocus(other);
    DispatchPending();
    EXPECT_EQ(Notifications(), (std::vector<int>{CBN_SETFOCUS, CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE,
                                                 CBN_EDITCHANGE, CBN_KILLFOCUS}));
}

// The program's text goes to the field and keeps the selection; the field's limit and selection are the
// combo box's.
TEST_P(ComboBoxFieldStyleTest, TextLimitAndSelectionOfTheField)
{
    HWND combo = MakeCombo(GetParam().style);
    Send(combo, CB_SETCURSEL, 1);
    EXPECT_EQ(SetWindowTextA(combo, "typed"), TRUE);
    EXPECT_EQ(WindowTextOf(FieldOf(combo)), "typed");
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);
    EXPECT_EQ(Send(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 3)), TRUE);
    EXPECT_EQ(static_cast<DWORD>(Send(combo, CB_GETEDITSEL)), static_cast<DWORD>(MAKELONG(1, 3)));
    EXPECT_TRUE(Notifications().empty());

    SetWindowTextA(combo, "");
    EXPECT_EQ(Send(combo, CB_LIMITTEXT, 3), TRUE);
    SetFocus(combo);
    for (const char c : {'a', 'b', 'c', 'd'}) {
        TypeChar(c);
    }
    EXPECT_EQ(WindowTextOf(combo), "abc");
}

INSTANTIATE_TEST_SUITE_P(Styles, ComboBoxFieldStyleTest,
                         ::testing::Values(StyleCase{"DropDown", CBS_DROPDOWN}, StyleCase{"Simple", CBS_SIMPLE}),
                         RowName());

TEST_F(ComboBoxFieldTest, MouseChoiceFillsTheField)
{
    HWND combo = MakeCombo(CBS_DROPDOWN);
    ClickButton(combo);
    EXPECT_TRUE(ListShows(combo));
    EXPECT_EQ(GetFocus(), FieldOf(combo));
    ClickAtPoint(ItemPoint(combo, 3));
    EXPECT_FALSE(ListShows(combo));
    EXPECT_EQ(WindowTextOf(combo), "cherry");
    EXPECT_EQ(GetFocus(), FieldOf(combo));
    EXPECT_EQ(Notifications(),
              (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
}

// Typed into while dropped, the field leads the list to the first item it begins; the list's keys reach the list.
TEST_F(ComboBoxFieldTest, TypingLeadsTheDroppedList)
{
    HWND combo = MakeCombo(CBS_DROPDOWN);
    SetFocus(combo);
    Tap(VK_F4);
    ASSERT_TRUE(ListShows(combo));
    TypeChar('b');
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);
    TypeChar('l');
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 2);
    Tap(VK_RETURN);
    EXPECT_FALSE(ListShows(combo));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 2);
    EXPECT_EQ(GetFocus(), FieldOf(combo));
}

TEST_F(ComboBoxFieldTest, EscapeInTheFieldCloses)
{
    HWND combo = MakeCombo(CBS_DROPDOWN);
    Send(combo, CB_SETCURSEL, 0);
    SetFocus(combo);
    TapWith(VK_DOWN, VK_MENU);
    ASSERT_TRUE(ListShows(combo));
    MoveMouseTo(ItemPoint(combo, 3));
    DispatchPending();
    Tap(VK_ESCAPE);
    EXPECT_FALSE(ListShows(combo));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 0);
    EXPECT_EQ(WindowTextOf(combo), "apple");
}

// A simple combo box's list is always there below the field; a click on it chooses at once, the focus staying in
// the field, and a double click is told too.
TEST_F(ComboBoxFieldTest, SimpleListIsAlwaysShown)
{
    HWND combo = MakeCombo(CBS_SIMPLE);
    const HWND list = ListOf(combo);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetParent(list), combo);
    EXPECT_EQ(GetDlgCtrlID(list), 1000);
    RECT comboRect{};
    RECT listRect{};
    RECT fieldRect{};
    GetWindowRect(combo, &comboRect);
    GetWindowRect(list, &listRect);
    GetWindowRect(FieldOf(combo), &fieldRect);
    EXPECT_GE(listRect.top, fieldRect.bottom);
    EXPECT_EQ(listRect.bottom, comboRect.bottom);
    EXPECT_EQ(Send(combo, CB_SHOWDROPDOWN, TRUE), TRUE);
    EXPECT_EQ(Send(combo, CB_GETDROPPEDSTATE), FALSE);

    SetFocus(combo);
    DispatchPending();
    ClickAtPoint(ItemPoint(combo, 1));
    EXPECT_EQ(WindowTextOf(combo), "banana");
    EXPECT_EQ(GetFocus(), FieldOf(combo));
    thinwin::test::ClickAt(ItemPoint(combo, 1));
    DispatchPending();
    EXPECT_EQ(Notifications(), (std::vector<int>{CBN_SETFOCUS, CBN_SELENDOK, CBN_SELCHANGE, CBN_DBLCLK}));
}

// The field's colours are asked of the parent as an edit control's, naming the field.
TEST_F(ComboBoxFieldTest, FieldAsksTheParentForItsColours)
{
    std::optional<HWND> asked;
    log.SetHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_CTLCOLOREDIT && reinterpret_cast<HWND>(lParam) != nullptr) {
            asked = reinterpret_cast<HWND>(lParam);
        }
        return std::nullopt;
    });
    HWND combo = MakeCombo(CBS_DROPDOWN);
    asked.reset();
    InvalidateRect(FieldOf(combo), nullptr, TRUE);
    UpdateWindow(FieldOf(combo));
    EXPECT_EQ(asked.value_or(nullptr), FieldOf(combo));
    log.SetHandler(nullptr);
}

} // namespace
} // namespace thinwin::test

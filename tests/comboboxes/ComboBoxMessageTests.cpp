// ComboBoxMessageTests: the item and selection messages, each sequence with its answers and the items and selection
// it leaves; the field's text, the sizes, and the answers to bad input.
#include "ComboBoxTest.h"

#include "RowName.h"

#include <ostream>

namespace thinwin::test {
namespace {

// One message of a sequence: text, when given, goes in lParam; otherwise lParam is the number.
struct Step {
    UINT message;
    WPARAM wParam;
    // A null pointer marks a step that carries a number; the test looks at this pointer, not at
    // the message, to decide what goes in lParam.
    const char* text;
    LPARAM lParam;
    // Compared exactly with what SendMessageA returns, so a refusal is written as CB_ERR like any
    // other answer.
    LRESULT answer;
};

// Keeps the pointer without copying the characters. The rows are built when the tests are
// registered and sent later, so the text must be a literal or something else that lives as long.
Step Text(UINT message, WPARAM wParam, const char* text, LRESULT answer)
{
    return Step{message, wParam, text, 0, answer};
}

// Leaves text null so that the number is sent. Both helpers fill Step by position, so reordering
// its fields means changing them too.
Step Plain(UINT message, WPARAM wParam, LPARAM lParam, LRESULT answer)
{
    return Step{message, wParam, nullptr, lParam, answer};
}

// All bits set, the -1 of the combo box messages. Its meaning depends on the message: no selection
// for CB_SETCURSEL, search from the first item for the find and select messages, append for
// CB_INSERTSTRING, and the field rather than a list item for the item height messages.
constexpr auto kNone = static_cast<WPARAM>(-1);

// One row of the table: the steps run in order on a fresh combo box, then items and selection are
// compared with what is left.
struct SequenceCase {
    const char* name;
    // Added to CBS_DROPDOWNLIST by the test, so 0 means a plain unsorted drop-down list.
    DWORD style;
    std::vector<Step> steps;
    std::vector<std::string> items;
    // The index expected after the last step, or CB_ERR when nothing is selected.
    int selection;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const SequenceCase& row, std::ostream* out) { *out << row.name; }
};

class ComboBoxSequenceTest : public ComboBoxTest, public ::testing::WithParamInterface<SequenceCase> {};

// Sends all the steps to the same combo box, so each answer depends on the steps before it. The
// checks are EXPECTs: a wrong answer is reported with its step number, counted from 0, and the
// later steps still run. In rows built with WithFruit the first three numbers are the added fruit,
// so a row's own first step is step 3.
TEST_P(ComboBoxSequenceTest, AnswersEachMessageAndLeavesItemsAndSelection)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST | GetParam().style);
    int n = 0;
    for (const Step& step : GetParam().steps) {
        const LPARAM lParam = step.text ? reinterpret_cast<LPARAM>(step.text) : step.lParam;
        EXPECT_EQ(SendMessageA(combo, step.message, step.wParam, lParam), step.answer) << "step " << n;
        ++n;
    }
    EXPECT_EQ(Texts(combo), GetParam().items);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), GetParam().selection);
}

// The answers follow the list as it grows. In InsertNeverSorts, "b" is at 0, "a" is appended at 1
// despite CBS_SORT, "z" goes in at 0, and index 5 is refused with three items present, leaving z,
// b, a. In SortedAddIsCaseBlind, "Apple" goes before "pear" and answers 0, then "banana" falls
// between them and answers 1.
INSTANTIATE_TEST_SUITE_P(
    Items, ComboBoxSequenceTest,
    ::testing::Values(SequenceCase{"AddAppendsInOrder",
                                   0,
                                   {Text(CB_ADDSTRING, 0, "pear", 0), Text(CB_ADDSTRING, 0, "apple", 1),
                                    Plain(CB_GETCOUNT, 0, 0, 2)},
                                   {"pear", "apple"},
                                   CB_ERR},
                      SequenceCase{"SortedAddIsCaseBlind",
                                   CBS_SORT,
                                   {Text(CB_ADDSTRING, 0, "pear", 0), Text(CB_ADDSTRING, 0, "Apple", 0),
                                    Text(CB_ADDSTRING, 0, "banana", 1)},
                                   {"Apple", "banana", "pear"},
                                   CB_ERR},
                      SequenceCase{"InsertNeverSorts",
                                   CBS_SORT,
                                   {Text(CB_ADDSTRING, 0, "b", 0), Text(CB_INSERTSTRING, kNone, "a", 1),
                                    Text(CB_INSERTSTRING, 0, "z", 0), Text(CB_INSERTSTRING, 5, "past", CB_ERR)},
                                   {"z", "b", "a"},
                                   CB_ERR},
                      SequenceCase{"DeleteAnswersTheCountLeft",
                                   0,
                                   {Text(CB_ADDSTRING, 0, "a", 0), Text(CB_ADDSTRING, 0, "b", 1),
                                    Plain(CB_DELETESTRING, 0, 0, 1), Plain(CB_DELETESTRING, 4, 0, CB_ERR)},
                                   {"b"},
                                   CB_ERR},
                      SequenceCase{"ResetEmptiesAndClearsTheSelection",
                                   0,
                                   {Text(CB_ADDSTRING, 0, "a", 0), Plain(CB_SETCURSEL, 0, 0, 0),
                                    Plain(CB_RESETCONTENT, 0, 0, CB_OKAY), Plain(CB_GETCOUNT, 0, 0, 0)},
                                   {},
                                   CB_ERR},
                      SequenceCase{"UppercaseStyleConvertsItems",
                                   CBS_UPPERCASE,
                                   {Text(CB_ADDSTRING, 0, "Mixed case", 0), Text(CB_INSERTSTRING, 0, "abc", 0)},
                                   {"ABC", "MIXED CASE"},
                                   CB_ERR},
                      SequenceCase{"LowercaseStyleConvertsItems",
                                   CBS_LOWERCASE,
                                   {Text(CB_ADDSTRING, 0, "Mixed Case", 0)},
                                   {"mixed case"},
                                   CB_ERR}),
    RowName());

// The three items every selection sequence starts from.
std::vector<Step> WithFruit(std::vector<Step> steps)
{
    // The answers 0, 1 and 2 are checked like any others, so the steps that follow can rely on
    // these indices. They hold only without CBS_SORT or with text already in order, as here.
    std::vector<Step> all = {Text(CB_ADDSTRING, 0, "apple", 0), Text(CB_ADDSTRING, 0, "banana", 1),
                             Text(CB_ADDSTRING, 0, "blueberry", 2)};
    all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

// Searches begin after the index in wParam. With start 1, "B" skips banana and selects blueberry
// at 2; with start 2, the last item, "ban" wraps round to banana at 1. The exact search ignores
// case but refuses a mere prefix. Clearing with -1 answers CB_ERR even though it does what was
// asked, so that answer alone does not tell a clear from a bad index.
INSTANTIATE_TEST_SUITE_P(
    Selection, ComboBoxSequenceTest,
    ::testing::Values(
        SequenceCase{
            "SetCurSelSelects", 0, WithFruit({Plain(CB_SETCURSEL, 2, 0, 2)}), {"apple", "banana", "blueberry"}, 2},
        // Unlike a list box's, a bad index clears the selection as -1 does.
        SequenceCase{"SetCurSelPastTheEndClears",
                     0,
                     WithFruit({Plain(CB_SETCURSEL, 1, 0, 1), Plain(CB_SETCURSEL, 3, 0, CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     CB_ERR},
        SequenceCase{"SetCurSelMinusOneClears",
                     0,
                     WithFruit({Plain(CB_SETCURSEL, 1, 0, 1), Plain(CB_SETCURSEL, kNone, 0, CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     CB_ERR},
        SequenceCase{"SelectStringTakesThePrefixAfterTheStart",
                     0,
                     WithFruit({Text(CB_SELECTSTRING, 1, "B", 2)}),
                     {"apple", "banana", "blueberry"},
                     2},
        SequenceCase{"SelectStringNotFoundKeepsTheSelection",
                     0,
                     WithFruit({Plain(CB_SETCURSEL, 1, 0, 1), Text(CB_SELECTSTRING, kNone, "cherry", CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     1},
        SequenceCase{"FindStringWrapsAndSelectsNothing",
                     0,
                     WithFruit({Text(CB_FINDSTRING, 2, "ban", 1), Text(CB_FINDSTRINGEXACT, kNone, "BANANA", 1),
                                Text(CB_FINDSTRINGEXACT, kNone, "ban", CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     CB_ERR},
        SequenceCase{"DeletingTheSelectedItemClearsTheSelection",
                     0,
                     WithFruit({Plain(CB_SETCURSEL, 1, 0, 1), Plain(CB_DELETESTRING, 1, 0, 2)}),
                     {"apple", "blueberry"},
                     CB_ERR}),
    RowName());

// With three items, index 3 is the first one past the end. Each bad message must answer CB_ERR,
// and the items and the empty selection are compared afterwards to show that nothing changed. The
// heights tried lie just outside the range at both ends: 0 for the field and 256 for an item.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ComboBoxSequenceTest,
    ::testing::Values(
        SequenceCase{"IndexOutsideTheList",
                     0,
                     WithFruit({Plain(CB_GETLBTEXTLEN, 3, 0, CB_ERR), Plain(CB_GETITEMDATA, 3, 0, CB_ERR),
                                Plain(CB_SETITEMDATA, kNone, 7, CB_ERR), Plain(CB_SETTOPINDEX, 9, 0, CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     CB_ERR},
        SequenceCase{"NoBufferForTheText",
                     0,
                     WithFruit({Plain(CB_GETLBTEXT, 0, 0, CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     CB_ERR},
        // A drop-down list has no edit field to select in.
        SequenceCase{"EditSelectionOfADropDownList",
                     0,
                     WithFruit({Plain(CB_GETEDITSEL, 0, 0, CB_ERR), Plain(CB_SETEDITSEL, 0, 0, CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     CB_ERR},
        SequenceCase{"ItemHeightOutOfRange",
                     0,
                     WithFruit({Plain(CB_SETITEMHEIGHT, kNone, 0, CB_ERR), Plain(CB_SETITEMHEIGHT, 0, 256, CB_ERR)}),
                     {"apple", "banana", "blueberry"},
                     CB_ERR}),
    RowName());

TEST_F(ComboBoxTest, ItemDataStaysWithItsItem)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST | CBS_SORT);
    AddItems(combo, {"m"});
    EXPECT_EQ(Send(combo, CB_SETITEMDATA, 0, 0x5A5A), TRUE);
    // Sorting puts "a" before "m", moving "m" from index 0 to 1. Its data must move with it, and
    // the new item at 0 must start with 0 rather than inherit the old value.
    AddItems(combo, {"a"});
    EXPECT_EQ(Send(combo, CB_GETITEMDATA, 1), 0x5A5A);
    EXPECT_EQ(Send(combo, CB_GETITEMDATA, 0), 0);
}

// A drop-down list's text is its selected item's; setting it selects the item of that text.
TEST_F(ComboBoxTest, DropDownListTextIsTheSelectedItem)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    AddItems(combo, {"apple", "banana"});
    EXPECT_EQ(WindowTextOf(combo), "");
    Send(combo, CB_SETCURSEL, 1);
    EXPECT_EQ(WindowTextOf(combo), "banana");
    EXPECT_EQ(GetWindowTextLengthA(combo), 6);
    // Room for three characters and the terminator: "banana" is cut to "ban", and the answer, 3,
    // leaves out the terminator.
    char cut[4] = {};
    EXPECT_EQ(Send(combo, WM_GETTEXT, sizeof(cut), reinterpret_cast<LPARAM>(cut)), 3);
    EXPECT_STREQ(cut, "ban");

    // The match ignores case, so "APPLE" moves the selection from 1 to 0.
    EXPECT_EQ(SetWindowTextA(combo, "APPLE"), TRUE);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 0);
    // No item has this text, so the message is refused and the selection stays at 0 instead of
    // being cleared.
    EXPECT_EQ(Send(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("cherry")), CB_ERR);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 0);
    EXPECT_TRUE(Notifications().empty());
}

// The items are kept in Unicode: each form reads what the other wrote, converted.
TEST_F(ComboBoxTest, ItemTextCrossesTheForms)
{
    HWND combo = CreateComboW(CBS_DROPDOWNLIST);
    // The byte E9 becomes é only under an ANSI code page that maps it so, such as 1252; the checks
    // on the converted text depend on that.
    EXPECT_EQ(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("caf\xE9")), 0);
    EXPECT_EQ(SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"na\u00EFve")), 1);
    wchar_t wide[16] = {};
    EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(wide)), 4);
    EXPECT_STREQ(wide, L"caf\u00E9");
    char ansi[16] = {};
    EXPECT_EQ(SendMessageA(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(ansi)), 5);
    EXPECT_STREQ(ansi, "na\xEFve");
    // The search text is converted before it is compared, and the match ignores the case of the
    // plain letters; the ï is the same byte in both.
    EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, kNone, reinterpret_cast<LPARAM>("NA\xEFVE")), 1);
    EXPECT_EQ(SendMessageA(combo, CB_SELECTSTRING, kNone, reinterpret_cast<LPARAM>("CAF")), 0);
}

// The window keeps the closed field's height; the height the program gives is the height with the list dropped.
TEST_F(ComboBoxTest, HeightGivenIsTheDroppedHeight)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    // With kNone the message answers the height of the closed field's item, not that of the list's
    // rows.
    const int field = Send(combo, CB_GETITEMHEIGHT, kNone);
    RECT window{};
    GetWindowRect(combo, &window);
    // The window is 6 pixels taller than the field's item. The same margin is expected after the
    // move and after the item height is set: 30 + 6 = 36.
    EXPECT_EQ(window.bottom - window.top, field + 6);
    RECT dropped{};
    EXPECT_TRUE(Send(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)));
    EXPECT_EQ(dropped.top, window.top);
    EXPECT_EQ(dropped.bottom - dropped.top, kDroppedHeight);
    EXPECT_EQ(dropped.right - dropped.left, kWidth);

    // The new width takes effect at once, but the 200 is kept only as the dropped height; the
    // window itself stays at field + 6.
    MoveWindow(combo, 20, 20, kWidth + 10, 200, TRUE);
    GetWindowRect(combo, &window);
    EXPECT_EQ(window.bottom - window.top, field + 6);
    EXPECT_EQ(window.right - window.left, kWidth + 10);
    Send(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 200);

    EXPECT_EQ(Send(combo, CB_SETITEMHEIGHT, kNone, 30), CB_OKAY);
    EXPECT_EQ(Send(combo, CB_GETITEMHEIGHT, kNone), 30);
    GetWindowRect(combo, &window);
    EXPECT_EQ(window.bottom - window.top, 36);
    // Index 0 sets the height of the list's rows, apart from the field's 30, and the list box must
    // report the same 21 when asked directly.
    EXPECT_EQ(Send(combo, CB_SETITEMHEIGHT, 0, 21), CB_OKAY);
    EXPECT_EQ(Send(combo, CB_GETITEMHEIGHT, 0), 21);
    EXPECT_EQ(SendMessageA(ListOf(combo), LB_GETITEMHEIGHT, 0, 0), 21);
}

TEST_F(ComboBoxTest, ComboBoxInfoNamesTheParts)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    EXPECT_EQ(info.hwndCombo, combo);
    char className[32] = {};
    GetClassNameA(info.hwndList, className, sizeof(className));
    EXPECT_STREQ(className, "ComboLBox");
    RECT client{};
    GetClientRect(combo, &client);
    EXPECT_EQ(info.rcButton.right, client.right - 2);
    EXPECT_EQ(info.rcButton.right - info.rcButton.left, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_LE(info.rcItem.right, info.rcButton.left);
    EXPECT_EQ(info.stateButton, 0U);
    EXPECT_FALSE(IsWindowVisible(info.hwndList));

    info.cbSize = 0;
    // Cleared first so that the error read below can only come from the refused call.
    SetLastError(0);
    EXPECT_FALSE(GetComboBoxInfo(combo, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // The size is made valid again so that the refusal below is for the window, which exists but
    // is not a combo box, and not for the structure.
    info.cbSize = sizeof(info);
    EXPECT_FALSE(GetComboBoxInfo(parent, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// A program asks for WS_VSCROLL for the list: the field keeps its whole width, and the list shows the bar it needs.
TEST_F(ComboBoxTest, ScrollBarStyleIsTheLists)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST | WS_VSCROLL);
    EXPECT_EQ(GetWindowLongA(combo, GWL_STYLE) & WS_VSCROLL, 0);
    RECT client{};
    GetClientRect(combo, &client);
    // A client area as wide as the whole window shows that neither a scroll bar nor a border takes
    // space from the field.
    EXPECT_EQ(client.right, kWidth);
    for (int i = 0; i < 30; ++i) {
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
    }
    // The list is dropped before its bar is examined, since the bar is wanted only when the 30
    // items do not fit.
    Send(combo, CB_SHOWDROPDOWN, TRUE);
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetScrollBarInfo(ListOf(combo), OBJID_VSCROLL, &bar));
    // The first state entry describes the scroll bar as a whole, so this bit being clear means the
    // bar is shown.
    EXPECT_EQ(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0U);
    Send(combo, CB_SHOWDROPDOWN, FALSE);
}

TEST_F(ComboBoxTest, ExtendedInterfaceIsKept)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    // Off until the program turns it on.
    EXPECT_EQ(Send(combo, CB_GETEXTENDEDUI), FALSE);
    EXPECT_EQ(Send(combo, CB_SETEXTENDEDUI, TRUE), CB_OKAY);
    EXPECT_EQ(Send(combo, CB_GETEXTENDEDUI), TRUE);
}

TEST_F(ComboBoxTest, TopIndexScrollsTheList)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    for (int i = 0; i < 30; ++i) {
        const std::string item = "item " + std::to_string(i);
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    // The list is never dropped here, so the top index must be set and kept while it is hidden.
    // From index 12 there are 18 items left, enough to fill the list below it as long as it shows
    // no more rows than that.
    EXPECT_EQ(Send(combo, CB_SETTOPINDEX, 12), CB_OKAY);
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 12);
}

} // namespace
} // namespace thinwin::test

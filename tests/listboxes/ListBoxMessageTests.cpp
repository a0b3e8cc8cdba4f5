// ListBoxMessageTests: the item messages, each sequence of them with the answers and the list they leave.
#include "ListBoxTest.h"

#include <ostream>

namespace thinwin::test {
namespace {

// One message of a sequence: text, when given, goes in lParam; otherwise lParam is the number.
struct Step {
    UINT message;
    WPARAM wParam;
    const char* text;
    LPARAM lParam;
    LRESULT answer;
};

Step Text(UINT message, WPARAM wParam, const char* text, LRESULT answer)
{
    return Step{message, wParam, text, 0, answer};
}

Step Plain(UINT message, WPARAM wParam, LPARAM lParam, LRESULT answer)
{
    return Step{message, wParam, nullptr, lParam, answer};
}

constexpr auto kEnd = static_cast<WPARAM>(-1);

struct SequenceCase {
    const char* name;
    DWORD style;
    std::vector<Step> steps;
    std::vector<std::string> items;
    friend void PrintTo(const SequenceCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxSequenceTest : public ListBoxTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(ListBoxSequenceTest, AnswersEachMessageAndLeavesTheItems)
{
    HWND list = CreateList(GetParam().style);
    int n = 0;
    for (const Step& step : GetParam().steps) {
        const LPARAM lParam = step.text ? reinterpret_cast<LPARAM>(step.text) : step.lParam;
        EXPECT_EQ(SendMessageA(list, step.message, step.wParam, lParam), step.answer) << "step " << n;
        ++n;
    }
    EXPECT_EQ(Texts(list), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ListBoxSequenceTest,
    ::testing::Values(
        SequenceCase{"AddAppendsInOrder",
                     0,
                     {Text(LB_ADDSTRING, 0, "pear", 0), Text(LB_ADDSTRING, 0, "apple", 1), Plain(LB_GETCOUNT, 0, 0, 2)},
                     {"pear", "apple"}},
        SequenceCase{"SortedAddIsCaseBlind",
                     LBS_SORT,
                     {Text(LB_ADDSTRING, 0, "pear", 0), Text(LB_ADDSTRING, 0, "Apple", 0),
                      Text(LB_ADDSTRING, 0, "banana", 1), Text(LB_ADDSTRING, 0, "APPLE", 1),
                      Text(LB_ADDSTRING, 0, "zebra", 4)},
                     {"Apple", "APPLE", "banana", "pear", "zebra"}},
        SequenceCase{"InsertDoesNotSort",
                     LBS_SORT,
                     {Text(LB_ADDSTRING, 0, "b", 0), Text(LB_INSERTSTRING, 0, "z", 0),
                      Text(LB_INSERTSTRING, kEnd, "a", 2), Text(LB_INSERTSTRING, 1, "m", 1)},
                     {"z", "m", "b", "a"}},
        SequenceCase{"InsertPastTheEndFails",
                     0,
                     {Text(LB_ADDSTRING, 0, "a", 0), Text(LB_INSERTSTRING, 2, "x", LB_ERR),
                      Text(LB_INSERTSTRING, 1, "b", 1), Text(LB_INSERTSTRING, static_cast<WPARAM>(-5), "x", LB_ERR)},
                     {"a", "b"}},
        SequenceCase{"DeleteAnswersWhatIsLeft",
                     0,
                     {Text(LB_ADDSTRING, 0, "a", 0), Text(LB_ADDSTRING, 0, "b", 1), Text(LB_ADDSTRING, 0, "c", 2),
                      Plain(LB_DELETESTRING, 1, 0, 2), Plain(LB_DELETESTRING, 2, 0, LB_ERR),
                      Plain(LB_DELETESTRING, kEnd, 0, LB_ERR)},
                     {"a", "c"}},
        SequenceCase{"ResetEmptiesTheList",
                     0,
                     {Text(LB_ADDSTRING, 0, "a", 0), Plain(LB_RESETCONTENT, 0, 0, 0), Plain(LB_GETCOUNT, 0, 0, 0),
                      Text(LB_ADDSTRING, 0, "b", 0)},
                     {"b"}},
        SequenceCase{"TextOfABadIndexFails",
                     0,
                     {Text(LB_ADDSTRING, 0, "abc", 0), Plain(LB_GETTEXTLEN, 0, 0, 3),
                      Plain(LB_GETTEXTLEN, 1, 0, LB_ERR), Plain(LB_GETTEXTLEN, kEnd, 0, LB_ERR),
                      Plain(LB_GETTEXT, 0, 0, LB_ERR)},
                     {"abc"}},
        SequenceCase{"NullTextIsEmpty", 0, {Plain(LB_ADDSTRING, 0, 0, 0), Plain(LB_GETTEXTLEN, 0, 0, 0)}, {""}},
        SequenceCase{"ItemDataFollowsItsItem",
                     0,
                     {Text(LB_ADDSTRING, 0, "a", 0), Text(LB_ADDSTRING, 0, "b", 1), Plain(LB_SETITEMDATA, 1, 77, TRUE),
                      Text(LB_INSERTSTRING, 0, "first", 0), Plain(LB_GETITEMDATA, 2, 0, 77),
                      Plain(LB_GETITEMDATA, 0, 0, 0), Plain(LB_GETITEMDATA, 3, 0, LB_ERR),
                      Plain(LB_SETITEMDATA, 3, 5, LB_ERR)},
                     {"first", "a", "b"}}),
    RowName());

struct FindCase {
    const char* name;
    UINT message;
    int start;
    const char* text;
    LRESULT found;
    friend void PrintTo(const FindCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxFindTest : public ListBoxTest, public ::testing::WithParamInterface<FindCase> {};

// The search begins after the start item, wraps round, and compares without regard to case.
TEST_P(ListBoxFindTest, FindsFromAfterTheStartAndWraps)
{
    HWND list = CreateList(0);
    AddItems(list, {"apple", "Banana", "apricot", "band", "banana"});
    const FindCase& row = GetParam();
    EXPECT_EQ(SendMessageA(list, row.message, static_cast<WPARAM>(row.start), reinterpret_cast<LPARAM>(row.text)),
              row.found);
}

INSTANTIATE_TEST_SUITE_P(Searches, ListBoxFindTest,
                         ::testing::Values(FindCase{"PrefixFromTheTop", LB_FINDSTRING, -1, "ap", 0},
                                           FindCase{"PrefixAfterStart", LB_FINDSTRING, 0, "ap", 2},
                                           FindCase{"PrefixWraps", LB_FINDSTRING, 2, "ap", 0},
                                           FindCase{"PrefixIgnoresCase", LB_FINDSTRING, -1, "BAN", 1},
                                           FindCase{"StartItselfComesLast", LB_FINDSTRING, 3, "band", 3},
                                           FindCase{"PrefixNotThere", LB_FINDSTRING, -1, "cherry", LB_ERR},
                                           FindCase{"LongerThanItem", LB_FINDSTRING, -1, "apples", LB_ERR},
                                           FindCase{"EmptyPrefixIsNextItem", LB_FINDSTRING, 1, "", 2},
                                           FindCase{"StartPastTheEndIsTheTop", LB_FINDSTRING, 40, "ap", 0},
                                           FindCase{"ExactIgnoresCase", LB_FINDSTRINGEXACT, -1, "BANANA", 1},
                                           FindCase{"ExactWraps", LB_FINDSTRINGEXACT, 1, "banana", 4},
                                           FindCase{"ExactIsNoPrefix", LB_FINDSTRINGEXACT, -1, "ban", LB_ERR}),
                         RowName());

TEST_F(ListBoxTest, FindInAnEmptyListFails)
{
    HWND list = CreateList(0);
    EXPECT_EQ(SendMessageA(list, LB_FINDSTRING, kEnd, reinterpret_cast<LPARAM>("")), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>("a")), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_SELECTSTRING, kEnd, reinterpret_cast<LPARAM>("a")), LB_ERR);
}

// WM_GETDLGCODE asks for the arrows and characters, so a dialog leaves them to the list.
TEST_F(ListBoxTest, WantsArrowsAndCharacters)
{
    HWND list = CreateList(0);
    EXPECT_EQ(Send(list, WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ListBoxTest, KeepsTheFontItWasGiven)
{
    HWND list = CreateList(0);
    EXPECT_EQ(Send(list, WM_GETFONT), 0);
    const auto font = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(SendMessageA(list, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
}

} // namespace
} // namespace thinwin::test

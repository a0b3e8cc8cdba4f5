// ListBoxSelectionTests: the selection, caret and anchor messages in single- and multiple-selection lists.
#include "ListBoxTest.h"

#include <ostream>

namespace thinwin::test {
namespace {

constexpr auto kAll = static_cast<LPARAM>(-1);
constexpr auto kNone = static_cast<WPARAM>(-1);

struct Call {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT answer;
};

struct SelectionCase {
    const char* name;
    DWORD style;
    std::vector<Call> calls;
    std::vector<int> selected;
    friend void PrintTo(const SelectionCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxSelectionTest : public ListBoxTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ListBoxSelectionTest, AnswersAndSelects)
{
    HWND list = CreateList(GetParam().style);
    AddItems(list, {"a", "b", "c", "d", "e"});
    int n = 0;
    for (const Call& call : GetParam().calls) {
        EXPECT_EQ(SendMessageA(list, call.message, call.wParam, call.lParam), call.answer) << "call " << n;
        ++n;
    }
    EXPECT_EQ(Selected(list), GetParam().selected);
    // Messages never tell the parent of the selection they change.
    EXPECT_EQ(Notifications(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Single, ListBoxSelectionTest,
    ::testing::Values(
        SelectionCase{"NothingAtFirst", 0, {{LB_GETCURSEL, 0, 0, LB_ERR}, {LB_GETCARETINDEX, 0, 0, 0}}, {}},
        SelectionCase{
            "SetCurSel",
            0,
            {{LB_SETCURSEL, 2, 0, 2}, {LB_GETCURSEL, 0, 0, 2}, {LB_GETCARETINDEX, 0, 0, 2}, {LB_SETCURSEL, 4, 0, 4}},
            {4}},
        SelectionCase{
            "MinusOneClearsAndAnswersErr", 0, {{LB_SETCURSEL, 1, 0, 1}, {LB_SETCURSEL, kNone, 0, LB_ERR}}, {}},
        SelectionCase{"BadIndexKeepsTheSelection", 0, {{LB_SETCURSEL, 1, 0, 1}, {LB_SETCURSEL, 5, 0, LB_ERR}}, {1}},
        SelectionCase{"SelectStringFindsAPrefix",
                      0,
                      {{LB_SELECTSTRING, kNone, reinterpret_cast<LPARAM>("C"), 2},
                       {LB_SELECTSTRING, kNone, reinterpret_cast<LPARAM>("x"), LB_ERR}},
                      {2}},
        SelectionCase{"SelectionFollowsItsItem",
                      0,
                      {{LB_SETCURSEL, 2, 0, 2},
                       {LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("new"), 0},
                       {LB_GETCURSEL, 0, 0, 3},
                       {LB_DELETESTRING, 0, 0, 5}},
                      {2}},
        SelectionCase{"DeletingTheSelectedItemClearsIt", 0, {{LB_SETCURSEL, 2, 0, 2}, {LB_DELETESTRING, 2, 0, 4}}, {}},
        SelectionCase{"MultipleSelectionMessagesFail",
                      0,
                      {{LB_SETSEL, TRUE, 1, LB_ERR},
                       {LB_GETSELCOUNT, 0, 0, LB_ERR},
                       {LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 2), LB_ERR},
                       {LB_SELITEMRANGEEX, 0, 2, LB_ERR},
                       {LB_GETSELITEMS, 5, 0, LB_ERR}},
                      {}},
        SelectionCase{"GetSelOfABadIndexFails", 0, {{LB_GETSEL, 5, 0, LB_ERR}, {LB_GETSEL, kNone, 0, LB_ERR}}, {}}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Multiple, ListBoxSelectionTest,
    ::testing::Values(
        SelectionCase{"SetSelOneByOne",
                      LBS_MULTIPLESEL,
                      {{LB_SETSEL, TRUE, 1, LB_OKAY},
                       {LB_SETSEL, TRUE, 3, LB_OKAY},
                       {LB_GETSELCOUNT, 0, 0, 2},
                       {LB_SETSEL, FALSE, 1, LB_OKAY}},
                      {3}},
        SelectionCase{"SetSelMinusOneIsAll",
                      LBS_EXTENDEDSEL,
                      {{LB_SETSEL, TRUE, kAll, LB_OKAY}, {LB_GETSELCOUNT, 0, 0, 5}, {LB_SETSEL, FALSE, 2, LB_OKAY}},
                      {0, 1, 3, 4}},
        SelectionCase{"SetSelBadIndexFails", LBS_MULTIPLESEL, {{LB_SETSEL, TRUE, 5, LB_ERR}}, {}},
        SelectionCase{"SetCurSelFails", LBS_MULTIPLESEL, {{LB_SETCURSEL, 1, 0, LB_ERR}}, {}},
        SelectionCase{"GetCurSelIsZeroWithNothingSelected", LBS_MULTIPLESEL, {{LB_GETCURSEL, 0, 0, 0}}, {}},
        SelectionCase{"GetCurSelIsTheCaret",
                      LBS_EXTENDEDSEL,
                      {{LB_SETSEL, TRUE, 0, LB_OKAY},
                       {LB_SETCARETINDEX, 3, FALSE, LB_OKAY},
                       {LB_GETCURSEL, 0, 0, 3},
                       {LB_GETCARETINDEX, 0, 0, 3}},
                      {0}},
        SelectionCase{
            "RangeBothWays",
            LBS_MULTIPLESEL,
            {{LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 3), LB_OKAY}, {LB_SELITEMRANGE, FALSE, MAKELPARAM(3, 2), LB_OKAY}},
            {1}},
        SelectionCase{
            "RangeIsClippedToTheList", LBS_EXTENDEDSEL, {{LB_SELITEMRANGE, TRUE, MAKELPARAM(3, 40), LB_OKAY}}, {3, 4}},
        SelectionCase{"RangeExLastFirstDeselects",
                      LBS_EXTENDEDSEL,
                      {{LB_SELITEMRANGEEX, 0, 4, LB_OKAY}, {LB_SELITEMRANGEEX, 3, 1, LB_OKAY}},
                      {0, 4}},
        SelectionCase{"AnchorAndCaret",
                      LBS_EXTENDEDSEL,
                      {{LB_SETANCHORINDEX, 2, 0, LB_OKAY},
                       {LB_GETANCHORINDEX, 0, 0, 2},
                       {LB_SETANCHORINDEX, 9, 0, LB_ERR},
                       {LB_SETCARETINDEX, 9, 0, LB_ERR},
                       {LB_SETCARETINDEX, 4, 0, LB_OKAY},
                       {LB_GETCARETINDEX, 0, 0, 4}},
                      {}},
        SelectionCase{"SelectStringFails",
                      LBS_MULTIPLESEL,
                      {{LB_SELECTSTRING, kNone, reinterpret_cast<LPARAM>("a"), LB_ERR}},
                      {}}),
    RowName());

TEST_F(ListBoxTest, GetSelItemsFillsAtMostTheBuffer)
{
    HWND list = CreateList(LBS_MULTIPLESEL);
    AddItems(list, {"a", "b", "c", "d", "e"});
    SendMessageA(list, LB_SETSEL, TRUE, 4);
    SendMessageA(list, LB_SETSEL, TRUE, 1);
    SendMessageA(list, LB_SETSEL, TRUE, 2);
    int items[4] = {-7, -7, -7, -7};
    EXPECT_EQ(SendMessageA(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 3);
    EXPECT_EQ(std::vector<int>(items, items + 4), (std::vector<int>{1, 2, 4, -7}));
    int two[3] = {-7, -7, -7};
    EXPECT_EQ(SendMessageA(list, LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(two)), 2);
    EXPECT_EQ(std::vector<int>(two, two + 3), (std::vector<int>{1, 2, -7}));
}

} // namespace
} // namespace thinwin::test

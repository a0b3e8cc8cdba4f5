// ListBoxInputTests: what clicks, drags, keys and typed letters select in each selection style, and what the parent
// hears of it.
#include "ListBoxTest.h"

#include "CheckedInput.h"
#include "input/SendInputHelpers.h"

#include <optional>
#include <ostream>

namespace thinwin::test {
namespace {

// One thing the user does: a click on an item, or a key, with a modifier held or none.
struct Act {
    enum Kind { Click, Press } kind;
    int what; // the item clicked or the virtual key pressed
    WORD modifier = 0;
};

Act ClickOn(int item, WORD modifier = 0)
{
    return Act{Act::Click, item, modifier};
}

Act KeyPress(WORD key, WORD modifier = 0)
{
    return Act{Act::Press, key, modifier};
}

struct InputCase {
    const char* name;
    DWORD style;
    std::vector<Act> acts;
    std::vector<int> selected;
    int caret;
    friend void PrintTo(const InputCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxInputTest : public ListBoxTest, public ::testing::WithParamInterface<InputCase> {
protected:
    void Do(HWND list, const Act& act)
    {
        if (act.kind == Act::Click) {
            if (act.modifier) {
                ClickItemWith(list, act.what, act.modifier);
            } else {
                ClickItem(list, act.what);
            }
        } else if (act.modifier) {
            TapWith(static_cast<WORD>(act.what), act.modifier);
        } else {
            Tap(static_cast<WORD>(act.what));
        }
    }
};

TEST_P(ListBoxInputTest, SelectsAsTheStyleDoes)
{
    HWND list = CreateList(GetParam().style, 200);
    AddItems(list, {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"});
    SetFocus(list);
    DispatchPending();
    for (const Act& act : GetParam().acts) {
        Do(list, act);
    }
    EXPECT_EQ(Selected(list), GetParam().selected);
    EXPECT_EQ(Send(list, LB_GETCARETINDEX), GetParam().caret);
}

INSTANTIATE_TEST_SUITE_P(
    Single, ListBoxInputTest,
    ::testing::Values(InputCase{"ClickSelects", 0, {ClickOn(2)}, {2}, 2},
                      InputCase{"SecondClickMovesIt", 0, {ClickOn(2), ClickOn(4)}, {4}, 4},
                      InputCase{"CtrlClickStillSelectsOne", 0, {ClickOn(1), ClickOn(3, VK_CONTROL)}, {3}, 3},
                      InputCase{"Down", 0, {ClickOn(1), KeyPress(VK_DOWN), KeyPress(VK_DOWN)}, {3}, 3},
                      InputCase{"UpStopsAtTheTop", 0, {ClickOn(1), KeyPress(VK_UP), KeyPress(VK_UP)}, {0}, 0},
                      InputCase{"End", 0, {KeyPress(VK_END)}, {5}, 5},
                      InputCase{"Home", 0, {ClickOn(4), KeyPress(VK_HOME)}, {0}, 0},
                      InputCase{"TypedLetterFindsTheNextItem", 0, {KeyPress('D')}, {3}, 3},
                      InputCase{"NoSelStyleSelectsNothing", LBS_NOSEL, {ClickOn(2), KeyPress(VK_DOWN)}, {}, 3}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Multiple, ListBoxInputTest,
    ::testing::Values(InputCase{"ClickToggles", LBS_MULTIPLESEL, {ClickOn(1), ClickOn(3), ClickOn(1)}, {3}, 1},
                      InputCase{"ArrowsMoveOnlyTheCaret", LBS_MULTIPLESEL, {ClickOn(1), KeyPress(VK_DOWN)}, {1}, 2},
                      InputCase{"SpaceToggles",
                                LBS_MULTIPLESEL,
                                {KeyPress(VK_DOWN), KeyPress(VK_SPACE), KeyPress(VK_DOWN), KeyPress(VK_DOWN),
                                 KeyPress(VK_SPACE)},
                                {1, 3},
                                3}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Extended, ListBoxInputTest,
    ::testing::Values(
        InputCase{"ClickSelectsOne", LBS_EXTENDEDSEL, {ClickOn(1), ClickOn(3)}, {3}, 3},
        InputCase{"CtrlClickToggles",
                  LBS_EXTENDEDSEL,
                  {ClickOn(1), ClickOn(3, VK_CONTROL), ClickOn(4, VK_CONTROL), ClickOn(1, VK_CONTROL)},
                  {3, 4},
                  1},
        InputCase{"ShiftClickExtendsFromTheAnchor",
                  LBS_EXTENDEDSEL,
                  {ClickOn(1), ClickOn(4, VK_SHIFT), ClickOn(2, VK_SHIFT)},
                  {1, 2},
                  2},
        InputCase{"ShiftArrowsExtend",
                  LBS_EXTENDEDSEL,
                  {ClickOn(2), KeyPress(VK_DOWN, VK_SHIFT), KeyPress(VK_DOWN, VK_SHIFT)},
                  {2, 3, 4},
                  4},
        InputCase{"PlainArrowSelectsOne",
                  LBS_EXTENDEDSEL,
                  {ClickOn(2), KeyPress(VK_DOWN, VK_SHIFT), KeyPress(VK_DOWN)},
                  {4},
                  4},
        InputCase{"ShiftEndExtendsToTheLast", LBS_EXTENDEDSEL, {ClickOn(3), KeyPress(VK_END, VK_SHIFT)}, {3, 4, 5}, 5}),
    RowName());

// LBN_SELCHANGE tells of what the user changed, once a change, and never of what a message changed.
TEST_F(ListBoxTest, SelChangeComesFromTheUserOnly)
{
    HWND list = CreateList(LBS_NOTIFY, 200);
    AddItems(list, {"a", "b", "c", "d"});
    SetFocus(list);
    DispatchPending();
    log.Clear();
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("c"));
    EXPECT_EQ(Notifications(), std::vector<int>{});
    ClickItem(list, 0);
    EXPECT_EQ(Notifications(), std::vector<int>{LBN_SELCHANGE});
    // The first item already selected: Up changes nothing, so there is nothing to tell.
    Tap(VK_UP);
    EXPECT_EQ(Notifications(), std::vector<int>{LBN_SELCHANGE});
    Tap(VK_DOWN);
    EXPECT_EQ(Notifications(), (std::vector<int>{LBN_SELCHANGE, LBN_SELCHANGE}));
}

TEST_F(ListBoxTest, WithoutNotifyThereIsNoSelChange)
{
    HWND list = CreateList(0, 200);
    AddItems(list, {"a", "b"});
    SetFocus(list);
    DispatchPending();
    log.Clear();
    ClickItem(list, 1);
    Tap(VK_UP);
    EXPECT_EQ(Notifications(), std::vector<int>{});
}

// The focus notifications go out whatever the style; a double click is told after the selection it made.
TEST_F(ListBoxTest, TellsOfFocusAndDoubleClicks)
{
    HWND list = CreateList(LBS_NOTIFY, 200);
    AddItems(list, {"a", "b"});
    ClickItem(list, 1);
    ClickItem(list, 1);
    SetFocus(parent);
    DispatchPending();
    EXPECT_EQ(Notifications(), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK, LBN_KILLFOCUS}))
        << log.Describe();
}

// Dragging with the button down moves a single selection with the pointer, and the parent hears once, at the
// release.
TEST_F(ListBoxTest, DragMovesTheSelection)
{
    HWND list = CreateList(LBS_NOTIFY, 200);
    AddItems(list, {"a", "b", "c", "d", "e"});
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SetFocus(list);
    DispatchPending();
    log.Clear();
    MoveMouseTo(ItemPoint(list, 1));
    ASSERT_EQ(input::PressAt(ItemPoint(list, 1)), 1u);
    DispatchPending();
    MoveMouseTo(ItemPoint(list, 3));
    DispatchPending();
    EXPECT_EQ(Send(list, LB_GETCURSEL), 3);
    EXPECT_EQ(Notifications(), (std::vector<int>{}));
    ASSERT_EQ(input::ReleaseAt(ItemPoint(list, 3)), 1u);
    DispatchPending();
    EXPECT_EQ(Notifications(), std::vector<int>{LBN_SELCHANGE});
    EXPECT_EQ(Send(list, LB_GETCURSEL), 3);
}

// With LBS_WANTKEYBOARDINPUT the parent sees each key with the caret's item first, and may keep it.
TEST_F(ListBoxTest, ParentTakesKeysFirstWhenAsked)
{
    HWND list = CreateList(LBS_WANTKEYBOARDINPUT, 200);
    AddItems(list, {"a", "b", "c"});
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SetFocus(list);
    DispatchPending();
    LRESULT answer = -2;
    std::vector<WPARAM> asked;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == parent && message == WM_VKEYTOITEM) {
            asked.push_back(wParam);
            return answer;
        }
        return std::nullopt;
    });
    Tap(VK_DOWN);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
    answer = -1;
    Tap(VK_DOWN);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 2);
    EXPECT_EQ(asked, (std::vector<WPARAM>{MAKEWPARAM(VK_DOWN, 1), MAKEWPARAM(VK_DOWN, 1)}));
}

} // namespace
} // namespace thinwin::test

// ComboBoxDropDownTests: the drop-down list opening, following the pointer and closing on a choice, on Escape and on a
// click outside, what the parent hears of each in order, and the keys of the closed drop-down list.
#include "ComboBoxTest.h"

#include "CheckedInput.h"
#include "RowName.h"
#include "input/SendInputHelpers.h"

#include <ostream>

namespace thinwin::test {
namespace {

// One thing the user does.
struct Act {
    enum Kind {
        ClickTheButton,  // a click on the combo box's button
        PressTheButton,  // the button pressed and held
        ClickItem,       // a click on the dropped list's item
        HoverItem,       // the pointer moved over the dropped list's item
        ReleaseOverItem, // the held button let go over the dropped list's item
        ClickOther,      // a click on the push button beside the combo box
        Press,           // a key
        PressWithAlt,    // a key with Alt held
    } kind;
    int what = 0; // the item or the virtual key
};

struct DropCase {
    const char* name;
    std::vector<Act> acts;
    std::vector<int> notifications;
    int selection;
    friend void PrintTo(const DropCase& row, std::ostream* out) { *out << row.name; }
};

class ComboBoxDropTest : public ComboBoxTest, public ::testing::WithParamInterface<DropCase> {
protected:
    void Do(HWND combo, const Act& act)
    {
        switch (act.kind) {
        case Act::ClickTheButton: ClickButton(combo); break;
        case Act::PressTheButton:
            MoveMouseTo(ButtonPoint(combo));
            input::PressAt(ButtonPoint(combo));
            DispatchPending();
            break;
        case Act::ClickItem: ClickAtPoint(ItemPoint(combo, act.what)); break;
        case Act::HoverItem:
            MoveMouseTo(ItemPoint(combo, act.what));
            DispatchPending();
            break;
        case Act::ReleaseOverItem:
            MoveMouseTo(ItemPoint(combo, act.what));
            input::ReleaseAt(ItemPoint(combo, act.what));
            DispatchPending();
            break;
        case Act::ClickOther: ClickAtPoint(ScreenPoint(other, 10, 10)); break;
        case Act::Press: Tap(static_cast<WORD>(act.what)); break;
        case Act::PressWithAlt: TapWith(static_cast<WORD>(act.what), VK_MENU); break;
        }
    }
};

// The user's choice or its cancel: whatever happens, the list is closed at the end, the focus and the mouse are
// left where they were before it opened, and a press outside reached nothing under the pointer.
TEST_P(ComboBoxDropTest, TellsTheParentInOrder)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    AddItems(combo, {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot"});
    Send(combo, CB_SETCURSEL, 1);
    SetFocus(combo);
    DispatchPending();
    log.Clear();
    for (const Act& act : GetParam().acts) {
        Do(combo, act);
    }
    EXPECT_EQ(Notifications(), GetParam().notifications);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), GetParam().selection);
    EXPECT_FALSE(ListShows(combo));
    EXPECT_EQ(Send(combo, CB_GETDROPPEDSTATE), FALSE);
    EXPECT_EQ(GetFocus(), combo);
    EXPECT_EQ(GetCapture(), nullptr);
    for (const RecordedMessage& m : log.MessagesFor(parent)) {
        EXPECT_FALSE(m.message == WM_COMMAND && reinterpret_cast<HWND>(m.lParam) == other) << "the other button";
    }
}

constexpr int kDrop = CBN_DROPDOWN;
constexpr int kOk = CBN_SELENDOK;
constexpr int kCancel = CBN_SELENDCANCEL;
constexpr int kClose = CBN_CLOSEUP;
constexpr int kChange = CBN_SELCHANGE;

INSTANTIATE_TEST_SUITE_P(Mouse, ComboBoxDropTest,
                         ::testing::Values(DropCase{"ClickOnAnItemChoosesIt",
                                                    {{Act::ClickTheButton}, {Act::ClickItem, 3}},
                                                    {kDrop, kOk, kClose, kChange},
                                                    3},
                                           DropCase{"ChoosingTheSelectedItemChangesNothing",
                                                    {{Act::ClickTheButton}, {Act::ClickItem, 1}},
                                                    {kDrop, kOk, kClose},
                                                    1},
                                           DropCase{
                                               "PressDragAndReleaseChooses",
                                               {{Act::PressTheButton}, {Act::HoverItem, 2}, {Act::ReleaseOverItem, 4}},
                                               {kDrop, kOk, kClose, kChange},
                                               4},
                                           DropCase{"ClickOutsideCancels",
                                                    {{Act::ClickTheButton}, {Act::HoverItem, 4}, {Act::ClickOther}},
                                                    {kDrop, kCancel, kClose},
                                                    1},
                                           DropCase{"TheButtonAgainCancels",
                                                    {{Act::ClickTheButton}, {Act::HoverItem, 5}, {Act::ClickTheButton}},
                                                    {kDrop, kCancel, kClose},
                                                    1}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(
    Keys, ComboBoxDropTest,
    ::testing::Values(DropCase{"F4DownAndEnterChoose",
                               {{Act::Press, VK_F4}, {Act::Press, VK_DOWN}, {Act::Press, VK_RETURN}},
                               {kDrop, kChange, kOk, kClose},
                               2},
                      DropCase{"AltDownOpensAndAltUpCloses",
                               {{Act::PressWithAlt, VK_DOWN}, {Act::Press, VK_END}, {Act::PressWithAlt, VK_UP}},
                               {kDrop, kChange, kOk, kClose},
                               5},
                      // The pointer's passing over the list is undone; the keys' moves were told.
                      DropCase{"EscapeCancels",
                               {{Act::ClickTheButton}, {Act::HoverItem, 4}, {Act::Press, VK_ESCAPE}},
                               {kDrop, kCancel, kClose},
                               1},
                      DropCase{"EscapeKeepsWhatTheKeysChose",
                               {{Act::Press, VK_F4}, {Act::Press, VK_HOME}, {Act::Press, VK_ESCAPE}},
                               {kDrop, kChange, kCancel, kClose},
                               0}),
    RowName());

struct KeyCase {
    const char* name;
    std::vector<WORD> keys;
    int selection;
    std::vector<int> notifications;
    friend void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }
};

class ComboBoxClosedKeyTest : public ComboBoxTest, public ::testing::WithParamInterface<KeyCase> {};

// The closed drop-down list moves its selection with the keys and tells each move at once, its list never shown.
TEST_P(ComboBoxClosedKeyTest, MovesTheSelection)
{
    HWND combo = CreateCombo(CBS_DROPDOWNLIST);
    // Dropped, the list would show three items whole: a page is two.
    RECT window{};
    GetWindowRect(combo, &window);
    const int listHeight = 2 * GetSystemMetrics(SM_CYBORDER) + 3 * Send(combo, CB_GETITEMHEIGHT, 0);
    MoveWindow(combo, 20, 20, kWidth, window.bottom - window.top + listHeight, TRUE);
    AddItems(combo, {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"});
    Send(combo, CB_SETCURSEL, 1);
    SetFocus(combo);
    DispatchPending();
    log.Clear();
    for (const WORD key : GetParam().keys) {
        if (key >= 'a' && key <= 'z') {
            TypeChar(static_cast<char>(key));
        } else {
            Tap(key);
        }
    }
    EXPECT_EQ(Send(combo, CB_GETCURSEL), GetParam().selection);
    EXPECT_EQ(Notifications(), GetParam().notifications);
    EXPECT_FALSE(ListShows(combo));
}

INSTANTIATE_TEST_SUITE_P(Keys, ComboBoxClosedKeyTest,
                         ::testing::Values(KeyCase{"Down", {VK_DOWN}, 2, {kChange}},
                                           KeyCase{"RightAsDown", {VK_RIGHT, VK_RIGHT}, 3, {kChange, kChange}},
                                           KeyCase{"UpStopsAtTheFirst", {VK_UP, VK_UP, VK_LEFT}, 0, {kChange}},
                                           KeyCase{"End", {VK_END}, 7, {kChange}},
                                           KeyCase{"Home", {VK_HOME}, 0, {kChange}},
                                           KeyCase{"PageDown", {VK_NEXT}, 3, {kChange}},
                                           KeyCase{"PageUpStopsAtTheFirst", {VK_PRIOR}, 0, {kChange}},
                                           KeyCase{"LetterFindsTheNextItem", {'d'}, 3, {kChange}},
                                           KeyCase{"LetterWrapsRound", {'h', 'a'}, 0, {kChange, kChange}},
                                           KeyCase{"LetterOfNoItem", {'z'}, 1, {}}),
                         RowName());

class ComboBoxDropDownTest : public ComboBoxTest {
protected:
    HWND MakeLongCombo()
    {
        HWND combo = CreateCombo(CBS_DROPDOWNLIST);
        for (int i = 0; i < 30; ++i) {
            const std::string item = "item " + std::to_string(i);
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        SetFocus(combo);
        DispatchPending();
        log.Clear();
        return combo;
    }
};

// The list opens below the combo box, as wide, above everything, with the selection in view, and the combo box
// holds the mouse while it shows.
TEST_F(ComboBoxDropDownTest, ListShowsBelowWithTheSelectionInView)
{
    HWND combo = MakeLongCombo();
    Send(combo, CB_SETCURSEL, 20);
    // The owner comes above the hidden list, as when it is activated after making its controls.
    SetWindowPos(parent, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Tap(VK_F4);
    const HWND list = ListOf(combo);
    ASSERT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(Send(combo, CB_GETDROPPEDSTATE), TRUE);
    RECT comboRect{};
    RECT listRect{};
    GetWindowRect(combo, &comboRect);
    GetWindowRect(list, &listRect);
    EXPECT_EQ(listRect.left, comboRect.left);
    EXPECT_EQ(listRect.top, comboRect.bottom);
    EXPECT_EQ(listRect.right, comboRect.right);
    EXPECT_LE(listRect.bottom - listRect.top, kDroppedHeight - (comboRect.bottom - comboRect.top));
    EXPECT_NE(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(WindowFromPoint(ItemPoint(combo, 20)), list) << "the list shows above its owner";
    EXPECT_EQ(GetCapture(), combo);
    EXPECT_EQ(GetFocus(), combo);
    const int top = Send(combo, CB_GETTOPINDEX);
    RECT client{};
    GetClientRect(list, &client);
    const int shown = client.bottom / Send(combo, CB_GETITEMHEIGHT, 0);
    EXPECT_LE(top, 20);
    EXPECT_GT(top + shown, 20);
    Tap(VK_ESCAPE);
}

// A click on the dropped list's scroll bar scrolls it and leaves it dropped, the combo box holding the mouse again.
TEST_F(ComboBoxDropDownTest, ScrollBarOfTheDroppedListScrolls)
{
    HWND combo = MakeLongCombo();
    ClickButton(combo);
    const HWND list = ListOf(combo);
    ASSERT_TRUE(IsWindowVisible(list));
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetScrollBarInfo(list, OBJID_VSCROLL, &bar));
    const POINT downArrow{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                          bar.rcScrollBar.bottom - bar.dxyLineButton / 2};
    ClickAtPoint(downArrow);
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 1);
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(GetCapture(), combo);
    EXPECT_EQ(Notifications(), std::vector<int>{kDrop});
    ClickAtPoint(ItemPoint(combo, 5));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 5);
}

// The press that opened the list, dragged below it, scrolls it a line at each move; let go there, it leaves the
// list dropped.
TEST_F(ComboBoxDropDownTest, DragBelowTheListScrollsIt)
{
    HWND combo = MakeLongCombo();
    MoveMouseTo(ButtonPoint(combo));
    input::PressAt(ButtonPoint(combo));
    DispatchPending();
    const HWND list = ListOf(combo);
    // Held on the combo box, the press moves nothing.
    MoveMouseTo(POINT{ButtonPoint(combo).x - 1, ButtonPoint(combo).y});
    DispatchPending();
    EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
    RECT listRect{};
    GetWindowRect(list, &listRect);
    RECT client{};
    GetClientRect(list, &client);
    const int shown = client.bottom / Send(combo, CB_GETITEMHEIGHT, 0);
    const POINT below{(listRect.left + listRect.right) / 2, listRect.bottom + 10};
    MoveMouseTo(below);
    DispatchPending();
    EXPECT_EQ(Send(combo, CB_GETCURSEL), shown);
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 1);
    MoveMouseTo(POINT{below.x, below.y + 1});
    DispatchPending();
    EXPECT_EQ(Send(combo, CB_GETTOPINDEX), 2);
    input::ReleaseAt(below);
    DispatchPending();
    EXPECT_TRUE(ListShows(combo));
    Tap(VK_ESCAPE);
    EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
}

TEST_F(ComboBoxDropDownTest, WheelScrollsTheDroppedList)
{
    HWND combo = MakeLongCombo();
    Tap(VK_F4);
    MoveMouseTo(ItemPoint(combo, 0));
    DispatchPending();
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    ASSERT_EQ(SendInput(1, &wheel, sizeof(wheel)), 1U);
    DispatchPending();
    EXPECT_GT(Send(combo, CB_GETTOPINDEX), 0);
    EXPECT_TRUE(ListShows(combo));
    Tap(VK_ESCAPE);
}

// Losing the focus closes the list without a choice before the parent hears of the loss.
TEST_F(ComboBoxDropDownTest, FocusLeavingCloses)
{
    HWND combo = MakeLongCombo();
    Tap(VK_F4);
    SetFocus(other);
    DispatchPending();
    EXPECT_FALSE(ListShows(combo));
    EXPECT_EQ(Notifications(), (std::vector<int>{kDrop, kCancel, kClose, CBN_KILLFOCUS}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboBoxDropDownTest, ExtendedInterfaceOpensWithDownNotF4)
{
    HWND combo = MakeLongCombo();
    Send(combo, CB_SETEXTENDEDUI, TRUE);
    Tap(VK_F4);
    EXPECT_FALSE(ListShows(combo));
    Tap(VK_DOWN);
    EXPECT_TRUE(ListShows(combo));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), CB_ERR);
    Tap(VK_ESCAPE);
    EXPECT_EQ(Notifications(), (std::vector<int>{kDrop, kCancel, kClose}));
}

TEST_F(ComboBoxDropDownTest, ShowDropDownOpensAndCloses)
{
    HWND combo = MakeLongCombo();
    EXPECT_EQ(Send(combo, CB_SHOWDROPDOWN, TRUE), TRUE);
    EXPECT_TRUE(ListShows(combo));
    EXPECT_EQ(Send(combo, CB_SHOWDROPDOWN, TRUE), TRUE);
    EXPECT_EQ(Send(combo, CB_SHOWDROPDOWN, FALSE), TRUE);
    EXPECT_FALSE(ListShows(combo));
    EXPECT_EQ(Notifications(), (std::vector<int>{kDrop, kCancel, kClose}));
}

// The pop-up is owned by the top-level window, yet goes with its combo box; one destroyed while dropped lets the
// mouse go.
TEST_F(ComboBoxDropDownTest, DestroyingTheComboBoxTakesItsList)
{
    HWND combo = MakeLongCombo();
    const HWND list = ListOf(combo);
    Tap(VK_F4);
    log.Clear();
    DestroyWindow(combo);
    DispatchPending();
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
    // The window is hidden before it is destroyed, so the focus leaves it first and closes the list as ever.
    EXPECT_EQ(Notifications(), (std::vector<int>{kCancel, kClose, CBN_KILLFOCUS}));
}

// A parent that destroys the combo box on hearing of the drop-down stops the opening cleanly.
TEST_F(ComboBoxDropDownTest, ParentDestroyingOnDropDown)
{
    HWND combo = MakeLongCombo();
    log.SetHandler([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN) {
            DestroyWindow(combo);
            return 0;
        }
        return std::nullopt;
    });
    Tap(VK_F4);
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace thinwin::test

namespace thinwin::test {
namespace {

// The dropped list holds whole items, unless CBS_NOINTEGRALHEIGHT lets it take the height given, all of it.
TEST_F(ComboBoxDropDownTest, DroppedHeightHoldsWholeItemsUnlessAskedNot)
{
    for (const DWORD style : {DWORD{0}, static_cast<DWORD>(CBS_NOINTEGRALHEIGHT)}) {
        SCOPED_TRACE(style);
        HWND combo = CreateCombo(CBS_DROPDOWNLIST | style, kDroppedHeight);
        AddItems(combo, {"alpha", "bravo"});
        Send(combo, CB_SHOWDROPDOWN, TRUE);
        const HWND list = ListOf(combo);
        RECT comboRect{};
        RECT listRect{};
        RECT client{};
        GetWindowRect(combo, &comboRect);
        GetWindowRect(list, &listRect);
        GetClientRect(list, &client);
        const int itemHeight = Send(combo, CB_GETITEMHEIGHT, 0);
        const int given = kDroppedHeight - (comboRect.bottom - comboRect.top);
        if (style & CBS_NOINTEGRALHEIGHT) {
            EXPECT_EQ(listRect.bottom - listRect.top, given);
        } else {
            EXPECT_EQ(client.bottom % itemHeight, 0);
            EXPECT_GT(listRect.bottom - listRect.top, given - itemHeight);
        }
        Send(combo, CB_SHOWDROPDOWN, FALSE);
        DestroyWindow(combo);
    }
}

// Where the screen ends below the combo box, the list opens above it.
TEST_F(ComboBoxDropDownTest, ListOpensAboveNearTheScreensEnd)
{
    HWND combo = MakeLongCombo();
    RECT window{};
    GetWindowRect(parent, &window);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    MoveWindow(parent, window.left, screenHeight - 120, window.right - window.left, 110, TRUE);
    DispatchPending();
    ClickAtPoint(ButtonPoint(combo));
    const HWND list = ListOf(combo);
    ASSERT_TRUE(IsWindowVisible(list));
    RECT comboRect{};
    RECT listRect{};
    GetWindowRect(combo, &comboRect);
    GetWindowRect(list, &listRect);
    EXPECT_EQ(listRect.bottom, comboRect.top);
    EXPECT_GE(listRect.top, 0);
    ClickAtPoint(ItemPoint(combo, 2));
    EXPECT_EQ(Send(combo, CB_GETCURSEL), 2);
}

} // namespace
} // namespace thinwin::test

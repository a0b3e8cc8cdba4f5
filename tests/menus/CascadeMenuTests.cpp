// CascadeMenuTests: sub-menus inside pop-ups, opened, closed and chosen from by the mouse and the keyboard, their
// place beside the pop-up they open from, and the arrow that marks their items.
#include "MenuWindowTest.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace thinwin::test {
namespace {

constexpr WORD kExit = 200;
constexpr WORD kOne = 210;
constexpr WORD kTwo = 211;
constexpr WORD kLast = 220;
constexpr WORD kAbout = 202;

POINT Centre(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Where a showing pop-up's item is on the screen; empty while the pop-up does not show.
RECT ItemRect(HMENU menu, int index)
{
    RECT r{};
    GetMenuItemRect(nullptr, menu, static_cast<UINT>(index), &r);
    return r;
}

POINT ItemCentre(HMENU menu, int index)
{
    return Centre(ItemRect(menu, index));
}

// File holds Exit, then Recent, which opens One, Two and Deep; Deep opens Last.
class CascadeTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        file = GetSubMenu(window.Bar(), 0);
        recent = CreatePopupMenu();
        deep = CreatePopupMenu();
        AppendMenuA(deep, MF_STRING, kLast, "&Last");
        AppendMenuA(recent, MF_STRING, kOne, "&One");
        AppendMenuA(recent, MF_STRING, kTwo, "&Two");
        AppendMenuA(recent, MF_POPUP, reinterpret_cast<UINT_PTR>(deep), "&Deep");
        AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
        MenuWindowTest::SetUp();
    }

    std::vector<WORD> Commands() const
    {
        std::vector<WORD> ids;
        for (const RecordedMessage& m : log.Messages()) {
            if (m.hwnd == window.Handle() && m.message == WM_COMMAND && HIWORD(m.wParam) == 0 && m.lParam == 0) {
                ids.push_back(LOWORD(m.wParam));
            }
        }
        return ids;
    }

    // Opens File with a click on its title, then runs each step as the menu loop waits.
    void WithFileOpen(std::vector<std::function<void()>> steps)
    {
        const std::size_t count = steps.size();
        {
            IdleSteps idle(std::move(steps));
            input::ClickAt(input::MenuBarItemCentre(window.Handle(), 0));
            input::Pump();
            EXPECT_EQ(idle.StepsRun(), count);
        }
        input::Pump();
    }

    HMENU file = nullptr;
    HMENU recent = nullptr;
    HMENU deep = nullptr;
};

WPARAM Wp(HMENU menu)
{
    return reinterpret_cast<WPARAM>(menu);
}

LPARAM Lp(HMENU menu)
{
    return reinterpret_cast<LPARAM>(menu);
}

TEST_F(CascadeTest, HoverOpensTheSubMenuAndAClickChoosesFromIt)
{
    RECT parentItem{};
    RECT firstSub{};
    WithFileOpen({
        [&] { input::MoveTo(ItemCentre(file, 1)); },
        [&] {
            parentItem = ItemRect(file, 1);
            firstSub = ItemRect(recent, 0);
            input::ClickAt(ItemCentre(recent, 1));
        },
    });
    EXPECT_EQ(Commands(), std::vector<WORD>{kTwo});
    // Beside the pop-up, its first item level with the item it opens from.
    EXPECT_GE(firstSub.left, parentItem.right);
    EXPECT_EQ(firstSub.top, parentItem.top);
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(1, MF_POPUP | MF_HILITE | MF_MOUSESELECT)).LParam(Lp(file)),
        Msg(WM_INITMENUPOPUP).WParam(Wp(recent)).LParam(MAKELPARAM(1, FALSE)),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(kTwo, MF_HILITE | MF_MOUSESELECT)).LParam(Lp(recent)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(recent)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(file)),
        Msg(WM_EXITMENULOOP),
        Msg(WM_COMMAND).WParam(MAKEWPARAM(kTwo, 0)),
    })) << log.Describe();
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

// The pointer on another item of a pop-up closes what opened from it, deepest first; back on Recent, its sub-menu
// opens again, and the third level chooses like the others.
TEST_F(CascadeTest, HoverElsewhereClosesTheSubMenusAndAnyDepthChooses)
{
    WithFileOpen({
        [&] { input::MoveTo(ItemCentre(file, 1)); },
        [&] { input::MoveTo(ItemCentre(recent, 2)); },
        [&] { input::MoveTo(ItemCentre(file, 0)); },
        [&] { input::MoveTo(ItemCentre(file, 1)); },
        [&] { input::MoveTo(ItemCentre(recent, 2)); },
        [&] { input::ClickAt(ItemCentre(deep, 0)); },
    });
    EXPECT_EQ(Commands(), std::vector<WORD>{kLast});
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_INITMENUPOPUP).WParam(Wp(recent)).LParam(MAKELPARAM(1, FALSE)),
        Msg(WM_INITMENUPOPUP).WParam(Wp(deep)).LParam(MAKELPARAM(2, FALSE)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(deep)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(recent)),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(kExit, MF_HILITE | MF_MOUSESELECT)).LParam(Lp(file)),
        Msg(WM_INITMENUPOPUP).WParam(Wp(recent)),
        Msg(WM_INITMENUPOPUP).WParam(Wp(deep)),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(kLast, MF_HILITE | MF_MOUSESELECT)).LParam(Lp(deep)),
        Msg(WM_EXITMENULOOP),
        Msg(WM_COMMAND).WParam(MAKEWPARAM(kLast, 0)),
    })) << log.Describe();
}

TEST_F(CascadeTest, AClickOutsideClosesEveryLevel)
{
    RECT outer{};
    GetWindowRect(window.Handle(), &outer);
    WithFileOpen({
        [&] { input::MoveTo(ItemCentre(file, 1)); },
        [&] { input::MoveTo(ItemCentre(recent, 2)); },
        [&] {
            input::ClickAt(POINT{outer.right - 40, outer.bottom - 40});
        },
    });
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(deep)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(recent)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(file)),
        Msg(WM_EXITMENULOOP),
    })) << log.Describe();
    EXPECT_EQ(log.Count(WM_EXITMENULOOP), 1u);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

// Near the screen's right edge a sub-menu opens to the left of its pop-up instead.
TEST_F(CascadeTest, ASubMenuWithNoRoomOnTheRightOpensToTheLeft)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    MoveWindow(window.Handle(), screenWidth - 120, 100, 120, 200, TRUE);
    input::Pump();
    RECT parentItem{};
    RECT firstSub{};
    WithFileOpen({
        [&] { input::MoveTo(ItemCentre(file, 1)); },
        [&] {
            parentItem = ItemRect(file, 1);
            firstSub = ItemRect(recent, 0);
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        },
    });
    EXPECT_LT(firstSub.left, firstSub.right);
    EXPECT_LE(firstSub.right, parentItem.left);
    EXPECT_GE(firstSub.left, 0);
    EXPECT_EQ(firstSub.top, parentItem.top);
}

struct CascadeKeysCase {
    const char* name;
    std::vector<WORD> keys; // tapped after Alt+F opened File with Exit highlighted
    std::vector<WORD> commands;
};

void PrintTo(const CascadeKeysCase& c, std::ostream* os)
{
    *os << c.name;
}

class CascadeKeysTest : public CascadeTest, public ::testing::WithParamInterface<CascadeKeysCase> {};

TEST_P(CascadeKeysTest, ChoosesWhatTheKeysName)
{
    const CascadeKeysCase& c = GetParam();
    {
        IdleSteps noWaiting({});
        input::Key(VK_MENU, false);
        input::Tap('F');
        input::Key(VK_MENU, true);
        for (const WORD key : c.keys) {
            input::Tap(key);
        }
        input::Pump();
    }
    input::Pump();
    EXPECT_EQ(Commands(), c.commands) << log.Describe();
    EXPECT_EQ(log.Count(WM_EXITMENULOOP), 1u);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CascadeKeysTest,
    ::testing::Values(
        CascadeKeysCase{"RightOpensWithTheFirstHighlighted", {VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, {kTwo}},
        CascadeKeysCase{"EnterOpensWithTheFirstHighlighted", {VK_DOWN, VK_RETURN, VK_RETURN}, {kOne}},
        CascadeKeysCase{"TheLetterOfASubMenuOpensIt", {'R', 'D', 'L'}, {kLast}},
        CascadeKeysCase{"ThirdLevel", {VK_DOWN, VK_RIGHT, VK_UP, VK_RIGHT, VK_RETURN}, {kLast}},
        // Only the sub-menu closes: Up then moves in File, from Recent to Exit.
        CascadeKeysCase{"LeftClosesOnlyTheSubMenu", {VK_DOWN, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, {kExit}},
        CascadeKeysCase{"EscapeClosesOnlyTheSubMenu", {VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN}, {kExit}},
        CascadeKeysCase{"EscapeClosesOneLevelAtATime",
                        {VK_DOWN, VK_RIGHT, VK_UP, VK_RIGHT, VK_ESCAPE, VK_ESCAPE, VK_UP, VK_RETURN},
                        {kExit}},
        // From File itself Left and Right go along the bar as before: to Help, and past Test! to Help.
        CascadeKeysCase{
            "LeftOnTheFirstPopupGoesToThePreviousBarMenu", {VK_DOWN, VK_RIGHT, VK_LEFT, VK_LEFT, VK_RETURN}, {kAbout}},
        CascadeKeysCase{"RightOnACommandGoesToTheNextBarMenu", {VK_RIGHT, VK_RIGHT, VK_RETURN}, {kAbout}},
        CascadeKeysCase{"EscapeThriceChoosesNothing", {VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE, VK_ESCAPE}, {}}),
    [](const ::testing::TestParamInfo<CascadeKeysCase>& param) { return std::string(param.param.name); });

TEST_F(CascadeTest, KeyboardOpeningAndClosingIsAnnounced)
{
    {
        IdleSteps noWaiting({});
        input::Key(VK_MENU, false);
        input::Tap('F');
        input::Key(VK_MENU, true);
        for (const WORD key : {VK_DOWN, VK_RIGHT, VK_LEFT, VK_ESCAPE, VK_ESCAPE}) {
            input::Tap(key);
        }
        input::Pump();
    }
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(1, MF_POPUP | MF_HILITE)).LParam(Lp(file)),
        Msg(WM_INITMENUPOPUP).WParam(Wp(recent)).LParam(MAKELPARAM(1, FALSE)),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(kOne, MF_HILITE)).LParam(Lp(recent)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(recent)),
        Msg(WM_UNINITMENUPOPUP).WParam(Wp(file)),
        Msg(WM_EXITMENULOOP),
    })) << log.Describe();
    EXPECT_EQ(log.Count(WM_UNINITMENUPOPUP), 2u);
}

// The arrow of an item with a sub-menu: a solid triangle pointing right near the item's right edge, in the item's
// text colour, white on the highlight; an item without one shows none there.
TEST_F(CascadeTest, AnItemWithASubMenuShowsARightPointingArrow)
{
    struct Seen {
        std::vector<int> columnHeights; // inked pixels in each of the eight columns before the item's last eight
        bool inkElsewhere = false;      // inked pixels in the same columns of Exit
    };
    const auto look = [&](COLORREF ink) {
        Seen seen;
        const HDC screen = GetDC(nullptr);
        const RECT item = ItemRect(file, 1);
        const RECT exit = ItemRect(file, 0);
        for (LONG x = item.right - 16; x < item.right - 8; ++x) {
            int height = 0;
            for (LONG y = item.top; y < item.bottom; ++y) {
                height += GetPixel(screen, x, y) == ink ? 1 : 0;
            }
            seen.columnHeights.push_back(height);
            for (LONG y = exit.top; y < exit.bottom; ++y) {
                seen.inkElsewhere = seen.inkElsewhere || GetPixel(screen, x, y) == GetSysColor(COLOR_MENUTEXT);
            }
        }
        ReleaseDC(nullptr, screen);
        return seen;
    };
    Seen plain;
    Seen highlighted;
    WithFileOpen({
        [&] {
            plain = look(GetSysColor(COLOR_MENUTEXT));
            input::MoveTo(ItemCentre(file, 1));
        },
        [&] {
            highlighted = look(GetSysColor(COLOR_HIGHLIGHTTEXT));
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        },
    });
    const std::vector<int> triangle{0, 0, 0, 0, 7, 5, 3, 1};
    EXPECT_EQ(plain.columnHeights, triangle);
    EXPECT_EQ(highlighted.columnHeights, triangle);
    EXPECT_FALSE(plain.inkElsewhere);
}

} // namespace
} // namespace thinwin::test

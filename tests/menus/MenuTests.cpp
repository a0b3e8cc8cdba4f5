// MenuTests: a menu bar through SetMenu, and choosing from it with the mouse and with the keyboard.
#include "MenuWindowTest.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <thinwin/beeps.h>

#include <gtest/gtest.h>

#include <functional>

namespace thinwin::test {
namespace {

class MenuTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        ClearBeepLog();
    }

    // The identifiers of the WM_COMMAND messages the window received, each with notification code 0 and
    // lParam 0 as menu commands carry them.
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
};

TEST(MenuBarTest, SetMenuKeepsTheOuterSizeAndTakesTheBarFromTheClient)
{
    MessageLog log;
    MenuWindow window;
    RECT outer;
    RECT client;
    GetWindowRect(window.Handle(), &outer);
    GetClientRect(window.Handle(), &client);
    EXPECT_EQ(outer.right - outer.left, 500);
    EXPECT_EQ(outer.bottom - outer.top, 400);
    EXPECT_EQ(client.right, 492);
    EXPECT_EQ(client.bottom, 354);
    EXPECT_EQ(GetMenu(window.Handle()), window.Bar());

    log.Clear();
    SetMenu(window.Handle(), nullptr);
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_WINDOWPOSCHANGING).PosFlags(SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE),
        Msg(WM_NCCALCSIZE).WParam(TRUE),
        Msg(WM_WINDOWPOSCHANGED),
        Msg(WM_MOVE),
        Msg(WM_SIZE).LParam(MAKELPARAM(492, 373)),
    }));
    // The menu that was there goes back to the program, alive.
    EXPECT_TRUE(IsMenu(window.Bar()));
    DestroyMenu(window.Bar());
}

TEST(MenuBarTest, DestroyingTheWindowDestroysItsMenuAndItsPopups)
{
    HMENU bar = nullptr;
    HMENU file = nullptr;
    {
        MessageLog log;
        MenuWindow window;
        bar = window.Bar();
        file = GetSubMenu(bar, 0);
        ASSERT_TRUE(IsMenu(file));
    }
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(file));
}

TEST(MenuBarTest, BadMenuHandlesFail)
{
    const HMENU forged = reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(0x7F123456));
    SetLastError(0);
    EXPECT_FALSE(AppendMenuA(forged, MF_STRING, 1, "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_FALSE(DestroyMenu(forged));
    HMENU menu = CreateMenu();
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
}

TEST_F(MenuTest, AClickOnAPopupTitleOpensItAndAClickOnAnItemChoosesIt)
{
    const POINT file = input::MenuBarItemCentre(window.Handle(), 0);
    {
        IdleSteps steps({[] { input::ClickAt(input::PopupItemCentre(0)); }});
        input::ClickAt(file);
        input::Pump();
        EXPECT_EQ(steps.StepsRun(), 1u);
    }
    input::Pump();
    EXPECT_EQ(Commands(), std::vector<WORD>{200});
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_NCLBUTTONDOWN).WParam(HTMENU),
        Msg(WM_SYSCOMMAND).WParamMasked(0xFFF0, SC_MOUSEMENU),
        Msg(WM_ENTERMENULOOP).WParam(FALSE),
        Msg(WM_INITMENU).WParam(reinterpret_cast<WPARAM>(window.Bar())),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(0, MF_POPUP | MF_HILITE | MF_MOUSESELECT)),
        Msg(WM_INITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(GetSubMenu(window.Bar(), 0))),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(200, MF_HILITE | MF_MOUSESELECT)),
        Msg(WM_UNINITMENUPOPUP),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(0, 0xFFFF)).LParam(0),
        Msg(WM_EXITMENULOOP).WParam(FALSE),
        Msg(WM_COMMAND).WParam(MAKEWPARAM(200, 0)).LParam(0),
    }));
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

TEST_F(MenuTest, ACommandOnTheBarIsChosenAtOnceWithoutAPopup)
{
    input::ClickAt(input::MenuBarItemCentre(window.Handle(), 1));
    input::Pump();
    EXPECT_EQ(Commands(), std::vector<WORD>{201});
    EXPECT_EQ(log.Count(WM_INITMENUPOPUP), 0u);
}

// Items appended to a bar already drawn take their places at once, each run of appends laid out again as one.
TEST_F(MenuTest, ItemsAppendedToADrawnBarAreChosenWhereTheyShow)
{
    ASSERT_TRUE(AppendMenuA(window.Bar(), MF_STRING, 203, "&One"));
    ASSERT_TRUE(AppendMenuA(window.Bar(), MF_STRING, 204, "T&wo"));
    input::ClickAt(input::MenuBarItemCentre(window.Handle(), 4));
    input::Pump();
    EXPECT_EQ(Commands(), std::vector<WORD>{204});
    DrawMenuBar(window.Handle());
    input::Pump();
    ASSERT_TRUE(AppendMenuA(window.Bar(), MF_STRING, 205, "Th&ree"));
    input::ClickAt(input::MenuBarItemCentre(window.Handle(), 5));
    input::Pump();
    EXPECT_EQ(Commands(), (std::vector<WORD>{204, 205}));
}

TEST_F(MenuTest, AClickOutsideTheOpenMenuCancelsIt)
{
    {
        RECT outer;
        GetWindowRect(window.Handle(), &outer);
        const POINT inClient{outer.right - 40, outer.bottom - 40};
        IdleSteps steps({[inClient] { input::ClickAt(inClient); }});
        input::ClickAt(input::MenuBarItemCentre(window.Handle(), 2));
        input::Pump();
    }
    input::Pump();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(log.Count(WM_EXITMENULOOP), 1u);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

struct KeyboardCase {
    const char* name;
    std::vector<std::pair<WORD, bool>> keys; // virtual key, key up
    std::vector<WORD> commands;
};

void PrintTo(const KeyboardCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuKeyboardTest : public MenuTest, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(MenuKeyboardTest, ChoosesWhatTheKeysName)
{
    // Input stays raw until a loop takes it, so all the keys can go in at once: the menu loop, once entered,
    // takes the rest itself, and must not wait for more.
    const KeyboardCase& c = GetParam();
    {
        IdleSteps noWaiting({});
        for (const auto& [key, up] : c.keys) {
            input::Key(key, up);
        }
        input::Pump();
    }
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyboardTest,
    ::testing::Values(
        KeyboardCase{"AltThenFThenX",
                     {{VK_MENU, false}, {VK_MENU, true}, {'F', false}, {'F', true}, {'X', false}, {'X', true}},
                     {200}},
        KeyboardCase{
            "AltHeldWithHThenA", {{VK_MENU, false}, {'H', false}, {'H', true}, {VK_MENU, true}, {'A', false}}, {202}},
        KeyboardCase{"F10DownEnter",
                     {{VK_F10, false}, {VK_F10, true}, {VK_DOWN, false}, {VK_DOWN, true}, {VK_RETURN, false}},
                     {200}},
        KeyboardCase{"AltRightEnterChoosesTheBarCommand",
                     {{VK_MENU, false}, {VK_MENU, true}, {VK_RIGHT, false}, {VK_RIGHT, true}, {VK_RETURN, false}},
                     {201}},
        KeyboardCase{
            "AltEscapeChoosesNothing", {{VK_MENU, false}, {VK_MENU, true}, {VK_ESCAPE, false}, {VK_ESCAPE, true}}, {}}),
    [](const ::testing::TestParamInfo<KeyboardCase>& param) { return std::string(param.param.name); });

// The pointer resting outside the window while the keyboard opens File: a display reports the pointer again
// where it is (as X does when the menu's grab begins), and only a move that really moves it takes the keyboard's
// highlight away.
struct RestingPointerCase {
    const char* name;
    std::vector<std::pair<WORD, bool>> opening; // virtual key, key up
    int moveBy;                                 // how far the pointer goes once the pop-up shows
    std::vector<WORD> commands;                 // what Enter then chooses
};

void PrintTo(const RestingPointerCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuRestingPointerTest : public MenuTest, public ::testing::WithParamInterface<RestingPointerCase> {};

TEST_P(MenuRestingPointerTest, EnterChoosesTheKeyboardsHighlightUnlessThePointerMoved)
{
    const RestingPointerCase& c = GetParam();
    RECT outer;
    GetWindowRect(window.Handle(), &outer);
    const POINT outside{outer.left - 30, outer.top - 30};
    input::MoveTo(outside);
    input::Pump();
    log.Clear();
    {
        // Where Enter chose nothing the menu is still open; Escape twice leaves it.
        IdleSteps steps({[] {
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        }});
        for (const auto& [key, up] : c.opening) {
            input::Key(key, up);
        }
        input::MoveTo(POINT{outside.x + c.moveBy, outside.y});
        input::Tap(VK_RETURN);
        input::Pump();
    }
    input::Pump();
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(log.Count(WM_EXITMENULOOP), 1u);
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuRestingPointerTest,
    ::testing::Values(
        RestingPointerCase{
            "F10DownThenAMoveInPlace", {{VK_F10, false}, {VK_F10, true}, {VK_DOWN, false}, {VK_DOWN, true}}, 0, {200}},
        RestingPointerCase{
            "AltFThenAMoveInPlace", {{VK_MENU, false}, {'F', false}, {'F', true}, {VK_MENU, true}}, 0, {200}},
        RestingPointerCase{
            "F10DownThenARealMove", {{VK_F10, false}, {VK_F10, true}, {VK_DOWN, false}, {VK_DOWN, true}}, 5, {}}),
    [](const ::testing::TestParamInfo<RestingPointerCase>& param) { return std::string(param.param.name); });

// Once a pop-up of the bar is open, the menu stays dropped all along the bar: the command on it (Test!) is only
// highlighted, and the next pop-up title opens its pop-up at once, whether the mouse slides with the button
// held, hovers after a click, or the arrow keys move.
struct BarRouteCase {
    const char* name;
    std::function<void(const MenuWindow&)> fromFileToHelp;
    std::function<void()> chooseAbout;
    UINT mouseFlag; // MF_MOUSESELECT when the mouse moved the highlight
};

void PrintTo(const BarRouteCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuBarRouteTest : public MenuTest, public ::testing::WithParamInterface<BarRouteCase> {};

TEST_P(MenuBarRouteTest, TheCommandOnTheDroppedBarIsOnlyHighlightedAndTheNextPopupOpens)
{
    const BarRouteCase& c = GetParam();
    const HMENU file = GetSubMenu(window.Bar(), 0);
    const HMENU help = GetSubMenu(window.Bar(), 2);
    const POINT testAt = input::MenuBarItemCentre(window.Handle(), 1);
    const POINT helpAt = input::MenuBarItemCentre(window.Handle(), 2);
    bool popupShown = false;
    RECT popupRect{};
    {
        IdleSteps steps({[&] {
            const HWND popup = FindWindowA("#32768", nullptr);
            popupShown = popup && IsWindowVisible(popup);
            if (popup) {
                GetWindowRect(popup, &popupRect);
            }
            // With no pop-up open this aims off the screen's corner, outside the menu, which ends it.
            c.chooseAbout();
        }});
        c.fromFileToHelp(window);
        input::Pump();
        EXPECT_EQ(steps.StepsRun(), 1u);
    }
    input::Pump();
    EXPECT_TRUE(popupShown) << "no pop-up showed under Help";
    EXPECT_GT(popupRect.left, testAt.x) << "the pop-up is not Help's";
    EXPECT_LT(popupRect.left, helpAt.x) << "the pop-up is not Help's";
    const WPARAM testFlags = MF_HILITE | c.mouseFlag;
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_INITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(file)).LParam(MAKELPARAM(0, FALSE)),
        Msg(WM_UNINITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(file)),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(201, testFlags)).LParam(reinterpret_cast<LPARAM>(window.Bar())),
        Msg(WM_MENUSELECT).WParam(MAKEWPARAM(2, MF_POPUP | testFlags)).LParam(reinterpret_cast<LPARAM>(window.Bar())),
        Msg(WM_INITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(help)).LParam(MAKELPARAM(2, FALSE)),
        Msg(WM_UNINITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(help)),
        Msg(WM_EXITMENULOOP),
        Msg(WM_COMMAND).WParam(MAKEWPARAM(202, 0)),
    })) << log.Describe();
    EXPECT_EQ(log.Count(WM_INITMENUPOPUP), 2u);
    EXPECT_EQ(Commands(), std::vector<WORD>{202});
}

INSTANTIATE_TEST_SUITE_P(
    Routes, MenuBarRouteTest,
    ::testing::Values(BarRouteCase{"PressOnFileAndSlideWithTheButtonHeld",
                                   [](const MenuWindow& w) {
                                       input::PressAt(input::MenuBarItemCentre(w.Handle(), 0));
                                       input::MoveTo(input::MenuBarItemCentre(w.Handle(), 1));
                                       input::MoveTo(input::MenuBarItemCentre(w.Handle(), 2));
                                   },
                                   [] { input::ReleaseAt(input::PopupItemCentre(0)); }, MF_MOUSESELECT},
                      BarRouteCase{"ClickOnFileThenHover",
                                   [](const MenuWindow& w) {
                                       input::ClickAt(input::MenuBarItemCentre(w.Handle(), 0));
                                       input::MoveTo(input::MenuBarItemCentre(w.Handle(), 1));
                                       input::MoveTo(input::MenuBarItemCentre(w.Handle(), 2));
                                   },
                                   [] { input::ClickAt(input::PopupItemCentre(0)); }, MF_MOUSESELECT},
                      BarRouteCase{"AltFRightRight",
                                   [](const MenuWindow&) {
                                       input::Key(VK_MENU, false);
                                       input::Tap('F');
                                       input::Key(VK_MENU, true);
                                       input::Tap(VK_RIGHT);
                                       input::Tap(VK_RIGHT);
                                   },
                                   [] { input::ClickAt(input::PopupItemCentre(0)); }, 0}),
    [](const ::testing::TestParamInfo<BarRouteCase>& param) { return std::string(param.param.name); });

TEST_F(MenuTest, ReleasingOverTheBarCommandAfterASlideChoosesIt)
{
    const HMENU help = GetSubMenu(window.Bar(), 2);
    input::PressAt(input::MenuBarItemCentre(window.Handle(), 0));
    input::MoveTo(input::MenuBarItemCentre(window.Handle(), 2));
    input::MoveTo(input::MenuBarItemCentre(window.Handle(), 1));
    input::ReleaseAt(input::MenuBarItemCentre(window.Handle(), 1));
    input::Pump();
    EXPECT_EQ(Commands(), std::vector<WORD>{201});
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_INITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(help)),
        Msg(WM_UNINITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(help)),
        Msg(WM_EXITMENULOOP),
        Msg(WM_COMMAND).WParam(MAKEWPARAM(201, 0)),
    })) << log.Describe();
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

struct OwnerDiesCase {
    const char* name;
    UINT message; // the message of the menu loop during which the owner destroys itself
};

void PrintTo(const OwnerDiesCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuOwnerDiesTest : public MenuTest, public ::testing::WithParamInterface<OwnerDiesCase> {};

// The loop has no one left to choose for once its owner is gone: it ends at once, with no wait for input that
// could never come, and leaves no pop-up, no capture and no running menu behind.
TEST_P(MenuOwnerDiesTest, TheMenuLoopEndsWhenItsOwnerIsDestroyed)
{
    const OwnerDiesCase& c = GetParam();
    const HWND owner = window.Handle();
    bool destroyed = false;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == owner && message == c.message && !destroyed) {
            destroyed = true;
            DestroyWindow(hwnd);
        }
        return std::nullopt;
    });
    {
        // A loop that waits for its dead owner would wait for ever; the step ends it through WM_QUIT instead.
        bool waited = false;
        IdleSteps steps({[&] {
            waited = true;
            PostQuitMessage(0);
        }});
        input::Key(VK_MENU, false);
        input::Tap('F');
        input::Key(VK_MENU, true);
        input::Pump();
        EXPECT_FALSE(waited) << "the menu loop waited for input after its owner was destroyed";
    }
    log.SetHandler(nullptr);
    TakeQuit();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);

    // A menu of another window still opens and chooses: the dead loop left nothing running.
    MenuWindow next;
    log.Clear();
    {
        IdleSteps noWaiting({});
        input::Key(VK_MENU, false);
        input::Tap('F');
        input::Key(VK_MENU, true);
        input::Tap('X');
        input::Pump();
    }
    EXPECT_TRUE(log.ContainsInOrder(
        {Msg(WM_EXITMENULOOP).To(next.Handle()), Msg(WM_COMMAND).To(next.Handle()).WParam(MAKEWPARAM(200, 0))}))
        << log.Describe();
}

INSTANTIATE_TEST_SUITE_P(Messages, MenuOwnerDiesTest,
                         ::testing::Values(OwnerDiesCase{"InitMenuPopup", WM_INITMENUPOPUP},
                                           OwnerDiesCase{"MenuSelect", WM_MENUSELECT},
                                           OwnerDiesCase{"EnterIdle", WM_ENTERIDLE}),
                         [](const ::testing::TestParamInfo<OwnerDiesCase>& param) {
                             return std::string(param.param.name);
                         });

// A bar taken off the window or destroyed in WM_INITMENU leaves nothing to track, but the loop still ends as loops
// end: the capture released and WM_EXITMENULOOP sent.
TEST_F(MenuTest, ABarTakenAwayInInitMenuEndsTheLoopAsUsual)
{
    struct TakeCase {
        const char* name;
        std::function<void(HWND)> take;
    };
    const TakeCase cases[] = {
        {"taken off", [](HWND hwnd) { SetMenu(hwnd, nullptr); }},
        {"destroyed", [](HWND hwnd) { DestroyMenu(GetMenu(hwnd)); }},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWindow owner;
        const HMENU bar = owner.Bar();
        log.Clear();
        log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (hwnd == owner.Handle() && message == WM_INITMENU) {
                c.take(hwnd);
            }
            return std::nullopt;
        });
        {
            IdleSteps noWaiting({});
            input::Key(VK_MENU, false);
            input::Tap('F');
            input::Key(VK_MENU, true);
            input::Pump();
        }
        log.SetHandler(nullptr);
        EXPECT_TRUE(log.ContainsInOrder(
            {Msg(WM_ENTERMENULOOP).To(owner.Handle()), Msg(WM_INITMENU), Msg(WM_EXITMENULOOP).To(owner.Handle())}))
            << log.Describe();
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
        if (IsMenu(bar)) {
            DestroyMenu(bar);
        }
    }
}

// Two items with one access key: Alt with the letter opens the first, as a letter inside the menu does.
TEST_F(MenuTest, AltWithALetterTwoItemsShareOpensTheFirst)
{
    const HMENU second = CreatePopupMenu();
    AppendMenuA(second, MF_STRING, 300, "&Second");
    AppendMenuA(window.Bar(), MF_POPUP, reinterpret_cast<UINT_PTR>(second), "&Finally");
    DrawMenuBar(window.Handle());
    const HMENU file = GetSubMenu(window.Bar(), 0);
    log.Clear();
    input::Key(VK_MENU, false);
    input::Key('F', false);
    input::Key('F', true);
    input::Key(VK_MENU, true);
    input::Key(VK_RETURN, false);
    input::Key(VK_RETURN, true);
    input::Pump();
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_INITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(file))})) << log.Describe();
    EXPECT_EQ(Commands(), std::vector<WORD>{200});
}

TEST_F(MenuTest, AltWithALetterNoItemHasBeeps)
{
    input::Key(VK_MENU, false);
    input::Key('Q', false);
    input::Key('Q', true);
    input::Key(VK_MENU, true);
    input::Pump();
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(BeepLog().size(), 1u);
    EXPECT_EQ(log.Count(WM_ENTERMENULOOP), 0u);
}

} // namespace
} // namespace thinwin::test

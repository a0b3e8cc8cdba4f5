// MenuTests: a menu bar through SetMenu, and choosing from it with the mouse and with the keyboard.
#include "MenuWindow.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <thinwin/beeps.h>

#include <gtest/gtest.h>

namespace thinwin::test {
namespace {

class MenuTest : public ::testing::Test {
protected:
    MessageLog log;
    MenuWindow window;

    void SetUp() override
    {
        log.Name(window.Handle(), "main");
        log.Clear();
        ClearBeepLog();
    }

    // The identifiers of the WM_COMMAND messages the window received, each with notification code 0 and
    // lParam 0 as menu commands carry them.
    std::vector<WORD> Commands() const
    {
        std::vector<WORD> ids;
        for (const RecordedMessage& m : log.Messages())
            if (m.hwnd == window.Handle() && m.message == WM_COMMAND && HIWORD(m.wParam) == 0 && m.lParam == 0)
                ids.push_back(LOWORD(m.wParam));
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
        for (const auto& [key, up] : c.keys)
            input::Key(key, up);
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
        KeyboardCase{"AltHeldWithHThenA", {{VK_MENU, false}, {'H', false}, {'H', true}, {VK_MENU, true}, {'A', false}},
                     {202}},
        KeyboardCase{"F10DownEnter",
                     {{VK_F10, false}, {VK_F10, true}, {VK_DOWN, false}, {VK_DOWN, true}, {VK_RETURN, false}},
                     {200}},
        KeyboardCase{"AltRightEnterChoosesTheBarCommand",
                     {{VK_MENU, false}, {VK_MENU, true}, {VK_RIGHT, false}, {VK_RIGHT, true}, {VK_RETURN, false}},
                     {201}},
        KeyboardCase{"AltEscapeChoosesNothing",
                     {{VK_MENU, false}, {VK_MENU, true}, {VK_ESCAPE, false}, {VK_ESCAPE, true}},
                     {}}),
    [](const ::testing::TestParamInfo<KeyboardCase>& param) { return std::string(param.param.name); });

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

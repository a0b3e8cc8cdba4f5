// WindowMenuTests: the window menu, opened by Alt+Space or a click on the caption's icon: each item chosen, the
// items the window's state and style leave selectable, and the copy GetSystemMenu hands out.
#include "MenuWindow.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "RowName.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thinwin::test {
namespace {

constexpr WPARAM kNothing = 0;

class WindowMenuTest : public ::testing::Test {
protected:
    MessageLog log;
    MenuWindow window;

    void SetUp() override
    {
        log.Name(window.Handle(), "main");
        log.Clear();
    }

    // The system commands the window received, as the window menu posts them.
    std::vector<WPARAM> SystemCommands() const
    {
        std::vector<WPARAM> commands;
        for (const RecordedMessage& m : log.Messages()) {
            if (m.hwnd == window.Handle() && m.message == WM_SYSCOMMAND && m.wParam != SC_KEYMENU &&
                m.wParam != SC_MOUSEMENU) {
                commands.push_back(m.wParam);
            }
        }
        return commands;
    }

    static void OpenByKeyboard()
    {
        input::Key(VK_MENU, false);
        input::Key(VK_SPACE, false);
        input::Key(VK_SPACE, true);
        input::Key(VK_MENU, true);
    }
};

// The window's state (a show command first), the keys typed once Alt+Space has opened the menu, the command they
// choose and the state it leaves. The keyboard opens the menu with the first selectable item highlighted.
struct ChoiceCase {
    const char* name;
    DWORD removedStyle; // taken off WS_OVERLAPPEDWINDOW before the menu opens
    int before;
    std::vector<WORD> keys;
    WPARAM command;
    bool iconic;
    bool zoomed;
    friend void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }
};

class WindowMenuChoiceTest : public WindowMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WindowMenuChoiceTest, AltSpaceThenKeysChooseTheItem)
{
    const ChoiceCase& c = GetParam();
    const HWND w = window.Handle();
    if (c.removedStyle) {
        SetWindowLongPtrA(w, GWL_STYLE, GetWindowLongPtrA(w, GWL_STYLE) & ~static_cast<LONG_PTR>(c.removedStyle));
    }
    ShowWindow(w, c.before);
    input::Pump();
    const HMENU menu = GetSystemMenu(w, FALSE);
    log.Clear();
    {
        IdleSteps noWaiting({});
        OpenByKeyboard();
        for (const WORD key : c.keys) {
            input::Tap(key);
        }
        input::Pump();
    }
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr) << "the menu closed";
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_ENTERMENULOOP), Msg(WM_INITMENU).WParam(reinterpret_cast<WPARAM>(menu)),
                                     Msg(WM_INITMENUPOPUP).LParam(MAKELPARAM(0, TRUE)), Msg(WM_EXITMENULOOP)}));
    const std::vector<WPARAM> expected = c.command == kNothing ? std::vector<WPARAM>{} : std::vector{c.command};
    EXPECT_EQ(SystemCommands(), expected);
    if (c.command == SC_CLOSE) {
        EXPECT_FALSE(IsWindow(w));
        return;
    }
    EXPECT_EQ(IsIconic(w) != FALSE, c.iconic);
    EXPECT_EQ(IsZoomed(w) != FALSE, c.zoomed);
}

INSTANTIATE_TEST_SUITE_P(
    Items, WindowMenuChoiceTest,
    ::testing::Values(
        // Restore is gray on a normal window, so Move comes first.
        ChoiceCase{"EnterChoosesMove", 0, SW_SHOW, {VK_RETURN}, SC_MOVE, false, false},
        ChoiceCase{"DownEnterChoosesSize", 0, SW_SHOW, {VK_DOWN, VK_RETURN}, SC_SIZE, false, false},
        ChoiceCase{"MnemonicMinimizes", 0, SW_SHOW, {'N'}, SC_MINIMIZE, true, false},
        ChoiceCase{"MnemonicMaximizes", 0, SW_SHOW, {'X'}, SC_MAXIMIZE, false, true},
        ChoiceCase{"MnemonicCloses", 0, SW_SHOW, {'C'}, SC_CLOSE, false, false},
        ChoiceCase{"UpFromTheTopChoosesClose", 0, SW_SHOW, {VK_UP, VK_RETURN}, SC_CLOSE, false, false},
        ChoiceCase{"EscapeChoosesNothing", 0, SW_SHOW, {VK_ESCAPE}, kNothing, false, false},
        ChoiceCase{"GrayRestoreIsNotChosen", 0, SW_SHOW, {'R', VK_ESCAPE}, kNothing, false, false},
        // Maximised: Restore first, then Move and Size are gray, so Down reaches Minimize.
        ChoiceCase{"MaximizedEnterRestores", 0, SW_MAXIMIZE, {VK_RETURN}, SC_RESTORE, false, false},
        ChoiceCase{"MaximizedDownSkipsMoveAndSize", 0, SW_MAXIMIZE, {VK_DOWN, VK_RETURN}, SC_MINIMIZE, true, false},
        ChoiceCase{"MaximizedMaximizeIsGray", 0, SW_MAXIMIZE, {'X', VK_ESCAPE}, kNothing, false, true},
        // Minimised but active, it hears the keys as system keys.
        ChoiceCase{"MinimizedEnterRestores", 0, SW_SHOWMINIMIZED, {VK_RETURN}, SC_RESTORE, false, false},
        ChoiceCase{"WithoutTheBoxMinimizeIsGray", WS_MINIMIZEBOX, SW_SHOW, {'N', VK_ESCAPE}, kNothing, false, false},
        ChoiceCase{
            "WithoutASizingFrameSizeIsGray", WS_THICKFRAME, SW_SHOW, {VK_DOWN, VK_RETURN}, SC_MINIMIZE, true, false}),
    RowName());

// A press on the caption's icon opens the window menu below it; a click on an item chooses it.
TEST_F(WindowMenuTest, ClickOnTheIconOpensTheMenu)
{
    const HWND w = window.Handle();
    RECT r{};
    GetWindowRect(w, &r);
    const POINT icon{r.left + GetSystemMetrics(SM_CXFRAME) + 8, r.top + GetSystemMetrics(SM_CYFRAME) + 9};
    HWND shown = nullptr;
    {
        IdleSteps steps({[&] {
            shown = FindWindowA("#32768", nullptr);
            // Minimize is the fourth item.
            input::ClickAt(input::PopupItemCentre(3));
        }});
        input::ClickAt(icon);
        input::Pump();
    }
    ASSERT_NE(shown, nullptr) << "a click on the icon opened no menu";
    EXPECT_EQ(SystemCommands(), std::vector<WPARAM>{SC_MINIMIZE});
    EXPECT_TRUE(IsIconic(w));
}

TEST_F(WindowMenuTest, GetSystemMenuGivesTheWindowsCopyAndRevertMakesANewOne)
{
    const HWND w = window.Handle();
    const HMENU menu = GetSystemMenu(w, FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetSystemMenu(w, FALSE), menu) << "the same copy each time";
    const std::vector<UINT> standard{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(standard.size()));
    for (std::size_t i = 0; i < standard.size(); ++i) {
        EXPECT_EQ(GetMenuItemID(menu, static_cast<int>(i)), standard[i]) << "item " << i;
    }
    char text[32] = {};
    GetMenuStringA(menu, SC_CLOSE, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Close\tAlt+F4");

    // An item the program adds is chosen like the standard ones, as a system command.
    constexpr UINT kOwn = 0x0100;
    ASSERT_TRUE(AppendMenuA(menu, MF_STRING, kOwn, "&Own"));
    {
        IdleSteps noWaiting({});
        OpenByKeyboard();
        input::Tap('O');
        input::Pump();
    }
    EXPECT_EQ(SystemCommands(), std::vector<WPARAM>{kOwn});

    EXPECT_EQ(GetSystemMenu(w, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(menu)) << "reverting destroys the copy";
    const HMENU fresh = GetSystemMenu(w, FALSE);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(GetMenuItemCount(fresh), static_cast<int>(standard.size()));
    DestroyWindow(w);
    EXPECT_FALSE(IsMenu(fresh)) << "the copy goes with its window";
    SetLastError(0);
    EXPECT_EQ(GetSystemMenu(w, FALSE), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

} // namespace
} // namespace thinwin::test

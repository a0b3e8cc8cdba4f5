// MenuItemDrawingTests: how a pop-up draws checked, radio, grayed and disabled items, and that grayed items are never
// chosen by the mouse, the keyboard or a mnemonic.
#include "MenuWindowTest.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

constexpr int kEditItem = 3;
constexpr WORD kChecked = 400;
constexpr WORD kRadio = 401;
constexpr WORD kGrayed = 402;
constexpr WORD kNormal = 403;
constexpr WORD kDisabled = 404;
constexpr WORD kTestCommand = 201; // Test! on the bar

// The bar gains Edit: a checked item, a radio item, a grayed one, a normal one and one disabled alone.
class MenuItemTest : public MenuWindowTest {
protected:
    HMENU edit = nullptr;

    void SetUp() override
    {
        edit = CreatePopupMenu();
        AppendMenuA(edit, MF_STRING, kChecked, "&Checked");
        AppendMenuA(edit, MF_STRING, kRadio, "&Radio");
        AppendMenuA(edit, MF_STRING, kGrayed, "&Grayed");
        AppendMenuA(edit, MF_STRING, kNormal, "&Normal");
        AppendMenuA(edit, MF_STRING, kDisabled, "&Disabled");
        CheckMenuItem(edit, kChecked, MF_BYCOMMAND | MF_CHECKED);
        CheckMenuRadioItem(edit, kRadio, kRadio, kRadio, MF_BYCOMMAND);
        EnableMenuItem(edit, kGrayed, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(edit, kDisabled, MF_BYCOMMAND | MF_DISABLED);
        AppendMenuA(window.Bar(), MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
        DrawMenuBar(window.Handle());
        input::Pump();
        MenuWindowTest::SetUp();
    }

    std::vector<WORD> Commands() const
    {
        std::vector<WORD> ids;
        for (const RecordedMessage& m : log.Messages()) {
            if (m.hwnd == window.Handle() && m.message == WM_COMMAND) {
                ids.push_back(LOWORD(m.wParam));
            }
        }
        return ids;
    }

    // Whether the highlight ever reached the item, as WM_MENUSELECT tells.
    bool EverSelected(WORD id) const
    {
        for (const RecordedMessage& m : log.Messages()) {
            if (m.message == WM_MENUSELECT && LOWORD(m.wParam) == id && HIWORD(m.wParam) != 0xFFFF &&
                m.lParam == reinterpret_cast<LPARAM>(edit)) {
                return true;
            }
        }
        return false;
    }
};

// What one item of the open pop-up shows: its check margin as a picture of '#' for the text colour, and which colours
// its text uses.
struct SeenItem {
    std::vector<std::string> margin;
    bool hasText = false;      // the menu text colour
    bool hasShadow = false;    // the button shadow colour, of grayed text
    bool hasHighlight = false; // the button highlight colour, of the light copy under grayed text
};

constexpr int kMarginWidth = 18;

SeenItem LookAtItem(HMENU menu, UINT position)
{
    SeenItem seen;
    RECT item{};
    GetMenuItemRect(nullptr, menu, position, &item);
    const HDC screen = GetDC(nullptr);
    // The mark's colour is the text colour, or the shadow colour for a grayed item.
    for (LONG y = item.top; y < item.bottom; ++y) {
        std::string row;
        for (LONG x = item.left; x < item.left + kMarginWidth; ++x) {
            const COLORREF c = GetPixel(screen, x, y);
            row += (c == GetSysColor(COLOR_MENUTEXT) || c == GetSysColor(COLOR_BTNSHADOW)) ? '#' : '.';
        }
        if (row.find('#') != std::string::npos) {
            seen.margin.push_back(row.substr(row.find('#'), row.rfind('#') - row.find('#') + 1));
        }
        for (LONG x = item.left + kMarginWidth; x < item.right; ++x) {
            const COLORREF c = GetPixel(screen, x, y);
            seen.hasText = seen.hasText || c == GetSysColor(COLOR_MENUTEXT);
            seen.hasShadow = seen.hasShadow || c == GetSysColor(COLOR_BTNSHADOW);
            seen.hasHighlight = seen.hasHighlight || c == GetSysColor(COLOR_BTNHIGHLIGHT);
        }
    }
    ReleaseDC(nullptr, screen);
    return seen;
}

TEST_F(MenuItemTest, ThePopupDrawsMarksInTheMarginAndGraysOnlyGrayedItems)
{
    std::vector<SeenItem> seen;
    {
        IdleSteps steps({[&] {
            for (UINT i = 0; i < 5; ++i) {
                seen.push_back(LookAtItem(edit, i));
            }
            input::ClickAt(input::WindowCentre(window.Handle()));
        }});
        input::ClickAt(input::MenuBarItemCentre(window.Handle(), kEditItem));
        input::Pump();
    }
    ASSERT_EQ(seen.size(), 5u);
    // Each row as drawn from its first to its last mark pixel.
    const std::vector<std::string> expectedCheck = {"#", "##", "#...###", "##.###", "#####", "###", "#"};
    EXPECT_EQ(seen[0].margin, expectedCheck);
    EXPECT_EQ(seen[1].margin, (std::vector<std::string>{"###", "#####", "#####", "#####", "###"}));
    EXPECT_TRUE(seen[2].margin.empty());
    EXPECT_TRUE(seen[3].margin.empty());
    EXPECT_TRUE(seen[4].margin.empty());
    // Grayed text is embossed: shadow over a light copy, and never the text colour.
    EXPECT_TRUE(seen[2].hasShadow);
    EXPECT_TRUE(seen[2].hasHighlight);
    EXPECT_FALSE(seen[2].hasText);
    // A normal item, and one disabled without MF_GRAYED, are drawn in the text colour alone.
    for (const std::size_t i : {std::size_t{3}, std::size_t{4}}) {
        EXPECT_TRUE(seen[i].hasText) << i;
        EXPECT_FALSE(seen[i].hasHighlight) << i;
    }
}

TEST_F(MenuItemTest, AGrayedCheckedItemShowsItsMarkEmbossed)
{
    CheckMenuItem(edit, kGrayed, MF_BYCOMMAND | MF_CHECKED);
    SeenItem seen;
    {
        IdleSteps steps({[&] {
            seen = LookAtItem(edit, 2);
            input::ClickAt(input::WindowCentre(window.Handle()));
        }});
        input::ClickAt(input::MenuBarItemCentre(window.Handle(), kEditItem));
        input::Pump();
    }
    EXPECT_EQ(seen.margin.size(), 7u);
    EXPECT_FALSE(seen.hasText);
}

TEST_F(MenuItemTest, AnItemChangedWhileThePopupShowsIsDrawnAndChosenWhereItShows)
{
    SeenItem seen;
    {
        IdleSteps steps({[&] {
            CheckMenuItem(edit, kNormal, MF_BYCOMMAND | MF_CHECKED);
            UpdateWindow(FindWindowA("#32768", nullptr));
            seen = LookAtItem(edit, 3);
            input::ClickAt(input::PopupItemCentre(3));
        }});
        input::ClickAt(input::MenuBarItemCentre(window.Handle(), kEditItem));
        input::Pump();
    }
    input::Pump();
    EXPECT_EQ(seen.margin.size(), 7u);
    EXPECT_EQ(Commands(), std::vector<WORD>{kNormal});
}

TEST_F(MenuItemTest, DrawMenuBarShowsTheBarAsItWasChanged)
{
    RECT before{};
    GetMenuItemRect(window.Handle(), window.Bar(), 1, &before);
    ASSERT_TRUE(ModifyMenuA(window.Bar(), 1, MF_BYPOSITION | MF_GRAYED, kTestCommand, "&Test a longer name"));
    ASSERT_TRUE(DrawMenuBar(window.Handle()));
    input::Pump();
    RECT after{};
    GetMenuItemRect(window.Handle(), window.Bar(), 1, &after);
    EXPECT_GT(after.right - after.left, before.right - before.left);
    // The grayed item is drawn embossed: the light copy shows on the bar.
    bool light = false;
    const HDC screen = GetDC(nullptr);
    for (LONG y = after.top; y < after.bottom; ++y) {
        for (LONG x = after.left; x < after.right; ++x) {
            light = light || GetPixel(screen, x, y) == GetSysColor(COLOR_BTNHIGHLIGHT);
        }
    }
    ReleaseDC(nullptr, screen);
    EXPECT_TRUE(light);
}

struct GrayedRoute {
    const char* name;
    std::vector<std::function<void()>> steps; // run while the menu waits
    std::function<void(HWND)> start;          // what opens the menu
};

void PrintTo(const GrayedRoute& route, std::ostream* os)
{
    *os << route.name;
}

class GrayedItemRoute : public MenuItemTest, public ::testing::WithParamInterface<GrayedRoute> {};

TEST_P(GrayedItemRoute, NeverChoosesTheGrayedItem)
{
    const GrayedRoute& route = GetParam();
    {
        IdleSteps steps(route.steps);
        route.start(window.Handle());
        input::Pump();
    }
    input::Pump();
    for (const WORD id : Commands()) {
        EXPECT_NE(id, kGrayed);
        EXPECT_NE(id, kDisabled);
        EXPECT_NE(id, kTestCommand);
    }
    EXPECT_FALSE(EverSelected(kGrayed));
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

const auto kOpenEdit = [](HWND w) { input::ClickAt(input::MenuBarItemCentre(w, kEditItem)); };
const auto kLeave = [] { input::Tap(VK_ESCAPE); };
const auto kClickOutside = [] { input::ClickAt(POINT{2, 2}); };

INSTANTIATE_TEST_SUITE_P(
    Routes, GrayedItemRoute,
    ::testing::Values(GrayedRoute{"ClickOnIt",
                                  {[] { input::ClickAt(input::PopupItemCentre(2)); },
                                   [] { input::ClickAt(input::PopupItemCentre(4)); }, kClickOutside},
                                  kOpenEdit},
                      // Down from the radio item passes over the grayed one to the normal one, and Enter chooses that.
                      GrayedRoute{"DownAndEnter",
                                  {[] {
                                      input::Tap(VK_DOWN);
                                      input::Tap(VK_DOWN);
                                      input::Tap(VK_RETURN);
                                  }},
                                  [](HWND) {
                                      input::KeyDown(VK_MENU);
                                      input::Tap('E');
                                      input::KeyUp(VK_MENU);
                                  }},
                      GrayedRoute{"ItsMnemonic",
                                  {[] {
                                       input::Tap('G');
                                       input::Tap('D');
                                   },
                                   kLeave, kLeave},
                                  kOpenEdit},
                      // Alt with the letter of a grayed command on the bar only highlights it.
                      GrayedRoute{"AltWithTheLetterOfAGrayedBarCommand",
                                  {kLeave},
                                  [](HWND w) {
                                      EnableMenuItem(GetMenu(w), kTestCommand, MF_BYCOMMAND | MF_GRAYED);
                                      input::KeyDown(VK_MENU);
                                      input::Tap('T');
                                      input::KeyUp(VK_MENU);
                                  }}),
    [](const ::testing::TestParamInfo<GrayedRoute>& row) { return std::string(row.param.name); });

} // namespace
} // namespace thinwin::test

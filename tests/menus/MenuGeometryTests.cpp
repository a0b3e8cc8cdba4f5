// MenuGeometryTests: where GetMenuItemRect and GetMenuBarInfo say a menu's items are, checked against where a click
// really lands, and their answers to bad arguments.
#include "MenuWindowTest.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

// The tests ask for the rectangles of bar and pop-up items, then send real mouse and keyboard
// input there and see which command the window receives. An open menu runs its own message loop,
// so whatever must happen while it shows is handed to IdleSteps beforehand as a list of steps.
// Those steps only collect results in local variables and send the input that ends the menu; most
// checks come after it has closed. A second table passes bad arguments to the same two functions
// and compares the last error.
constexpr int kEditItem = 3;
constexpr WORD kUndo = 300;
constexpr WORD kCut = 301;
constexpr WORD kPaste = 302;

// Takes the integer midpoint: {10, 20, 31, 40} gives (20, 30). The right and bottom edges lie just
// outside a rectangle, and the midpoint stays clear of them for any item of normal size.
POINT Centre(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// GetMenuBarInfo refuses a structure whose cbSize is not set. The other fields start at zero, so a
// handle or a focus flag found later was put there by the call.
MENUBARINFO EmptyInfo()
{
    MENUBARINFO info{};
    info.cbSize = sizeof(info);
    return info;
}

// Rectangles are compared with EqualRect, which yields only true or false, so the failure messages
// need the coordinates spelled out.
std::string Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// The menu window's bar with a fourth pop-up whose items are not all alike: a shortcut, a separator (shorter than
// an item) and a grayed item.
class MenuGeometryTest : public MenuWindowTest {
protected:
    HMENU edit = nullptr;

    // The bar is completed and its messages are pumped before the base SetUp runs, so whatever
    // that prepares starts from the four-item bar.
    void SetUp() override
    {
        edit = CreateMenu();
        // The part after the tab is only text drawn as the shortcut; no accelerator is created by
        // it.
        AppendMenuA(edit, MF_STRING, kUndo, "&Undo\tCtrl+Z");
        // The separator is position 1 of the pop-up, so Cut is 2 and Paste 3.
        AppendMenuA(edit, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(edit, MF_STRING, kCut, "Cu&t\tCtrl+X");
        AppendMenuA(edit, MF_STRING | MF_GRAYED, kPaste, "&Paste");
        // The bar takes ownership of the pop-up, which becomes its last item, at kEditItem.
        AppendMenuA(window.Bar(), MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
        // Changing the menu of a window does not repaint its bar, so the new item has to be drawn
        // explicitly.
        DrawMenuBar(window.Handle());
        input::Pump();
        MenuWindowTest::SetUp();
    }

    // Gathers the commands in the order they arrived and keeps repeats, so a command sent twice
    // makes the comparison with a one-element list fail.
    std::vector<WORD> Commands() const
    {
        std::vector<WORD> ids;
        for (const RecordedMessage& m : log.Messages()) {
            // For a menu command the high word of wParam is 0 and the low word is the command:
            // 0x0000012C is 300, Undo. An accelerator would have 1 in the high word.
            if (m.hwnd == window.Handle() && m.message == WM_COMMAND && HIWORD(m.wParam) == 0) {
                ids.push_back(LOWORD(m.wParam));
            }
        }
        return ids;
    }

    // A click in the client area, outside every menu, which ends the menu loop.
    POINT OutsideTheMenu() const
    {
        // Measured from the window's present place, 40 pixels in from its lower right corner: an
        // edge at (500, 400) gives (460, 360). It relies on a window large enough that no pop-up
        // reaches there.
        RECT outer;
        GetWindowRect(window.Handle(), &outer);
        return POINT{outer.right - 40, outer.bottom - 40};
    }
};

struct ItemCase {
    const char* name;
    // Counted from 0, as GetMenuItemRect does. GetMenuBarInfo counts from 1, so the test adds 1
    // for it.
    int barItem;
    int popupItem; // -1 when the bar item is a command, clicked itself
    WORD command;  // 0 when the item cannot be chosen
};

void PrintTo(const ItemCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture is a GoogleTest Test already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class MenuItemRectTest : public MenuGeometryTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItemRectTest, AClickOnTheMiddleOfTheReportedRectangleLandsOnThatItem)
{
    const ItemCase& c = GetParam();
    // Null for a bar item that is a plain command; the code that uses it runs only when popupItem
    // is not negative.
    const HMENU popup = GetSubMenu(window.Bar(), c.barItem);
    RECT barItem{};
    ASSERT_TRUE(GetMenuItemRect(window.Handle(), window.Bar(), static_cast<UINT>(c.barItem), &barItem));
    MENUBARINFO barInfo = EmptyInfo();
    // Item 0 stands for the whole bar, so bar item 3 is asked for as 4.
    ASSERT_TRUE(GetMenuBarInfo(window.Handle(), OBJID_MENU, c.barItem + 1, &barInfo));
    EXPECT_TRUE(EqualRect(&barInfo.rcBar, &barItem)) << Describe(barInfo.rcBar) << " " << Describe(barItem);
    EXPECT_EQ(barInfo.hMenu, window.Bar());
    // No menu is open yet, so nothing has the focus and there is no pop-up window to name.
    EXPECT_FALSE(barInfo.fBarFocused);
    EXPECT_FALSE(barInfo.fFocused);
    EXPECT_EQ(barInfo.hwndMenu, nullptr);

    // These live outside the step because the pop-up exists only while the step runs, and its
    // answers are checked after it has closed.
    BOOL popupFound = FALSE;
    RECT popupItem{};
    MENUBARINFO duringBar = EmptyInfo();
    MENUBARINFO duringPopup = EmptyInfo();
    BOOL popupInfoFound = FALSE;
    std::vector<std::function<void()>> steps;
    if (c.popupItem >= 0) {
        steps.push_back([&] {
            // The pop-up belongs to no window the test knows, so null is passed and the menu
            // handle alone has to find it.
            popupFound = GetMenuItemRect(nullptr, popup, static_cast<UINT>(c.popupItem), &popupItem);
            GetMenuBarInfo(window.Handle(), OBJID_MENU, c.barItem + 1, &duringBar);
            // The pop-up has a window of its own. The bar's answer supplies that window in
            // hwndMenu, so this call depends on the one before it, and OBJID_CLIENT then asks
            // about the pop-up it shows.
            popupInfoFound = GetMenuBarInfo(duringBar.hwndMenu, OBJID_CLIENT, c.popupItem + 1, &duringPopup);
            // Last in the step, because choosing the item closes the pop-up and its rectangle is
            // gone after that.
            input::ClickAt(Centre(popupItem));
        });
    }
    // An item that cannot be chosen leaves the menu open for the next wait.
    steps.push_back([this] { input::ClickAt(OutsideTheMenu()); });
    {
        IdleSteps idle(steps);
        input::ClickAt(Centre(barItem));
        input::Pump();
        // A chosen command ends the menu before the outside click is needed: Undo runs 1 of 2
        // steps, and the command on the bar 0 of 1. The grayed Paste leaves the menu open, so both
        // of its steps run.
        EXPECT_EQ(idle.StepsRun(), c.command ? steps.size() - 1 : steps.size());
    }
    // Pumps once more so that messages still queued reach the log before it is read.
    input::Pump();
    EXPECT_EQ(Commands(), c.command ? std::vector<WORD>{c.command} : std::vector<WORD>{});
    if (c.popupItem < 0) {
        return;
    }
    EXPECT_TRUE(popupFound);
    EXPECT_TRUE(duringBar.fBarFocused);
    EXPECT_TRUE(duringBar.fFocused);
    ASSERT_TRUE(popupInfoFound) << "no pop-up window under the bar item";
    EXPECT_EQ(duringPopup.hMenu, popup);
    EXPECT_TRUE(EqualRect(&duringPopup.rcBar, &popupItem)) << Describe(duringPopup.rcBar) << " " << Describe(popupItem);
    // Closed again, the pop-up has no rectangle.
    RECT after{};
    EXPECT_FALSE(GetMenuItemRect(nullptr, popup, static_cast<UINT>(c.popupItem), &after));
}

// Commands 200 to 202 belong to the bar as it was before Edit was added. Cut is at 2, not 1, since
// the separator is counted, and Paste has command 0 because it is grayed.
INSTANTIATE_TEST_SUITE_P(Items, MenuItemRectTest,
                         ::testing::Values(ItemCase{"FileExit", 0, 0, 200}, ItemCase{"TestOnTheBar", 1, -1, 201},
                                           ItemCase{"HelpAbout", 2, 0, 202},
                                           ItemCase{"EditUndoWithAShortcut", kEditItem, 0, kUndo},
                                           ItemCase{"EditCutBelowTheSeparator", kEditItem, 2, kCut},
                                           ItemCase{"EditPasteGrayed", kEditItem, 3, 0}),
                         [](const ::testing::TestParamInfo<ItemCase>& param) { return std::string(param.param.name); });

// The bar as a whole lies under the caption, across the window, with every item inside it, and the client area
// starts where it ends.
TEST_F(MenuGeometryTest, TheBarHoldsItsItemsSideBySideAboveTheClientArea)
{
    MENUBARINFO bar = EmptyInfo();
    ASSERT_TRUE(GetMenuBarInfo(window.Handle(), OBJID_MENU, 0, &bar));
    EXPECT_EQ(bar.hMenu, window.Bar());
    RECT outer;
    GetWindowRect(window.Handle(), &outer);
    // The client origin in screen coordinates, needed because the menu rectangles are in screen
    // coordinates too.
    POINT clientTop{0, 0};
    ClientToScreen(window.Handle(), &clientTop);
    EXPECT_EQ(bar.rcBar.bottom, clientTop.y);
    EXPECT_EQ(bar.rcBar.bottom - bar.rcBar.top, GetSystemMetrics(SM_CYMENU));
    EXPECT_GT(bar.rcBar.top, outer.top);
    // Holds the left edge expected of the next item. It starts at the bar's edge and moves to each
    // item's right edge, so a gap or an overlap between neighbours fails the test.
    LONG left = bar.rcBar.left;
    for (int i = 0; i < GetMenuItemCount(window.Bar()); ++i) {
        RECT item{};
        ASSERT_TRUE(GetMenuItemRect(nullptr, window.Bar(), static_cast<UINT>(i), &item));
        EXPECT_EQ(item.left, left) << "item " << i;
        EXPECT_EQ(item.top, bar.rcBar.top) << "item " << i;
        EXPECT_EQ(item.bottom, bar.rcBar.bottom) << "item " << i;
        // Only an upper bound, since the items need not fill the width of the bar.
        EXPECT_LE(item.right, bar.rcBar.right) << "item " << i;
        left = item.right;
    }
}

// Opened from the keyboard, the pop-up's first item has the focus, and the pop-up window reports itself whole.
TEST_F(MenuGeometryTest, APopupOpenedByKeyReportsItsWindowAndFocusedItem)
{
    MENUBARINFO whole = EmptyInfo();
    MENUBARINFO first = EmptyInfo();
    MENUBARINFO second = EmptyInfo();
    RECT popupWindow{};
    HWND shownIn = nullptr;
    {
        IdleSteps idle({[&] {
            MENUBARINFO bar = EmptyInfo();
            GetMenuBarInfo(window.Handle(), OBJID_MENU, 0, &bar);
            shownIn = bar.hwndMenu;
            GetWindowRect(shownIn, &popupWindow);
            GetMenuBarInfo(shownIn, OBJID_CLIENT, 0, &whole);
            GetMenuBarInfo(shownIn, OBJID_CLIENT, 1, &first);
            // Counted from 1, the third item is Cut: Undo is 1 and the separator 2.
            GetMenuBarInfo(shownIn, OBJID_CLIENT, 3, &second);
            // The first Escape closes the pop-up and the second leaves the bar, which ends the
            // menu loop.
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        }});
        // Alt is held around the E, which makes the letter the mnemonic of Edit.
        input::Key(VK_MENU, false);
        input::Tap('E');
        input::Key(VK_MENU, true);
        input::Pump();
        EXPECT_EQ(idle.StepsRun(), 1u);
    }
    input::Pump();
    // The step may not have found a pop-up window, and the comparisons below mean nothing without
    // one.
    ASSERT_NE(shownIn, nullptr);
    EXPECT_EQ(whole.hMenu, edit);
    // Item 0 of a pop-up is the whole of it, and here that is its entire window, not just the area
    // of the items.
    EXPECT_TRUE(EqualRect(&whole.rcBar, &popupWindow)) << Describe(whole.rcBar) << " " << Describe(popupWindow);
    EXPECT_TRUE(whole.fBarFocused);
    EXPECT_TRUE(first.fFocused);
    EXPECT_FALSE(second.fFocused);
    // The separator between them: the third item starts 8 pixels below the first one's end.
    EXPECT_EQ(second.rcBar.top - first.rcBar.bottom, 8);
}

// The input helpers aim where the menus really are: below a separator the items no longer sit on a grid.
TEST_F(MenuGeometryTest, TheInputHelpersAimAtAnItemBelowASeparator)
{
    {
        // The second step is there to end the menu if the first click misses. StepsRun being 1
        // shows that the first click alone closed it.
        IdleSteps idle(
            {[] { input::ClickAt(input::PopupItemCentre(2)); }, [this] { input::ClickAt(OutsideTheMenu()); }});
        input::ClickAt(input::MenuBarItemCentre(window.Handle(), kEditItem));
        input::Pump();
        EXPECT_EQ(idle.StepsRun(), 1u);
    }
    input::Pump();
    EXPECT_EQ(Commands(), std::vector<WORD>{kCut});
}

// Each call must return with the last error still as the failing function left it, since the test
// reads it straight afterwards.
struct ErrorCase {
    const char* name;
    std::function<BOOL(const MenuWindow&)> call;
    DWORD error;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuGeometryErrorTest : public MenuGeometryTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(MenuGeometryErrorTest, FailsWithTheError)
{
    SetLastError(0);
    EXPECT_FALSE(GetParam().call(window));
    EXPECT_EQ(GetLastError(), GetParam().error);
}

// Made-up values in place of handles the system gave out; the rows count on no menu or window
// having them.
const HMENU kForgedMenu = reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(0x7F123456));
const HWND kForgedWindow = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x7F123458));

// Lets a row give a false cbSize while the structure keeps its real size. A size 4 bytes too large
// promises memory that is not there, so the call has to refuse it.
BOOL BarInfo(HWND window, LONG object, LONG item, DWORD size = sizeof(MENUBARINFO))
{
    MENUBARINFO info{};
    info.cbSize = size;
    return GetMenuBarInfo(window, object, item, &info);
}

BOOL ItemRect(HWND window, HMENU menu, UINT item)
{
    RECT r{};
    return GetMenuItemRect(window, menu, item, &r);
}

// The limits differ by one between the two functions: with four items on the bar, 4 is the first
// bad index for GetMenuItemRect and 5 for GetMenuBarInfo, where 0 is the bar itself. The error
// also tells the cause: a forged menu and a forged window each have their own code, and a bad
// index is an invalid parameter.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, MenuGeometryErrorTest,
    ::testing::Values(
        ErrorCase{"ItemRectPastTheLastBarItem", [](const MenuWindow& w) { return ItemRect(w.Handle(), w.Bar(), 4); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"ItemRectOfAPopupNotShowing",
                  [](const MenuWindow& w) { return ItemRect(nullptr, GetSubMenu(w.Bar(), 0), 0); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"ItemRectOfAMenuOnNoWindow",
                  [](const MenuWindow&) {
                      // A valid menu with one item, so the only thing wrong is that no window
                      // shows it.
                      const HMENU loose = CreateMenu();
                      AppendMenuA(loose, MF_STRING, 1, "Loose");
                      const BOOL result = ItemRect(nullptr, loose, 0);
                      // Saved before the clean-up and set again after it, because DestroyMenu may
                      // change the last error the test is about to read.
                      const DWORD error = GetLastError();
                      DestroyMenu(loose);
                      SetLastError(error);
                      return result;
                  },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"ItemRectOfABarOnAnotherWindow",
                  [](const MenuWindow& w) {
                      // A real window, but not the one that has the bar, so both handles are valid
                      // and only the pairing is wrong.
                      const HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                                         GetModuleHandleA(nullptr), nullptr);
                      const BOOL result = ItemRect(other, w.Bar(), 0);
                      const DWORD error = GetLastError();
                      DestroyWindow(other);
                      SetLastError(error);
                      return result;
                  },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"ItemRectIntoNoRectangle",
                  [](const MenuWindow& w) { return GetMenuItemRect(w.Handle(), w.Bar(), 0, nullptr); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"ItemRectOfAForgedMenu", [](const MenuWindow& w) { return ItemRect(w.Handle(), kForgedMenu, 0); },
                  ERROR_INVALID_MENU_HANDLE},
        ErrorCase{"ItemRectOnAForgedWindow", [](const MenuWindow& w) { return ItemRect(kForgedWindow, w.Bar(), 0); },
                  ERROR_INVALID_WINDOW_HANDLE},
        ErrorCase{"BarInfoWithoutItsSize", [](const MenuWindow& w) { return BarInfo(w.Handle(), OBJID_MENU, 0, 0); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"BarInfoWithASizeTooLarge",
                  [](const MenuWindow& w) { return BarInfo(w.Handle(), OBJID_MENU, 0, sizeof(MENUBARINFO) + 4); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"BarInfoIntoNoStructure",
                  [](const MenuWindow& w) { return GetMenuBarInfo(w.Handle(), OBJID_MENU, 0, nullptr); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"BarInfoPastTheLastItem", [](const MenuWindow& w) { return BarInfo(w.Handle(), OBJID_MENU, 5); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"BarInfoOfANegativeItem", [](const MenuWindow& w) { return BarInfo(w.Handle(), OBJID_MENU, -1); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"BarInfoOfAnUnknownObject", [](const MenuWindow& w) { return BarInfo(w.Handle(), 7, 0); },
                  ERROR_INVALID_PARAMETER},
        ErrorCase{"PopupInfoOfAWindowShowingNoPopup",
                  [](const MenuWindow& w) { return BarInfo(w.Handle(), OBJID_CLIENT, 0); }, ERROR_INVALID_MENU_HANDLE},
        ErrorCase{"WindowMenuInfo", [](const MenuWindow& w) { return BarInfo(w.Handle(), OBJID_SYSMENU, 0); },
                  ERROR_INVALID_MENU_HANDLE},
        ErrorCase{"BarInfoOfAWindowWithNoBar",
                  [](const MenuWindow& w) {
                      // Taking the bar off does not destroy it, so the same menu can be put back
                      // once the call has been made.
                      SetMenu(w.Handle(), nullptr);
                      const BOOL result = BarInfo(w.Handle(), OBJID_MENU, 0);
                      const DWORD error = GetLastError();
                      // Put back before returning, so that the fixture ends with the bar attached
                      // to its window, where it is destroyed along with it.
                      SetMenu(w.Handle(), w.Bar());
                      SetLastError(error);
                      return result;
                  },
                  ERROR_INVALID_MENU_HANDLE},
        ErrorCase{"BarInfoOfAForgedWindow", [](const MenuWindow&) { return BarInfo(kForgedWindow, OBJID_MENU, 0); },
                  ERROR_INVALID_WINDOW_HANDLE}),
    [](const ::testing::TestParamInfo<ErrorCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace thinwin::test

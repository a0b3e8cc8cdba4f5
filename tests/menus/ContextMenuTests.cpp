// ContextMenuTests: TrackPopupMenu and TrackPopupMenuEx at a screen point, chosen from and cancelled by the mouse
// and the keyboard, and the WM_CONTEXTMENU that DefWindowProc sends for the right button and the keyboard.
#include "MenuWindowTest.h"

#include "IdleSteps.h"
#include "MessageLog.h"
#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// The ids must not be 0, because with TPM_RETURNCMD a result of 0 means that nothing was chosen.
constexpr WORD kCut = 300;
constexpr WORD kCopy = 301;
constexpr WORD kPaste = 310;

// With a null window GetMenuItemRect finds the popup's own window and answers in screen
// coordinates, so the menu must be on the screen when this is called, as it is inside an idle
// step. The index is a position, and the separator counts: More is 3, not 2.
POINT ItemCentre(HMENU menu, int index)
{
    RECT r{};
    GetMenuItemRect(nullptr, menu, static_cast<UINT>(index), &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void RightClickAt(POINT screen)
{
    // Press and release go in one SendInput call, so no other input can fall between them.
    INPUT inputs[] = {input::MouseAt(screen, MOUSEEVENTF_RIGHTDOWN), input::MouseAt(screen, MOUSEEVENTF_RIGHTUP)};
    SendInput(2, inputs, sizeof(INPUT));
}

// #32768 is the system's window class for menus. The rectangle is only of use while a menu is
// open, so the tests read it from an idle step, before the step that closes the menu.
RECT ShownMenuRect()
{
    RECT r{};
    GetWindowRect(FindWindowA("#32768", nullptr), &r);
    return r;
}

// Cut, Copy, a separator, and More, which opens Paste.
class ContextMenuTest : public MenuWindowTest {
protected:
    void SetUp() override
    {
        MenuWindowTest::SetUp();
        menu = CreatePopupMenu();
        more = CreatePopupMenu();
        AppendMenuA(more, MF_STRING, kPaste, "&Paste");
        AppendMenuA(menu, MF_STRING, kCut, "Cu&t");
        AppendMenuA(menu, MF_STRING, kCopy, "&Copy");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        // With MF_POPUP the id argument carries the submenu's handle. From here on the submenu
        // belongs to the menu.
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(more), "&More");
    }
    // DestroyMenu also destroys the submenus, so the submenu must not be destroyed a second time
    // here.
    void TearDown() override { DestroyMenu(menu); }

    // Collects the ids of the WM_COMMAND messages the test's own window has received so far, in
    // order of arrival. The id is the low word of wParam. Commands to other windows are left out.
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

    HMENU menu = nullptr;
    HMENU more = nullptr;
};

// The steps take the menus as arguments because the rows are built before a fixture, and so before
// a menu, exists.
struct TrackCase {
    const char* name;
    UINT flags;
    std::vector<std::function<void(HMENU menu, HMENU more)>> steps; // one each time the menu waits
    // With TPM_RETURNCMD this is the chosen id, or 0 for none. Without it, it only tells success,
    // so a cancelled menu still gives TRUE.
    BOOL result;
    std::vector<WORD> commands; // posted, seen once the caller pumps
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of its type. Without
// it a failing row would be printed as raw bytes.
void PrintTo(const TrackCase& c, std::ostream* os)
{
    *os << c.name;
}

class TrackPopupMenuTest : public ContextMenuTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackPopupMenuTest, AnswersAndPostsWhatWasChosen)
{
    const TrackCase& c = GetParam();
    // No row expects -1, so a result that was never set cannot pass.
    BOOL result = -1;
    {
        std::vector<std::function<void()>> steps;
        steps.reserve(c.steps.size());
        for (const auto& step : c.steps) {
            // The wrapper fits the row's two-argument step to the plain callable that IdleSteps
            // takes. It holds its own copy of the step and reads the menus from the fixture when
            // it runs.
            steps.emplace_back([&, step] { step(menu, more); });
        }
        // The steps must be in place before the call below, because TrackPopupMenu does not return
        // until the menu closes, and the steps are what closes it.
        IdleSteps idle(std::move(steps));
        result = TrackPopupMenu(menu, c.flags, 200, 150, 0, window.Handle(), nullptr);
        // A smaller count means the menu ended early, before all of the row's input had been
        // given.
        EXPECT_EQ(idle.StepsRun(), c.steps.size());
    }
    EXPECT_EQ(result, c.result);
    // By the time the call returns, the menu window must be gone and the mouse capture given up,
    // whether an item was chosen or not.
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    // The chosen command is posted, not sent, so it sits in the queue until the pump below.
    // Looking both before and after the pump tells the two apart.
    EXPECT_TRUE(Commands().empty()) << "a command arrived before TrackPopupMenu returned";
    input::Pump();
    EXPECT_EQ(Commands(), c.commands);
    // The four counts are added up, so a single message of these kinds is enough to fail the row.
    if (c.flags & TPM_NONOTIFY) {
        EXPECT_EQ(log.Count(WM_ENTERMENULOOP) + log.Count(WM_INITMENUPOPUP) + log.Count(WM_MENUSELECT) +
                      log.Count(WM_EXITMENULOOP),
                  0u)
            << log.Describe();
    } else {
        // WM_ENTERMENULOOP and WM_EXITMENULOOP carry TRUE for a loop started by TrackPopupMenu.
        // The FALSE in WM_INITMENUPOPUP says that this is not the window menu. WM_MENUSELECT with
        // flags 0xFFFF and a null menu is the notice that the menu has closed.
        EXPECT_TRUE(log.ContainsInOrder({
            Msg(WM_ENTERMENULOOP).To(window.Handle()).WParam(TRUE),
            Msg(WM_INITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(menu)).LParam(MAKELPARAM(0, FALSE)),
            Msg(WM_UNINITMENUPOPUP).WParam(reinterpret_cast<WPARAM>(menu)),
            Msg(WM_MENUSELECT).WParam(MAKEWPARAM(0, 0xFFFF)).LParam(0),
            Msg(WM_EXITMENULOOP).To(window.Handle()).WParam(TRUE),
        })) << log.Describe();
    }
}

// Input that depends on what earlier input showed needs a step of its own. The hover row first
// moves over More, at position 3, and clicks Paste in the next step, once the submenu is open and
// has a rectangle. In the last row the right click leaves the menu open, so a second step must
// close it with Escape.
INSTANTIATE_TEST_SUITE_P(
    Ways, TrackPopupMenuTest,
    ::testing::Values(
        TrackCase{
            "ReturnCmdByClick", TPM_RETURNCMD, {[](HMENU m, HMENU) { input::ClickAt(ItemCentre(m, 1)); }}, kCopy, {}},
        TrackCase{"ReturnCmdByKeys",
                  TPM_RETURNCMD,
                  {[](HMENU, HMENU) {
                      // The menu opens with nothing selected, so the first Down selects Cut and
                      // the second Copy.
                      input::Tap(VK_DOWN);
                      input::Tap(VK_DOWN);
                      input::Tap(VK_RETURN);
                  }},
                  kCopy,
                  {}},
        TrackCase{"ReturnCmdFromASubMenuByKeys",
                  TPM_RETURNCMD,
                  {[](HMENU, HMENU) {
                      // With nothing selected, Up wraps round to the last item, More. Right opens
                      // its submenu with Paste selected, and Return chooses it.
                      input::Tap(VK_UP);
                      input::Tap(VK_RIGHT);
                      input::Tap(VK_RETURN);
                  }},
                  kPaste,
                  {}},
        TrackCase{"ReturnCmdFromASubMenuByHover",
                  TPM_RETURNCMD,
                  {[](HMENU m, HMENU) { input::MoveTo(ItemCentre(m, 3)); },
                   [](HMENU, HMENU s) { input::ClickAt(ItemCentre(s, 0)); }},
                  kPaste,
                  {}},
        TrackCase{"EscapeAnswersZero", TPM_RETURNCMD, {[](HMENU, HMENU) { input::Tap(VK_ESCAPE); }}, 0, {}},
        TrackCase{"AClickOutsideAnswersZero",
                  TPM_RETURNCMD,
                  {[](HMENU, HMENU) {
                      // The menu's top left corner is at (200, 150), so this point lies outside
                      // it.
                      input::ClickAt(POINT{20, 20});
                  }},
                  0,
                  {}},
        TrackCase{"WithoutReturnCmdTheCommandIsPosted",
                  0,
                  {[](HMENU m, HMENU) { input::ClickAt(ItemCentre(m, 0)); }},
                  TRUE,
                  {kCut}},
        TrackCase{
            "WithoutReturnCmdNothingChosenStillSucceeds", 0, {[](HMENU, HMENU) { input::Tap(VK_ESCAPE); }}, TRUE, {}},
        TrackCase{"NoNotifyTellsTheOwnerNothing",
                  TPM_RETURNCMD | TPM_NONOTIFY,
                  {[](HMENU m, HMENU) { input::ClickAt(ItemCentre(m, 1)); }},
                  kCopy,
                  {}},
        TrackCase{"TheRightButtonChoosesWithRightButton",
                  TPM_RETURNCMD | TPM_RIGHTBUTTON,
                  {[](HMENU m, HMENU) { RightClickAt(ItemCentre(m, 1)); }},
                  kCopy,
                  {}},
        TrackCase{"TheRightButtonDoesNotChooseOtherwise",
                  TPM_RETURNCMD,
                  {[](HMENU m, HMENU) { RightClickAt(ItemCentre(m, 1)); }, [](HMENU, HMENU) { input::Tap(VK_ESCAPE); }},
                  0,
                  {}}),
    [](const ::testing::TestParamInfo<TrackCase>& param) { return std::string(param.param.name); });

// One row gives the flags and the point, and names which edge or middle of the shown menu must lie
// at the expected place.
struct PlaceCase {
    const char* name;
    UINT flags;
    POINT at; // from the screen's bottom-right corner where negative
    // Where true, the call also gets a TPMPARAMS with a rectangle around the point that the menu
    // must not cover.
    bool exclude;
    // Which of the menu's edges lies where: the left or right edge at x, the top or bottom edge at y, or a middle.
    enum Edge { Start, Middle, End } horizontal, vertical;
    POINT expected; // the menu's edge the row names, from the screen's bottom-right corner where negative
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ContextPlaceTest : public ContextMenuTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ContextPlaceTest, TheMenuLiesWhereTheFlagsSay)
{
    const PlaceCase& c = GetParam();
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // Rows can name places near the far corner without knowing the screen's size: on a screen 1024
    // wide, x = -5 becomes 1019. Zero and above stay as they are.
    const auto onScreen = [&](POINT p) {
        return POINT{p.x < 0 ? screen.cx + p.x : p.x, p.y < 0 ? screen.cy + p.y : p.y};
    };
    const POINT at = onScreen(c.at);
    const POINT expected = onScreen(c.expected);
    // For the point (300, 200) the rectangle is left 290, top 190, right 340, bottom 230. Without
    // TPM_VERTICAL the menu moves sideways and keeps its y, which gives (340, 200). With it the
    // menu moves down and keeps its x, which gives (300, 230).
    TPMPARAMS params{sizeof(TPMPARAMS), RECT{at.x - 10, at.y - 10, at.x + 40, at.y + 30}};
    RECT shown{};
    {
        // The rectangle has to be taken while the menu is open, since its window is gone once the
        // call returns. Escape then ends the loop, which is why the call must answer 0.
        IdleSteps steps({[&] {
            shown = ShownMenuRect();
            input::Tap(VK_ESCAPE);
        }});
        EXPECT_EQ(
            TrackPopupMenuEx(menu, c.flags | TPM_RETURNCMD, at.x, at.y, window.Handle(), c.exclude ? &params : nullptr),
            0);
    }
    // Picks the one coordinate that the row speaks of: for a menu from 250 to 350, Start is 250,
    // End is 350 and Middle is 300.
    const auto edge = [](PlaceCase::Edge e, LONG start, LONG end) {
        return e == PlaceCase::Start ? start : e == PlaceCase::End ? end : (start + end) / 2;
    };
    // One pixel of slack is allowed, because the middle of an odd width or height does not fall on
    // a whole pixel.
    EXPECT_NEAR(edge(c.horizontal, shown.left, shown.right), expected.x, 1);
    EXPECT_NEAR(edge(c.vertical, shown.top, shown.bottom), expected.y, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ContextPlaceTest,
    ::testing::Values(
        PlaceCase{
            "LeftTop", TPM_LEFTALIGN | TPM_TOPALIGN, {300, 200}, false, PlaceCase::Start, PlaceCase::Start, {300, 200}},
        PlaceCase{"RightBottom",
                  TPM_RIGHTALIGN | TPM_BOTTOMALIGN,
                  {300, 200},
                  false,
                  PlaceCase::End,
                  PlaceCase::End,
                  {300, 200}},
        PlaceCase{"CentreMiddle",
                  TPM_CENTERALIGN | TPM_VCENTERALIGN,
                  {300, 200},
                  false,
                  PlaceCase::Middle,
                  PlaceCase::Middle,
                  {300, 200}},
        // Too near the corner, the menu turns to the point's other side.
        PlaceCase{"TurnsAtTheScreensCorner",
                  TPM_LEFTALIGN | TPM_TOPALIGN,
                  {-5, -5},
                  false,
                  PlaceCase::End,
                  PlaceCase::End,
                  {-5, -5}},
        PlaceCase{"BesideTheExcludedRectangle",
                  TPM_LEFTALIGN | TPM_TOPALIGN,
                  {300, 200},
                  true,
                  PlaceCase::Start,
                  PlaceCase::Start,
                  {340, 200}},
        PlaceCase{"BelowTheExcludedRectangle",
                  TPM_LEFTALIGN | TPM_TOPALIGN | TPM_VERTICAL,
                  {300, 200},
                  true,
                  PlaceCase::Start,
                  PlaceCase::Start,
                  {300, 230}}),
    [](const ::testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

TEST_F(ContextMenuTest, BadArgumentsFailWithTheirErrorAndShowNothing)
{
    // Made-up values that no call has handed out, so they stand for handles that name nothing.
    const HMENU forgedMenu = reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(0x7F123456));
    const HWND forgedWindow = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x7F123456));
    // cbSize is the first member, and one byte too many makes the structure invalid whatever its
    // rectangle holds.
    TPMPARAMS badSize{sizeof(TPMPARAMS) + 1, RECT{}};
    struct BadCase {
        const char* name;
        std::function<BOOL()> call;
        DWORD error;
    };
    const BadCase cases[] = {
        {"bad menu", [&] { return TrackPopupMenu(forgedMenu, TPM_RETURNCMD, 10, 10, 0, window.Handle(), nullptr); },
         ERROR_INVALID_MENU_HANDLE},
        {"bad window", [&] { return TrackPopupMenu(menu, 0, 10, 10, 0, forgedWindow, nullptr); },
         ERROR_INVALID_WINDOW_HANDLE},
        {"null window", [&] { return TrackPopupMenuEx(menu, 0, 10, 10, nullptr, nullptr); },
         ERROR_INVALID_WINDOW_HANDLE},
        {"bad size", [&] { return TrackPopupMenuEx(menu, 0, 10, 10, window.Handle(), &badSize); },
         ERROR_INVALID_PARAMETER},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each row, so the count of WM_ENTERMENULOOP below belongs to this
        // call alone.
        log.Clear();
        IdleSteps noWaiting({});
        // Cleared so that the error of the row before cannot pass for this one's.
        SetLastError(0);
        // The first row asks for TPM_RETURNCMD, where 0 could also mean that nothing was chosen.
        // The error code is what tells failure from that.
        EXPECT_EQ(c.call(), FALSE);
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_EQ(log.Count(WM_ENTERMENULOOP), 0u);
        EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
    }
}

// A context menu asked for while the bar's menu runs does not open over it, and the bar's menu goes on.
TEST_F(ContextMenuTest, AContextMenuInsideAnotherMenuFails)
{
    // -1 marks that the inner call has not been made yet. The handler tests it, so that later
    // WM_INITMENUPOPUP messages do not start another call.
    BOOL inner = -1;
    DWORD error = 0;
    // The inner call is made from within WM_INITMENUPOPUP, when the bar's menu loop is already
    // running.
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == window.Handle() && message == WM_INITMENUPOPUP && inner == -1) {
            SetLastError(0);
            inner = TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, hwnd, nullptr);
            // Read at once, before another call can change the thread's last error.
            error = GetLastError();
        }
        return std::nullopt;
    });
    {
        IdleSteps noWaiting({});
        // Alt is held down around F to open the bar's menu, and X then chooses from it. The log
        // must show 200 as the only command, which proves that the outer menu went on after the
        // inner call failed.
        input::Key(VK_MENU, false);
        input::Tap('F');
        input::Key(VK_MENU, true);
        input::Tap('X');
        input::Pump();
    }
    // The handler refers to local variables of this test, so it is taken out before they go.
    log.SetHandler(nullptr);
    EXPECT_EQ(inner, FALSE);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_POPUP_ALREADY_ACTIVE));
    EXPECT_EQ(Commands(), std::vector<WORD>{200});
}

// Packs x into the low word and y into the high word, as the mouse messages do. Each keeps only
// its low 16 bits.
LPARAM ScreenLParam(POINT p)
{
    return MAKELPARAM(p.x, p.y);
}

TEST_F(ContextMenuTest, TheRightButtonsReleaseAsksForTheContextMenuAtItsScreenPoint)
{
    // WM_RBUTTONUP carries client coordinates, so it must show (60, 70), while WM_CONTEXTMENU must
    // show the same point turned into screen coordinates.
    POINT at{60, 70};
    ClientToScreen(window.Handle(), &at);
    RightClickAt(at);
    input::Pump();
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_RBUTTONUP).To(window.Handle()).LParam(MAKELPARAM(60, 70)),
        Msg(WM_CONTEXTMENU)
            .To(window.Handle())
            .WParam(reinterpret_cast<WPARAM>(window.Handle()))
            .LParam(ScreenLParam(at)),
    })) << log.Describe();
    EXPECT_EQ(log.Count(WM_CONTEXTMENU), 1u);
    // The client area has no default menu.
    EXPECT_EQ(log.Count(WM_ENTERMENULOOP), 0u);
}

// From the keyboard the message names no point: lParam is -1, which both GET_X_LPARAM and GET_Y_LPARAM read as -1.
TEST_F(ContextMenuTest, ShiftF10AndTheMenuKeyAskWithNoPoint)
{
    struct KeyCase {
        const char* name;
        std::function<void()> press;
    };
    const KeyCase cases[] = {
        {"Shift+F10",
         [] {
             // Shift has to stay down while F10 is tapped, since F10 alone would enter the menu
             // bar.
             input::Key(VK_SHIFT, false);
             input::Tap(VK_F10);
             input::Key(VK_SHIFT, true);
         }},
        {"menu key", [] { input::Tap(VK_APPS); }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Key messages go to the window with the focus. The log is cleared afterwards, so that
        // messages from the change of focus do not count.
        SetFocus(window.Handle());
        log.Clear();
        {
            IdleSteps noWaiting({});
            c.press();
            input::Pump();
        }
        EXPECT_TRUE(log.ContainsInOrder(
            {Msg(WM_CONTEXTMENU).To(window.Handle()).WParam(reinterpret_cast<WPARAM>(window.Handle())).LParam(-1)}))
            << log.Describe();
        EXPECT_EQ(log.Count(WM_CONTEXTMENU), 1u);
        // Shift+F10 is not F10: the menu bar is not entered.
        EXPECT_EQ(log.Count(WM_ENTERMENULOOP), 0u);
    }
}

// DefWindowProc in the child hands WM_CONTEXTMENU on to the parent unchanged. The parent therefore
// sees the child's handle in wParam and the same screen point, and can tell where the click fell.
TEST_F(ContextMenuTest, AChildPassesTheRequestToItsParentNamingItself)
{
    const std::string className = UniqueClassName("ContextChild");
    ASSERT_NE(RegisterRecordingClass(className, nullptr), 0);
    const HWND child = CreateWindowExA(0, className.c_str(), "", WS_CHILD | WS_VISIBLE, 20, 20, 100, 80,
                                       window.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(child, nullptr);
    // Creating the child causes messages of its own. They are pumped and cleared before the click,
    // so that the count of 2 below is one for the child and one for the parent.
    input::Pump();
    log.Clear();
    POINT at{30, 40};
    ClientToScreen(child, &at);
    RightClickAt(at);
    input::Pump();
    const WPARAM fromChild = reinterpret_cast<WPARAM>(child);
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_CONTEXTMENU).To(child).WParam(fromChild).LParam(ScreenLParam(at)),
        Msg(WM_CONTEXTMENU).To(window.Handle()).WParam(fromChild).LParam(ScreenLParam(at)),
    })) << log.Describe();
    EXPECT_EQ(log.Count(WM_CONTEXTMENU), 2u);
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(child);
    UnregisterClassA(className.c_str(), GetModuleHandleA(nullptr));
}

// The caption's default context menu is the window menu, shown at the point and chosen from as ever.
TEST_F(ContextMenuTest, ARightClickOnTheCaptionShowsTheWindowMenuThere)
{
    RECT outer{};
    GetWindowRect(window.Handle(), &outer);
    // Half way along the caption, clear of the icon at one end and the buttons at the other.
    const POINT onCaption{(outer.left + outer.right) / 2, outer.top + 10};
    // Everything below relies on the point being caption, so the test stops here if it is not.
    ASSERT_EQ(SendMessageA(window.Handle(), WM_NCHITTEST, 0, ScreenLParam(onCaption)), HTCAPTION);
    RECT shown{};
    {
        // DefWindowProc runs the menu's loop while the click is being dispatched, so Pump does not
        // return until the menu closes. The step that sends Escape must therefore be set up before
        // the click.
        IdleSteps steps({[&] {
            shown = ShownMenuRect();
            input::Tap(VK_ESCAPE);
        }});
        RightClickAt(onCaption);
        input::Pump();
        // Without a menu no step would run and the rectangle would stay empty.
        EXPECT_EQ(steps.StepsRun(), 1u);
    }
    EXPECT_EQ(shown.left, onCaption.x);
    EXPECT_EQ(shown.top, onCaption.y);
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_NCRBUTTONUP).To(window.Handle()).WParam(HTCAPTION),
        Msg(WM_CONTEXTMENU).To(window.Handle()).LParam(ScreenLParam(onCaption)),
        Msg(WM_INITMENUPOPUP)
            .WParam(reinterpret_cast<WPARAM>(GetSystemMenu(window.Handle(), FALSE)))
            .LParam(MAKELPARAM(0, TRUE)),
        Msg(WM_EXITMENULOOP),
    })) << log.Describe();
}

} // namespace
} // namespace thinwin::test

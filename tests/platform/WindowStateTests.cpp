// WindowStateTests: minimising, maximising and restoring top-level windows: the messages of each change, the states
// and rectangles they leave, the window placement, and the caption boxes that ask for them.
#include "PlatformTest.h"

#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Both the creation arguments and the expected restored rectangles come from this one value: 500
// wide and 400 high, since right and bottom are exclusive. The caption box tests write 100, 100,
// 500, 400 out again as literals, so a change here does not reach them.
constexpr RECT kNormal{100, 100, 600, 500};

// Base of the parameterised fixtures below as well as of the plain tests, so each of them starts
// from the same window and measures it in the same way.
class WindowStateTest : public PlatformTest {
protected:
    // Gives a window at kNormal, named in the log, with the log empty. Leaving WS_VISIBLE out of
    // the style gives the same window hidden, which is how the transitions from hidden start.
    HWND Ready(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE)
    {
        // CreateTopLevel takes a width and a height, not the right and bottom edges: 600 - 100 =
        // 500 and 500 - 100 = 400.
        HWND w = CreateTopLevel(style, kNormal.left, kNormal.top, kNormal.right - kNormal.left,
                                kNormal.bottom - kNormal.top);
        // Messages still queued from the creation have to be handled before the log is cleared;
        // otherwise they would arrive later and mix with the messages of the change under test.
        DispatchPending();
        log.Name(w, "main");
        log.Clear();
        return w;
    }

    static RECT WindowRect(HWND w)
    {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }

    // A maximised window hangs its sizing frame over the screen's edges, so its corner is at minus
    // the frame width. With a 4-pixel frame the rectangle starts at -4, -4 and its right edge is
    // SM_CXMAXIMIZED - 4. The one frame width serves both axes.
    static RECT MaximizedRect()
    {
        const int frame = GetSystemMetrics(SM_CXFRAME);
        return RECT{-frame, -frame, -frame + GetSystemMetrics(SM_CXMAXIMIZED),
                    -frame + GetSystemMetrics(SM_CYMAXIMIZED)};
    }

    // Packs the size as WM_SIZE does in its lParam, width in the low word and height in the high
    // one. A client rectangle starts at 0, 0, so right and bottom are the size, and a result of 0
    // means that both are zero.
    static LPARAM ClientSize(HWND w)
    {
        RECT r{};
        GetClientRect(w, &r);
        return MAKELPARAM(r.right, r.bottom);
    }
};

// Serves the failure messages only: EqualRect answers yes or no, and this adds which rectangle was
// found.
std::string Describe(const RECT& r)
{
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

// The state and rectangle a series of show commands leaves on a visible window that was at kNormal.
struct StateCase {
    const char* name;
    // Applied in order to one window. The expectations below hold after the last of them, not
    // after each.
    std::vector<int> commands;
    // The two flags are never both true in a row: a maximised window that is minimised counts as
    // iconic only, though it remembers that it was maximised.
    bool iconic;
    bool zoomed;
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name where it
    // would otherwise dump the bytes of the struct.
    friend void PrintTo(const StateCase& row, std::ostream* out) { *out << row.name; }
};

class StateTableTest : public WindowStateTest, public ::testing::WithParamInterface<StateCase> {};

// Checks the final state from four sides that have to agree: IsIconic and IsZoomed, the style
// bits, the window rectangle and the placement. Whatever the state, the placement must still hold
// kNormal, because that is where a later restore takes the rectangle from.
TEST_P(StateTableTest, ShowCommandsLeaveTheStateAndKeepTheRestoredRectangle)
{
    const StateCase& c = GetParam();
    HWND w = Ready();
    for (const int command : c.commands) {
        // ShowWindow answers whether the window was visible before the call, not whether the
        // command worked. A minimised window keeps WS_VISIBLE, so the answer stays nonzero through
        // the whole series.
        EXPECT_TRUE(ShowWindow(w, command)) << "the window was visible before each command";
    }
    // IsIconic and IsZoomed return a BOOL, in which any nonzero value means true; comparing with
    // FALSE turns it into a bool that can be set against the row.
    EXPECT_EQ(IsIconic(w) != FALSE, c.iconic);
    EXPECT_EQ(IsZoomed(w) != FALSE, c.zoomed);
    const LONG_PTR style = GetWindowLongPtrA(w, GWL_STYLE);
    EXPECT_EQ((style & WS_MINIMIZE) != 0, c.iconic);
    EXPECT_EQ((style & WS_MAXIMIZE) != 0, c.zoomed);
    const RECT r = WindowRect(w);
    if (c.iconic) {
        // Minimised top-level windows are parked at -32000, -32000, far off the screen, rather
        // than hidden.
        EXPECT_EQ(r.left, -32000) << Describe(r);
        EXPECT_EQ(r.top, -32000) << Describe(r);
        EXPECT_EQ(ClientSize(w), 0) << "an iconic window has no client area";
    } else if (c.zoomed) {
        // Shows that the window moved at all, before the stricter comparison with the exact
        // maximised rectangle.
        EXPECT_TRUE(EqualRect(&r, &kNormal) == FALSE);
        const RECT max = MaximizedRect();
        EXPECT_TRUE(EqualRect(&r, &max)) << Describe(r);
    } else {
        EXPECT_TRUE(EqualRect(&r, &kNormal)) << Describe(r);
    }
    WINDOWPLACEMENT placement{};
    // The call fails unless length holds the size of the structure; the placement test further
    // down checks that refusal.
    placement.length = sizeof placement;
    ASSERT_TRUE(GetWindowPlacement(w, &placement));
    // The placement of a top-level window is in workspace coordinates, which equal screen
    // coordinates only while the work area starts at 0, 0. A taskbar along the top or left edge
    // would shift this comparison.
    EXPECT_TRUE(EqualRect(&placement.rcNormalPosition, &kNormal)) << Describe(placement.rcNormalPosition);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(c.iconic   ? SW_SHOWMINIMIZED
                                                   : c.zoomed ? SW_SHOWMAXIMIZED
                                                              : SW_SHOWNORMAL));
}

// The rows that minimise a maximised window carry the least obvious rule. After SW_MAXIMIZE,
// SW_MINIMIZE both SW_RESTORE and SW_SHOWNORMAL are expected to lead back to maximised, not to
// kNormal. SW_SHOW changes visibility alone and so keeps the state, while SW_SHOWDEFAULT is
// expected to bring the window back to normal.
INSTANTIATE_TEST_SUITE_P(
    Commands, StateTableTest,
    ::testing::Values(
        StateCase{"Minimize", {SW_MINIMIZE}, true, false}, StateCase{"ShowMinimized", {SW_SHOWMINIMIZED}, true, false},
        StateCase{"ShowMinNoActive", {SW_SHOWMINNOACTIVE}, true, false},
        StateCase{"ForceMinimize", {SW_FORCEMINIMIZE}, true, false}, StateCase{"Maximize", {SW_MAXIMIZE}, false, true},
        StateCase{"MaximizeThenRestore", {SW_MAXIMIZE, SW_RESTORE}, false, false},
        StateCase{"MinimizeThenShowNormal", {SW_MINIMIZE, SW_SHOWNORMAL}, false, false},
        StateCase{"MinimizeThenMaximize", {SW_MINIMIZE, SW_SHOWMAXIMIZED}, false, true},
        StateCase{"MaximizedMinimizedRestoresToMaximized", {SW_MAXIMIZE, SW_MINIMIZE, SW_RESTORE}, false, true},
        StateCase{"MaximizedMinimizedShowNormal", {SW_MAXIMIZE, SW_MINIMIZE, SW_SHOWNORMAL}, false, true},
        StateCase{"MaximizedThenMinimized", {SW_MAXIMIZE, SW_MINIMIZE}, true, false},
        StateCase{"ShowKeepsTheState", {SW_MAXIMIZE, SW_SHOW}, false, true},
        StateCase{"ShowDefaultRestores", {SW_MAXIMIZE, SW_SHOWDEFAULT}, false, false}),
    RowName());

// One transition: the commands before it (not recorded), the command, and the messages it sends in order.
struct TransitionCase {
    const char* name;
    // Run and drained before the log is cleared, so they set the starting state without adding to
    // the expected messages.
    std::vector<int> before;
    bool hidden; // the window is hidden before the command
    int command;
    // The complete list, not a selection: a message of a watched kind that is missing here fails
    // the row, and an empty list says that the command sends none of them.
    Sequence expected;
    friend void PrintTo(const TransitionCase& row, std::ostream* out) { *out << row.name; }
};

class TransitionTest : public WindowStateTest, public ::testing::WithParamInterface<TransitionCase> {};

// The run of messages a window gets when activation comes to it from outside the program. Two rows
// below splice it in between WM_NCCALCSIZE and WM_WINDOWPOSCHANGED, which is where the activation
// happens during a show command.
const Sequence kActivation{Msg(WM_ACTIVATEAPP).WParam(TRUE), Msg(WM_NCACTIVATE).WParam(TRUE), Msg(WM_ACTIVATE),
                           Msg(WM_SETFOCUS)};

// Lets a row put a shared run such as kActivation in the middle of its own messages.
// ShowMaximizedHidden, for example, joins 5, 4 and 3 messages into one sequence of 12.
Sequence Join(std::initializer_list<Sequence> parts)
{
    Sequence all;
    for (const Sequence& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Records exactly one ShowWindow call. Nothing is dispatched between that call and the comparison,
// so only messages sent while the command runs are compared; anything it posts to the queue stays
// out.
TEST_P(TransitionTest, SendsThePlatformsMessagesInOrder)
{
    const TransitionCase& c = GetParam();
    HWND w = Ready(c.hidden ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    for (const int command : c.before) {
        ShowWindow(w, command);
    }
    DispatchPending();
    // Narrows the log to the kinds that the rows list, so that painting and other traffic does not
    // upset an exact comparison. A row that expects a new kind of message needs that kind added
    // here too.
    log.Only({WM_QUERYOPEN, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED,
              WM_MOVE, WM_SIZE, WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS});
    // Has to come after the preparing commands and the dispatch, since their messages are of the
    // same watched kinds.
    log.Clear();
    ShowWindow(w, c.command);
    EXPECT_TRUE(log.Matches(c.expected));
}

// The order around activation differs by direction. Minimising finishes the move and size first
// and only then deactivates, with 1 in the high word of WM_ACTIVATE because the window is already
// minimised. Restoring activates before WM_WINDOWPOSCHANGED. Maximising asks for WM_GETMINMAXINFO
// twice, once before the position change begins and once within it. Maximising a maximised window
// sends none of the watched messages.
INSTANTIATE_TEST_SUITE_P(
    Transitions, TransitionTest,
    ::testing::Values(
        TransitionCase{"MinimizeActive",
                       {},
                       false,
                       SW_MINIMIZE,
                       {Msg(WM_WINDOWPOSCHANGING).PosFlags(SWP_FRAMECHANGED), Msg(WM_GETMINMAXINFO),
                        Msg(WM_NCCALCSIZE).WParam(TRUE), Msg(WM_WINDOWPOSCHANGED), Msg(WM_MOVE),
                        Msg(WM_SIZE).WParam(SIZE_MINIMIZED).LParam(0), Msg(WM_NCACTIVATE).WParam(FALSE),
                        Msg(WM_ACTIVATE).WParam(MAKEWPARAM(WA_INACTIVE, 1)), Msg(WM_ACTIVATEAPP).WParam(FALSE),
                        Msg(WM_KILLFOCUS)}},
        TransitionCase{"Maximize",
                       {},
                       false,
                       SW_MAXIMIZE,
                       {Msg(WM_GETMINMAXINFO), Msg(WM_WINDOWPOSCHANGING).PosFlags(SWP_FRAMECHANGED),
                        Msg(WM_GETMINMAXINFO), Msg(WM_NCCALCSIZE).WParam(TRUE), Msg(WM_WINDOWPOSCHANGED), Msg(WM_MOVE),
                        Msg(WM_SIZE).WParam(SIZE_MAXIMIZED)}},
        TransitionCase{"RestoreMaximized",
                       {SW_MAXIMIZE},
                       false,
                       SW_RESTORE,
                       {Msg(WM_WINDOWPOSCHANGING), Msg(WM_GETMINMAXINFO), Msg(WM_NCCALCSIZE).WParam(TRUE),
                        Msg(WM_WINDOWPOSCHANGED), Msg(WM_MOVE), Msg(WM_SIZE).WParam(SIZE_RESTORED)}},
        TransitionCase{"RestoreMinimized",
                       {SW_MINIMIZE},
                       false,
                       SW_RESTORE,
                       Join({{Msg(WM_QUERYOPEN), Msg(WM_WINDOWPOSCHANGING), Msg(WM_GETMINMAXINFO),
                              Msg(WM_NCCALCSIZE).WParam(TRUE)},
                             kActivation,
                             {Msg(WM_WINDOWPOSCHANGED), Msg(WM_MOVE), Msg(WM_SIZE).WParam(SIZE_RESTORED)}})},
        TransitionCase{"ShowMaximizedHidden",
                       {},
                       true,
                       SW_SHOWMAXIMIZED,
                       Join({{Msg(WM_SHOWWINDOW).WParam(TRUE), Msg(WM_GETMINMAXINFO),
                              Msg(WM_WINDOWPOSCHANGING).PosFlags(SWP_SHOWWINDOW), Msg(WM_GETMINMAXINFO),
                              Msg(WM_NCCALCSIZE).WParam(TRUE)},
                             kActivation,
                             {Msg(WM_WINDOWPOSCHANGED), Msg(WM_MOVE), Msg(WM_SIZE).WParam(SIZE_MAXIMIZED)}})},
        TransitionCase{"ShowMinNoActiveHidden",
                       {},
                       true,
                       SW_SHOWMINNOACTIVE,
                       {Msg(WM_SHOWWINDOW).WParam(TRUE), Msg(WM_WINDOWPOSCHANGING).PosFlags(SWP_NOACTIVATE),
                        Msg(WM_GETMINMAXINFO), Msg(WM_NCCALCSIZE).WParam(TRUE), Msg(WM_WINDOWPOSCHANGED), Msg(WM_MOVE),
                        Msg(WM_SIZE).WParam(SIZE_MINIMIZED).LParam(0)}},
        TransitionCase{"MaximizeWhenMaximized", {SW_MAXIMIZE}, false, SW_MAXIMIZE, {}}),
    RowName());

// The window chooses its maximised size and place through WM_GETMINMAXINFO.
TEST_F(WindowStateTest, MaximizeTakesTheSizeAndPlaceTheWindowAsksFor)
{
    HWND w = Ready();
    // Installed after Ready, so the window is created with the usual limits and only the
    // maximising sees the changed ones. An empty optional lets a message go on to its normal
    // handling; a value is the answer itself.
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_GETMINMAXINFO) {
            return std::nullopt;
        }
        // The structure belongs to the sender and is read back after the handler returns, so it is
        // changed in place. Only the maximised size and position are replaced; the other limits
        // keep the values they came with.
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMaxSize = POINT{400, 300};
        info->ptMaxPosition = POINT{10, 20};
        return 0;
    });
    ShowWindow(w, SW_MAXIMIZE);
    const RECT r = WindowRect(w);
    // The position plus the size: 10 + 400 = 410 and 20 + 300 = 320. Unlike the default maximised
    // rectangle, no frame hangs over the edges.
    const RECT wanted{10, 20, 410, 320};
    EXPECT_TRUE(EqualRect(&r, &wanted)) << Describe(r);
    EXPECT_TRUE(IsZoomed(w));
}

// An iconic window that answers FALSE to WM_QUERYOPEN stays iconic, wherever the restore comes from.
TEST_F(WindowStateTest, QueryOpenRefusalKeepsTheWindowMinimized)
{
    HWND w = Ready();
    ShowWindow(w, SW_MINIMIZE);
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_QUERYOPEN) {
            // FALSE becomes an optional that holds 0, which is an answer and therefore a refusal.
            // It is not the same as nullopt, which leaves the message to the default handling.
            return FALSE;
        }
        return std::nullopt;
    });
    // TRUE here means only that the window was visible before the call; the refusal shows in
    // IsIconic on the next line.
    EXPECT_TRUE(ShowWindow(w, SW_RESTORE));
    EXPECT_TRUE(IsIconic(w));
    // The second way out of the iconic state: maximising through the system command also has to
    // ask WM_QUERYOPEN first, and must not leave the window marked as maximised when it is
    // refused.
    SendMessageA(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsIconic(w));
    EXPECT_FALSE(IsZoomed(w));
}

// DefWindowProc carries out the state commands of WM_SYSCOMMAND, whether or not the caption shows a box for them.
TEST_F(WindowStateTest, SysCommandsChangeTheState)
{
    // This style has neither WS_MINIMIZEBOX nor WS_MAXIMIZEBOX, so no caption box could ask for
    // these commands; they must work all the same.
    HWND w = Ready(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE);
    SendMessageA(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(w));
    SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(w));
    // The first restore undoes only the minimising and returns to maximised. It takes a second one
    // to get back to kNormal.
    SendMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsZoomed(w)) << "maximised before it was minimised";
    SendMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(w));
    const RECT r = WindowRect(w);
    EXPECT_TRUE(EqualRect(&r, &kNormal)) << Describe(r);
}

// Which window is active after each minimising command, with a second window behind the first.
TEST_F(WindowStateTest, MinimizingCommandsPassActivationAsDocumented)
{
    // Created before the loop, so that each window made inside it lies above this one and this one
    // is next in line for activation.
    HWND behind = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200);
    struct Row {
        int command;
        bool stillActive;
    };
    // SW_MINIMIZE and SW_FORCEMINIMIZE hand activation to the next window. SW_SHOWMINIMIZED
    // activates the window it minimises, and SW_SHOWMINNOACTIVE leaves activation where it was,
    // which here is on the same window.
    for (const Row row : {Row{SW_MINIMIZE, false}, Row{SW_FORCEMINIMIZE, false}, Row{SW_SHOWMINIMIZED, true},
                          Row{SW_SHOWMINNOACTIVE, true}}) {
        HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        // The rows mean something only if the window was active beforehand, so a wrong start ends
        // the test instead of giving misleading results.
        ASSERT_EQ(GetActiveWindow(), w);
        ShowWindow(w, row.command);
        EXPECT_EQ(GetActiveWindow(), row.stillActive ? w : behind) << "command " << row.command;
        // Focus and activation part here: even in the two rows where the iconic window stays
        // active, it must not hold the keyboard focus.
        EXPECT_NE(GetFocus(), w) << "an iconic window has no focus, command " << row.command;
        ShowWindow(w, SW_RESTORE);
        EXPECT_EQ(GetActiveWindow(), w) << "restoring activates, command " << row.command;
        EXPECT_EQ(GetFocus(), w) << "and gives the focus back, command " << row.command;
        DestroyWindow(w);
    }
}

TEST_F(WindowStateTest, WindowPlacementReadsAndSetsTheRestoredRectangle)
{
    HWND w = Ready();
    WINDOWPLACEMENT placement{};
    // Clears the last error so that the code read two lines below can only come from the failing
    // call.
    SetLastError(0);
    EXPECT_FALSE(GetWindowPlacement(w, &placement)) << "length not set";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(SetWindowPlacement(w, &placement));

    // From here on the structure is valid. It asks for the maximised state and sets a restored
    // rectangle of 300 by 250 in the same call; the rectangle shows only after SW_RESTORE.
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.rcNormalPosition = RECT{30, 40, 330, 290};
    ASSERT_TRUE(SetWindowPlacement(w, &placement));
    EXPECT_TRUE(IsZoomed(w));
    ShowWindow(w, SW_RESTORE);
    RECT r = WindowRect(w);
    EXPECT_TRUE(EqualRect(&r, &placement.rcNormalPosition)) << Describe(r);

    placement.showCmd = SW_SHOWMINIMIZED;
    // Makes the next restore go to maximised. It goes together with SW_SHOWMINIMIZED, and the
    // window need not have been maximised just before: here it was restored a few lines above.
    placement.flags = WPF_RESTORETOMAXIMIZED;
    ASSERT_TRUE(SetWindowPlacement(w, &placement));
    EXPECT_TRUE(IsIconic(w));
    WINDOWPLACEMENT read{};
    read.length = sizeof read;
    ASSERT_TRUE(GetWindowPlacement(w, &read));
    EXPECT_EQ(read.flags & WPF_RESTORETOMAXIMIZED, static_cast<UINT>(WPF_RESTORETOMAXIMIZED));
    EXPECT_EQ(read.ptMinPosition.x, -32000);
    ShowWindow(w, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(w)) << "the placement said to restore it maximised";
}

// Where each caption box lies on a 500 by 400 window (4-pixel frame, 19-pixel caption), and what the default hit
// test names there for each style.
struct BoxHitCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    // The four expected codes, one for each probed point. Where a style has no working box at the
    // point, the answer is HTCAPTION, the caption around it.
    LRESULT icon;
    LRESULT minimize;
    LRESULT maximize;
    LRESULT close;
    friend void PrintTo(const BoxHitCase& row, std::ostream* out) { *out << row.name; }
};

class BoxHitTest : public WindowStateTest, public ::testing::WithParamInterface<BoxHitCase> {};

TEST_P(BoxHitTest, DefaultHitTestNamesTheCaptionBoxes)
{
    const BoxHitCase& c = GetParam();
    HWND w = CreateTopLevel(c.style | WS_VISIBLE, 100, 100, 500, 400, c.exStyle);
    // The window's top at 100, the 4-pixel frame, then 9 pixels into the 19-pixel caption: y =
    // 113, the middle row of the caption and so inside every box.
    const int y = 100 + 4 + 9;
    // Close box 478..494, then two pixels, then maximise 460..476 and minimise 444..460.
    struct Point {
        const char* box;
        int x;
        LRESULT code;
    };
    // Each x is the middle of its box, from the window's left edge at 100: 452 for 444..460, 468
    // for 460..476 and 486 for 478..494. The icon is probed 12 pixels in, past the frame.
    for (const Point p : {Point{"icon", 100 + 12, c.icon}, Point{"minimise", 100 + 452, c.minimize},
                          Point{"maximise", 100 + 468, c.maximize}, Point{"close", 100 + 486, c.close}}) {
        // WM_NCHITTEST carries screen coordinates. Sending it directly asks the window procedure
        // without moving the mouse.
        EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(p.x, y)), p.code) << p.box;
    }
}

// Leaving out one of the two boxes keeps the other working, and the empty place answers as
// caption. WS_EX_DLGMODALFRAME takes away the icon but not the close box. Without WS_SYSMENU there
// are no boxes at all, even though the last row sets both box styles.
INSTANTIATE_TEST_SUITE_P(
    Styles, BoxHitTest,
    ::testing::Values(BoxHitCase{"Overlapped", WS_OVERLAPPEDWINDOW, 0, HTSYSMENU, HTMINBUTTON, HTMAXBUTTON, HTCLOSE},
                      BoxHitCase{"NoMaximizeBox", WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, 0, HTSYSMENU, HTMINBUTTON,
                                 HTCAPTION, HTCLOSE},
                      BoxHitCase{"NoMinimizeBox", WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX, 0, HTSYSMENU, HTCAPTION,
                                 HTMAXBUTTON, HTCLOSE},
                      BoxHitCase{"NoBoxes", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, HTSYSMENU, HTCAPTION, HTCAPTION,
                                 HTCLOSE},
                      BoxHitCase{"DialogFrame", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_DLGMODALFRAME, HTCAPTION,
                                 HTCAPTION, HTCAPTION, HTCLOSE},
                      BoxHitCase{"NoSystemMenu", WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
                                 HTCAPTION, HTCAPTION, HTCAPTION, HTCAPTION}),
    RowName());

// What the caption shows where the maximise box would be: the box face and its black picture, the picture
// embossed in grey when the style leaves the box out, or the caption itself when there are no boxes.
TEST_F(WindowStateTest, MaximizeBoxIsDrawnAsTheStyleSays)
{
    struct Row {
        DWORD style;
        COLORREF face;  // the box's face, just inside its edge
        COLORREF glyph; // the picture's top line
    };
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (const Row row : {Row{WS_OVERLAPPEDWINDOW, face, GetSysColor(COLOR_BTNTEXT)},
                          Row{WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, face, GetSysColor(COLOR_BTNSHADOW)},
                          Row{WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, caption, caption}}) {
        HWND w = CreateTopLevel(row.style | WS_VISIBLE, 100, 100, 500, 400);
        // Paints now, so that the pixels read below belong to the finished caption and not to an
        // earlier state of the screen.
        UpdateWindow(w);
        // A window DC counts from the window's own top-left corner, frame and caption included, so
        // the probes do not add the window's position at 100, 100.
        const HDC dc = GetWindowDC(w);
        // The maximise box spans 460..476 across and 6..20 down; its picture's top line is two rows from its top.
        EXPECT_EQ(GetPixel(dc, 460 + 2, 6 + 6), row.face) << "style " << std::hex << row.style;
        EXPECT_EQ(GetPixel(dc, 460 + 5, 6 + 2), row.glyph) << "style " << std::hex << row.style;
        ReleaseDC(w, dc);
        DestroyWindow(w);
    }
}

// A click on each box sends its command and leaves the window in the state it asks for; the maximise box of a
// maximised window restores it.
struct BoxClickCase {
    const char* name;
    int before;   // a show command first, or SW_SHOW for none
    // Measured from the right because the boxes keep their distance to that edge at any width. On
    // a window 500 wide, 40 gives 460, the right edge of the minimise box, and 24 gives 476, that
    // of the maximise box.
    int boxRight; // the box's right edge, from the window's right edge
    WPARAM command;
    bool iconic;
    bool zoomed;
    friend void PrintTo(const BoxClickCase& row, std::ostream* out) { *out << row.name; }
};

class BoxClickTest : public WindowStateTest, public ::testing::WithParamInterface<BoxClickCase> {};

TEST_P(BoxClickTest, ClickOnABoxSendsItsCommand)
{
    const BoxClickCase& c = GetParam();
    HWND w = Ready();
    ShowWindow(w, c.before);
    DispatchPending();
    log.IgnoreMouseNoise();
    log.Clear();
    const RECT r = WindowRect(w);
    // The middle of the box: half its 16 pixels in from the right edge and 9 rows into the
    // caption. For the minimise box of a window at kNormal that is 600 - 40 - 8 = 552. The
    // rectangle is read after the first show command, because maximising moves the boxes.
    const POINT at{r.right - c.boxRight - 8, r.top + GetSystemMetrics(SM_CYFRAME) + 9};
    ClickAt(at);
    DispatchPending();
    // The system uses the low four bits of the wParam of WM_SYSCOMMAND for itself, so only the
    // rest is compared with the command.
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_SYSCOMMAND).To(w).WParamMasked(0xFFF0, c.command)}));
    EXPECT_EQ(IsIconic(w) != FALSE, c.iconic);
    EXPECT_EQ(IsZoomed(w) != FALSE, c.zoomed);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxClickTest,
                         ::testing::Values(BoxClickCase{"Minimize", SW_SHOW, 40, SC_MINIMIZE, true, false},
                                           BoxClickCase{"Maximize", SW_SHOW, 24, SC_MAXIMIZE, false, true},
                                           BoxClickCase{"RestoreMaximized", SW_MAXIMIZE, 24, SC_RESTORE, false, false}),
                         RowName());

// A press on a box that slides off it before the release does nothing, as with the close box.
TEST_F(WindowStateTest, PressOnABoxReleasedElsewhereDoesNothing)
{
    HWND w = Ready();
    log.IgnoreMouseNoise();
    const RECT r = WindowRect(w);
    const int y = r.top + GetSystemMetrics(SM_CYFRAME) + 9;
    MoveMouseTo(POINT{r.right - 40 - 8, y});
    // The press carries no movement flag and so lands wherever the cursor is. That is why the
    // mouse is moved onto the box before it, and off the box before the release.
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    ASSERT_EQ(SendInput(1, &press, sizeof press), 1u);
    // The same height but 200 pixels from the left edge, which is plain caption between the
    // title's start and the boxes.
    MoveMouseTo(POINT{r.left + 200, y});
    INPUT release = press;
    release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(1, &release, sizeof release), 1u);
    DispatchPending();
    // Proves that the press did reach the minimise box. Without it the test would also pass if the
    // mouse had missed the box altogether.
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_NCLBUTTONDOWN).To(w).WParam(HTMINBUTTON)}));
    EXPECT_FALSE(IsIconic(w));
    for (const RecordedMessage& m : log.Messages()) {
        EXPECT_NE(m.message, static_cast<UINT>(WM_SYSCOMMAND));
    }
}

struct CreationStateCase {
    const char* name;
    DWORD style;
    // When false, the window is created hidden and shown by a later ShowWindow; both ways must end
    // in the same state.
    bool visibleAtCreation;
    bool minimized;
    bool maximized;
    friend void PrintTo(const CreationStateCase& row, std::ostream* out) { *out << row.name; }
};

class CreationStateTest : public WindowStateTest, public ::testing::WithParamInterface<CreationStateCase> {};

// A window created with WS_MINIMIZE or WS_MAXIMIZE is in that state from the start and shows in it, whether
// WS_VISIBLE shows it or the program's first ShowWindow does; restoring it gives the rectangle it was created with.
TEST_P(CreationStateTest, CreatedStateShowsWhenTheWindowBecomesVisible)
{
    const CreationStateCase& row = GetParam();
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | row.style | (row.visibleAtCreation ? WS_VISIBLE : 0), kNormal.left,
                            kNormal.top, kNormal.right - kNormal.left, kNormal.bottom - kNormal.top);
    if (!row.visibleAtCreation) {
        EXPECT_EQ(IsIconic(w) != FALSE, row.minimized) << "in its state while hidden";
        // SW_SHOW asks for no state of its own, so the state seen afterwards is the one the window
        // was created with.
        ShowWindow(w, SW_SHOW);
    }
    DispatchPending();
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(IsIconic(w) != FALSE, row.minimized);
    EXPECT_EQ(IsZoomed(w) != FALSE, row.maximized);
    const RECT shown = WindowRect(w);
    if (row.maximized) {
        // Looser than MaximizedRect: the window only has to reach both side edges of the screen,
        // with or without a frame hanging over.
        EXPECT_LE(shown.left, 0);
        EXPECT_GE(shown.right, GetSystemMetrics(SM_CXSCREEN));
    }
    if (row.minimized) {
        EXPECT_EQ(shown.left, -32000);
    }
    ShowWindow(w, SW_RESTORE);
    const RECT restored = WindowRect(w);
    EXPECT_TRUE(EqualRect(&restored, &kNormal));
}

INSTANTIATE_TEST_SUITE_P(Styles, CreationStateTest,
                         ::testing::Values(CreationStateCase{"MaximizedVisible", WS_MAXIMIZE, true, false, true},
                                           CreationStateCase{"MaximizedShownLater", WS_MAXIMIZE, false, false, true},
                                           CreationStateCase{"MinimizedVisible", WS_MINIMIZE, true, true, false},
                                           CreationStateCase{"MinimizedShownLater", WS_MINIMIZE, false, true, false}),
                         RowName());

// A double click on the caption maximises a window with the maximise box and restores it again; without the box
// it changes nothing. It doubles whatever the class's CS_DBLCLKS, which only client clicks need.
TEST_F(WindowStateTest, DoubleClickOnTheCaptionMaximizesAndRestores)
{
    for (const DWORD boxes : {DWORD{WS_MAXIMIZEBOX}, DWORD{0}}) {
        // Takes the maximise box out of the style first and then puts it back only in the pass
        // where boxes holds it, so the two windows differ in that one bit.
        HWND w = Ready(((WS_OVERLAPPEDWINDOW & ~static_cast<DWORD>(WS_MAXIMIZEBOX)) | boxes) | WS_VISIBLE);
        log.Only({WM_NCLBUTTONDBLCLK, WM_SYSCOMMAND});
        // 60 pixels in lies past the icon and far from the boxes, and 10 down lies within the
        // caption, so the hit is HTCAPTION.
        const POINT caption{WindowRect(w).left + 60, WindowRect(w).top + 10};
        // Two clicks at the same point, close enough in time, count as a double click.
        ClickAt(caption);
        ClickAt(caption);
        DispatchPending();
        if (!boxes) {
            EXPECT_TRUE(log.Matches({Msg(WM_NCLBUTTONDBLCLK).To(w).WParam(HTCAPTION)}));
            EXPECT_FALSE(IsZoomed(w));
            DestroyWindow(w);
            continue;
        }
        EXPECT_TRUE(log.Matches({Msg(WM_NCLBUTTONDBLCLK).To(w).WParam(HTCAPTION),
                                 Msg(WM_SYSCOMMAND).To(w).WParamMasked(0xFFF0, SC_MAXIMIZE)}));
        EXPECT_TRUE(IsZoomed(w));
        log.Clear();
        // Worked out again because the maximised window has moved to the corner of the screen and
        // its caption with it; the old point would no longer be on the caption.
        const POINT maximizedCaption{WindowRect(w).left + 60, WindowRect(w).top + 10};
        ClickAt(maximizedCaption);
        ClickAt(maximizedCaption);
        DispatchPending();
        EXPECT_TRUE(log.ContainsInOrder({Msg(WM_SYSCOMMAND).To(w).WParamMasked(0xFFF0, SC_RESTORE)}));
        EXPECT_FALSE(IsZoomed(w));
        DestroyWindow(w);
    }
}

} // namespace
} // namespace thinwin::test

// CreateSequenceTests: the messages CreateWindowExA and the first ShowWindow send, failed creation, default placement.
#include "PlatformTest.h"

namespace thinwin::test {
namespace {

using CreateSequenceTest = PlatformTest;

// A pure show or hide changes neither place nor size, so both NO flags are expected along with the
// show flag.
constexpr UINT kShowFlags = SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
// Expected only in WM_WINDOWPOSCHANGED, sent once the outcome is known. The WM_WINDOWPOSCHANGING
// entries do not ask for these bits.
constexpr UINT kClientKept = SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE;

// Showing a hidden overlapped window: shown, activated, focused, and on the first show the held-back WM_SIZE and
// WM_MOVE. The painting messages the platform sends on some versions are optional.
Sequence ShowAndActivate(HWND w, bool firstShow)
{
    // The order of the entries is the order expected in the log. Activation and focus fall between
    // WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED, because the window is activated as part of
    // being shown.
    Sequence s = {
        Msg(WM_SHOWWINDOW).To(w).WParam(TRUE),
        Msg(WM_NCPAINT).To(w).Optional(),
        Msg(WM_WINDOWPOSCHANGING).To(w).PosFlags(kShowFlags),
        Msg(WM_NCPAINT).To(w).Optional(),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ERASEBKGND).To(w).Optional(),
        Msg(WM_WINDOWPOSCHANGING).To(w).PosFlags(SWP_NOSIZE | SWP_NOMOVE).Optional(),
        Msg(WM_ACTIVATEAPP).To(w).WParam(TRUE),
        Msg(WM_NCACTIVATE).To(w).WParam(TRUE),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ACTIVATE).To(w).WParam(WA_ACTIVE).LParam(0),
        Msg(WM_SETFOCUS).To(w).WParam(0),
        Msg(WM_NCPAINT).To(w).Optional(),
        Msg(WM_GETTEXT).To(w).Optional(),
        Msg(WM_ERASEBKGND).To(w).Optional(),
        Msg(WM_WINDOWPOSCHANGED).To(w).PosFlags(kShowFlags | kClientKept),
        Msg(WM_NCCALCSIZE).To(w).WParam(TRUE).Optional(),
    };
    // The two values are read from the live window, so the function must be called after creation
    // and before the window is moved or resized. WM_SIZE carries the client size and WM_MOVE the
    // client origin in screen coordinates, hence ClientToScreen on 0,0.
    if (firstShow) {
        RECT client;
        GetClientRect(w, &client);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        s.push_back(Msg(WM_SIZE).To(w).WParam(SIZE_RESTORED).LParam(MAKELPARAM(client.right, client.bottom)));
        s.push_back(Msg(WM_MOVE).To(w).LParam(MAKELPARAM(origin.x, origin.y)));
    }
    return s;
}

// The first sequence is taken by value and extended, so the caller's own copy stays as it was.
Sequence Concat(Sequence a, const Sequence& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(CreateSequenceTest, VisibleOverlappedWindowIsCreatedThenShownAndActivated)
{
    // WM_ACTIVATEAPP only comes when the thread was not active already, so no earlier window may be left.
    ASSERT_EQ(GetActiveWindow(), nullptr);
    // Matches compares the log with a full list, so a message that may come at varying moments has
    // to be left out beforehand.
    log.Ignore({WM_GETICON});
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(w, nullptr);
    log.Name(w, "main");

    Sequence creation = {
        Msg(WM_GETMINMAXINFO).To(w),
        Msg(WM_NCCREATE).To(w),
        Msg(WM_NCCALCSIZE).To(w).WParam(FALSE),
        Msg(WM_CREATE).To(w),
    };
    // The show part is built here, after creation, because it needs the handle and the final
    // client rectangle. Creation and first show form one unbroken log, since WS_VISIBLE makes
    // CreateWindowExA show the window itself.
    EXPECT_TRUE(log.Matches(Concat(creation, ShowAndActivate(w, true))));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    // WM_PAINT is never sent during creation; it waits in the queue.
    MSG msg;
    // PM_NOREMOVE only looks at the queue, so the paint message is still pending afterwards.
    EXPECT_TRUE(PeekMessageA(&msg, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(CreateSequenceTest, HiddenOverlappedWindowHoldsBackSizeAndMoveUntilFirstShow)
{
    log.Ignore({WM_GETICON});
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    ASSERT_NE(w, nullptr);
    log.Name(w, "main");
    // WM_SIZE and WM_MOVE are absent from this list on purpose: an overlapped window created
    // hidden gets them with its first show, as checked below.
    EXPECT_TRUE(log.Matches({
        Msg(WM_GETMINMAXINFO).To(w),
        Msg(WM_NCCREATE).To(w),
        Msg(WM_NCCALCSIZE).To(w).WParam(FALSE),
        Msg(WM_CREATE).To(w),
    }));
    EXPECT_FALSE(IsWindowVisible(w));

    log.Clear();
    EXPECT_FALSE(ShowWindow(w, SW_SHOW)) << "ShowWindow answers whether the window was visible before";
    EXPECT_TRUE(log.Matches(ShowAndActivate(w, true)));

    log.Clear();
    EXPECT_TRUE(ShowWindow(w, SW_HIDE));
    // Only the relative order of these three is checked, which leaves room for the other messages
    // that hiding an active window brings, such as those of its deactivation.
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_SHOWWINDOW).To(w).WParam(FALSE),
        Msg(WM_WINDOWPOSCHANGING).To(w).PosFlags(SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE),
        Msg(WM_WINDOWPOSCHANGED).To(w).PosFlags(SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE),
    }));
    EXPECT_FALSE(IsWindowVisible(w));

    // Hiding a hidden window does nothing at all.
    log.Clear();
    EXPECT_FALSE(ShowWindow(w, SW_HIDE));
    // An empty list demands an empty log, so a single stray message fails this check.
    EXPECT_TRUE(log.Matches({}));

    // Only the first show sends the held-back notifications.
    log.Clear();
    // The answer is FALSE again, because the window was hidden just before. It is the second show,
    // so both counts below must be zero.
    EXPECT_FALSE(ShowWindow(w, SW_SHOW));
    EXPECT_EQ(log.Count(WM_SIZE), 0u) << log.Describe();
    EXPECT_EQ(log.Count(WM_MOVE), 0u) << log.Describe();
    EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(CreateSequenceTest, PopupGetsSizeAndMoveAtOnceAndNoMinMaxInfo)
{
    log.Ignore({WM_GETICON});
    HWND w = CreateTopLevel(WS_POPUP | WS_BORDER, 50, 60, 200, 100);
    ASSERT_NE(w, nullptr);
    log.Name(w, "popup");
    RECT client;
    GetClientRect(w, &client);
    // The client origin lies inside the border, so it is measured on the window instead of being
    // taken as 50,60.
    POINT origin = ScreenPoint(w, 0, 0);
    // WM_GETMINMAXINFO does not appear, and WM_SIZE and WM_MOVE follow WM_CREATE although the
    // popup is still hidden. Both points differ from the overlapped window above.
    EXPECT_TRUE(log.Matches({
        Msg(WM_NCCREATE).To(w),
        Msg(WM_NCCALCSIZE).To(w).WParam(FALSE),
        Msg(WM_CREATE).To(w),
        Msg(WM_SIZE).To(w).WParam(SIZE_RESTORED).LParam(MAKELPARAM(client.right, client.bottom)),
        Msg(WM_MOVE).To(w).LParam(MAKELPARAM(origin.x, origin.y)),
    }));
}

struct CreateStructCase {
    const char* name;
    bool child;
    // GoogleTest finds PrintTo by argument lookup and uses it to show the row by its name in
    // failure messages instead of dumping its bytes.
    friend void PrintTo(const CreateStructCase& row, std::ostream* out) { *out << row.name; }
};

class CreateStructTest : public PlatformTest, public ::testing::WithParamInterface<CreateStructCase> {};

TEST_P(CreateStructTest, CreateStructCarriesTheArguments)
{
    HWND parent = GetParam().child ? CreateTopLevel() : nullptr;
    const char* className = DefaultClass();
    const DWORD style = GetParam().child ? WS_CHILD : WS_OVERLAPPEDWINDOW;
    const DWORD exStyle = GetParam().child ? WS_EX_STATICEDGE : WS_EX_CLIENTEDGE;
    // The same argument means a menu for a top-level window and an id for a child. The child row
    // passes 42, and hMenu must carry it unchanged.
    const HMENU menu = GetParam().child ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(42)) : nullptr;
    // Only the address matters: it is a value that no other argument could match by chance.
    int tag = 0;

    int seen = 0;
    // The handler observes without answering: an empty optional is returned on both paths, so
    // creation runs its normal course. Filtering comes first because lParam points to a
    // CREATESTRUCTA only in these two messages.
    log.SetHandler([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_NCCREATE && message != WM_CREATE) {
            return std::nullopt;
        }
        ++seen;
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        EXPECT_EQ(cs->lpCreateParams, &tag) << MessageLabel(message);
        EXPECT_EQ(cs->hInstance, GetModuleHandleA(nullptr));
        EXPECT_EQ(cs->hMenu, menu);
        EXPECT_EQ(cs->hwndParent, parent);
        EXPECT_EQ(cs->x, 11);
        EXPECT_EQ(cs->y, 22);
        EXPECT_EQ(cs->cx, 333);
        EXPECT_EQ(cs->cy, 144);
        // The platform may add style bits of its own, such as WS_CLIPSIBLINGS. Masking with the
        // requested bits checks that none of them was lost without forbidding extra ones.
        EXPECT_EQ(static_cast<DWORD>(cs->style) & style, style);
        EXPECT_EQ(cs->dwExStyle & exStyle, exStyle);
        EXPECT_STREQ(cs->lpszName, "the title");
        EXPECT_STREQ(cs->lpszClass, className);
        return std::nullopt;
    });
    HWND w = CreateWindowExA(exStyle, className, "the title", style, 11, 22, 333, 144, parent, menu,
                             GetModuleHandleA(nullptr), &tag);
    Track(w);
    ASSERT_NE(w, nullptr);
    // Both WM_NCCREATE and WM_CREATE must have come by. Without this count the test would pass
    // even if the checks in the handler had not run.
    EXPECT_EQ(seen, 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, CreateStructTest,
                         ::testing::Values(CreateStructCase{"TopLevel", false}, CreateStructCase{"Child", true}),
                         RowName());

struct ChildCase {
    const char* name;
    bool visible;
    bool noParentNotify;
    friend void PrintTo(const ChildCase& row, std::ostream* out) { *out << row.name; }
};

class ChildCreateTest : public PlatformTest, public ::testing::WithParamInterface<ChildCase> {};

// A child gets WM_SIZE and WM_MOVE at once, then its parent hears of it, then the child is shown
// without activation or focus.
TEST_P(ChildCreateTest, ChildGetsSizeMoveAtOnceAndNotifiesItsParent)
{
    const ChildCase& c = GetParam();
    HWND parent = CreateTopLevel();
    ASSERT_NE(parent, nullptr);
    // The parent's own pending messages are handled before the log is cleared, so that what
    // follows belongs to the creation of the child.
    DispatchPending();
    log.Ignore({WM_GETICON});
    log.Clear();

    HWND child = CreateChild(parent, 7, WS_CHILD | (c.visible ? WS_VISIBLE : 0), 10, 20, 120, 40,
                             c.noParentNotify ? WS_EX_NOPARENTNOTIFY : 0);
    ASSERT_NE(child, nullptr);
    log.Name(parent, "parent");
    log.Name(child, "child");

    // The child has no border, so its client size equals its window size, 120 by 40. WM_MOVE gives
    // 10,20 because a child's position is relative to the parent's client area.
    Sequence expected = {
        Msg(WM_NCCREATE).To(child),
        Msg(WM_NCCALCSIZE).To(child).WParam(FALSE),
        Msg(WM_CREATE).To(child),
        Msg(WM_SIZE).To(child).WParam(SIZE_RESTORED).LParam(MAKELPARAM(120, 40)),
        Msg(WM_MOVE).To(child).LParam(MAKELPARAM(10, 20)),
    };
    // The low word of wParam names the event and the high word the child's id, here 7. The notice
    // comes after the child's WM_MOVE and before it is shown.
    if (!c.noParentNotify) {
        expected.push_back(
            Msg(WM_PARENTNOTIFY).To(parent).WParam(MAKEWPARAM(WM_CREATE, 7)).LParam(reinterpret_cast<LPARAM>(child)));
    }
    // SWP_NOACTIVATE is what sets this apart from showing a top-level window, and no activation or
    // focus message is in the list. A hidden child ends with the entries above.
    if (c.visible) {
        expected.push_back(Msg(WM_SHOWWINDOW).To(child).WParam(TRUE));
        expected.push_back(Msg(WM_WINDOWPOSCHANGING).To(child).PosFlags(kShowFlags | SWP_NOACTIVATE));
        expected.push_back(Msg(WM_ERASEBKGND).To(parent).Optional());
        expected.push_back(Msg(WM_WINDOWPOSCHANGED).To(child).PosFlags(kShowFlags | SWP_NOACTIVATE | kClientKept));
        expected.push_back(Msg(WM_NCCALCSIZE).To(child).WParam(TRUE).Optional());
    }
    EXPECT_TRUE(log.Matches(expected));
    EXPECT_EQ(GetFocus(), parent) << "creating a child neither activates it nor gives it the focus";
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(IsWindowVisible(child), c.visible ? TRUE : FALSE);
}

// The four rows cover each combination of the two flags, since showing and notifying are
// independent of each other.
INSTANTIATE_TEST_SUITE_P(Styles, ChildCreateTest,
                         ::testing::Values(ChildCase{"Visible", true, false}, ChildCase{"Hidden", false, false},
                                           ChildCase{"VisibleNoParentNotify", true, true},
                                           ChildCase{"HiddenNoParentNotify", false, true}),
                         RowName());

struct FailureCase {
    const char* name;
    bool child;
    // The message to refuse and the value that refuses it belong together: FALSE does it for
    // WM_NCCREATE, while WM_CREATE needs -1, because 0 there means success.
    UINT failingMessage;
    LRESULT answer;
    friend void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }
};

class FailedCreateTest : public PlatformTest, public ::testing::WithParamInterface<FailureCase> {};

// FALSE from WM_NCCREATE or -1 from WM_CREATE fails the creation; the half-made window is destroyed
// (WM_NCDESTROY is the last message it gets) and a child that never finished does not notify its parent.
TEST_P(FailedCreateTest, RefusedCreationReturnsNullAndDestroysTheWindow)
{
    const FailureCase& c = GetParam();
    HWND parent = c.child ? CreateTopLevel() : nullptr;
    DispatchPending();
    log.Clear();

    // CreateWindowExA returns null on failure, so the handler is the only place where the handle
    // of the short-lived window can be caught. It stays null if the refusing message does not
    // arrive.
    HWND refused = nullptr;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != c.failingMessage) {
            return std::nullopt;
        }
        refused = hwnd;
        return c.answer;
    });
    HWND w = CreateWindowExA(0, DefaultClass(), "refused", c.child ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW, 0, 0,
                             100, 100, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.child ? 3 : 0)),
                             GetModuleHandleA(nullptr), nullptr);
    // The handler holds references to locals of this test, so it is removed as soon as the
    // creation call is over.
    log.SetHandler(nullptr);
    Track(w);
    EXPECT_EQ(w, nullptr);
    ASSERT_NE(refused, nullptr) << "the refusing message never arrived";
    // The handle was valid during the refusing message, so this shows that the window was really
    // destroyed and not merely withheld from the caller.
    EXPECT_FALSE(IsWindow(refused));
    std::vector<RecordedMessage> own = log.MessagesFor(refused);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.back().message, static_cast<UINT>(WM_NCDESTROY)) << log.Describe();
    // WM_DESTROY is required only when WM_CREATE refused. For a refused WM_NCCREATE the test asks
    // for no more than WM_NCDESTROY as the last message.
    if (c.failingMessage == WM_CREATE) {
        EXPECT_TRUE(log.ContainsInOrder({Msg(WM_DESTROY).To(refused), Msg(WM_NCDESTROY).To(refused)}));
    }
    // Nothing may reach the parent, neither a creation nor a destruction notice, and the refused
    // child must no longer be linked under it.
    if (parent) {
        EXPECT_EQ(log.Count(WM_PARENTNOTIFY, parent), 0u) << log.Describe();
        EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, FailedCreateTest,
                         ::testing::Values(FailureCase{"TopLevelNcCreateFalse", false, WM_NCCREATE, FALSE},
                                           FailureCase{"TopLevelCreateMinusOne", false, WM_CREATE, -1},
                                           FailureCase{"ChildNcCreateFalse", true, WM_NCCREATE, FALSE},
                                           FailureCase{"ChildCreateMinusOne", true, WM_CREATE, -1}),
                         RowName());

TEST_F(CreateSequenceTest, UseDefaultPlacesAndSizesAnOverlappedWindowOnTheScreen)
{
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // With x = CW_USEDEFAULT, y is no coordinate and nHeight is ignored: whatever they say, the
    // window lands with some real size on the screen.
    for (int y : {0, 5000}) {
        // The height of 0 would give a flat window if it were taken literally; the checks below
        // demand a real one. The window is created hidden, so the odd y values are not put to use
        // as a way of showing it.
        HWND w = CreateWindowExA(0, DefaultClass(), "default", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, y, CW_USEDEFAULT, 0,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Track(w);
        ASSERT_NE(w, nullptr);
        RECT r;
        ASSERT_TRUE(GetWindowRect(w, &r));
        EXPECT_GT(r.right - r.left, 0) << "y " << y;
        EXPECT_GT(r.bottom - r.top, 0) << "y " << y;
        RECT overlap;
        // IntersectRect returns nonzero only when the common area is not empty, so a y of 5000
        // used as a coordinate would fail here on a screen less than 5000 pixels high.
        EXPECT_TRUE(IntersectRect(&overlap, &r, &screen)) << "y " << y << " window " << r.left << "," << r.top;
        DestroyWindow(w);
    }
}

TEST_F(CreateSequenceTest, UseDefaultMeansZeroForPopupsAndChildren)
{
    HWND parent = CreateTopLevel();
    // Default placement exists for overlapped windows only. For other kinds CW_USEDEFAULT is read
    // as zero, not as the huge negative number it is made of.
    HWND popup = CreateWindowExA(0, DefaultClass(), "popup", WS_POPUP, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    Track(popup);
    HWND child = CreateChild(parent, 5, WS_CHILD, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(child, nullptr);

    RECT r;
    ASSERT_TRUE(GetWindowRect(popup, &r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.bottom, 0);

    ASSERT_TRUE(GetWindowRect(child, &r));
    // GetWindowRect answers in screen coordinates, so the child's 0,0 has to be compared with the
    // parent's client origin on the screen.
    POINT parentOrigin = ScreenPoint(parent, 0, 0);
    EXPECT_EQ(r.left, parentOrigin.x);
    EXPECT_EQ(r.top, parentOrigin.y);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_EQ(r.bottom - r.top, 0);
}

// A new top-level window goes to the top of the Z order, a new child to the bottom of its siblings.
TEST_F(CreateSequenceTest, NewTopLevelGoesOnTopAndNewChildToTheBottom)
{
    HWND first = CreateTopLevel();
    HWND second = CreateTopLevel();
    ASSERT_NE(second, nullptr);
    bool firstBelowSecond = false;
    // Walks down the Z order from the second window to its end. The first may lie anywhere below,
    // so other windows in between do no harm.
    for (HWND h = GetWindow(second, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT)) {
        firstBelowSecond = firstBelowSecond || h == first;
    }
    EXPECT_TRUE(firstBelowSecond);

    HWND c1 = CreateChild(second, 1);
    HWND c2 = CreateChild(second, 2);
    HWND c3 = CreateChild(second, 3);
    // GW_CHILD gives the topmost child, and each step to the next goes one lower. The order c1,
    // c2, c3 therefore means that each new child was put at the bottom.
    EXPECT_EQ(GetWindow(second, GW_CHILD), c1);
    EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
    EXPECT_EQ(GetWindow(c2, GW_HWNDNEXT), c3);
    EXPECT_EQ(GetWindow(c3, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(c1, GW_HWNDLAST), c3);
}

// docs/stand-in.md: default places cascade but stay on the screen, all of one size.
TEST_F(CreateSequenceTest, DefaultPlacesStayOnTheScreenWithOneSize)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    RECT first{};
    // The windows are not destroyed between rounds, so ten of them are placed while the earlier
    // ones are still open, and each must fit on the screen completely.
    for (int i = 0; i < 10; ++i) {
        HWND w = CreateWindowExA(0, DefaultClass(), "default", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Track(w);
        ASSERT_NE(w, nullptr);
        RECT r{};
        GetWindowRect(w, &r);
        // The first window sets the size the other nine are measured against; no fixed numbers are
        // assumed, since the default depends on the screen.
        if (i == 0) {
            first = r;
        }
        EXPECT_GE(r.left, 0) << "window " << i;
        EXPECT_GE(r.top, 0) << "window " << i;
        EXPECT_LE(r.right, screenWidth) << "window " << i;
        EXPECT_LE(r.bottom, screenHeight) << "window " << i;
        EXPECT_EQ(r.right - r.left, first.right - first.left) << "window " << i;
        EXPECT_EQ(r.bottom - r.top, first.bottom - first.top) << "window " << i;
    }
}

// docs/stand-in.md: with a default position, y = 0 or CW_USEDEFAULT means a normal showing, so the common
// CreateWindow(..., CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, ...) with WS_VISIBLE shows its window.
TEST_F(CreateSequenceTest, VisibleWindowAtTheDefaultPlaceIsShown)
{
    // With x as CW_USEDEFAULT and WS_VISIBLE set, y takes the place of a show command. Zero has
    // the value of SW_HIDE, so this row proves that it is not obeyed literally.
    for (int y : {0, CW_USEDEFAULT}) {
        HWND w = CreateWindowExA(0, DefaultClass(), "shown", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, y,
                                 CW_USEDEFAULT, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        Track(w);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(IsWindowVisible(w)) << "y " << y;
        DestroyWindow(w);
    }
}

// The platform gives every overlapped window a caption and WS_CLIPSIBLINGS, whatever the style asked for.
TEST_F(CreateSequenceTest, OverlappedWindowsAlwaysGetCaptionAndClipSiblings)
{
    // WS_OVERLAPPED is zero, so any bit found below was added by the platform and not requested.
    HWND w = CreateTopLevel(WS_OVERLAPPED);
    ASSERT_NE(w, nullptr);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(w, GWL_STYLE));
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Comparing with the full mask
    // makes sure that both are set; a plain truth test would accept a border alone.
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
    HWND popup = CreateTopLevel(WS_POPUP);
    EXPECT_FALSE(static_cast<DWORD>(GetWindowLongPtrA(popup, GWL_STYLE)) & WS_CAPTION);
}

struct NotifyCase {
    const char* name;
    DWORD middleExStyle; // of the child between the top-level window and the new grandchild
    DWORD grandchildExStyle;
    // The two expectations are kept apart because a window can receive the notice and still keep
    // it from going further.
    bool middleHears;
    bool topHears;
    friend void PrintTo(const NotifyCase& row, std::ostream* out) { *out << row.name; }
};

class ParentNotifyChainTest : public PlatformTest, public ::testing::WithParamInterface<NotifyCase> {};

// docs/stand-in.md: WM_PARENTNOTIFY climbs to each ancestor and stops at a window with WS_EX_NOPARENTNOTIFY.
TEST_P(ParentNotifyChainTest, CreationIsNotifiedUpTheChain)
{
    const NotifyCase& c = GetParam();
    HWND top = CreateTopLevel();
    HWND middle = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, c.middleExStyle);
    // The log is narrowed to this one message, so the sequences below can be matched exactly
    // without listing the rest of the creation traffic.
    log.Only({WM_PARENTNOTIFY});
    log.Clear();
    HWND grandchild = CreateChild(middle, 2, WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, c.grandchildExStyle);
    ASSERT_NE(grandchild, nullptr);
    log.Name(top, "top");
    log.Name(middle, "middle");
    // A pattern without a target, completed for each listener below. The id 2 and the handle stay
    // those of the grandchild at both levels; the notice does not change as it climbs.
    const auto notice =
        Msg(WM_PARENTNOTIFY).WParam(MAKEWPARAM(WM_CREATE, 2)).LParam(reinterpret_cast<LPARAM>(grandchild));
    // The nearer ancestor comes first. When nobody is to hear, the list stays empty, and the match
    // then proves that no notice was sent.
    Sequence expected;
    if (c.middleHears) {
        expected.push_back(notice.To(middle));
    }
    if (c.topHears) {
        expected.push_back(notice.To(top));
    }
    EXPECT_TRUE(log.Matches(expected));

    // Children destroyed along with their parent send no notice; only the window destroyed itself does.
    log.Clear();
    DestroyWindow(middle);
    Sequence destroyed;
    // Here the middle window is the sender, so its own style decides: with WS_EX_NOPARENTNOTIFY
    // the top hears nothing. Otherwise there is one notice with id 1, and none for the grandchild
    // that goes down with it.
    if (!(c.middleExStyle & WS_EX_NOPARENTNOTIFY)) {
        destroyed.push_back(
            Msg(WM_PARENTNOTIFY).To(top).WParam(MAKEWPARAM(WM_DESTROY, 1)).LParam(reinterpret_cast<LPARAM>(middle)));
    }
    EXPECT_TRUE(log.Matches(destroyed));
}

// The second row shows what the style does: the middle window still hears of its child, but the
// top does not. In the third row the style is on the new window itself, so the climb does not even
// begin.
INSTANTIATE_TEST_SUITE_P(Styles, ParentNotifyChainTest,
                         ::testing::Values(NotifyCase{"Plain", 0, 0, true, true},
                                           NotifyCase{"MiddleStopsTheClimb", WS_EX_NOPARENTNOTIFY, 0, true, false},
                                           NotifyCase{"GrandchildTellsNobody", 0, WS_EX_NOPARENTNOTIFY, false, false}),
                         RowName());

} // namespace
} // namespace thinwin::test

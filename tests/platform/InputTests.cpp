// InputTests: SendInput through hit-testing, capture and focus, as a user's mouse and keyboard would arrive.
#include "PlatformTest.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace thinwin::test {
namespace {

using InputTest = PlatformTest;

// GoogleTest finds PrintTo by argument-dependent lookup, so a failing row shows its name instead
// of a dump of its bytes.
struct PointCase {
    const char* name;
    int x;
    int y;
    friend void PrintTo(const PointCase& row, std::ostream* out) { *out << row.name; }
};

class CursorMoveTest : public PlatformTest, public ::testing::WithParamInterface<PointCase> {};

// Absolute coordinates cover the screen as 0..65535, so dx = MulDiv(x, 65535, width - 1) lands on pixel x.
TEST_P(CursorMoveTest, AbsoluteMoveLandsOnThePixel)
{
    const POINT target{GetParam().x, GetParam().y};
    MoveMouseTo(target);
    DispatchPending();
    // Starts off the screen, so a GetCursorPos that succeeds without writing the point cannot pass
    // the Origin row, which expects 0, 0.
    POINT at{-1, -1};
    ASSERT_TRUE(GetCursorPos(&at));
    EXPECT_EQ(at.x, target.x);
    EXPECT_EQ(at.y, target.y);
}

// LastPixel presumes a screen of 1024 by 768. There x = 1023 becomes MulDiv(1023, 65535, 1023) =
// 65535, the top of the range, and x = 1 becomes 64.
INSTANTIATE_TEST_SUITE_P(Points, CursorMoveTest,
                         ::testing::Values(PointCase{"Origin", 0, 0}, PointCase{"Near", 1, 1},
                                           PointCase{"Inside", 100, 200}, PointCase{"Centre", 512, 384},
                                           PointCase{"LastPixel", 1023, 767}),
                         RowName());

TEST_F(InputTest, ClickInTheClientAreaArrivesInClientCoordinates)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    DispatchPending();
    log.IgnoreMouseNoise();
    log.Name(w, "main");
    // Creating and showing the window has already logged messages; they are dropped here because
    // Matches compares the whole log, not a part of it.
    log.Clear();
    ClickAt(ScreenPoint(w, 50, 60));
    DispatchPending();
    // The wParam holds the buttons down after the event, so it is MK_LBUTTON for the press and 0
    // for the release.
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(w).WParam(MK_LBUTTON).LParam(MAKELPARAM(50, 60)),
        Msg(WM_LBUTTONUP).To(w).WParam(0).LParam(MAKELPARAM(50, 60)),
    }));
}

TEST_F(InputTest, ClickOnAChildGoesToTheChild)
{
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    HWND child = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE, 20, 30, 100, 50);
    DispatchPending();
    log.IgnoreMouseNoise();
    // The filter also keeps out the WM_PARENTNOTIFY that a press on a child sends to its parent;
    // ParentNotifyTest covers that message.
    log.Only({WM_LBUTTONDOWN, WM_LBUTTONUP});
    log.Name(parent, "parent");
    log.Name(child, "child");
    log.Clear();
    // The same pixel is 25, 36 in the parent's client area, so an lParam of 5, 6 shows that the
    // point was converted for the child.
    ClickAt(ScreenPoint(child, 5, 6));
    DispatchPending();
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(child).LParam(MAKELPARAM(5, 6)),
        Msg(WM_LBUTTONUP).To(child).LParam(MAKELPARAM(5, 6)),
    }));
}

TEST_F(InputTest, CaptureTakesTheMouseWhereverItIs)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    DispatchPending();
    SetCapture(w);
    EXPECT_EQ(GetCapture(), w);
    log.IgnoreMouseNoise();
    log.Clear();
    // The window spans 100 to 400 across and 100 to 300 down, so this point misses it and only the
    // capture can bring the click there.
    const POINT outside{700, 600};
    ClickAt(outside);
    DispatchPending();
    // Captured mouse messages still use the window's client coordinates, which may lie beyond the
    // client area; the expected point is the screen point less the client origin.
    const POINT origin = ScreenPoint(w, 0, 0);
    const LPARAM at = MAKELPARAM(outside.x - origin.x, outside.y - origin.y);
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(w).LParam(at),
        Msg(WM_LBUTTONUP).To(w).LParam(at),
    }));
    // The log is emptied so that the WM_CAPTURECHANGED found below comes from ReleaseCapture and
    // not from the click.
    log.Clear();
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_CAPTURECHANGED).To(w)}));
}

// A click on the close box ends in WM_SYSCOMMAND(SC_CLOSE), WM_CLOSE and destruction.
TEST_F(InputTest, ClickOnTheCloseBoxClosesTheWindow)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400);
    DispatchPending();
    log.IgnoreMouseNoise();
    log.Name(w, "main");
    log.Clear();
    RECT r{};
    ASSERT_TRUE(GetWindowRect(w, &r));
    // The point is 10 pixels inside the right frame and half a caption below the top frame. The
    // right edge is 100 + 500 = 600, so a frame 4 wide would put x at 586.
    const POINT closeBox{r.right - GetSystemMetrics(SM_CXFRAME) - 10,
                         r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    ClickAt(closeBox);
    DispatchPending();
    EXPECT_FALSE(IsWindow(w));
    // The low four bits of a WM_SYSCOMMAND wParam belong to the system, so they are masked off
    // before the comparison with SC_CLOSE. ContainsInOrder lets other messages come in between.
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_NCLBUTTONDOWN).To(w).WParam(HTCLOSE),
        Msg(WM_SYSCOMMAND).To(w).WParamMasked(0xFFF0, SC_CLOSE),
        Msg(WM_CLOSE).To(w),
        Msg(WM_DESTROY).To(w),
        Msg(WM_NCDESTROY).To(w),
    }));
}

TEST_F(InputTest, MovingOverTheClientAreaShowsTheClassCursor)
{
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR beam = LoadCursorA(nullptr, IDC_IBEAM);
    // The class is registered with the beam so that the client area and the caption need different
    // cursors. COLOR_WINDOW + 1 is the usual way to pass a system colour as a class brush.
    const char* cls = RegisterTestClass(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), beam);
    HWND w = CreateWindowExA(0, cls, "cursor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    // This window does not come from CreateTopLevel, so it is handed to Track here.
    Track(w);
    ASSERT_NE(w, nullptr);
    DispatchPending();

    // The first move goes to the client area, where the default answer to WM_SETCURSOR is the
    // class cursor.
    MoveMouseTo(ScreenPoint(w, 100, 100));
    DispatchPending();
    EXPECT_EQ(GetCursor(), beam);
    RECT r{};
    GetWindowRect(w, &r);
    // Five pixels below the top frame is inside the caption, so the hit is outside the client area
    // and the class cursor no longer applies.
    MoveMouseTo(POINT{r.left + 60, r.top + GetSystemMetrics(SM_CYFRAME) + 5});
    DispatchPending();
    EXPECT_EQ(GetCursor(), arrow) << "the caption shows the arrow";
}

// With shift set, VK_SHIFT goes down before the key and up after it, which adds a message at each
// end of the expected sequence.
struct KeyCase {
    const char* name;
    WORD key;
    bool shift;
    WPARAM character; // 0: the key makes no character
    friend void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }
};

class KeyboardTest : public PlatformTest, public ::testing::WithParamInterface<KeyCase> {};

// Key messages go to the focus window, and TranslateMessage posts WM_CHAR, which comes before the key-up.
TEST_P(KeyboardTest, KeysReachTheFocusAndTranslateToCharacters)
{
    const KeyCase& c = GetParam();
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    log.Only({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
    log.Name(w, "main");
    log.Clear();
    // Zero means not down, so the check after the dispatch also fails if the handler never sees
    // the key-down.
    short stateAtKeyDown = 0;
    log.SetHandler([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        // The key is compared too, because in the shifted case Shift's own WM_KEYDOWN arrives
        // first.
        if (message == WM_KEYDOWN && wParam == c.key) {
            stateAtKeyDown = GetKeyState(c.key);
        }
        // An empty optional leaves the message to its normal handling; a value would be the
        // window's answer instead.
        return std::nullopt;
    });

    if (c.shift) {
        SendKey(VK_SHIFT, false);
    }
    // The second argument is true for a release. The whole stroke is sent before any message is
    // dispatched, so the order in the log is that of the queue.
    SendKey(c.key, false);
    SendKey(c.key, true);
    if (c.shift) {
        SendKey(VK_SHIFT, true);
    }
    DispatchPending();

    // For ShiftedLetter this builds five messages: Shift down, A down, WM_CHAR 'A', A up, Shift
    // up. Letter has three and Arrow two.
    Sequence expected;
    if (c.shift) {
        expected.push_back(Msg(WM_KEYDOWN).To(w).WParam(VK_SHIFT));
    }
    expected.push_back(Msg(WM_KEYDOWN).To(w).WParam(c.key));
    // The Arrow row adds nothing here, and since Matches takes the whole log, a stray WM_CHAR
    // would fail it.
    if (c.character) {
        expected.push_back(Msg(WM_CHAR).To(w).WParam(c.character));
    }
    expected.push_back(Msg(WM_KEYUP).To(w).WParam(c.key));
    if (c.shift) {
        expected.push_back(Msg(WM_KEYUP).To(w).WParam(VK_SHIFT));
    }
    EXPECT_TRUE(log.Matches(expected));
    EXPECT_LT(stateAtKeyDown, 0) << "GetKeyState says the key is down while WM_KEYDOWN is handled";
    // The sign bit is the down state. The low bit is the toggle state and may stay set after a
    // release, so the check is for not negative rather than for zero.
    EXPECT_GE(GetKeyState(c.key), 0);

    // Key-message lParam: repeat count 1; bit 30 the previous state, bit 31 the transition.
    for (const RecordedMessage& m : log.Messages()) {
        // WM_CHAR is left out by its message number because its wParam can equal the key code, as
        // with Space, Return and the digit. Shift's messages drop out by their wParam.
        if (m.wParam != c.key || m.message == WM_CHAR) {
            continue;
        }
        const auto bits = static_cast<std::uint32_t>(m.lParam);
        EXPECT_EQ(bits & 0xFFFF, 1u) << MessageLabel(m.message);
        // Shifting by 30 leaves the previous state and the transition: a release has both set,
        // giving 3, and a first press has neither, giving 0.
        EXPECT_EQ(bits >> 30, m.message == WM_KEYUP ? 3u : 0u) << MessageLabel(m.message);
    }
}

// The key code is the capital letter in both letter rows, and Shift alone decides between 'a' and
// 'A'; the expected characters therefore presume that Caps Lock is off.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTest,
                         ::testing::Values(KeyCase{"Letter", 'A', false, 'a'}, KeyCase{"ShiftedLetter", 'A', true, 'A'},
                                           KeyCase{"Digit", '1', false, '1'}, KeyCase{"Space", VK_SPACE, false, ' '},
                                           KeyCase{"Return", VK_RETURN, false, '\r'},
                                           KeyCase{"Arrow", VK_LEFT, false, 0}),
                         RowName());

TEST_F(InputTest, SetFocusMovesTheFocusWithKillThenSet)
{
    HWND parent = CreateTopLevel();
    HWND child = CreateChild(parent, 1);
    DispatchPending();
    // The top-level window has to hold the focus first, or the return value and the WM_KILLFOCUS
    // below would not name it.
    ASSERT_EQ(GetFocus(), parent);
    log.Name(parent, "parent");
    log.Name(child, "child");
    log.Clear();
    EXPECT_EQ(SetFocus(child), parent);
    // Each wParam names the other window: the one that gains the focus in WM_KILLFOCUS, and the
    // one that lost it in WM_SETFOCUS.
    EXPECT_TRUE(log.Matches({
        Msg(WM_KILLFOCUS).To(parent).WParam(reinterpret_cast<WPARAM>(child)),
        Msg(WM_SETFOCUS).To(child).WParam(reinterpret_cast<WPARAM>(parent)),
    }));
    EXPECT_EQ(GetFocus(), child);
    log.Clear();
    // The return value is the previous focus window, which here is the child itself.
    EXPECT_EQ(SetFocus(child), child);
    EXPECT_TRUE(log.Matches({})) << "focusing the focus again sends nothing";
}

// TranslateMessage answers nonzero for any key message, translated or not, and posts only characters.
TEST_F(InputTest, TranslateMessageAnswersForKeyMessagesOnly)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW);
    DispatchPending();
    MSG msg{};
    // The message is built by hand and never queued; its hwnd is the window to which
    // TranslateMessage posts the character.
    msg.hwnd = w;

    msg.message = WM_KEYDOWN;
    msg.wParam = 'Q';
    msg.lParam = 1;
    EXPECT_TRUE(TranslateMessage(&msg));
    MSG posted{};
    // PM_REMOVE takes the character off the queue, so the last peek of the test can show that the
    // later calls posted nothing.
    ASSERT_TRUE(PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(posted.message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(posted.wParam, static_cast<WPARAM>('q'));
    EXPECT_EQ(posted.hwnd, w);

    msg.message = WM_KEYUP;
    // This is the lParam of a real release: repeat count 1 with bits 30 and 31 set.
    msg.lParam = static_cast<LPARAM>(0xC0000001u);
    EXPECT_TRUE(TranslateMessage(&msg));
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_LEFT;
    msg.lParam = 1;
    EXPECT_TRUE(TranslateMessage(&msg));
    msg.message = WM_USER;
    EXPECT_FALSE(TranslateMessage(&msg));
    // One peek covers the three calls before it: the key-up, the arrow, which has no character,
    // and WM_USER, which is no key message.
    EXPECT_FALSE(PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE)) << MessageLabel(posted.message);
}

// docs/stand-in.md: input is routed when the program takes it, so a press that sets the capture catches its own
// release even when the release happens elsewhere.
TEST_F(InputTest, PressThatTakesTheCaptureCatchesItsRelease)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    DispatchPending();
    log.Only({WM_LBUTTONDOWN, WM_LBUTTONUP});
    log.Clear();
    log.SetHandler([](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_LBUTTONDOWN) {
            SetCapture(hwnd);
        }
        return std::nullopt;
    });
    // Both points are fixed before any input is sent: the first is in the client area, the second
    // beyond the window, which ends at 400, 300.
    const POINT inside = ScreenPoint(w, 40, 40);
    const POINT outside{800, 650};
    INPUT inputs[4] = {};
    const DWORD flags[4] = {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 4; ++i) {
        // The first two events, move and press, happen inside, and the last two, move and release,
        // happen outside.
        const POINT at = i < 2 ? inside : outside;
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        inputs[i].mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        inputs[i].mi.dwFlags = flags[i] | MOUSEEVENTF_ABSOLUTE;
    }
    // The four events go in together, so the release is already queued when the handler takes the
    // capture. Were the target chosen at sending time, the release would miss this window.
    ASSERT_EQ(SendInput(4, inputs, sizeof(INPUT)), 4u);
    DispatchPending();
    // The release is expected relative to the client origin, although the point lies outside the
    // client area.
    const POINT origin = ScreenPoint(w, 0, 0);
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(w).LParam(MAKELPARAM(40, 40)),
        Msg(WM_LBUTTONUP).To(w).LParam(MAKELPARAM(outside.x - origin.x, outside.y - origin.y)),
    }));
    // The handler takes the capture but never gives it up, so the test does so itself.
    ReleaseCapture();
}

// While ALT is held a key is a system key; the character comes as WM_SYSCHAR. The test answers the system
// messages itself, so the default procedure looks for no menu.
TEST_F(InputTest, AltKeysAreSystemKeys)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    // WM_KEYDOWN and WM_CHAR stay in the filter so that their counts of zero below mean that none
    // came, not that none was recorded.
    log.Only({WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR});
    log.Clear();
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SYSCHAR || message == WM_SYSCOMMAND || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) {
            return 0;
        }
        return std::nullopt;
    });
    SendKey(VK_MENU, false);
    SendKey('F', false);
    SendKey('F', true);
    SendKey(VK_MENU, true);
    DispatchPending();
    // ALT's own release is not listed here; KeyFlagsTest checks it together with its flags.
    EXPECT_TRUE(log.ContainsInOrder({
        Msg(WM_SYSKEYDOWN).To(w).WParam(VK_MENU),
        Msg(WM_SYSKEYDOWN).To(w).WParam('F'),
        Msg(WM_SYSCHAR).To(w).WParam('f'),
        Msg(WM_SYSKEYUP).To(w).WParam('F'),
    }));
    EXPECT_EQ(log.Count(WM_CHAR), 0u);
    EXPECT_EQ(log.Count(WM_KEYDOWN), 0u);
    const int index = log.IndexOf(Msg(WM_SYSKEYDOWN).WParam('F'));
    // A negative index means not found. Cast to std::size_t it would point far past the end, so
    // the test has to stop here.
    ASSERT_GE(index, 0);
    // The KF_ constants describe the high word of lParam, so MAKELPARAM moves KF_ALTDOWN, 0x2000,
    // up to bit 29.
    EXPECT_TRUE(log.Messages()[static_cast<std::size_t>(index)].lParam & MAKELPARAM(0, KF_ALTDOWN))
        << "the context bit says ALT";
}

TEST_F(InputTest, F10IsASystemKeyWithoutAlt)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    log.Only({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
    log.Clear();
    // The system messages are answered here, because the default procedure would take F10 as the
    // key that enters the menu bar.
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SYSCOMMAND || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) {
            return 0;
        }
        return std::nullopt;
    });
    SendKey(VK_F10, false);
    SendKey(VK_F10, true);
    DispatchPending();
    EXPECT_TRUE(log.Matches({Msg(WM_SYSKEYDOWN).To(w).WParam(VK_F10), Msg(WM_SYSKEYUP).To(w).WParam(VK_F10)}));
    // A failed EXPECT_TRUE does not end the test, so the log is checked for being empty before its
    // first message is read.
    ASSERT_FALSE(log.Messages().empty());
    // With F10 the system message comes from the key itself, so the context bit stays clear,
    // unlike in the ALT test above.
    EXPECT_FALSE(log.Messages()[0].lParam & MAKELPARAM(0, KF_ALTDOWN)) << "no ALT in the context bit";
}

// With no focus, keys go to the active window as system keys (the platform's WM_SYSKEYDOWN page).
TEST_F(InputTest, KeysWithoutFocusGoToTheActiveWindowAsSystemKeys)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    // Taking the focus away leaves the window active; the two asserts check this, because the
    // routing under test depends on both conditions.
    SetFocus(nullptr);
    ASSERT_EQ(GetFocus(), nullptr);
    ASSERT_EQ(GetActiveWindow(), w);
    log.Only({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
    log.Clear();
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SYSCHAR || message == WM_SYSCOMMAND || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) {
            return 0;
        }
        return std::nullopt;
    });
    SendKey('A', false);
    SendKey('A', true);
    DispatchPending();
    // The same letter gives WM_KEYDOWN and WM_KEYUP when a window has the focus; Matches and the
    // filter together rule those out here.
    EXPECT_TRUE(log.Matches({Msg(WM_SYSKEYDOWN).To(w).WParam('A'), Msg(WM_SYSKEYUP).To(w).WParam('A')}));
}

// docs/stand-in.md: a disabled top-level window gets no click; the press is hit-tested as HTERROR.
TEST_F(InputTest, DisabledWindowGetsNoClick)
{
    HWND w = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    DispatchPending();
    EnableWindow(w, FALSE);
    EXPECT_FALSE(IsWindowEnabled(w));
    // The list is spelled out to keep WM_SETCURSOR in the log, since that message carries the
    // hit-test result checked below.
    log.Ignore({WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_NCHITTEST, WM_GETICON});
    log.Clear();
    ClickAt(ScreenPoint(w, 50, 50));
    DispatchPending();
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 0u) << log.Describe();
    EXPECT_EQ(log.Count(WM_LBUTTONUP), 0u) << log.Describe();
    bool errorCursor = false;
    for (const RecordedMessage& m : log.Messages()) {
        // LOWORD gives an unsigned 16-bit value, while HTERROR is -2. The cast to short turns
        // 0xFFFE back into -2; without it the comparison could not hold. The high word names the
        // mouse message that led to the cursor request.
        errorCursor = errorCursor || (m.message == WM_SETCURSOR && static_cast<short>(LOWORD(m.lParam)) == HTERROR &&
                                      HIWORD(m.lParam) == WM_LBUTTONDOWN);
    }
    EXPECT_TRUE(errorCursor) << log.Describe();
    EnableWindow(w, TRUE);
}

// docs/stand-in.md: a disabled child lets the click through to its parent.
TEST_F(InputTest, DisabledChildLetsTheClickThroughToItsParent)
{
    HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    HWND child = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE | WS_DISABLED, 20, 30, 100, 50);
    DispatchPending();
    log.Only({WM_LBUTTONDOWN, WM_LBUTTONUP});
    log.Name(parent, "parent");
    log.Name(child, "child");
    log.Clear();
    ClickAt(ScreenPoint(child, 5, 6));
    DispatchPending();
    // The parent gets the point in its own coordinates: the child stands at 20, 30 and the click
    // is at 5, 6 inside it, so 25, 36.
    EXPECT_TRUE(log.Matches({
        Msg(WM_LBUTTONDOWN).To(parent).LParam(MAKELPARAM(25, 36)),
        Msg(WM_LBUTTONUP).To(parent).LParam(MAKELPARAM(25, 36)),
    }));
}

// A key message's lParam: the repeat count in the low word; in the high word the scan code's low byte, then
// KF_EXTENDED, KF_ALTDOWN (the context code), KF_REPEAT (the previous state) and KF_UP (the transition).
struct Keystroke {
    WORD key;
    bool up;
    // Stands for the keyboard's extended prefix; it is sent as KEYEVENTF_EXTENDEDKEY and should
    // come back as KF_EXTENDED in the message.
    bool extended = false;
    WORD scanCode = 0; // 0: the layout's own
};

struct KeyMessage {
    UINT message;
    WPARAM key;
    WORD keyFlags; // the high word of lParam
};

// One row gives the keystrokes to send and the messages they must produce, in order and one for
// one.
struct KeyFlagsCase {
    const char* name;
    std::vector<Keystroke> keystrokes; // every key goes up again by the end
    std::vector<KeyMessage> messages;
    friend void PrintTo(const KeyFlagsCase& row, std::ostream* out) { *out << row.name; }
};

// Whether a message is a system one and whether it has KF_ALTDOWN are separate questions. Alt's
// own release is a WM_SYSKEYUP without the flag, while A under Ctrl and Alt is a plain WM_KEYDOWN
// with it.
class KeyFlagsTest : public PlatformTest, public ::testing::WithParamInterface<KeyFlagsCase> {};

TEST_P(KeyFlagsTest, KeyMessagesCarryTheKeystrokeFlags)
{
    const KeyFlagsCase& c = GetParam();
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    log.Only({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
    log.Clear();
    // Answering the system keys keeps the default procedure from looking for a menu.
    log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR) {
            return 0;
        }
        return std::nullopt;
    });
    // The strokes are sent one by one but dispatched together afterwards, so the flags of each
    // message must reflect the strokes before it and not the final key state.
    for (const Keystroke& k : c.keystrokes) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = k.key;
        input.ki.wScan = k.scanCode;
        input.ki.dwFlags = (k.up ? KEYEVENTF_KEYUP : 0) | (k.extended ? KEYEVENTF_EXTENDEDKEY : 0);
        ASSERT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u);
    }
    DispatchPending();

    // The counts must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(log.Messages().size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        const RecordedMessage& got = log.Messages()[i];
        const KeyMessage& want = c.messages[i];
        EXPECT_EQ(got.message, want.message) << "message " << i;
        EXPECT_EQ(got.wParam, want.key) << "message " << i;
        // Even in the auto-repeat row each press is a message with a count of 1; two presses are
        // not merged into one message with a count of 2.
        EXPECT_EQ(LOWORD(got.lParam), 1u) << "message " << i << ": one keystroke";
        // Releasing A gives 0x1E | KF_REPEAT | KF_UP = 0x1E | 0x4000 | 0x8000 = 0xC01E, so the
        // whole lParam is 0xC01E0001.
        EXPECT_EQ(HIWORD(got.lParam), want.keyFlags) << "message " << i << ": lParam " << std::hex << got.lParam;
        // A release sets bit 31, so widening the value as a signed number would fill the upper
        // half of a 64-bit LPARAM with ones; it has to stay zero.
        EXPECT_EQ(static_cast<std::uint64_t>(got.lParam) >> 32, 0u) << "message " << i << ": 32 bits only";
    }
}

// The set-1 scan codes: A 0x1E, F 0x21, Ctrl 0x1D, Alt 0x38, Right 0x4D.
INSTANTIATE_TEST_SUITE_P(
    Keystrokes, KeyFlagsTest,
    ::testing::Values(
        KeyFlagsCase{"PressAndRelease",
                     {{'A', false}, {'A', true}},
                     {{WM_KEYDOWN, 'A', 0x1E}, {WM_KEYUP, 'A', 0x1E | KF_REPEAT | KF_UP}}},
        KeyFlagsCase{
            "AutoRepeatSaysTheKeyWasDown",
            {{'A', false}, {'A', false}, {'A', true}},
            {{WM_KEYDOWN, 'A', 0x1E}, {WM_KEYDOWN, 'A', 0x1E | KF_REPEAT}, {WM_KEYUP, 'A', 0x1E | KF_REPEAT | KF_UP}}},
        KeyFlagsCase{
            "ExtendedKey",
            {{VK_RIGHT, false, true}, {VK_RIGHT, true, true}},
            {{WM_KEYDOWN, VK_RIGHT, 0x4D | KF_EXTENDED}, {WM_KEYUP, VK_RIGHT, 0x4D | KF_EXTENDED | KF_REPEAT | KF_UP}}},
        KeyFlagsCase{"AltHeldIsTheContextCode",
                     {{VK_MENU, false}, {'F', false}, {'F', true}, {VK_MENU, true}},
                     {{WM_SYSKEYDOWN, VK_MENU, 0x38 | KF_ALTDOWN},
                      {WM_SYSKEYDOWN, 'F', 0x21 | KF_ALTDOWN},
                      {WM_SYSKEYUP, 'F', 0x21 | KF_ALTDOWN | KF_REPEAT | KF_UP},
                      {WM_SYSKEYUP, VK_MENU, 0x38 | KF_REPEAT | KF_UP}}},
        KeyFlagsCase{
            "CtrlAltKeyIsNoSystemKeyYetSaysAltIsHeld",
            {{VK_CONTROL, false}, {VK_MENU, false}, {'A', false}, {'A', true}, {VK_MENU, true}, {VK_CONTROL, true}},
            {{WM_KEYDOWN, VK_CONTROL, 0x1D},
             {WM_SYSKEYDOWN, VK_MENU, 0x38 | KF_ALTDOWN},
             {WM_KEYDOWN, 'A', 0x1E | KF_ALTDOWN},
             {WM_KEYUP, 'A', 0x1E | KF_ALTDOWN | KF_REPEAT | KF_UP},
             {WM_SYSKEYUP, VK_MENU, 0x38 | KF_REPEAT | KF_UP},
             {WM_KEYUP, VK_CONTROL, 0x1D | KF_REPEAT | KF_UP}}},
        KeyFlagsCase{"ScanCodeTheInputGives",
                     {{'A', false, false, 0x5A}, {'A', true, false, 0x5A}},
                     {{WM_KEYDOWN, 'A', 0x5A}, {WM_KEYUP, 'A', 0x5A | KF_REPEAT | KF_UP}}}),
    RowName());

// A virtual-key code is a WORD, but the key state has a byte per key: a code of 256 or more acts as the key of its
// low byte (docs/stand-in.md, Input), and GetKeyState knows nothing of codes beyond 255.
struct WideKeyCase {
    const char* name;
    WORD code;
};

class WideKeyTest : public PlatformTest, public ::testing::WithParamInterface<WideKeyCase> {};

TEST_P(WideKeyTest, KeyOfTheLowByteGoesDownAndUp)
{
    const WideKeyCase& c = GetParam();
    // The key expected to move: 0x141 gives 0x41, the letter A, 0x17B gives 0x7B, which is F12,
    // and 0x100 gives 0.
    const int key = c.code & 0xFF;
    HWND w = CreateTopLevel();
    DispatchPending();
    ASSERT_EQ(GetFocus(), w);
    log.Only({WM_KEYDOWN, WM_KEYUP});
    log.Clear();
    short stateAtKeyDown = 0;
    log.SetHandler([&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_KEYDOWN) {
            stateAtKeyDown = GetKeyState(key);
        }
        return std::nullopt;
    });
    // Remembered so that the end of the test can tell whether the wide code changed anything
    // besides the key state.
    const HCURSOR cursorBefore = GetCursor();

    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = c.code;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // The press goes alone, so that the state can be read while the key is held; the release
    // follows after those checks.
    ASSERT_EQ(SendInput(1, &inputs[0], sizeof(INPUT)), 1u);
    DispatchPending();
    EXPECT_LT(stateAtKeyDown, 0) << "the low byte's key is down while WM_KEYDOWN is handled";
    EXPECT_LT(GetAsyncKeyState(key), 0);
    // The key of the low byte is down at this moment, so a query that cut the code to its low byte
    // would give a negative value, not 0.
    EXPECT_EQ(GetKeyState(c.code), 0) << "no key state beyond 255";
    EXPECT_EQ(GetAsyncKeyState(c.code), 0);
    ASSERT_EQ(SendInput(1, &inputs[1], sizeof(INPUT)), 1u);
    DispatchPending();
    EXPECT_GE(GetKeyState(key), 0);
    EXPECT_EQ(GetAsyncKeyState(key), 0);
    EXPECT_EQ(GetCursor(), cursorBefore) << "the input state beside the key table is untouched";
    // The wParam is the low byte, not the code that was sent: 0x141 arrives as 0x41 in both
    // messages.
    EXPECT_TRUE(log.Matches({Msg(WM_KEYDOWN).To(w).WParam(static_cast<WPARAM>(key)),
                             Msg(WM_KEYUP).To(w).WParam(static_cast<WPARAM>(key))}));
}

// The rows include both ends of the wide range: 0x100, the first code without a byte of its own,
// and 0xFFFF, the largest a WORD holds.
INSTANTIATE_TEST_SUITE_P(Codes, WideKeyTest,
                         ::testing::Values(WideKeyCase{"JustPastTheTable", 0x100}, WideKeyCase{"LetterPlus256", 0x141},
                                           WideKeyCase{"FunctionKeyPlus256", 0x17B},
                                           WideKeyCase{"LargestWord", 0xFFFF}),
                         RowName());

// The two flags press and release the same button, and downMessage is both the message the child
// gets and the wParam of the notice to its ancestors.
struct PressCase {
    const char* name;
    DWORD downFlag;
    DWORD upFlag;
    UINT downMessage;
    friend void PrintTo(const PressCase& row, std::ostream* out) { *out << row.name; }
};

class ParentNotifyTest : public PlatformTest, public ::testing::WithParamInterface<PressCase> {};

// A press on a child sends WM_PARENTNOTIFY with the press message to its parent and on up to the top-level window,
// each with the point in its own client area, before the child hears the press; WS_EX_NOPARENTNOTIFY on a window
// stops the notice from leaving it.
TEST_P(ParentNotifyTest, APressOnAChildTellsItsAncestors)
{
    const PressCase& row = GetParam();
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    HWND middle = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 20, 30, 300, 200);
    HWND inner = CreateChild(middle, 2, WS_CHILD | WS_VISIBLE, 10, 15, 100, 60);
    // This child starts at x = 150, clear of inner, which ends at 110, so a press on one cannot
    // hit the other.
    HWND quiet = CreateChild(middle, 3, WS_CHILD | WS_VISIBLE, 150, 15, 100, 60, WS_EX_NOPARENTNOTIFY);
    DispatchPending();
    // The release is not recorded, so the expected lists hold the notices and the press alone.
    log.Only({WM_PARENTNOTIFY, row.downMessage});
    log.Name(top, "top");
    log.Name(middle, "middle");
    log.Name(inner, "inner");
    log.Name(quiet, "quiet");
    // The move comes first because the button events carry no position and act where the cursor
    // is. ASSERT_EQ needs a function that returns void, and on failure it leaves this lambda, not
    // the test.
    const auto press = [&](POINT at) {
        MoveMouseTo(at);
        INPUT inputs[2]{};
        inputs[0].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = row.downFlag;
        inputs[1].type = INPUT_MOUSE;
        inputs[1].mi.dwFlags = row.upFlag;
        ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2U);
        DispatchPending();
    };
    log.Clear();
    press(ScreenPoint(inner, 5, 6));
    // The offsets add up on the way out: 5, 6 in inner is 15, 21 in middle, which has inner at 10,
    // 15, and 35, 51 in top, which has middle at 20, 30.
    EXPECT_TRUE(log.Matches({
        Msg(WM_PARENTNOTIFY).To(middle).WParam(row.downMessage).LParam(MAKELPARAM(15, 21)),
        Msg(WM_PARENTNOTIFY).To(top).WParam(row.downMessage).LParam(MAKELPARAM(35, 51)),
        Msg(row.downMessage).To(inner).LParam(MAKELPARAM(5, 6)),
    }));

    log.Clear();
    press(ScreenPoint(quiet, 5, 6));
    // The style is on quiet alone, yet top hears nothing either: the notice stops at its first
    // step and never reaches middle to be passed on.
    EXPECT_TRUE(log.Matches({Msg(row.downMessage).To(quiet)}));

    // A press on the top-level window itself tells nobody.
    log.Clear();
    // The point is in top's client area but past middle, which covers 20 to 320 across and 30 to
    // 230 down.
    press(ScreenPoint(top, 350, 240));
    EXPECT_TRUE(log.Matches({Msg(row.downMessage).To(top)}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ParentNotifyTest,
    ::testing::Values(PressCase{"Left", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, WM_LBUTTONDOWN},
                      PressCase{"Right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, WM_RBUTTONDOWN},
                      PressCase{"Middle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, WM_MBUTTONDOWN}),
    RowName());

// GetAsyncKeyState tells where a key or button is as the input arrives, before its message is read, while
// GetKeyState follows the messages read.
TEST_F(InputTest, AsyncKeyStateShowsSentInputAtOnce)
{
    HWND w = CreateTopLevel();
    DispatchPending();
    SendKey('Q', false);
    // Bit 15 is the down state; the mask drops the low bit, which has a different meaning in each
    // of the two functions.
    EXPECT_NE(GetAsyncKeyState('Q') & 0x8000, 0) << "down before the key message is read";
    EXPECT_EQ(GetKeyState('Q') & 0x8000, 0) << "GetKeyState waits for the message";
    DispatchPending();
    EXPECT_NE(GetKeyState('Q') & 0x8000, 0);
    SendKey('Q', true);
    // The release is still waiting in the queue here, and the dispatch after it lets GetKeyState
    // catch up.
    EXPECT_EQ(GetAsyncKeyState('Q') & 0x8000, 0) << "up as soon as the release is sent";
    DispatchPending();

    SendKey(VK_LSHIFT, false);
    EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0) << "a side's key moves the common one";
    SendKey(VK_LSHIFT, true);
    DispatchPending();
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);

    // The cursor is moved into the window first, so that the right button's press and release land
    // on it.
    MoveMouseTo(ScreenPoint(w, 10, 10));
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    ASSERT_EQ(SendInput(1, &press, sizeof(INPUT)), 1U);
    // Nothing has been dispatched since the press was sent, so this state cannot come from a
    // message that was read.
    EXPECT_NE(GetAsyncKeyState(VK_RBUTTON) & 0x8000, 0);
    press.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    ASSERT_EQ(SendInput(1, &press, sizeof(INPUT)), 1U);
    EXPECT_EQ(GetAsyncKeyState(VK_RBUTTON) & 0x8000, 0);
    DispatchPending();
    // Codes on either side of the range 0 to 255 belong to no key and read as not down.
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(256), 0);
}

// Disabling a window sends it WM_CANCELMODE, then WM_ENABLE; WM_CANCELMODE's default releases the capture, and a
// window that answers it itself keeps the capture.
TEST_F(InputTest, DisablingSendsCancelModeWhoseDefaultReleasesTheCapture)
{
    // The first pass leaves WM_CANCELMODE to the default procedure and the second answers it; both
    // use a new window.
    for (const bool answered : {false, true}) {
        HWND w = CreateTopLevel();
        DispatchPending();
        log.SetHandler([answered](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (answered && message == WM_CANCELMODE) {
                return 0;
            }
            return std::nullopt;
        });
        SetCapture(w);
        log.Only({WM_CANCELMODE, WM_CAPTURECHANGED, WM_ENABLE});
        log.Name(w, "w");
        log.Clear();
        // EnableWindow returns whether the window was disabled before the call, so it is false
        // here and true when the window is enabled again.
        EXPECT_FALSE(EnableWindow(w, FALSE));
        Sequence expected = {Msg(WM_CANCELMODE).To(w)};
        if (!answered) {
            // The change of capture comes between the other two because it is sent while the
            // default procedure is still handling WM_CANCELMODE.
            expected.push_back(Msg(WM_CAPTURECHANGED).To(w));
        }
        expected.push_back(Msg(WM_ENABLE).To(w).WParam(FALSE));
        EXPECT_TRUE(log.Matches(expected)) << answered;
        EXPECT_EQ(GetCapture(), answered ? w : nullptr) << answered;

        log.Clear();
        EXPECT_TRUE(EnableWindow(w, TRUE));
        EXPECT_TRUE(log.Matches({Msg(WM_ENABLE).To(w).WParam(TRUE)})) << "enabling cancels nothing";
        // In the answered pass the window still has the capture at this point, so it is released
        // before the window is destroyed.
        ReleaseCapture();
        // The same log serves both passes, so this pass's handler is removed before the next
        // window is created.
        log.SetHandler(nullptr);
        log.Only({});
        DestroyWindow(w);
    }
}

} // namespace
} // namespace thinwin::test

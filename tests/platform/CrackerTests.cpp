// CrackerTests: a window procedure written with HANDLE_MSG, driven by real messages, and the FORWARD_WM_ macros.
#include "PlatformTest.h"

#include <windowsx.h>

#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// What each handler was called with, one line per call, in the order of the calls.
std::vector<std::string>& Calls()
{
    // The list lives as long as the process and is shared by the handlers and the tests, so lines
    // from one test would still be there in the next if SetUp did not clear it.
    static std::vector<std::string> calls;
    return calls;
}

void Record(std::string line)
{
    Calls().push_back(std::move(line));
}

// Prints the pointer value in decimal: the handle 0x1230 comes out as "4656". Expected lines are
// built through this same function, so both sides agree on the form.
std::string Hex(const void* p)
{
    return std::to_string(reinterpret_cast<ULONG_PTR>(p));
}

// Set while WM_CREATE is being handled, before CreateWindowExA has returned, so a test can check
// that the handle the handler saw is the one the caller gets.
HWND g_expectedSelf = nullptr;

// The name goes straight into a std::string and so must not be null; Open passes "cracker". The
// creation parameter is recorded as a number, which lets a test pass a small integer instead of a
// real pointer.
BOOL OnCreate(HWND hwnd, LPCREATESTRUCTA cs)
{
    g_expectedSelf = hwnd;
    Record("create " + std::string(cs->lpszName) + " " + std::to_string(cs->cx) + "x" + std::to_string(cs->cy) +
           " param " + std::to_string(reinterpret_cast<ULONG_PTR>(cs->lpCreateParams)));
    // A window asked to fail its creation answers FALSE, which the cracker turns into -1.
    return cs->lpCreateParams != reinterpret_cast<LPVOID>(99);
}

void OnSize(HWND, UINT state, int cx, int cy)
{
    Record("size " + std::to_string(state) + " " + std::to_string(cx) + "x" + std::to_string(cy));
}

void OnMove(HWND, int x, int y)
{
    Record("move " + std::to_string(x) + "," + std::to_string(y));
}

// The cracker takes the id from the low word of wParam, the notification code from the high word
// and the control from lParam. Swapped parts would show up as a different line.
void OnCommand(HWND, int id, HWND hwndCtl, UINT codeNotify)
{
    Record("command " + std::to_string(id) + " from " + Hex(hwndCtl) + " code " + std::to_string(codeNotify));
}

// Serves both WM_LBUTTONDOWN and WM_LBUTTONDBLCLK. The message itself does not reach the handler;
// the cracker passes fDoubleClick as FALSE for the first and TRUE for the second.
void OnLButtonDown(HWND, BOOL fDoubleClick, int x, int y, UINT keyFlags)
{
    Record("lbuttondown " + std::to_string(fDoubleClick) + " " + std::to_string(x) + "," + std::to_string(y) +
           " keys " + std::to_string(keyFlags));
}

void OnLButtonUp(HWND, int x, int y, UINT keyFlags)
{
    Record("lbuttonup " + std::to_string(x) + "," + std::to_string(y) + " keys " + std::to_string(keyFlags));
}

// Serves key down and key up, told apart by fDown. The flags are the high word of lParam, which is
// where KF_UP applies, so recording that bit as well checks that the right word was handed over.
void OnKey(HWND, UINT vk, BOOL fDown, int cRepeat, UINT flags)
{
    Record("key " + std::to_string(vk) + " down " + std::to_string(fDown) + " repeat " + std::to_string(cRepeat) +
           " up-flag " + std::to_string((flags & KF_UP) != 0));
}

void OnChar(HWND, CHAR ch, int cRepeat)
{
    Record("char " + std::string(1, ch) + " repeat " + std::to_string(cRepeat));
}

// The text is recorded and not passed to DefWindowProcA, so the default procedure does not store
// it as the window's title.
void OnSetText(HWND, LPCSTR text)
{
    Record("settext " + std::string(text));
}

INT OnGetText(HWND, int cchTextMax, LPSTR text)
{
    Record("gettext " + std::to_string(cchTextMax));
    // lstrcpynA counts the terminator in its limit and returns the destination, whose length is
    // then the answer. With cchTextMax 5 it copies "crac" and a zero, and the answer is 4.
    return static_cast<INT>(lstrlenA(lstrcpynA(text, "cracked", cchTextMax)));
}

// The hit test needs a real answer, because the system uses it to decide whether a click lands in
// the client area. The default procedure supplies it, and the handler only adds the record. The
// point is in screen coordinates.
UINT OnNcHitTest(HWND hwnd, int x, int y)
{
    Record("nchittest " + std::to_string(x) + "," + std::to_string(y));
    return static_cast<UINT>(FORWARD_WM_NCHITTEST(hwnd, x, y, DefWindowProcA));
}

void OnParentNotify(HWND, UINT msg, HWND hwndChild, int idChild)
{
    Record("parentnotify " + std::to_string(msg) + " child " + Hex(hwndChild) + " id " + std::to_string(idChild));
}

// The type comes from the cracker, CTLCOLOR_STATIC or CTLCOLOR_BTN, as one handler serves both
// messages. The device context is recorded only as present or not, since its value cannot be
// predicted. A stock brush needs no deletion, so it can be returned for each request.
HBRUSH OnCtlColor(HWND, HDC hdc, HWND hwndChild, int type)
{
    Record("ctlcolor " + std::to_string(type) + " dc " + std::to_string(hdc != nullptr) + " child " + Hex(hwndChild));
    return GetStockBrush(GRAY_BRUSH);
}

// The wheel delta is the high word of wParam read as a signed number, so turning the wheel towards
// the user gives a negative value.
void OnMouseWheel(HWND, int xPos, int yPos, int zDelta, UINT fwKeys)
{
    Record("wheel " + std::to_string(xPos) + "," + std::to_string(yPos) + " delta " + std::to_string(zDelta) +
           " keys " + std::to_string(fwKeys));
}

// Passed on to the default procedure, which gives the window the focus when it becomes active.
void OnActivate(HWND hwnd, UINT state, HWND hwndActDeact, BOOL fMinimized)
{
    Record("activate " + std::to_string(state) + " minimized " + std::to_string(fMinimized));
    FORWARD_WM_ACTIVATE(hwnd, state, hwndActDeact, fMinimized, DefWindowProcA);
}

// No quit message is posted here, so destroying a window does not put WM_QUIT in the queue of the
// thread that runs the remaining tests.
void OnDestroy(HWND)
{
    Record("destroy");
}

// HANDLE_MSG expands to a case label and a return, which is why no break follows. It uses wParam
// and lParam by name, so these two parameters cannot be renamed. A message listed here reaches the
// default procedure only if its handler forwards it.
LRESULT CALLBACK CrackedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_MOVE, OnMove);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_KEYUP, OnKey);
        HANDLE_MSG(hwnd, WM_CHAR, OnChar);
        HANDLE_MSG(hwnd, WM_SETTEXT, OnSetText);
        HANDLE_MSG(hwnd, WM_GETTEXT, OnGetText);
        HANDLE_MSG(hwnd, WM_NCHITTEST, OnNcHitTest);
        HANDLE_MSG(hwnd, WM_PARENTNOTIFY, OnParentNotify);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColor);
        HANDLE_MSG(hwnd, WM_CTLCOLORBTN, OnCtlColor);
        HANDLE_MSG(hwnd, WM_MOUSEWHEEL, OnMouseWheel);
        HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    // Messages without a cracker go here. That includes WM_PAINT, which the default procedure
    // validates; otherwise Pump would keep being handed the same paint message and not end.
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

class CrackerTest : public PlatformTest {
protected:
    // The base class is set up first, then the shared list is emptied before any window of this
    // test exists. A failed registration is a fatal failure in SetUp, so the test body does not
    // run.
    void SetUp() override
    {
        PlatformTest::SetUp();
        Calls().clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = CrackedProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = GetStockBrush(WHITE_BRUSH);
        // Without CS_DBLCLKS the second press of a double click would arrive as a plain
        // WM_LBUTTONDOWN, and the double-click check would fail.
        wc.style = CS_DBLCLKS;
        wc.lpszClassName = TrackClass("CrackerTestWindow");
        ASSERT_NE(RegisterClassA(&wc), 0);
    }

    // The place 100,100 and the size 300 by 200 are the basis of the numbers the tests expect.
    // When creation is refused, null is returned and nothing is tracked.
    HWND Open(LPVOID param = nullptr)
    {
        HWND w = CreateWindowExA(0, "CrackerTestWindow", "cracker", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                                 200, nullptr, nullptr, GetModuleHandleA(nullptr), param);
        if (w) {
            Track(w);
        }
        return w;
    }

    // Empties the thread's queue and returns without waiting. TranslateMessage posts the WM_CHAR
    // for a key press, and the same loop picks it up in a later round.
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    // Compares whole lines and finds one anywhere in the list, so neither the order nor the number
    // of calls is checked. A test that needs those compares Calls() itself.
    static bool Saw(const std::string& line)
    {
        for (const std::string& call : Calls()) {
            if (call == line) {
                return true;
            }
        }
        return false;
    }

    // Joins the recorded lines into the text a failed check prints, so the log shows what did
    // arrive.
    static std::string All()
    {
        std::string all;
        for (const std::string& call : Calls()) {
            all += call + "\n";
        }
        return all;
    }
};

TEST_F(CrackerTest, CreationSizeAndMoveReachTheirHandlers)
{
    HWND w = Open(reinterpret_cast<LPVOID>(7));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_expectedSelf, w);
    EXPECT_TRUE(Saw("create cracker 300x200 param 7")) << All();
    EXPECT_TRUE(Saw("activate 1 minimized 0")) << All();
    // The client of a 300 by 200 overlapped window without a menu: frame 4, caption 19.
    EXPECT_TRUE(Saw("size 0 292x173")) << All();
    // WM_MOVE carries the client origin, not the window corner: 100 + 4 across, and 100 + 4 + 19
    // down.
    EXPECT_TRUE(Saw("move 104,123")) << All();

    Calls().clear();
    ASSERT_TRUE(MoveWindow(w, 50, 60, 200, 150, TRUE));
    // The same borders apply after the move: 200 - 8 = 192 and 150 - 8 - 19 = 123. The origin
    // below is 50 + 4 = 54 and 60 + 23 = 83.
    EXPECT_TRUE(Saw("size 0 192x123")) << All();
    EXPECT_TRUE(Saw("move 54,83")) << All();
}

TEST_F(CrackerTest, AFalseCreateHandlerFailsTheCreation)
{
    EXPECT_EQ(Open(reinterpret_cast<LPVOID>(99)), nullptr);
    EXPECT_TRUE(Saw("destroy")) << All();
}

// A button's click arrives as WM_COMMAND with the id, the button and BN_CLICKED in their places.
TEST_F(CrackerTest, CommandFromARealButtonClick)
{
    HWND w = Open();
    ASSERT_NE(w, nullptr);
    // For a child window the menu argument is the control id, so 1234 is what WM_PARENTNOTIFY and
    // WM_COMMAND must report.
    HWND button =
        CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24, w,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(1234)), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Saw("parentnotify " + std::to_string(WM_CREATE) + " child " + Hex(button) + " id 1234")) << All();
    // UpdateWindow sends the pending WM_PAINT directly, and while painting the button asks its
    // parent for a brush. No message loop is needed for the line checked next.
    UpdateWindow(button);
    EXPECT_TRUE(Saw("ctlcolor " + std::to_string(CTLCOLOR_BTN) + " dc 1 child " + Hex(button))) << All();

    Calls().clear();
    // The point 40,12 is the middle of the 80 by 24 button. The click is input, so the button
    // handles it and sends WM_COMMAND only while Pump runs.
    ClickAt(ScreenPoint(button, 40, 12));
    Pump();
    EXPECT_TRUE(Saw("command 1234 from " + Hex(button) + " code " + std::to_string(BN_CLICKED))) << All();
}

TEST_F(CrackerTest, MouseMessagesCarrySignedPointsAndKeyFlags)
{
    HWND w = Open();
    ASSERT_NE(w, nullptr);
    Pump();
    Calls().clear();
    ClickAt(ScreenPoint(w, 30, 40));
    Pump();
    EXPECT_TRUE(Saw("lbuttondown 0 30,40 keys " + std::to_string(MK_LBUTTON))) << All();
    EXPECT_TRUE(Saw("lbuttonup 30,40 keys 0")) << All();
    // The hit test gets the screen point, while the button messages for the same click carry the
    // client point 30,40. That is why the expected line is built from the converted point.
    const POINT screen = ScreenPoint(w, 30, 40);
    EXPECT_TRUE(Saw("nchittest " + std::to_string(screen.x) + "," + std::to_string(screen.y))) << All();

    // The second press of a double click goes to the same handler, told so.
    Calls().clear();
    ClickAt(ScreenPoint(w, 30, 40));
    Pump();
    EXPECT_TRUE(Saw("lbuttondown 1 30,40 keys " + std::to_string(MK_LBUTTON))) << All();

    // A point left of and above the client area is negative, not 65535.
    Calls().clear();
    // The two halves are packed as the words 65533 and 65527. The cracker must widen them as
    // signed values to get -3 and -9 back.
    SendMessageA(w, WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(-3, -9));
    EXPECT_TRUE(Saw("lbuttonup -3,-9 keys " + std::to_string(MK_SHIFT))) << All();

    Calls().clear();
    SendMessageA(w, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -WHEEL_DELTA), MAKELPARAM(500, 20));
    EXPECT_TRUE(Saw("wheel 500,20 delta -120 keys " + std::to_string(MK_CONTROL))) << All();
}

TEST_F(CrackerTest, KeysAndTheirCharacters)
{
    HWND w = Open();
    ASSERT_NE(w, nullptr);
    Pump();
    // Key input goes to the window with the focus. It gets there because OnActivate passes
    // WM_ACTIVATE on to the default procedure.
    ASSERT_EQ(GetFocus(), w);
    Calls().clear();
    SendKey('A', false);
    SendKey('A', true);
    Pump();
    EXPECT_TRUE(Saw("key 65 down 1 repeat 1 up-flag 0")) << All();
    // The key is recorded by its virtual code 65, but the character is a small "a" because Shift
    // is not held.
    EXPECT_TRUE(Saw("char a repeat 1")) << All();
    EXPECT_TRUE(Saw("key 65 down 0 repeat 1 up-flag 1")) << All();
}

TEST_F(CrackerTest, TextMessagesPassTheirAnswerBack)
{
    HWND w = Open();
    ASSERT_NE(w, nullptr);
    Calls().clear();
    SetWindowTextA(w, "hello");
    EXPECT_TRUE(Saw("settext hello")) << All();
    char buffer[5] = {};
    EXPECT_EQ(GetWindowTextA(w, buffer, 5), 4);
    EXPECT_STREQ(buffer, "crac");
    EXPECT_TRUE(Saw("gettext 5")) << All();
}

TEST_F(CrackerTest, StaticColourRequestTakesTheHandlersBrush)
{
    HWND w = Open();
    ASSERT_NE(w, nullptr);
    HWND label = CreateWindowExA(0, "STATIC", "label", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 10, 100, 20, w, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(label, nullptr);
    Calls().clear();
    UpdateWindow(label);
    EXPECT_TRUE(Saw("ctlcolor " + std::to_string(CTLCOLOR_STATIC) + " dc 1 child " + Hex(label))) << All();
    // The label is 100 by 20, so this pixel lies near its bottom right corner, away from the
    // left-aligned text, and shows the background brush alone.
    EXPECT_EQ(PixelAt(label, 98, 18), RGB(128, 128, 128)) << "the static fills with the gray stock brush";
}

// FORWARD_WM_ builds the message back from its parts, so a handler's arguments reach another procedure whole.
TEST_F(CrackerTest, ForwardingRebuildsTheMessage)
{
    HWND w = Open();
    ASSERT_NE(w, nullptr);
    Calls().clear();
    // A made-up handle is enough here, because OnCommand only prints its value and does not use it
    // as a window.
    HWND control = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1230));
    // With SendMessageA as the target, each forwarded message goes straight back into CrackedProc,
    // so the parts are packed by one macro and unpacked by its counterpart before the call
    // returns.
    FORWARD_WM_COMMAND(w, 77, control, 5, SendMessageA);
    FORWARD_WM_SIZE(w, SIZE_MAXIMIZED, 640, 480, SendMessageA);
    // TRUE makes the macro send WM_LBUTTONDBLCLK, which leads back to the same handler with
    // fDoubleClick set.
    FORWARD_WM_LBUTTONDOWN(w, TRUE, -1, 2, MK_LBUTTON | MK_CONTROL, SendMessageA);
    FORWARD_WM_KEYDOWN(w, VK_RETURN, 3, 0, SendMessageA);
    FORWARD_WM_CHAR(w, 'z', 2, SendMessageA);
    FORWARD_WM_MOUSEWHEEL(w, 10, -20, 240, MK_SHIFT, SendMessageA);
    const std::vector<std::string> expected = {
        "command 77 from " + Hex(control) + " code 5",
        "size 2 640x480",
        "lbuttondown 1 -1,2 keys " + std::to_string(MK_LBUTTON | MK_CONTROL),
        "key 13 down 1 repeat 3 up-flag 0",
        "char z repeat 2",
        "wheel 10,-20 delta 240 keys " + std::to_string(MK_SHIFT),
    };
    // The whole list is compared, so order and count matter too: an extra handled message would
    // fail the test as surely as a missing one.
    EXPECT_EQ(Calls(), expected);
}

TEST_F(CrackerTest, WindowAndObjectHelpersAnswerThroughTheirCalls)
{
    HWND w = Open();
    ASSERT_NE(w, nullptr);
    HWND child = CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "c", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, w,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(42)), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetWindowID(child), 42);
    EXPECT_EQ(GetWindowStyle(child) & WS_CHILD, static_cast<DWORD>(WS_CHILD));
    EXPECT_EQ(GetWindowExStyle(child) & WS_EX_CLIENTEDGE, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(GetWindowInstance(w), GetModuleHandleA(nullptr));
    EXPECT_EQ(GetFirstChild(w), child);
    EXPECT_TRUE(IsRestored(w));
    EXPECT_EQ(Static_GetTextLength(child), 1);

    HDC dc = GetDC(w);
    ASSERT_NE(dc, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HBRUSH old = SelectBrush(dc, brush);
    // Selecting the old brush returns the one it replaces, which proves that the first call took
    // effect. It also frees the new brush from the device context, without which DeleteBrush could
    // not succeed.
    EXPECT_EQ(SelectBrush(dc, old), brush);
    EXPECT_TRUE(DeleteBrush(brush));
    HPEN pen = SelectPen(dc, GetStockPen(WHITE_PEN));
    EXPECT_EQ(SelectPen(dc, pen), GetStockObject(WHITE_PEN));
    HFONT font = SelectFont(dc, GetStockFont(DEFAULT_GUI_FONT));
    EXPECT_EQ(SelectFont(dc, font), GetStockObject(DEFAULT_GUI_FONT));
    ReleaseDC(w, dc);

    HWND button = CreateWindowExA(0, "BUTTON", "b", WS_CHILD | WS_VISIBLE, 20, 20, 50, 20, w, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Button_GetCheck(button), BST_UNCHECKED);
    Button_SetText(button, "new");
    char text[8] = {};
    EXPECT_EQ(Button_GetText(button, text, 8), 3);
    EXPECT_STREQ(text, "new");
    EXPECT_EQ(GetWindowFont(button), nullptr) << "a control has the system font until WM_SETFONT";
    SetWindowFont(button, GetStockFont(DEFAULT_GUI_FONT), FALSE);
    EXPECT_EQ(GetWindowFont(button), GetStockFont(DEFAULT_GUI_FONT));
}

} // namespace
} // namespace thinwin::test

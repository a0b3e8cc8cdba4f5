// ButtonTest: the parent window, buttons, input and pixel reading for the "BUTTON" tests.
#include "ButtonTest.h"

#include <algorithm>

namespace thinwin::test {

namespace {

// Gives each button test a fresh visible parent window with recorded messages, drives it with
// injected mouse and keyboard input, and reads back its pixels. SetUp registers a class and opens
// the parent; CreateButton adds a child and clears the log, so a test sees just what follows. The
// input methods build INPUT records and hand them to Send, which injects them and dispatches what
// is pending before it returns. TearDown undoes SetUp and compares the GDI object count with the
// one taken at the start.
int g_classSerial = 0;

INPUT MouseInput(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen, the last pixel included.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    // Dividing by the size less one lets the last pixel reach 65535: on a screen 1920 wide, x =
    // 1919 gives 65535 and x = 960 gives 32785.
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    // The move flag is added to button events too, so a press or release also puts the cursor at
    // its point.
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

void Send(INPUT* inputs, UINT count)
{
    EXPECT_EQ(SendInput(count, inputs, sizeof(INPUT)), count);
    DispatchPending();
}

// The face lies inside the two-pixel bevel and the default button's frame; the focus rectangle is its edge.
RECT InsideFace(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    InflateRect(&r, -5, -5);
    return r;
}

} // namespace

void ButtonTest::SetUp()
{
    m_gdiObjectsAtStart = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // The serial keeps names distinct within the process, so a class that an earlier test failed
    // to unregister cannot make this registration fail.
    m_className = "ButtonTestParent" + std::to_string(++g_classSerial);
    WNDCLASSA wc{};
    wc.lpfnWndProc = MessageLog::WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = m_className.c_str();
    ASSERT_NE(RegisterClassA(&wc), 0);
    parent = CreateWindowExA(0, m_className.c_str(), "buttons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    DispatchPending();
    log.Name(parent, "parent");
    log.IgnoreMouseNoise();
    log.Clear();
}

void ButtonTest::TearDown()
{
    // Destroying the window still sends messages, and a handler set by the test may refer to
    // locals that ended with the test body.
    log.SetHandler(nullptr);
    // A test that failed half-way may still hold the button down.
    if (GetKeyState(VK_LBUTTON) & 0x8000) {
        INPUT up = MouseInput(POINT{0, 0}, MOUSEEVENTF_LEFTUP);
        SendInput(1, &up, sizeof(INPUT));
    }
    if (IsWindow(parent))
        DestroyWindow(parent);
    DispatchPending();
    TakeQuit();
    // A class cannot be unregistered while a window of it exists, so this has to follow
    // DestroyWindow.
    EXPECT_TRUE(UnregisterClassA(m_className.c_str(), GetModuleHandleA(nullptr)));
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), m_gdiObjectsAtStart)
        << "GDI objects left behind by the test";
}

HWND ButtonTest::CreateButton(const char* caption, DWORD buttonStyle, int id)
{
    HWND button =
        CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | buttonStyle, 20, 20, kWidth, kHeight,
                        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(button, nullptr) << "CreateWindowExA error " << GetLastError();
    DispatchPending();
    log.Name(button, "button");
    log.Clear();
    return button;
}

std::vector<RecordedMessage> ButtonTest::Commands() const
{
    std::vector<RecordedMessage> commands;
    for (const RecordedMessage& m : log.MessagesFor(parent))
        if (m.message == WM_COMMAND)
            commands.push_back(m);
    return commands;
}

void ButtonTest::MoveTo(POINT screen)
{
    INPUT input = MouseInput(screen, 0);
    Send(&input, 1);
}

void ButtonTest::PressLeft()
{
    POINT at;
    GetCursorPos(&at);
    INPUT input = MouseInput(at, MOUSEEVENTF_LEFTDOWN);
    Send(&input, 1);
}

void ButtonTest::ReleaseLeft()
{
    POINT at;
    GetCursorPos(&at);
    INPUT input = MouseInput(at, MOUSEEVENTF_LEFTUP);
    Send(&input, 1);
}

void ButtonTest::ClickAt(POINT screen)
{
    // The three events go in with one SendInput call, so no other input comes between them;
    // messages are dispatched after the release is in.
    INPUT inputs[3] = {MouseInput(screen, 0), MouseInput(screen, MOUSEEVENTF_LEFTDOWN),
                       MouseInput(screen, MOUSEEVENTF_LEFTUP)};
    Send(inputs, 3);
}

void ButtonTest::Key(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    Send(&input, 1);
}

POINT ButtonTest::ScreenPoint(HWND window, int x, int y)
{
    POINT point{x, y};
    EXPECT_TRUE(ClientToScreen(window, &point));
    return point;
}

POINT ButtonTest::Centre(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    return ScreenPoint(window, r.right / 2, r.bottom / 2);
}

COLORREF ButtonTest::PixelAt(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

Ink ButtonTest::DarkInk(HWND window)
{
    // Each channel must be below 64: RGB(63, 63, 63) counts as ink, RGB(64, 0, 0) does not.
    return InkIn(window, InsideFace(window),
                 [](COLORREF c) { return GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40; });
}

Ink ButtonTest::CaptionInk(HWND window)
{
    // Whatever differs from the face colour counts, so grey or light strokes that DarkInk passes
    // over are found here.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return InkIn(window, InsideFace(window), [face](COLORREF c) { return c != face; });
}

} // namespace thinwin::test

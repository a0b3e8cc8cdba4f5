// ButtonTest: the parent window, buttons, input and pixel reading for the "BUTTON" tests.
#include "ButtonTest.h"

#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

#include <algorithm>

namespace thinwin::test {

namespace {

// What SendInput took must be all it was given; the queue then runs as a message loop runs it.
void Delivered(UINT taken, UINT given)
{
    EXPECT_EQ(taken, given);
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
    HeadlessWindowTest::SetUp();
    const char* className = TrackClass(UniqueClassName("ButtonTestParent"));
    ASSERT_NE(RegisterRecordingClass(className, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)), 0);
    parent = OpenTopLevel(className, "buttons", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    ASSERT_NE(parent, nullptr);
    DispatchPending();
    log.Name(parent, "parent");
    log.IgnoreMouseNoise();
    log.Clear();
}

void ButtonTest::TearDown()
{
    log.SetHandler(nullptr);
    // A test that failed half-way may still hold the button down.
    if (GetKeyState(VK_LBUTTON) & 0x8000) {
        input::ReleaseAt(POINT{0, 0});
    }
    HeadlessWindowTest::TearDown();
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
    for (const RecordedMessage& m : log.MessagesFor(parent)) {
        if (m.message == WM_COMMAND) {
            commands.push_back(m);
        }
    }
    return commands;
}

void ButtonTest::MoveTo(POINT screen)
{
    Delivered(input::MoveTo(screen), 1);
}

void ButtonTest::PressLeft()
{
    POINT at;
    GetCursorPos(&at);
    Delivered(input::PressAt(at), 1);
}

void ButtonTest::ReleaseLeft()
{
    POINT at;
    GetCursorPos(&at);
    Delivered(input::ReleaseAt(at), 1);
}

void ButtonTest::ClickAt(POINT screen)
{
    // The pointer arrives, presses and releases before the queue runs.
    EXPECT_EQ(input::MoveTo(screen), 1u);
    Delivered(input::ClickAt(screen), 2);
}

void ButtonTest::Key(WORD virtualKey, bool up)
{
    Delivered(input::Key(virtualKey, up), 1);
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
    return InkIn(window, InsideFace(window),
                 [](COLORREF c) { return GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40; });
}

Ink ButtonTest::CaptionInk(HWND window)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return InkIn(window, InsideFace(window), [face](COLORREF c) { return c != face; });
}

} // namespace thinwin::test

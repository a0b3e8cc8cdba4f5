// ControlParentTest: the recording parent window of the control suites, and the input and pixels they share.
#include "ControlParentTest.h"

#include "CheckedInput.h"
#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

namespace thinwin::test {

void ControlParentTest::SetUp()
{
    HeadlessWindowTest::SetUp();
    const char* className = TrackClass(UniqueClassName("ControlParent"));
    ASSERT_NE(RegisterRecordingClass(className, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), 0);
    parent = OpenTopLevel(className, "controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    ASSERT_NE(parent, nullptr);
    DispatchPending();
    log.Name(parent, "parent");
    log.IgnoreMouseNoise();
    log.Clear();
}

void ControlParentTest::TearDown()
{
    log.SetHandler(nullptr);
    if (GetKeyState(VK_LBUTTON) & 0x8000) {
        input::ReleaseAt(POINT{0, 0});
    }
    for (const WORD key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        if (GetKeyState(key) & 0x8000) {
            input::KeyUp(key);
        }
    }
    DispatchPending();
    HeadlessWindowTest::TearDown();
}

void ControlParentTest::Tap(WORD virtualKey)
{
    SendKey(virtualKey, false);
    SendKey(virtualKey, true);
    DispatchPending();
}

void ControlParentTest::TapWith(WORD virtualKey, WORD modifier)
{
    SendKey(modifier, false);
    Tap(virtualKey);
    SendKey(modifier, true);
    DispatchPending();
}

COLORREF ControlParentTest::PixelAt(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

std::vector<int> ControlParentTest::NotificationsFrom(int id) const
{
    std::vector<int> codes;
    for (const RecordedMessage& m : log.MessagesFor(parent)) {
        if (m.message == WM_COMMAND && LOWORD(m.wParam) == id) {
            codes.push_back(static_cast<short>(HIWORD(m.wParam)));
        }
    }
    return codes;
}

} // namespace thinwin::test

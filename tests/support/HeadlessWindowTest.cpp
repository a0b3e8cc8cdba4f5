// HeadlessWindowTest: closing what a test opened, and the check that it left no GDI object behind.
#include "HeadlessWindowTest.h"

#include "MessageLog.h"

#include <ranges>
#include <utility>

namespace thinwin::test {

void HeadlessWindowTest::SetUp()
{
    m_gdiObjects.Start();
}

void HeadlessWindowTest::TearDown()
{
    CloseWindows();
    for (const TrackedClass& tracked : m_classes) {
        const BOOL unregistered = UnregisterClassA(tracked.name.c_str(), GetModuleHandleA(nullptr));
        if (tracked.atEnd == ClassAtEnd::MustUnregister) {
            EXPECT_TRUE(unregistered) << "class " << tracked.name;
        }
    }
    EXPECT_TRUE(m_gdiObjects.NoneLeftBehind());
}

const char* HeadlessWindowTest::TrackClass(std::string name, ClassAtEnd atEnd)
{
    m_classes.push_back(TrackedClass{std::move(name), atEnd});
    return m_classes.back().name.c_str();
}

HWND HeadlessWindowTest::OpenTopLevel(const char* className, const char* title, DWORD style, int x, int y, int width,
                                      int height, DWORD exStyle)
{
    HWND window = CreateWindowExA(exStyle, className, title, style, x, y, width, height, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    Track(window);
    return window;
}

HWND HeadlessWindowTest::OpenWhitePopup(const char* className, int width, int height)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = TrackClass(className);
    if (RegisterClassA(&wc) == 0) {
        return nullptr;
    }
    HWND window = OpenTopLevel(wc.lpszClassName, className, WS_POPUP | WS_VISIBLE, 0, 0, width, height);
    // The first paint erases the window; it is over before the test draws.
    DispatchPending();
    return window;
}

void HeadlessWindowTest::CloseWindows()
{
    for (HWND window : std::views::reverse(m_windows)) {
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
    }
    m_windows.clear();
    DispatchPending();
    TakeQuit();
}

} // namespace thinwin::test

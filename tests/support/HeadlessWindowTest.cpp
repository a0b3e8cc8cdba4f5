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

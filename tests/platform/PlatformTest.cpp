// PlatformTest: class registration, window creation and clean-up for the conformance suite.
#include "PlatformTest.h"

#include "RecordingClass.h"

#include <string>
#include <utility>

namespace thinwin::test {

// Registers window classes and creates windows for a test, leaving their clean-up to the base
// fixture. Both window makers take their class from DefaultClass, which calls RegisterTestClass on
// first use. Failures are non-fatal expectations, so the test runs on and may hold a null window.
void PlatformTest::TearDown()
{
    // A handler may capture the test body's locals by reference, and those are gone by now, so it
    // must go before the base closes windows.
    log.SetHandler(nullptr);
    HeadlessWindowTest::TearDown();
}

const char* PlatformTest::RegisterTestClass(HBRUSH background, HCURSOR cursor, UINT style, int windowExtra)
{
    std::string name = UniqueClassName("PlatformTestClass");
    EXPECT_NE(RegisterRecordingClass(name, background, cursor, style, windowExtra), 0)
        << "RegisterClassA " << name << " error " << GetLastError();
    return TrackClass(std::move(name));
}

const char* PlatformTest::DefaultClass()
{
    // An empty name means not yet registered; later windows of the same test share the class.
    if (m_defaultClass.empty()) {
        m_defaultClass = RegisterTestClass();
    }
    return m_defaultClass.c_str();
}

HWND PlatformTest::CreateTopLevel(DWORD style, int x, int y, int width, int height, DWORD exStyle, const char* title)
{
    HWND window = OpenTopLevel(DefaultClass(), title, style, x, y, width, height, exStyle);
    EXPECT_NE(window, nullptr) << "CreateWindowExA error " << GetLastError();
    return window;
}

HWND PlatformTest::CreateChild(HWND parent, int id, DWORD style, int x, int y, int width, int height, DWORD exStyle)
{
    // For a WS_CHILD window the menu argument carries the child id, widened to pointer size first.
    HWND window =
        CreateWindowExA(exStyle, DefaultClass(), "child", style, x, y, width, height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window, nullptr) << "CreateWindowExA error " << GetLastError();
    Track(window);
    return window;
}

COLORREF PlatformTest::PixelAt(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    // Outside the clipping region this yields CLR_INVALID.
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

} // namespace thinwin::test

// PlatformTest: class registration, window creation and clean-up for the conformance suite.
#include "PlatformTest.h"

#include "RecordingClass.h"

#include <ranges>
#include <string>

namespace thinwin::test {

void PlatformTest::SetUp()
{
    m_gdiObjects.Start();
}

void PlatformTest::TearDown()
{
    log.SetHandler(nullptr);
    // Later windows first: a window made after another may be its child or its owned popup.
    for (HWND window : std::views::reverse(m_windows)) {
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
    }
    DispatchPending();
    TakeQuit();
    for (const std::string& name : m_classes) {
        EXPECT_TRUE(UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr))) << "class " << name;
    }
    EXPECT_TRUE(m_gdiObjects.NoneLeftBehind());
}

const char* PlatformTest::RegisterTestClass(HBRUSH background, HCURSOR cursor, UINT style, int windowExtra)
{
    std::string name = UniqueClassName("PlatformTestClass");
    EXPECT_NE(RegisterRecordingClass(name, background, cursor, style, windowExtra), 0)
        << "RegisterClassA " << name << " error " << GetLastError();
    m_classes.push_back(name);
    return m_classes.back().c_str();
}

const char* PlatformTest::DefaultClass()
{
    if (m_defaultClass.empty()) {
        m_defaultClass = RegisterTestClass();
    }
    return m_defaultClass.c_str();
}

HWND PlatformTest::CreateTopLevel(DWORD style, int x, int y, int width, int height, DWORD exStyle, const char* title)
{
    HWND window = CreateWindowExA(exStyle, DefaultClass(), title, style, x, y, width, height, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(window, nullptr) << "CreateWindowExA error " << GetLastError();
    Track(window);
    return window;
}

HWND PlatformTest::CreateChild(HWND parent, int id, DWORD style, int x, int y, int width, int height, DWORD exStyle)
{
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
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

} // namespace thinwin::test

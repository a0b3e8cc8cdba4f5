// PlatformTest: class registration, window creation, input and clean-up for the conformance suite.
#include "PlatformTest.h"

#include <ranges>
#include <string>

namespace thinwin::test {

namespace {

int g_classSerial = 0;

INPUT MouseInput(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the screen, the last pixel included.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

} // namespace

void PlatformTest::SetUp()
{
    m_gdiObjectsAtStart = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

void PlatformTest::TearDown()
{
    log.SetHandler(nullptr);
    // Later windows first: a window made after another may be its child or its owned popup.
    for (HWND window : std::views::reverse(m_windows))
        if (IsWindow(window))
            DestroyWindow(window);
    DispatchPending();
    TakeQuit();
    for (const std::string& name : m_classes)
        EXPECT_TRUE(UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr))) << "class " << name;
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), m_gdiObjectsAtStart)
        << "GDI objects left behind by the test";
}

const char* PlatformTest::RegisterTestClass(HBRUSH background, HCURSOR cursor, UINT style, int windowExtra)
{
    std::string name = "PlatformTestClass" + std::to_string(++g_classSerial);
    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = MessageLog::WindowProc;
    wc.cbWndExtra = windowExtra;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name.c_str();
    EXPECT_NE(RegisterClassA(&wc), 0) << "RegisterClassA " << name << " error " << GetLastError();
    m_classes.push_back(name);
    return m_classes.back().c_str();
}

const char* PlatformTest::DefaultClass()
{
    if (m_defaultClass.empty())
        m_defaultClass = RegisterTestClass();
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

void PlatformTest::MoveMouseTo(POINT screen)
{
    INPUT input = MouseInput(screen, MOUSEEVENTF_MOVE);
    EXPECT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u);
}

void PlatformTest::ClickAt(POINT screen)
{
    INPUT inputs[3] = {MouseInput(screen, MOUSEEVENTF_MOVE), MouseInput(screen, MOUSEEVENTF_LEFTDOWN),
                       MouseInput(screen, MOUSEEVENTF_LEFTUP)};
    EXPECT_EQ(SendInput(3, inputs, sizeof(INPUT)), 3u);
}

void PlatformTest::SendKey(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    EXPECT_EQ(SendInput(1, &input, sizeof(INPUT)), 1u);
}

POINT PlatformTest::ClientToScreenPoint(HWND window, int x, int y)
{
    POINT point{x, y};
    EXPECT_TRUE(ClientToScreen(window, &point));
    return point;
}

COLORREF PlatformTest::PixelAt(HWND window, int x, int y)
{
    HDC dc = GetDC(window);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

} // namespace thinwin::test

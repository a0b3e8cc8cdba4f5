// MenuTestSupport: input, pumping, idle steps and the menu window the menu tests share.
#include "MenuTestSupport.h"

#include <thinwin/backend.h>

#include <cstdio>

namespace thinwin::test {
namespace {

// Drives menus as a user would and gives the tests a window to do it on. The mouse and key helpers
// only inject input through SendInput; nothing reacts until Pump dispatches the messages. A menu
// loop runs inside that dispatch, so Pump does not return until the loop ends, and what happens
// meanwhile must come from WhenIdle's steps. MenuWindow builds the bar, and the two centre
// functions turn item indexes into screen points to click.
constexpr char kClassName[] = "MenuTestWindow";

void SendMouse(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse input spans 0 to 65535 across the primary screen, so the last pixel must map
    // to 65535: at a width of 1920, x 1919 gives 65535 and x 960 gives 32785.
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    SendInput(1, &input, sizeof(input));
}

// The pop-up's items are 17 pixels high below a 3-pixel edge.
constexpr int kPopupEdge = 3;
constexpr int kPopupItemHeight = 17;

} // namespace

void PressAt(POINT screen)
{
    SendMouse(screen, MOUSEEVENTF_LEFTDOWN);
}

void ReleaseAt(POINT screen)
{
    SendMouse(screen, MOUSEEVENTF_LEFTUP);
}

void ClickAt(POINT screen)
{
    PressAt(screen);
    ReleaseAt(screen);
}

void Key(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

void Tap(WORD virtualKey)
{
    Key(virtualKey, false);
    Key(virtualKey, true);
}

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

WhenIdle::WhenIdle(std::vector<std::function<void()>> steps)
    : m_steps(std::move(steps))
{
    // The driver captures this, so the object must stay where it is while the driver is set.
    SetHeadlessIdleDriver([this] {
        if (m_next >= m_steps.size()) {
            std::fputs("menu tests: a modal loop waited with no step left to run\n", stderr);
            return false;
        }
        // The index advances before the step runs, so a wait begun inside a step takes the
        // following one.
        m_steps[m_next++]();
        return true;
    });
}

WhenIdle::~WhenIdle()
{
    SetHeadlessIdleDriver(nullptr);
}

MenuWindow::MenuWindow()
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = MessageLog::WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A class background may be a system colour index plus one in place of a brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);

    m_bar = CreateMenu();
    HMENU file = CreateMenu();
    AppendMenuA(file, MF_STRING, 200, "E&xit");
    AppendMenuA(m_bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(m_bar, MF_STRING, 201, "&Test!");
    HMENU help = CreateMenu();
    AppendMenuA(help, MF_STRING, 202, "&About..");
    AppendMenuA(m_bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");

    m_window = CreateWindowExA(0, kClassName, "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Once set, the bar is destroyed along with the window, which is why the destructor never
    // calls DestroyMenu.
    SetMenu(m_window, m_bar);
    UpdateWindow(m_window);
    Pump();
}

MenuWindow::~MenuWindow()
{
    // A test may already have destroyed the window.
    if (IsWindow(m_window))
        DestroyWindow(m_window);
    Pump();
    // Unregistering fails while a window of the class exists, so this comes last.
    UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
}

POINT MenuWindow::BarItemCentre(int index) const
{
    // The bar sits under the caption; its items follow each other from the left, each its text plus 7 pixels on
    // each side. Measuring the texts the same way keeps the test independent of the font's exact widths.
    RECT outer;
    GetWindowRect(m_window, &outer);
    const int top = outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    const HDC hdc = GetDC(nullptr);
    SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    int x = outer.left + GetSystemMetrics(SM_CXFRAME);
    POINT centre{};
    for (int i = 0; i <= index; ++i) {
        char text[64] = {};
        GetMenuStringA(m_bar, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        std::string shown;
        // The ampersand marks the access key and is not drawn; counting it would shift every later
        // item.
        for (const char* c = text; *c; ++c)
            if (*c != '&')
                shown += *c;
        SIZE size{};
        GetTextExtentPoint32A(hdc, shown.c_str(), static_cast<int>(shown.size()), &size);
        const int width = size.cx + 14;
        // From x 104, texts 20 and 24 wide give widths 34 and 38, and centres 121 and 157.
        centre = POINT{x + width / 2, top + GetSystemMetrics(SM_CYMENU) / 2};
        x += width;
    }
    ReleaseDC(nullptr, hdc);
    return centre;
}

POINT OpenPopupItemCentre(int index)
{
    const HWND popup = FindWindowA("#32768", nullptr);
    if (!popup)
        return POINT{-1, -1};
    RECT r;
    GetWindowRect(popup, &r);
    // With the top at 150, item 1 is at 150 + 3 + 17 + 8 = 178.
    return POINT{(r.left + r.right) / 2, r.top + kPopupEdge + index * kPopupItemHeight + kPopupItemHeight / 2};
}

} // namespace thinwin::test

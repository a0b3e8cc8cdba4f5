// ProgramDriver: runs the program as at program entry and drives it by input, one step each time it waits.
#include "ProgramDriver.h"

#include "app/Program.h"
#include "demo/DemoState.h"

#include <thinwin/backend.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace thinwin::e2e {
namespace {

constexpr int kNoStepLeftExitCode = 2;
constexpr int kNotTheButtonExitCode = 4;

// The demonstration's column: 200 wide from x 70, buttons 34 high every 36 pixels from y 50.
constexpr int kButtonsCentreX = 170;
constexpr int kFirstButtonCentreY = 67;
constexpr int kButtonPitch = 36;

// The pop-up's items are 17 pixels high below a 3-pixel edge.
constexpr int kPopupEdge = 3;
constexpr int kPopupItemHeight = 17;

void SendMouse(POINT screen, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    SendInput(1, &input, sizeof(input));
}

std::string TextOf(HWND window)
{
    char text[256] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

RECT ToMainClient(RECT screen)
{
    MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&screen), 2);
    return screen;
}

} // namespace

void Fail(int exitCode, const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(exitCode);
}

void Check(bool holds, int exitCode, const std::string& what)
{
    if (!holds) {
        Fail(exitCode, what);
    }
}

void RunProgram(std::vector<Step> steps)
{
    std::size_t next = 0;
    SetHeadlessIdleDriver([steps = std::move(steps), next]() mutable {
        if (next >= steps.size()) {
            Fail(kNoStepLeftExitCode, "the program waited after the last step");
        }
        steps[next++]();
        return true;
    });
    ProgramEntry();
}

std::vector<Step> ExitByMenu()
{
    return {[] { ClickAt(BarItemCentre(0)); },
            [] {
                Check(FindWindowA("#32768", nullptr) != nullptr, 3, "the File pop-up did not open");
                ClickAt(PopupItemCentre(0));
            }};
}

std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& tail)
{
    steps.insert(steps.end(), tail.begin(), tail.end());
    return steps;
}

HWND Main()
{
    return MainWindow != nullptr ? MainWindow->Handle : nullptr;
}

HWND StaticControl()
{
    return GetDlgItem(Main(), kStaticControlId);
}

void ClickAt(POINT screen)
{
    SendMouse(screen, MOUSEEVENTF_LEFTDOWN);
    SendMouse(screen, MOUSEEVENTF_LEFTUP);
}

void Tap(WORD virtualKey)
{
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

POINT ButtonCentre(int index)
{
    POINT centre{kButtonsCentreX, kFirstButtonCentreY + index * kButtonPitch};
    ClientToScreen(Main(), &centre);
    return centre;
}

void ClickButton(int index)
{
    const POINT centre = ButtonCentre(index);
    const HWND under = WindowFromPoint(centre);
    Check(under != nullptr && under == reinterpret_cast<HWND>(BtnGroup->Controls.Get(index)), kNotTheButtonExitCode,
          "button " + std::to_string(index) + " is not where the column puts it (found \"" + TextOf(under) + "\")");
    ClickAt(centre);
}

POINT StaticCentre()
{
    RECT outer{};
    GetWindowRect(StaticControl(), &outer);
    return POINT{(outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2};
}

POINT BarItemCentre(int index)
{
    // The bar sits under the caption; its items follow each other from the left, each its text without the '&'
    // plus 7 pixels on each side. Measuring the texts keeps the script free of the font's exact widths.
    RECT outer{};
    GetWindowRect(Main(), &outer);
    const HMENU bar = GetMenu(Main());
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int x = outer.left + GetSystemMetrics(SM_CXFRAME);
    POINT centre{};
    for (int i = 0; i <= index; ++i) {
        char text[64] = {};
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        std::string shown;
        for (const char* c = text; *c != '\0'; ++c) {
            if (*c != '&') {
                shown += *c;
            }
        }
        SIZE size{};
        GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        const int width = size.cx + 14;
        centre = POINT{x + width / 2, outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) +
                                          GetSystemMetrics(SM_CYMENU) / 2};
        x += width;
    }
    ReleaseDC(nullptr, dc);
    return centre;
}

POINT PopupItemCentre(int index)
{
    RECT popup{};
    GetWindowRect(FindWindowA("#32768", nullptr), &popup);
    return POINT{(popup.left + popup.right) / 2,
                 popup.top + kPopupEdge + index * kPopupItemHeight + kPopupItemHeight / 2};
}

COLORREF ClientPixel(POINT client)
{
    const HDC dc = GetDC(Main());
    const COLORREF colour = GetPixel(dc, client.x, client.y);
    ReleaseDC(Main(), dc);
    return colour;
}

RECT StaticOuter()
{
    RECT outer{};
    GetWindowRect(StaticControl(), &outer);
    return ToMainClient(outer);
}

RECT StaticClient()
{
    RECT client{};
    GetClientRect(StaticControl(), &client);
    MapWindowPoints(StaticControl(), Main(), reinterpret_cast<POINT*>(&client), 2);
    return client;
}

Ink InkOf(COLORREF background, COLORREF text)
{
    // Colours draw with their low 24 bits, whatever the high byte holds.
    background &= 0x00FFFFFF;
    text &= 0x00FFFFFF;
    const RECT client = StaticClient();
    const HDC dc = GetDC(Main());
    Ink ink{client.right, client.left - 1, false};
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < client.right; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            if (colour == background) {
                continue;
            }
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.hasTextColour = ink.hasTextColour || colour == text;
        }
    }
    ReleaseDC(Main(), dc);
    return ink;
}

DWORD GdiObjects()
{
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

} // namespace thinwin::e2e

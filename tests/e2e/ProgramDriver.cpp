// ProgramDriver: runs the program as at program entry and drives it by input, one step each time it waits.
#include "ProgramDriver.h"

#include "WindowText.h"
#include "app/Program.h"
#include "demo/DemoState.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

#include <thinwin/backend.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace thinwin::e2e {
namespace {

using test::TextOf;

constexpr int kNoStepLeftExitCode = 2;
constexpr int kNotTheButtonExitCode = 4;

// The demonstration's column: 200 wide from x 70, buttons 34 high every 36 pixels from y 50.
constexpr int kButtonsCentreX = 170;
constexpr int kFirstButtonCentreY = 67;
constexpr int kButtonPitch = 36;

// A RECT is laid out as two POINTs, so mapping two points converts both corners at once; the null
// source window means screen coordinates.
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
    // _Exit runs no destructors or atexit handlers and need not flush streams, so the flush above
    // has to come first.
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
    // The driver owns the script and its position, since it is called again for each wait.
    SetHeadlessIdleDriver([steps = std::move(steps), next]() mutable {
        if (next >= steps.size()) {
            Fail(kNoStepLeftExitCode, "the program waited after the last step");
        }
        // The position moves on before the step runs, so if a step itself leads to another wait,
        // that wait gets the following step and not this one again.
        steps[next++]();
        return true;
    });
    // RunProgram is declared noreturn, so the process has to end inside this call.
    ProgramEntry();
}

std::vector<Step> ExitByMenu()
{
    // Two steps, because the pop-up can only be looked for once the program has handled the first
    // click and waits again.
    return {[] { input::ClickAt(BarItemCentre(0)); },
            [] {
                Check(FindWindowA("#32768", nullptr) != nullptr, 3, "the File pop-up did not open");
                input::ClickAt(input::PopupItemCentre(0));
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

POINT ButtonCentre(int index)
{
    // Works from the layout constants and not from the button's window: index 3 gives y 67 + 3 *
    // 36 = 175 in client coordinates.
    POINT centre{kButtonsCentreX, kFirstButtonCentreY + index * kButtonPitch};
    ClientToScreen(Main(), &centre);
    return centre;
}

void ClickButton(int index)
{
    const POINT centre = ButtonCentre(index);
    const HWND under = WindowFromPoint(centre);
    // Compares the window really under the point with the group's own handle, so a covered or
    // misplaced button ends the child here instead of sending the click to something else.
    Check(under != nullptr && under == reinterpret_cast<HWND>(BtnGroup->Controls.Get(index)), kNotTheButtonExitCode,
          "button " + std::to_string(index) + " is not where the column puts it (found \"" + TextOf(under) + "\")");
    input::ClickAt(centre);
}

POINT BarItemCentre(int index)
{
    return input::MenuBarItemCentre(Main(), index);
}

COLORREF ClientPixel(POINT client)
{
    const HDC dc = GetDC(Main());
    // GetPixel answers CLR_INVALID for a point outside the clipping region, which equals no plain
    // RGB colour, so such a check fails.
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
    // The client rectangle starts at 0,0 in the control's own coordinates, so it is mapped from
    // the control to the main window, where the outer rectangle comes from the screen.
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
    // Starts inside out so that the first ink pixel sets both ends: for a client from 10 to 160
    // the span begins as 160 to 9. With no ink it stays that way, which is the empty span callers
    // test for by left > right.
    Ink ink{client.right, client.left - 1, false};
    for (int y = client.top; y < client.bottom; ++y) {
        for (int x = client.left; x < client.right; ++x) {
            const COLORREF colour = GetPixel(dc, x, y);
            // Everything that is not background widens the span; the exact text colour is only
            // noted, once seen.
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

} // namespace thinwin::e2e

// ProgramDriver: runs the program as at program entry and drives it by input, one step each time it waits.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace thinwin::e2e {

// The program runs in a death-test child, so a broken expectation ends the child: with its own exit code, which
// the parent's EXPECT_EXIT sees, and one line on stderr saying what broke.
[[noreturn]] void Fail(int exitCode, const std::string& what);
void Check(bool holds, int exitCode, const std::string& what);

using Step = std::function<void()>;

// Starts the program as its entry does, running the next step each time it would wait for input. A wait after
// the last step fails with exit code 2: every script ends the program itself.
[[noreturn]] void RunProgram(std::vector<Step> steps);

// The steps that choose File, Exit with the mouse; the program then ends with exit code 0.
std::vector<Step> ExitByMenu();
// Appends the steps of tail to steps and answers the whole.
std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& tail);

HWND Main();
HWND StaticControl();

// The screen centre of button index of the column, checked to be that button before anyone clicks it.
POINT ButtonCentre(int index);
void ClickButton(int index);
// The screen centre of the main window's menu bar item index.
POINT BarItemCentre(int index);

// The colour the screen shows at a point of the main window's client area.
COLORREF ClientPixel(POINT client);

// The static control's rectangles in the main window's client coordinates.
RECT StaticOuter();
RECT StaticClient();

// The columns of the static control's client area that hold pixels other than the background colour, and
// whether one of them is exactly the text colour; an empty span has left > right.
struct Ink {
    int left = 0;
    int right = -1;
    bool hasTextColour = false;
};
Ink InkOf(COLORREF background, COLORREF text);

} // namespace thinwin::e2e

// ProgramTests: the whole program, started as at program entry on the headless screen.
#include "app/Program.h"
#include "util/ProgramName.h"

#include <thinwin/backend.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The child process reports a broken expectation through its exit code, which the parent's EXPECT_EXIT sees,
// along with the line on stderr.
[[noreturn]] void Fail(int exitCode, const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::fflush(stderr);
    std::_Exit(exitCode);
}

std::string TextOf(HWND window)
{
    char text[256] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

std::string ClassOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

COLORREF ClientCentrePixel(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, client.right / 2, client.bottom / 2);
    ReleaseDC(window, dc);
    return colour;
}

// A left click at a screen point, as the user's mouse would give it.
void ClickAt(int x, int y)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(x, 65535, screenWidth - 1);
        input.mi.dy = MulDiv(y, 65535, screenHeight - 1);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
}

// The close box is the last button at the caption's right end; its centre lies about ten pixels inside it.
void ClickCloseBox(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    ClickAt(outer.right - GetSystemMetrics(SM_CXFRAME) - 10,
            outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2);
}

// Looks at the running program once, then closes it; a second wait means the click did not end it.
bool CheckThenCloseOnce()
{
    static bool clicked = false;
    if (clicked) {
        return false;
    }
    clicked = true;
    HWND window = MainWindow != nullptr ? MainWindow->Handle : nullptr;
    if (window == nullptr || !IsWindowVisible(window)) {
        Fail(10, "the main window is not on the screen");
    }
    if (TextOf(window) != ProgramName() || ClassOf(window) != ProgramName()) {
        Fail(11, "caption and class are not the program's base name");
    }
    if (ClientCentrePixel(window) != GetSysColor(COLOR_BTNFACE)) {
        Fail(12, "the client area is not painted in the button face");
    }
    ClickCloseBox(window);
    return true;
}

TEST(Program, ClosingTheMainWindowWithItsCloseBoxEndsWithExitCodeZero)
{
    EXPECT_EXIT(
        {
            thinwin::SetHeadlessIdleDriver(CheckThenCloseOnce);
            thinwin::ProgramEntry();
        },
        ::testing::ExitedWithCode(0), "");
}

LRESULT CALLBACK RefuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_CREATE ? -1 : DefWindowProcA(window, message, wParam, lParam);
}

// A class of the program's own name whose procedure refuses WM_CREATE: the main window's class then fails to
// register and the window, made from this class, is never created.
void RegisterRefusingClassOfTheProgramsName()
{
    static const std::string kName = ProgramName();
    WNDCLASSA refusing{};
    refusing.lpfnWndProc = RefuseCreation;
    refusing.hInstance = GetModuleHandleA(nullptr);
    refusing.lpszClassName = kName.c_str();
    if (RegisterClassA(&refusing) == 0) {
        Fail(20, "the refusing class could not be registered");
    }
}

TEST(Program, AMainWindowThatCannotBeCreatedEndsWithExitCodeOneAndOneLine)
{
    EXPECT_EXIT(
        {
            RegisterRefusingClassOfTheProgramsName();
            thinwin::ProgramEntry();
        },
        ::testing::ExitedWithCode(1), "^[^\n]*main window could not be created\n$");
}

} // namespace

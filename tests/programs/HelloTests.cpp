// HelloTests: the hello-world program, its source as it is, started at its entry on the headless screen and used
// as a newcomer would: the greeting shows, the button says hello in a message box, Enter closes the box, and closing
// the window ends the program with 0. Built once for ANSI and once for Unicode.
#include "IdleSteps.h"
#include "input/SendInputHelpers.h"

#include <windows.h>
#include <tchar.h>

#include <gtest/gtest.h>

#include <string>

// The program's entry under a name of its own, so that the test's main stays the one that runs.
#undef _tWinMain
#define _tWinMain HelloEntry
#include "../install/hello/Hello.cpp" // NOLINT(bugprone-suspicious-include): the program is built from its source

namespace thinwin::test {
namespace {

using String = std::basic_string<TCHAR>;

String TextOf(HWND window)
{
    TCHAR text[256] = {};
    GetWindowText(window, text, 256);
    return text;
}

// The first child of that class with that text, among the window's children.
HWND ChildWithText(HWND parent, const TCHAR* className, const String& text)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        TCHAR name[64] = {};
        GetClassName(child, name, 64);
        if (lstrcmpi(name, className) == 0 && TextOf(child) == text) {
            return child;
        }
    }
    return nullptr;
}

POINT CentreOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Pixels of the greeting's row that are not the window colour: the text was drawn where the program put it.
int InkInGreetingRow(HWND window)
{
    HDC dc = GetDC(window);
    const COLORREF paper = GetSysColor(COLOR_WINDOW);
    int ink = 0;
    for (int y = 20; y < 36; ++y) {
        for (int x = 20; x < 140; ++x) {
            ink += GetPixel(dc, x, y) != paper ? 1 : 0;
        }
    }
    ReleaseDC(window, dc);
    return ink;
}

TEST(HelloProgram, GreetsSaysHelloInABoxAndEndsWithZero)
{
    HWND main = nullptr;
    HWND box = nullptr;
    IdleSteps steps({
        [&] {
            main = FindWindow(TEXT("HelloWorldWindow"), nullptr);
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(TextOf(main), String(TEXT("Hello")));
            EXPECT_TRUE(IsWindowVisible(main));
            EXPECT_GT(InkInGreetingRow(main), 20) << "the greeting is painted";
            HWND button = ChildWithText(main, TEXT("BUTTON"), TEXT("Say hello"));
            ASSERT_NE(button, nullptr);
            input::ClickAt(CentreOf(button));
        },
        [&] {
            box = GetActiveWindow();
            ASSERT_NE(box, main) << "the button opened the message box";
            EXPECT_EQ(GetWindow(box, GW_OWNER), main);
            EXPECT_EQ(TextOf(box), String(TEXT("Hello")));
            EXPECT_NE(ChildWithText(box, TEXT("STATIC"), TEXT("Hello from the button.")), nullptr);
            EXPECT_FALSE(IsWindowEnabled(main)) << "the box is modal";
            input::Tap(VK_RETURN);
        },
        [&] {
            EXPECT_FALSE(IsWindow(box));
            EXPECT_TRUE(IsWindowEnabled(main));
            PostMessage(main, WM_CLOSE, 0, 0);
        },
    });
    TCHAR commandLine[] = TEXT("");
    EXPECT_EQ(HelloEntry(GetModuleHandle(nullptr), nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_EQ(steps.StepsRun(), 3u);
    EXPECT_FALSE(IsWindow(main));
}

} // namespace
} // namespace thinwin::test

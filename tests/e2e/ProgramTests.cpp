// ProgramTests: the whole program, started as at program entry on the headless screen: how it opens and ends.
#include "ProgramDriver.h"

#include "PrivateFontSetup.h"
#include "WindowText.h"
#include "app/Program.h"
#include "demo/DemoState.h"
#include "input/SendInputHelpers.h"
#include "util/ProgramName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace thinwin::e2e {
namespace {

using test::TextOf;

std::string ClassOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

// The close box is the last button at the caption's right end; its centre lies about ten pixels inside it.
void ClickCloseBox(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    input::ClickAt(POINT{outer.right - GetSystemMetrics(SM_CXFRAME) - 10,
                         outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2});
}

void CheckTheWindowAsItOpens()
{
    const HWND window = Main();
    Check(window != nullptr && IsWindowVisible(window), 10, "the main window is not on the screen");
    Check(TextOf(window) == ProgramName() && ClassOf(window) == ProgramName(), 11,
          "caption and class are not the program's base name");
    // Right of the static control and above the buttons nothing is drawn on the client area.
    Check(ClientPixel(POINT{320, 20}) == GetSysColor(COLOR_BTNFACE), 12,
          "the client area is not painted in the button face");
    RECT client{};
    GetClientRect(window, &client);
    Check(client.right == 360 && client.bottom == 310, 13,
          "the client area is " + std::to_string(client.right) + " by " + std::to_string(client.bottom));
    RECT outer{};
    GetWindowRect(window, &outer);
    Check(outer.left == (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2 &&
              outer.top == (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2,
          14, "the main window is not centred on the screen");
    Check(GetMenu(window) != nullptr && GetMenuItemCount(GetMenu(window)) == 3, 15,
          "the main window has not its menu bar of three items");
}

TEST(Program, ClosingTheMainWindowWithItsCloseBoxEndsWithExitCodeZero)
{
    EXPECT_EXIT(RunProgram({[] {
                    CheckTheWindowAsItOpens();
                    ClickCloseBox(Main());
                }}),
                ::testing::ExitedWithCode(0), "");
}

struct ExitCase {
    const char* name;
    std::vector<Step> (*steps)();

    friend void PrintTo(const ExitCase& exitCase, std::ostream* out) { *out << exitCase.name; }
};

class ProgramExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, FileExitEndsWithExitCodeZero)
{
    EXPECT_EXIT(RunProgram(GetParam().steps()), ::testing::ExitedWithCode(0), "");
}

std::vector<Step> ExitByKeyboard()
{
    // Alt alone selects the bar, F opens File, X chooses Exit.
    return {[] { input::Tap(VK_MENU); }, [] { input::Tap('F'); },
            [] {
                Check(FindWindowA("#32768", nullptr) != nullptr, 20, "Alt then F did not open the File pop-up");
                input::Tap('X');
            }};
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramExit,
                         ::testing::Values(ExitCase{"ByMouse", ExitByMenu}, ExitCase{"ByKeyboard", ExitByKeyboard}),
                         [](const ::testing::TestParamInfo<ExitCase>& param) { return param.param.name; });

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
            ProgramEntry();
        },
        ::testing::ExitedWithCode(1), "^[^\n]*main window could not be created\n$");
}

// The dark pixels of a button's caption: its centre row and the rows a caption's cell spans about it.
int CaptionInk(int button)
{
    POINT centre = ButtonCentre(button);
    ScreenToClient(Main(), &centre);
    int inked = 0;
    for (int y = centre.y - 8; y <= centre.y + 8; ++y) {
        for (int x = centre.x - 80; x <= centre.x + 80; ++x) {
            inked += ClientPixel(POINT{x, y}) == GetSysColor(COLOR_BTNTEXT) ? 1 : 0;
        }
    }
    return inked;
}

// With no face that can draw letters the program still runs to its end: its text shows as boxes, and one line on
// stderr names the fontconfig setup that was searched.
TEST(Program, WithoutAFaceForTextItRunsShowsBoxesAndSaysSoInOneLine)
{
    const test::PrivateFontSetup setup("program-without-faces", {});
    EXPECT_EXIT(
        {
            setup.Use();
            RunProgram(Then({[] {
                                CheckTheWindowAsItOpens();
                                const Ink ink = InkOf(BackColor, TextColor);
                                Check(ink.left <= ink.right && ink.hasTextColour, 40,
                                      "the static control shows no text");
                                Check(CaptionInk(0) > 20, 41, "the first button's caption shows nothing");
                            }},
                            ExitByMenu()));
        },
        ::testing::ExitedWithCode(0), setup.NoFaceReport());
}

} // namespace
} // namespace thinwin::e2e

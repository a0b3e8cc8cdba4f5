// StaticDemoTour: runs the program on the headless screen, saves a picture of its main window and closes it.
#include "app/Program.h"

#include <thinwin/backend.h>
#include <thinwin/screenshot.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr UINT kCannotSaveExitCode = 2;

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

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/tour";
    if (!thinwin::SelectBackend("headless")) {
        std::fprintf(stderr, "StaticDemoTour: the headless backend is not available\n");
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    // The first wait comes once the program has opened and painted its window and has nothing left to do.
    bool closing = false;
    thinwin::SetHeadlessIdleDriver([folder, &closing]() {
        if (closing) {
            return false;
        }
        closing = true;
        HWND window = MainWindow->Handle;
        const std::string picture = (folder / "main-window.png").string();
        if (!thinwin::SaveWindowPng(window, picture.c_str())) {
            std::fprintf(stderr, "StaticDemoTour: cannot write %s\n", picture.c_str());
            ExitProcess(kCannotSaveExitCode);
        }
        std::printf("%s\n", folder.string().c_str());
        std::fflush(stdout);
        ClickCloseBox(window);
        return true;
    });
    thinwin::ProgramEntry();
}

// ClockProgram: reads the start time from the command line, opens the clock window and runs the message loop.
#include "clock/ClockProgram.h"

#include "clock/ClockTime.h"
#include "clock/ClockWindow.h"

namespace thinwin::clock {
namespace {

// The time source is settled before a window exists, because the paint that UpdateWindow forces
// already asks for the time. A command line that does not parse ends the run before the window
// class is registered. From then on the thread pumps messages until the destroyed window posts its
// quit message, whose code becomes the result.
constexpr int kFailureExitCode = 1;

bool IsBlank(const char* text)
{
    for (; *text != '\0'; ++text) {
        if (*text != ' ' && *text != '\t') {
            return false;
        }
    }
    return true;
}

} // namespace

int ClockMain(HINSTANCE instance, const char* commandLine, int showCommand)
{
    // Spaces and tabs alone count as no argument, so they select the local time instead of the
    // error box.
    if (commandLine != nullptr && !IsBlank(commandLine)) {
        SYSTEMTIME start{};
        if (!ParseClockTime(commandLine, &start)) {
            MessageBoxA(nullptr, "The time to start at is written HH:MM:SS, for example 10:08:30.", kClockTitle,
                        MB_OK | MB_ICONERROR);
            return kFailureExitCode;
        }
        StartClockAt(&start);
    } else {
        StartClockAt(nullptr);
    }

    if (RegisterClockClass(instance) == 0) {
        return kFailureExitCode;
    }
    HWND window = CreateWindowExA(0, kClockClass, kClockTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  kInitialWidth, kInitialHeight, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        UnregisterClassA(kClockClass, instance);
        return kFailureExitCode;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message{};
    // GetMessageA answers 0 for WM_QUIT and -1 on an error; testing for > 0 ends the loop on both.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    UnregisterClassA(kClockClass, instance);
    return static_cast<int>(message.wParam);
}

} // namespace thinwin::clock

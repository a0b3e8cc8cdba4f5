// ClockTour: runs the analogue clock on the headless screen at a fixed time, saving it at two sizes.
#include "Tour.h"
#include "clock/ClockProgram.h"
#include "clock/ClockWindow.h"

#include <thinwin/backend.h>

#include <windows.h>

#include <string>

namespace {

namespace clock = thinwin::clock;

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The time the pictures show: the hands well apart, as a clock in a shop window.
constexpr char kTourTime[] = "10:08:30";

// The second picture's window: wider than tall, so the face shows it keeps round and centred.
constexpr int kSmallWidth = 260;
constexpr int kSmallHeight = 180;

HWND Main()
{
    return FindWindowA(clock::kClockClass, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    thinwin::tour::Tour tour("ClockTour",
                             std::string("Runs the analogue clock on a headless screen at ") + kTourTime +
                                 " and writes clock.png and, after a\nresize, clock-small.png into FOLDER.");
    if (const auto exitCode = tour.Start(argc, argv, kScreenWidth, kScreenHeight)) {
        return *exitCode;
    }
    // Held, the clock stays at the start time however long the pictures take, since no timer can come due.
    thinwin::HoldHeadlessClock(true);
    thinwin::tour::Tour::RunStepsWhenIdle({
        [&] {
            tour.SaveWindow(Main(), "clock.png");
            SetWindowPos(Main(), nullptr, 0, 0, kSmallWidth, kSmallHeight, SWP_NOMOVE | SWP_NOZORDER);
        },
        [&] {
            tour.SaveWindow(Main(), "clock-small.png");
            PostMessageA(Main(), WM_CLOSE, 0, 0);
        },
    });
    return clock::ClockMain(GetModuleHandleA(nullptr), kTourTime, SW_SHOWNORMAL);
}

// ClockTour: runs the analogue clock on the headless screen at a fixed time, saving it at two sizes.
#include "clock/ClockProgram.h"
#include "clock/ClockWindow.h"

#include <thinwin/backend.h>
#include <thinwin/screenshot.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace clock = thinwin::clock;

constexpr UINT kCannotSaveExitCode = 2;
constexpr int kUsageExitCode = 64;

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

void Save(const std::filesystem::path& folder, const char* name)
{
    const std::string picture = (folder / name).string();
    if (!thinwin::SaveWindowPng(Main(), picture.c_str())) {
        std::fprintf(stderr, "ClockTour: cannot write %s\n", picture.c_str());
        ExitProcess(kCannotSaveExitCode);
    }
    std::printf("%s\n", picture.c_str());
}

void PrintUsage(std::FILE* to)
{
    std::fprintf(to,
                 "usage: ClockTour [FOLDER]\n"
                 "Runs the analogue clock on a headless screen at %s and writes clock.png and, after a\n"
                 "resize, clock-small.png into FOLDER (build/tour under the current directory unless given).\n",
                 kTourTime);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "ClockTour: unknown argument %s\n", argv[argc > 2 ? 2 : 1]);
        PrintUsage(stderr);
        return kUsageExitCode;
    }
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/tour";
    if (!thinwin::SelectBackend("headless")) {
        std::fprintf(stderr, "ClockTour: the headless backend is not available\n");
        return 1;
    }
    thinwin::ConfigureHeadlessScreen(kScreenWidth, kScreenHeight);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "ClockTour: cannot make the folder %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return static_cast<int>(kCannotSaveExitCode);
    }

    // Each step runs when the clock has painted what the last one asked; the idle driver runs before any timer
    // could come due, so both pictures show the start time.
    const std::vector<std::function<void()>> steps = {
        [&] {
            Save(folder, "clock.png");
            SetWindowPos(Main(), nullptr, 0, 0, kSmallWidth, kSmallHeight, SWP_NOMOVE | SWP_NOZORDER);
        },
        [&] {
            Save(folder, "clock-small.png");
            PostMessageA(Main(), WM_CLOSE, 0, 0);
            std::fflush(stdout);
        },
    };
    std::size_t next = 0;
    thinwin::SetHeadlessIdleDriver([&steps, &next]() {
        if (next >= steps.size()) {
            return false;
        }
        steps[next++]();
        return true;
    });
    return clock::ClockMain(GetModuleHandleA(nullptr), kTourTime, SW_SHOWNORMAL);
}

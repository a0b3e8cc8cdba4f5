// StaticDemoTour: runs the program on the headless screen through each of its states, saving a picture of each.
#include "app/Program.h"
#include "demo/DemoState.h"
#include "input/ScreenPoints.h"
#include "input/SendInputHelpers.h"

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

namespace input = thinwin::input;

constexpr UINT kCannotSaveExitCode = 2;
constexpr int kUsageExitCode = 64;

// Big enough for the window, its menu and the About box, small enough that the pictures are mostly program.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

HWND Main()
{
    return MainWindow->Handle;
}

void ClickButton(int index)
{
    input::ClickAt(input::WindowCentre(reinterpret_cast<HWND>(BtnGroup->Controls.Get(index))));
    // The pointer moves off afterwards, so the pictures show no button under it.
    input::MoveTo(POINT{0, 0});
}

void ClickBarItem(int index)
{
    input::ClickAt(input::MenuBarItemCentre(Main(), index));
}

void ClickPopupItem(int index)
{
    input::ClickAt(input::PopupItemCentre(index));
}

class Tour {
public:
    explicit Tour(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {
    }

    // The main window alone, or the whole screen where a pop-up or a box shows over it.
    void SaveWindow(const char* name) const
    {
        Save(name, [](const char* path) { return thinwin::SaveWindowPng(Main(), path); });
    }
    void SaveScreen(const char* name) const { Save(name, thinwin::SaveScreenPng); }

private:
    void Save(const char* name, const std::function<bool(const char*)>& save) const
    {
        const std::string picture = (m_folder / name).string();
        if (!save(picture.c_str())) {
            std::fprintf(stderr, "StaticDemoTour: cannot write %s\n", picture.c_str());
            ExitProcess(kCannotSaveExitCode);
        }
        std::printf("%s\n", picture.c_str());
    }

    std::filesystem::path m_folder;
};

} // namespace

void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: StaticDemo [FOLDER]\n"
                     "Tours the program on a headless screen and writes a picture of each state into FOLDER\n"
                     "(build/tour under the current directory unless given).\n");
}

int main(int argc, char** argv)
{
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    // A folder that looks like an option is one the tour does not know, never a folder to write into.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "StaticDemo: unknown argument %s\n", argv[argc > 2 ? 2 : 1]);
        PrintUsage(stderr);
        return kUsageExitCode;
    }
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/tour";
    if (!thinwin::SelectBackend("headless")) {
        std::fprintf(stderr, "StaticDemoTour: the headless backend is not available\n");
        return 1;
    }
    thinwin::ConfigureHeadlessScreen(kScreenWidth, kScreenHeight);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "StaticDemo: cannot make the folder %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return static_cast<int>(kCannotSaveExitCode);
    }

    // Each step runs when the program has done all the last one asked and painted it, and waits for input again.
    const Tour tour(folder);
    const std::vector<std::function<void()>> steps = {
        [&] {
            tour.SaveWindow("main-window.png");
            ClickButton(0);
        },
        [&] {
            tour.SaveWindow("ss-left.png");
            ClickButton(1);
        },
        [&] {
            tour.SaveWindow("ss-right.png");
            ClickButton(2);
        },
        [&] {
            tour.SaveWindow("ss-center.png");
            ClickButton(3);
        },
        [&] {
            tour.SaveWindow("edge-on.png");
            ClickButton(4);
        },
        [&] {
            tour.SaveWindow("text-plus.png");
            ClickButton(5);
        },
        [&] {
            tour.SaveWindow("border-on.png");
            ClickButton(6);
        },
        [&] {
            tour.SaveWindow("change-color.png");
            ClickBarItem(0);
        },
        [&] {
            tour.SaveScreen("file-menu.png");
            // The first Escape closes the pop-up back to the bar, the second leaves the menu.
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        },
        [&] { ClickBarItem(2); },
        [&] { ClickPopupItem(0); },
        [&] {
            tour.SaveScreen("about-box.png");
            input::Tap(VK_RETURN);
        },
        [&] { ClickBarItem(0); },
        [&] {
            ClickPopupItem(0);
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
    thinwin::ProgramEntry();
}

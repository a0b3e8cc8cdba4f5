// ControlsGalleryTour: runs the controls gallery on the headless screen, saving the whole window, a menu open and
// the message box.
#include "gallery/GalleryProgram.h"
#include "gallery/GallerySetup.h"
#include "gallery/GalleryState.h"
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
namespace gallery = thinwin::gallery;

constexpr UINT kCannotSaveExitCode = 2;
constexpr int kUsageExitCode = 64;

// The gallery's window and the File menu with its cascade fit, with little else around them.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The Exit item of the File menu, counting the cascade, Print... and the separator before it.
constexpr int kExitItem = 3;

HWND Main()
{
    return gallery::GalleryWindow->Handle;
}

void Save(const std::filesystem::path& folder, const char* name, const std::function<bool(const char*)>& save)
{
    const std::string picture = (folder / name).string();
    if (!save(picture.c_str())) {
        std::fprintf(stderr, "ControlsGalleryTour: cannot write %s\n", picture.c_str());
        ExitProcess(kCannotSaveExitCode);
    }
    std::printf("%s\n", picture.c_str());
}

void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: ControlsGalleryTour [FOLDER]\n"
                     "Tours the controls gallery on a headless screen and writes gallery.png, gallery-menu.png and\n"
                     "gallery-message-box.png into FOLDER (build/tour under the current directory unless given).\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "ControlsGalleryTour: unknown argument %s\n", argv[argc > 2 ? 2 : 1]);
        PrintUsage(stderr);
        return kUsageExitCode;
    }
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/tour";
    if (!thinwin::SelectBackend("headless")) {
        std::fprintf(stderr, "ControlsGalleryTour: the headless backend is not available\n");
        return 1;
    }
    thinwin::ConfigureHeadlessScreen(kScreenWidth, kScreenHeight);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "ControlsGalleryTour: cannot make the folder %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return static_cast<int>(kCannotSaveExitCode);
    }

    const auto saveWindow = [&folder](const char* name) {
        Save(folder, name, [](const char* path) { return thinwin::SaveWindowPng(Main(), path); });
    };
    const auto saveScreen = [&folder](const char* name) { Save(folder, name, thinwin::SaveScreenPng); };

    // Each step runs when the program has done all the last one asked and painted it, and waits for input again.
    const std::vector<std::function<void()>> steps = {
        [&] {
            saveWindow("gallery.png");
            input::ClickAt(input::MenuBarItemCentre(Main(), 0));
        },
        // Down picks Recent files, Right opens its cascade.
        [&] { input::Tap(VK_DOWN); },
        [&] { input::Tap(VK_RIGHT); },
        [&] {
            saveScreen("gallery-menu.png");
            // The cascade, then the File menu, then the bar.
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
            input::Tap(VK_ESCAPE);
        },
        [&] {
            input::ClickAt(input::WindowCentre(GetDlgItem(Main(), gallery::kAskButtonId)));
            input::MoveTo(POINT{0, 0});
        },
        [&] {
            saveScreen("gallery-message-box.png");
            input::Tap(VK_ESCAPE);
        },
        [&] { input::ClickAt(input::MenuBarItemCentre(Main(), 0)); },
        [&] {
            input::ClickAt(input::PopupItemCentre(kExitItem));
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
    gallery::GalleryEntry();
}

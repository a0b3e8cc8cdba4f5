// Tour: the command line, the headless screen, the pictures and the idle-driven steps every tour shares.
#include "Tour.h"

#include <thinwin/backend.h>
#include <thinwin/screenshot.h>

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace thinwin::tour {
namespace {

constexpr int kUnavailableExitCode = 1;
constexpr UINT kCannotSaveExitCode = 2;
constexpr int kUsageExitCode = 64;

} // namespace

Tour::Tour(const char* name, std::string pictures)
    : m_name(name)
    , m_pictures(std::move(pictures))
{
}

std::optional<int> Tour::Start(int argc, char** argv, int screenWidth, int screenHeight)
{
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage(stdout);
        return 0;
    }
    // A folder that looks like an option is one the tour does not know, never a folder to write into.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "%s: unknown argument %s\n", m_name, argv[argc > 2 ? 2 : 1]);
        PrintUsage(stderr);
        return kUsageExitCode;
    }
    m_folder = argc > 1 ? argv[1] : "build/tour";
    if (!SelectBackend("headless")) {
        std::fprintf(stderr, "%s: the headless backend is not available\n", m_name);
        return kUnavailableExitCode;
    }
    ConfigureHeadlessScreen(screenWidth, screenHeight);
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot make the folder %s: %s\n", m_name, m_folder.string().c_str(),
                     error.message().c_str());
        return static_cast<int>(kCannotSaveExitCode);
    }
    return std::nullopt;
}

void Tour::SaveWindow(HWND window, const char* file) const
{
    Save(file, [window](const char* path) { return SaveWindowPng(window, path); });
}

void Tour::SaveScreen(const char* file) const
{
    Save(file, SaveScreenPng);
}

void Tour::RunStepsWhenIdle(std::vector<std::function<void()>> steps)
{
    // The driver outlives this call: the program's message loop calls it long after.
    auto remaining = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    auto next = std::make_shared<std::size_t>(0);
    SetHeadlessIdleDriver([remaining, next]() {
        if (*next >= remaining->size()) {
            return false;
        }
        (*remaining)[(*next)++]();
        // The last step ends the program, which may not come back to flush what was printed.
        std::fflush(stdout);
        return true;
    });
}

void Tour::PrintUsage(std::FILE* to) const
{
    std::fprintf(to,
                 "usage: %s [FOLDER]\n"
                 "%s\n"
                 "FOLDER is build/tour under the current directory unless given.\n",
                 m_name, m_pictures.c_str());
}

void Tour::Save(const char* file, const std::function<bool(const char*)>& save) const
{
    const std::string picture = (m_folder / file).string();
    if (!save(picture.c_str())) {
        std::fprintf(stderr, "%s: cannot write %s\n", m_name, picture.c_str());
        ExitProcess(kCannotSaveExitCode);
    }
    std::printf("%s\n", picture.c_str());
}

} // namespace thinwin::tour

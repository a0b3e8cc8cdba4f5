// Tour: what every tour does around its own steps: its command line, the headless screen, its pictures, its steps.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace thinwin::tour {

// One run of a tour program: it takes [FOLDER] or --help, runs the program on a headless screen and writes its
// pictures into the folder, one path a line on stdout.
class Tour {
public:
    // name goes before every message; pictures says in --help what the tour writes.
    Tour(const char* name, std::string pictures);

    // Reads the command line, selects the headless screen of that size and makes the folder. Answers the exit
    // code to end with at once (0 after --help), or nothing when the tour can go on.
    std::optional<int> Start(int argc, char** argv, int screenWidth, int screenHeight);

    // The window alone, or the whole screen where a pop-up or a box shows over the program; a picture that
    // cannot be written ends the process with its own exit code.
    void SaveWindow(HWND window, const char* file) const;
    void SaveScreen(const char* file) const;

    // Each step runs when the program has done all the last one asked and painted it, and waits for input again;
    // after the last the program must have been told to end.
    static void RunStepsWhenIdle(std::vector<std::function<void()>> steps);

private:
    void PrintUsage(std::FILE* to) const;
    void Save(const char* file, const std::function<bool(const char*)>& save) const;

    const char* m_name;
    std::string m_pictures;
    std::filesystem::path m_folder;
};

} // namespace thinwin::tour

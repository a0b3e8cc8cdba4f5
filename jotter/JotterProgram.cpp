// JotterProgram: reads the file's name from the command line, opens Jotter's window and runs the message loop.
#include "jotter/JotterProgram.h"

#include "jotter/JotterWindow.h"

namespace thinwin::jotter {
namespace {

constexpr int kFailureExitCode = 1;

bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

} // namespace

std::string FileNamedBy(const char* commandLine)
{
    if (commandLine == nullptr) {
        return {};
    }
    std::string name(commandLine);
    while (!name.empty() && IsBlank(name.back())) {
        name.pop_back();
    }
    std::string::size_type first = 0;
    while (first < name.size() && IsBlank(name[first])) {
        ++first;
    }
    name.erase(0, first);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        name = name.substr(1, name.size() - 2);
    }
    return name;
}

int JotterMain(HINSTANCE instance, const char* commandLine, int showCommand)
{
    if (RegisterJotterClass(instance) == 0) {
        return kFailureExitCode;
    }
    const std::string path = FileNamedBy(commandLine);
    HWND window = CreateJotterWindow(instance, path.empty() ? nullptr : path.c_str());
    if (window == nullptr) {
        UnregisterClassA(kJotterClass, instance);
        return kFailureExitCode;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    UnregisterClassA(kJotterClass, instance);
    return static_cast<int>(message.wParam);
}

} // namespace thinwin::jotter

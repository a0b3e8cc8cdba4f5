// WinMainStartup: main for a program that defines WinMain, wWinMain or wmain in place of it.
//
// This file holds main and nothing else that anyone calls: a static library hands the linker this member only
// when the program leaves main undefined, so a program with a main of its own never gets it.
#include "core/CodePage.h"
#include "kernel/CommandLine.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

// Weak references find out which entry the program defined without a linker option to say so (the platform's
// toolchains take one), so the same build file serves every kind of program: an entry the program lacks is a null
// address rather than a link error, and a program with none still links and says so when it starts. Strong
// references would make every program define every entry.
extern "C" {
// NOLINTNEXTLINE(readability-redundant-declaration): <windows.h> declares it strong; this one makes it weak
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd) __attribute__((weak));
// NOLINTNEXTLINE(readability-redundant-declaration): <windows.h> declares it strong; this one makes it weak
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nShowCmd) __attribute__((weak));
// NOLINTNEXTLINE(readability-identifier-naming): the platform's entry name, which the program defines
int wmain(int argc, wchar_t** argv) __attribute__((weak));
// No header declares wmain, so a C++ program defines it with C++ linkage, under its mangled name.
int CxxWmain(int argc, wchar_t** argv) __asm__("_Z5wmainiPPw") __attribute__((weak));
}

namespace thinwin {
namespace {

int ShowCommandAtStart()
{
    STARTUPINFOA startup{};
    GetStartupInfoA(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
}

int RunWideMain(int argc, char** argv)
{
    std::vector<std::wstring> arguments;
    arguments.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        std::wstring wide;
        for (char32_t c : UnicodeFromUtf8(argv[i])) {
            wide += static_cast<wchar_t>(c);
        }
        arguments.push_back(std::move(wide));
    }
    std::vector<wchar_t*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::wstring& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    return wmain ? wmain(argc, pointers.data()) : CxxWmain(argc, pointers.data());
}

} // namespace
} // namespace thinwin

using thinwin::AnsiCommandLineArguments;
using thinwin::RunWideMain;
using thinwin::ShowCommandAtStart;
using thinwin::UseProgramArguments;
using thinwin::WideCommandLineArguments;

int main(int argc, char** argv)
{
    UseProgramArguments(argc, argv);
    // A program with more than one entry is started at the first of these (the platform's linker asks for one).
    if (WinMain) {
        return WinMain(GetModuleHandleA(nullptr), nullptr, AnsiCommandLineArguments(), ShowCommandAtStart());
    }
    if (wWinMain) {
        return wWinMain(GetModuleHandleA(nullptr), nullptr, WideCommandLineArguments(), ShowCommandAtStart());
    }
    if (wmain || CxxWmain) {
        return RunWideMain(argc, argv);
    }
    std::fprintf(stderr, "%s: the program defines no entry: it needs WinMain, wWinMain or main\n",
                 argc > 0 && argv[0] ? argv[0] : "program");
    return 1;
}

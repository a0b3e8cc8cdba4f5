// CommandLine: the program's command line as one string, written from its arguments as the platform quotes them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace thinwin {

// The whole line, in UTF-8: the program's name, then each argument after a space, quoted so that the platform's
// argument splitting gives back exactly these arguments.
std::string CommandLineFromArguments(const std::vector<std::string>& arguments);

// Where the arguments begin in a whole line: past the program's name and the blanks that follow it.
std::size_t ArgumentsOffset(std::u32string_view line);

// The start-up hands over the arguments main received; a program with a main of its own has its line read from
// what the system kept of its arguments.
void UseProgramArguments(int argc, char** argv);

// The arguments part of GetCommandLineW's and GetCommandLineA's lines, as WinMain and wWinMain receive it.
wchar_t* WideCommandLineArguments();
char* AnsiCommandLineArguments();

} // namespace thinwin

// CommandLine: GetCommandLineA and GetCommandLineW, built once from the program's arguments.
#include "kernel/CommandLine.h"

#include "core/CodePage.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <mutex>

namespace thinwin {

namespace {

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// A name the platform's file system could hold cannot contain a quote, so the splitting of the program's name
// knows no escape: a quote only opens or closes a quoted part. A Linux name may hold one; it is left out, so that
// the name cannot swallow the arguments after it.
std::string QuotedProgramName(const std::string& name)
{
    std::string bare;
    for (char c : name) {
        if (c != '"') {
            bare += c;
        }
    }
    const bool needsQuotes = bare.empty() || bare.find_first_of(" \t") != std::string::npos;
    return needsQuotes ? '"' + bare + '"' : bare;
}

// Backslashes count only before a quote: 2n of them and a quote give n and end a quoted part, 2n + 1 and a quote
// give n and a quote. So each run of backslashes that comes before a quote (one in the argument, or the closing
// one) is doubled, and a quote in the argument gets one more.
std::string QuotedArgument(const std::string& argument)
{
    const bool needsQuotes = argument.empty() || argument.find_first_of(" \t") != std::string::npos;
    std::string quoted;
    if (needsQuotes) {
        quoted += '"';
    }
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            quoted.append(backslashes * 2 + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted += c;
    }
    if (needsQuotes) {
        quoted.append(backslashes * 2, '\\');
        quoted += '"';
    } else {
        quoted.append(backslashes, '\\');
    }
    return quoted;
}

struct CommandLines {
    std::wstring wide;
    std::string ansi;
    std::size_t argumentsOffset = 0;
};

std::mutex g_argumentsMutex;
std::vector<std::string> g_arguments;
bool g_haveArguments = false;

std::vector<std::string> ArgumentsTheSystemKept()
{
    // The kernel keeps the arguments the program was started with, each ended by a NUL.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find('\0', start);
        const std::size_t stop = end == std::string::npos ? all.size() : end;
        arguments.push_back(all.substr(start, stop - start));
        start = stop + 1;
    }
    return arguments;
}

CommandLines& Lines()
{
    static CommandLines lines = [] {
        std::vector<std::string> arguments;
        {
            const std::lock_guard<std::mutex> lock(g_argumentsMutex);
            arguments = g_haveArguments ? g_arguments : ArgumentsTheSystemKept();
        }
        if (arguments.empty()) {
            arguments.emplace_back();
        }
        const std::u32string characters = UnicodeFromUtf8(CommandLineFromArguments(arguments));
        CommandLines built;
        // wchar_t holds a whole character on Linux, and code page 1252 one byte per character: an offset counted in
        // characters serves both lines.
        static_assert(sizeof(wchar_t) == sizeof(char32_t));
        for (char32_t c : characters) {
            built.wide += static_cast<wchar_t>(c);
            built.ansi += AnsiFromUnicode(c);
        }
        built.argumentsOffset = ArgumentsOffset(characters);
        return built;
    }();
    return lines;
}

} // namespace

std::string CommandLineFromArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i == 0) {
            line += QuotedProgramName(arguments[0]);
        } else {
            line += ' ';
            line += QuotedArgument(arguments[i]);
        }
    }
    return line;
}

std::size_t ArgumentsOffset(std::u32string_view line)
{
    std::size_t i = 0;
    bool quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
        if (line[i] == U'"') {
            quoted = !quoted;
        }
        ++i;
    }
    while (i < line.size() && IsBlank(line[i])) {
        ++i;
    }
    return i;
}

void UseProgramArguments(int argc, char** argv)
{
    const std::lock_guard<std::mutex> lock(g_argumentsMutex);
    g_arguments.clear();
    for (int i = 0; i < argc && argv[i]; ++i) {
        g_arguments.emplace_back(argv[i]);
    }
    g_haveArguments = true;
}

wchar_t* WideCommandLineArguments()
{
    return GetCommandLineW() + Lines().argumentsOffset;
}

char* AnsiCommandLineArguments()
{
    return GetCommandLineA() + Lines().argumentsOffset;
}

} // namespace thinwin

using thinwin::Lines;

extern "C" {

// The platform hands out one buffer for the life of the process, which a program may write into.
LPSTR WINAPI GetCommandLineA(void)
{
    return Lines().ansi.data();
}

LPWSTR WINAPI GetCommandLineW(void)
{
    return Lines().wide.data();
}

} // extern "C"

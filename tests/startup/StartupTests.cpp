// StartupTests: programs whose entry is WinMain, _tWinMain or main, started with chosen arguments, and what their
// entry and GetCommandLineA/W hand them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace thinwin::test {
namespace {

constexpr int kProbeExitCode = 23;
// SW_SHOWDEFAULT: a program started from a shell gets no show command from its launcher.
constexpr int kShowDefault = 10;

struct Finished {
    int exitCode = -1; // 128 + the signal for a process that was killed
    std::string output;
    std::string errors;
};

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Starts the program with exactly these arguments, the first one its name as it sees it, on the headless screen.
Finished RunProbe(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::string scratch = ::testing::TempDir() + "startup-" + std::to_string(getpid());
    const std::string outputPath = scratch + ".out";
    const std::string errorPath = scratch + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment = {"THINWIN_BACKEND=headless"};
    for (char** entry = environ; *entry; ++entry) {
        if (std::string(*entry).rfind("THINWIN_BACKEND=", 0) != 0) {
            environment.emplace_back(*entry);
        }
    }
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    Finished finished;
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return finished;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    finished.output = ReadAll(outputPath);
    finished.errors = ReadAll(errorPath);
    std::remove(outputPath.c_str());
    std::remove(errorPath.c_str());
    return finished;
}

// The probe's report: one line per item, its label, then its values.
std::map<std::string, std::string> Report(const std::string& output)
{
    std::map<std::string, std::string> items;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t space = line.find(' ');
        items[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return items;
}

std::vector<unsigned long> Values(const std::string& hex)
{
    std::vector<unsigned long> values;
    std::istringstream in(hex);
    unsigned long value = 0;
    while (in >> std::hex >> value) {
        values.push_back(value);
    }
    return values;
}

std::vector<unsigned long> Values(std::u32string_view text)
{
    return std::vector<unsigned long>(text.begin(), text.end());
}

std::vector<unsigned long> Values(std::string_view bytes)
{
    std::vector<unsigned long> values;
    for (char c : bytes) {
        values.push_back(static_cast<unsigned char>(c));
    }
    return values;
}

std::string Utf8(std::u32string_view text)
{
    std::string utf8;
    for (char32_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The platform's documented splitting of a command line, written here on its own: the program's name takes quoted
// parts without escapes; after it, blanks separate arguments, quotes group, 2n backslashes and a quote give n and
// a delimiter, 2n + 1 and a quote give n and a quote, other backslashes are themselves, and "" inside quotes is a
// quote.
std::vector<std::string> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> arguments;
    std::size_t i = 0;
    std::string name;
    bool quoted = false;
    while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else {
            name += line[i];
        }
        ++i;
    }
    arguments.push_back(name);
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i == line.size()) {
            return arguments;
        }
        std::string argument;
        quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            std::size_t backslashes = 0;
            while (i < line.size() && line[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    argument += '"';
                } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    argument += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                argument.append(backslashes, '\\');
                if (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
                    argument += line[i];
                    ++i;
                }
            }
        }
        arguments.push_back(argument);
    }
}

struct CommandLineCase {
    const char* what;
    std::vector<std::string> arguments; // the first one the program's name
    std::u32string line;                // GetCommandLineW
    std::string ansiLine;               // GetCommandLineA: code page 1252, '?' for what it does not hold
    std::size_t tail;                   // where lpCmdLine begins in the line
    bool splitsBack;                    // whether the platform's splitting of the line gives the arguments again
    bool wellFormed = true;             // whether the arguments are well-formed UTF-8
};

const std::vector<CommandLineCase>& Cases()
{
    static const std::vector<CommandLineCase> kCases = {
        {"no arguments", {"probe"}, U"probe", "probe", 5, true},
        {"plain words", {"probe", "alpha", "-b"}, U"probe alpha -b", "probe alpha -b", 6, true},
        {"empty arguments", {"probe", "", "x", ""}, U"probe \"\" x \"\"", "probe \"\" x \"\"", 6, true},
        {"a space and a tab",
         {"probe", "two words", "tab\there"},
         U"probe \"two words\" \"tab\there\"",
         "probe \"two words\" \"tab\there\"",
         6,
         true},
        {"quotes inside",
         {"probe", "say \"hi\"", "a\"b"},
         U"probe \"say \\\"hi\\\"\" a\\\"b",
         "probe \"say \\\"hi\\\"\" a\\\"b",
         6,
         true},
        {"backslashes before no quote stay single",
         {"probe", "C:\\dir\\", "\\\\server"},
         U"probe C:\\dir\\ \\\\server",
         "probe C:\\dir\\ \\\\server",
         6,
         true},
        {"backslashes before the closing quote double",
         {"probe", "C:\\my dir\\"},
         U"probe \"C:\\my dir\\\\\"",
         "probe \"C:\\my dir\\\\\"",
         6,
         true},
        {"backslashes before a quote double, and the quote gets one",
         {"probe", "a\\\"b"},
         U"probe a\\\\\\\"b",
         "probe a\\\\\\\"b",
         6,
         true},
        {"a name with a space is quoted", {"my probe", "x"}, U"\"my probe\" x", "\"my probe\" x", 11, true},
        {"an empty name is quoted", {"", "x"}, U"\"\" x", "\"\" x", 3, true},
        {"a quote in the name is left out", {"odd\"name", "x y"}, U"oddname \"x y\"", "oddname \"x y\"", 8, false},
        {"non-ASCII: the code page's own and what it lacks",
         {"probe", "caf\xC3\xA9",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one argument, split where the hex escape ends
          "\xE2\x82\xAC"
          "5",
          "\xE6\x97\xA5\xE6\x9C\xAC", "\xF0\x9F\x99\x82"},
         U"probe caf\u00E9 \u20AC5 \u65E5\u672C \U0001F642",
         "probe caf\xE9 \x80"
         "5 ?? ?",
         6,
         true},
        {"bytes that are not UTF-8",
         {"probe", "a\xFF"
                   "b"},
         U"probe a\uFFFDb",
         "probe a?b",
         6,
         false,
         false},
    };
    return kCases;
}

void ExpectReportFits(const Finished& run, const CommandLineCase& c, bool hasTail)
{
    EXPECT_EQ(run.exitCode, kProbeExitCode) << "the entry's return value is the exit code\n" << run.errors;
    std::map<std::string, std::string> report = Report(run.output);
    EXPECT_EQ(Values(report["wide"]), Values(c.line));
    EXPECT_EQ(Values(report["ansi"]), Values(std::string_view(c.ansiLine)));
    if (hasTail) {
        EXPECT_EQ(report["tail"], std::to_string(c.tail)) << "lpCmdLine points into the whole line";
        EXPECT_EQ(report["show"], std::to_string(kShowDefault));
        EXPECT_EQ(report["instance"], "1") << "hInstance is GetModuleHandleA(NULL)";
        EXPECT_EQ(report["previous"], "1") << "hPrevInstance is NULL";
    }
    EXPECT_EQ(report["tchar"], "\xC3\xA9t\xC3\xA9 5 0") << "generic text prints the same, narrow or wide";
    if (c.splitsBack) {
        EXPECT_EQ(SplitCommandLine(Utf8(c.line)), c.arguments) << "the line splits back into the arguments";
    }
}

TEST(Startup, WinMainGetsTheLineAfterTheProgramName)
{
    for (const CommandLineCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        ExpectReportFits(RunProbe(THINWIN_WINMAIN_PROBE, c.arguments), c, true);
    }
}

TEST(Startup, UnicodeTWinMainStartsAtWWinMainWithTheWideLine)
{
    for (const CommandLineCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        ExpectReportFits(RunProbe(THINWIN_TWINMAIN_PROBE, c.arguments), c, true);
    }
}

// Each argument as wmain receives it: the UTF-8 of the command line, character for character.
TEST(Startup, UnicodeTMainStartsAtWmainWithEachArgumentWide)
{
    for (const CommandLineCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Finished run = RunProbe(THINWIN_TMAIN_PROBE, c.arguments);
        EXPECT_EQ(run.exitCode, kProbeExitCode) << run.errors;
        std::istringstream lines(run.output);
        std::string line;
        std::vector<std::string> arguments;
        while (std::getline(lines, line)) {
            if (line.rfind("argument", 0) == 0) {
                std::u32string characters;
                for (unsigned long value : Values(line.substr(8))) {
                    characters += static_cast<char32_t>(value);
                }
                arguments.push_back(Utf8(characters));
            }
        }
        EXPECT_EQ(Report(run.output)["argc"], std::to_string(c.arguments.size()));
        if (c.wellFormed) {
            EXPECT_EQ(arguments, c.arguments);
        }
    }
}

// A program with a main of its own is started there, and its line is written from the arguments the system kept.
TEST(Startup, AProgramWithItsOwnMainKeepsItAndStillHasItsLine)
{
    for (const CommandLineCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        ExpectReportFits(RunProbe(THINWIN_MAIN_PROBE, c.arguments), c, false);
    }
}

TEST(Startup, AProgramWithNoEntryFailsWithOneLine)
{
    const Finished run = RunProbe(THINWIN_NO_ENTRY_PROBE, {"no_entry_probe", "x"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_LT(run.exitCode, 128) << "it ends by itself, not by a signal";
    EXPECT_EQ(run.output, "");
    ASSERT_FALSE(run.errors.empty());
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_NE(run.errors.find("WinMain"), std::string::npos) << run.errors;
}

} // namespace
} // namespace thinwin::test

// ProgramNameTests: the base-name rule on a table of paths, and the name of this very test program.
#include "util/ProgramName.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

namespace {

struct PathRow {
    std::string name;
    std::string path;
    std::string expected;
};

// Test listings show a row by its name rather than its bytes.
void PrintTo(const PathRow& row, std::ostream* out)
{
    *out << row.name;
}

class BaseNameTest : public ::testing::TestWithParam<PathRow> {};

TEST_P(BaseNameTest, KeepsTheTextAfterTheLastBackslashUpToItsFirstDot)
{
    EXPECT_EQ(thinwin::BaseNameOf(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ProgramName, BaseNameTest,
                         ::testing::Values(PathRow{"PlainPath", "C:\\Tools\\Demo.exe", "Demo"},
                                           PathRow{"DotInFolder", "C:\\my.tools\\Demo.exe", "Demo"},
                                           PathRow{"SeveralDots", "C:\\Tools\\Demo.beta.exe", "Demo"},
                                           PathRow{"NoFolder", "Demo.exe", "Demo"},
                                           PathRow{"NoDot", "C:\\Tools\\Demo", ""},
                                           PathRow{"NoDotButDotInFolder", "C:\\my.tools\\Demo", ""},
                                           PathRow{"LeadingDot", "C:\\Tools\\.Demo.exe", ""},
                                           PathRow{"ForwardSlashesStay", "C:/Tools/Demo.exe", "C:/Tools/Demo"},
                                           PathRow{"MixedSlashes", "C:\\Tools/sub\\x/Demo.exe", "x/Demo"},
                                           PathRow{"TrailingBackslash", "C:\\Tools\\", ""}, PathRow{"Empty", "", ""}),
                         [](const auto& row) { return row.param.name; });

TEST(ProgramName, IsTheBaseNameOfThisProgramsFile)
{
    // The module path names the Linux binary as a Windows program file: folder\name.exe.
    const std::string binary = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    EXPECT_EQ(ProgramName(), binary);
}

TEST(ProgramName, ReadsAPathLongerThanTheFirstBuffer)
{
    // A path that does not fit the first buffer of 261 characters would come back truncated, and its base name
    // would be wrong. The probe program is copied deep enough and asked for its name.
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("thinwin-deep-" + std::to_string(::getpid()));
    fs::path folder = root;
    while (folder.string().size() < 600) {
        folder /= std::string(60, 'd');
    }
    fs::create_directories(folder);
    const fs::path probe = folder / "DeepProbe";
    fs::copy_file(THINWIN_PROGRAM_NAME_PROBE, probe, fs::copy_options::overwrite_existing);

    std::string output;
    if (FILE* pipe = ::popen(("'" + probe.string() + "'").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), pipe) != nullptr) {
            output += line;
        }
        ::pclose(pipe);
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    EXPECT_EQ(output, "DeepProbe\n");
}

} // namespace

// Tool tests: thinwin-rc as a build runs it, its exit code, its message on stderr and the files it writes.
#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace thinwin::test {
namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool in the folder with the arguments; the exit code, stderr in the folder's err.txt.
int RunTool(const ScriptFolder& folder, const std::string& arguments)
{
    const std::string command =
        "cd '" + folder.Path().string() + "' && '" + THINWIN_RC_TOOL + "' " + arguments + " 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ResourceCompilerTool, MalformedScriptFailsTheBuildWithItsLine)
{
    ScriptFolder folder;
    folder.Write("app.rc", "1 MENU\nBEGIN\n  MENUITEM \"a\", IDM_MISSING\nEND\n");
    EXPECT_EQ(RunTool(folder, "-o app.rc.c app.rc"), 1);
    EXPECT_EQ(ReadText(folder.Path() / "err.txt"), "app.rc:3: error: expected a number, found 'IDM_MISSING'\n");
    // A half-written source would let the next build go on as though the script had compiled.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "app.rc.c"));
}

TEST(ResourceCompilerTool, WritesTheSourceAndWhatItDependsOn)
{
    ScriptFolder folder;
    folder.Write("ids.h", "#define IDM_EXIT 7\n");
    folder.Write("app.rc", "#include \"ids.h\"\n1 MENU { MENUITEM \"E&xit\", IDM_EXIT }\nhello RCDATA { 1 }\n");
    EXPECT_EQ(RunTool(folder, "-DUNUSED=1 -I . -o app.rc.c -d app.rc.d app.rc"), 0);
    EXPECT_EQ(ReadText(folder.Path() / "err.txt"), "");
    const std::string source = ReadText(folder.Path() / "app.rc.c");
    EXPECT_NE(source.find("#include <thinwin/resources.h>"), std::string::npos);
    EXPECT_NE(source.find("thinwin_register_resources(thinwin_rc_entries, 2);"), std::string::npos);
    // The name is stored upper case, as a WCHAR array.
    EXPECT_NE(source.find("{0x48, 0x45, 0x4c, 0x4c, 0x4f, 0}"), std::string::npos);
    const std::string dependencies = ReadText(folder.Path() / "app.rc.d");
    EXPECT_EQ(dependencies.rfind("app.rc.c:", 0), 0U);
    EXPECT_NE(dependencies.find((folder.Path() / "app.rc").string()), std::string::npos);
    EXPECT_NE(dependencies.find((folder.Path() / "ids.h").string()), std::string::npos);
}

TEST(ResourceCompilerTool, UsageWithoutAnOutputIsAnError)
{
    ScriptFolder folder;
    folder.Write("app.rc", "1 RCDATA { 1 }\n");
    EXPECT_EQ(RunTool(folder, "app.rc"), 1);
    EXPECT_NE(ReadText(folder.Path() / "err.txt").find("usage: thinwin-rc"), std::string::npos);
}

} // namespace
} // namespace thinwin::test

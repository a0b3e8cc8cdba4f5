// ScriptFolder: writes the files of a test into the build tree and runs the compiler over them.
#include "ScriptFolder.h"

#include "rc/ScriptError.h"

#include <gtest/gtest.h>

#include <fstream>

namespace thinwin::test {

// Gives the running test a directory of its own under THINWIN_RC_SCRATCH, writes files into it and
// hands scripts from it to the resource compiler. The constructor has to run inside a test,
// because current_test_info is null outside one. Files must be written before the script naming
// them is compiled. Nothing here removes the folder at the end, so its contents stay until the
// same test starts again.
ScriptFolder::ScriptFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // A parameterised test's name contains slashes, which would turn the one folder into
        // nested ones.
        if (c == '/') {
            c = '.';
        }
    }
    m_path = std::filesystem::path(THINWIN_RC_SCRATCH) / name;
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

void ScriptFolder::Write(const std::string& name, const std::string& text) const
{
    WriteBytes(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void ScriptFolder::WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    const std::filesystem::path file = m_path / name;
    // The name may carry a subfolder, which the stream would not create itself.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

rc::CompileResult ScriptFolder::Compile(const std::string& script, const rc::PreprocessOptions& options) const
{
    return rc::ResourceCompiler::Compile(m_path / script, options);
}

std::string ScriptFolder::Error(const std::string& script, const rc::PreprocessOptions& options) const
{
    try {
        Compile(script, options);
    } catch (const rc::ScriptError& error) {
        std::string message = error.Message();
        const std::string prefix = m_path.string() + "/";
        // Searching from the front again still ends, since each pass shortens the message.
        for (std::size_t at = message.find(prefix); at != std::string::npos; at = message.find(prefix)) {
            message.erase(at, prefix.size());
        }
        return message;
    }
    return {};
}

} // namespace thinwin::test

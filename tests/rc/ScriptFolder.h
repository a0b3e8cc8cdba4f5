// ScriptFolder: a scratch folder of scripts and the files they name, compiled as the build compiles them.
#pragma once

#include "rc/ResourceCompiler.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace thinwin::test {

class ScriptFolder {
public:
    // A folder of its own for the running test, emptied first.
    ScriptFolder();

    void Write(const std::string& name, const std::string& text) const;
    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    const std::filesystem::path& Path() const { return m_path; }

    // Compiles the script in the folder; throws ScriptError as the compiler does.
    rc::CompileResult Compile(const std::string& script, const rc::PreprocessOptions& options = {}) const;
    // The error a malformed script gives, its file names shown relative to the folder; empty when it compiles.
    std::string Error(const std::string& script, const rc::PreprocessOptions& options = {}) const;

private:
    std::filesystem::path m_path;
};

} // namespace thinwin::test

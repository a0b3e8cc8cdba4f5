// ResourceCompiler: compiles a resource script, and the files it includes and names, into resources.
#pragma once

#include "CompiledResource.h"
#include "Preprocessor.h"

#include <filesystem>
#include <vector>

namespace thinwin::rc {

struct CompileResult {
    std::vector<CompiledResource> resources;
    // The script, the files it included and the files its statements read: what a build must watch.
    std::vector<std::filesystem::path> dependencies;
};

class ResourceCompiler {
public:
    // Throws ScriptError, whose Message() is the "file:line: error: ..." a build shows.
    static CompileResult Compile(const std::filesystem::path& script, const PreprocessOptions& options);
};

} // namespace thinwin::rc

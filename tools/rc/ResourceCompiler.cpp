// ResourceCompiler: the preprocessor's tokens handed to the parser.
#include "ResourceCompiler.h"

#include "ScriptParser.h"

#include <algorithm>

namespace thinwin::rc {

CompileResult ResourceCompiler::Compile(const std::filesystem::path& script, const PreprocessOptions& options)
{
    Preprocessor preprocessor(options);
    std::vector<Token> tokens = preprocessor.Run(script);
    // A file a statement names is found as an include is: beside its script, then along the include path.
    std::vector<std::filesystem::path> folders{script.parent_path()};
    folders.insert(folders.end(), options.includeDirectories.begin(), options.includeDirectories.end());
    ScriptParser parser(std::move(tokens), script.string(), folders);
    CompileResult result;
    result.resources = parser.Parse();
    // A header its guard keeps out after the first time is still read each time; a build needs it once.
    for (const auto& list : {preprocessor.Dependencies(), parser.FilesRead()}) {
        for (const auto& file : list) {
            if (std::find(result.dependencies.begin(), result.dependencies.end(), file) == result.dependencies.end()) {
                result.dependencies.push_back(file);
            }
        }
    }
    return result;
}

} // namespace thinwin::rc

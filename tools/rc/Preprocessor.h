// Preprocessor: reads a script and the files it includes into one stream of tokens, its directives obeyed and its
// macros expanded.
#pragma once

#include "Token.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace thinwin::rc {

struct PreprocessOptions {
    // Searched in order for <name> includes, and after the includer's folders for "name" ones.
    std::vector<std::filesystem::path> includeDirectories;
    // Each as -D gives it: a name and its replacement text ("1" when none was given).
    std::vector<std::pair<std::string, std::string>> definitions;
};

class Preprocessor {
public:
    explicit Preprocessor(PreprocessOptions options);

    // The tokens of the script's resource statements. Throws ScriptError.
    std::vector<Token> Run(const std::filesystem::path& script);
    // Every file read, the script first: what a build must watch.
    const std::vector<std::filesystem::path>& Dependencies() const { return m_dependencies; }

private:
    struct Macro {
        bool functionLike = false;
        std::vector<std::string> parameters;
        bool variadic = false;
        std::vector<Token> body;
    };
    struct Conditional {
        bool active = false;
        bool taken = false;
        bool sawElse = false;
        int line = 0;
    };
    struct Source {
        std::filesystem::path path;
        std::shared_ptr<const std::string> name;
        bool headerOnly = false;
        int codePage = 1252;
    };

    void ReadFile(const std::filesystem::path& path, int depth, const Token* includedAt);
    void Directive(Source& source, const std::string& text, int line, std::vector<Conditional>& conditionals,
                   int depth);
    void Define(const Source& source, const std::string& text, int line);
    void Include(Source& source, const std::string& text, int line, int depth);
    void Pragma(Source& source, const std::string& text, int line);
    std::vector<Token> Expand(const std::vector<Token>& tokens, std::set<std::string>& disabled);
    std::vector<Token> ExpandLevel(const std::vector<Token>& tokens, std::set<std::string>& disabled);
    std::vector<Token> Substitute(const Macro& macro, const std::vector<std::vector<Token>>& arguments,
                                  const std::vector<std::vector<Token>>& expandedArguments, const Token& at,
                                  std::set<std::string>& disabled);
    long long Evaluate(const Source& source, const std::vector<Token>& tokens, int line);
    std::filesystem::path FindInclude(const std::string& name, bool quoted) const;

    PreprocessOptions m_options;
    std::map<std::string, Macro> m_macros;
    std::vector<Token> m_output;
    std::vector<std::filesystem::path> m_dependencies;
    // The folders of the files being read, innermost last: a quoted include looks in each, innermost first.
    std::vector<std::filesystem::path> m_includerFolders;
    std::set<std::filesystem::path> m_onceOnly;
    int m_expansionDepth = 0;
};

} // namespace thinwin::rc

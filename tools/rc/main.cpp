// thinwin-rc: compiles a resource script into a C source that registers its resources at start-up.
#include "CSourceWriter.h"
#include "ResourceCompiler.h"
#include "ScriptError.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: thinwin-rc [-I folder]... [-D name[=value]]... -o output.c [-d output.d] script.rc\n";

// A make-style dependency file: the output depends on every file the script read.
std::string DependencyFile(const std::string& output, const std::vector<std::filesystem::path>& files)
{
    auto escape = [](const std::string& path) {
        std::string out;
        for (const char c : path) {
            if (c == ' ' || c == '#') {
                out += '\\';
            } else if (c == '$') {
                out += '$';
            }
            out += c;
        }
        return out;
    };
    std::string text = escape(output) + ":";
    for (const auto& file : files) {
        text += " \\\n  " + escape(std::filesystem::absolute(file).lexically_normal().string());
    }
    return text + "\n";
}

} // namespace

int main(int argc, char** argv)
{
    thinwin::rc::PreprocessOptions options;
    std::string output;
    std::string dependencies;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&](const char* flag) -> std::string {
            if (argument.size() > 2) {
                return argument.substr(2);
            }
            if (i + 1 >= argc) {
                std::cerr << "thinwin-rc: " << flag << " needs a value\n" << kUsage;
                std::exit(1);
            }
            return argv[++i];
        };
        if (argument.rfind("-I", 0) == 0) {
            options.includeDirectories.emplace_back(value("-I"));
        } else if (argument.rfind("-D", 0) == 0) {
            const std::string definition = value("-D");
            const std::size_t equals = definition.find('=');
            options.definitions.emplace_back(definition.substr(0, equals),
                                             equals == std::string::npos ? "1" : definition.substr(equals + 1));
        } else if (argument.rfind("-o", 0) == 0) {
            output = value("-o");
        } else if (argument.rfind("-d", 0) == 0) {
            dependencies = value("-d");
        } else if (!argument.empty() && argument[0] != '-' && script.empty()) {
            script = argument;
        } else {
            std::cerr << "thinwin-rc: unexpected argument '" << argument << "'\n" << kUsage;
            return 1;
        }
    }
    if (script.empty() || output.empty()) {
        std::cerr << kUsage;
        return 1;
    }
    try {
        const auto result = thinwin::rc::ResourceCompiler::Compile(script, options);
        std::ofstream out(output, std::ios::binary);
        out << thinwin::rc::CSourceWriter::Write(result.resources, std::filesystem::path(script).filename().string());
        if (!out) {
            std::cerr << "thinwin-rc: cannot write " << output << "\n";
            return 1;
        }
        if (!dependencies.empty()) {
            std::ofstream depends(dependencies, std::ios::binary);
            depends << DependencyFile(output, result.dependencies);
        }
    } catch (const thinwin::rc::ScriptError& error) {
        std::cerr << error.Message() << "\n";
        std::remove(output.c_str());
        return 1;
    }
    return 0;
}

// ScriptError: a fault in a resource script, with the file and line it was found at.
#pragma once

#include <stdexcept>
#include <string>

namespace thinwin::rc {

class ScriptError : public std::runtime_error {
public:
    ScriptError(std::string file, int line, const std::string& what)
        : std::runtime_error(what)
        , m_file(std::move(file))
        , m_line(line)
    {
    }

    const std::string& File() const { return m_file; }
    int Line() const { return m_line; }
    // The form a build shows: "file:line: error: what".
    std::string Message() const { return m_file + ":" + std::to_string(m_line) + ": error: " + what(); }

private:
    std::string m_file;
    int m_line;
};

} // namespace thinwin::rc

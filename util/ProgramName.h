// ProgramName: the program file's base name, and the path rule behind it.
#pragma once

#include <string>
#include <string_view>

// The base name of the program file, without folder and extension; empty when the path cannot be read.
std::string ProgramName();

namespace thinwin {

// The text after the last backslash, cut before its first dot: empty when that text has no dot or begins with
// one. Only the backslash separates folders; a forward slash is part of the name.
std::string BaseNameOf(std::string_view path);

} // namespace thinwin

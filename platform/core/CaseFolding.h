// CaseFolding: the case-blind form of a name, as class names and atom names compare.
#pragma once

#include <string>
#include <string_view>

namespace thinwin {

// Each capital of the Latin, Greek and Cyrillic alphabets as its small letter; every other character as it is.
std::wstring FoldCase(std::wstring_view name);

} // namespace thinwin

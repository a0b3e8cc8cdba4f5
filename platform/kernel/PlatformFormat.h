// PlatformFormat: printf formats as the platform's runtime reads them, rewritten for the C library, and formatting
// into a string with them.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace thinwin {

// The platform's runtime reads %s and %c in a wide function as wide text and %S and %C as narrow (in a narrow
// function %S and %C are the wide ones); it also knows the sizes I64, I32, I (a pointer's size) and w (wide).
// The C library reads %s as narrow everywhere and knows none of those sizes: each conversion is rewritten with the
// size the C library needs to read the same argument.
std::string LibraryFormat(std::string_view platformFormat);
std::wstring LibraryFormat(std::wstring_view platformFormat);

// The whole text a platform format gives, or -1 when an argument cannot be converted; the text is left empty then.
int FormatInto(std::string& text, const char* platformFormat, std::va_list arguments);
int FormatInto(std::wstring& text, const wchar_t* platformFormat, std::va_list arguments);

} // namespace thinwin

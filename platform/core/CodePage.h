// CodePage: the ANSI code page every narrow string is in, 1252, as Unicode and as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace thinwin {

// The character a byte of code page 1252 stands for: Latin-1, except for the printable characters the code page
// puts at 0x80 to 0x9F. The five bytes it leaves undefined there stand for the control characters of their value.
char32_t UnicodeFromAnsi(unsigned char c);

std::string Utf8FromAnsi(std::string_view text);

} // namespace thinwin

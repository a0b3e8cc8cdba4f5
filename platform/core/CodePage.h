// CodePage: the ANSI code page every narrow string is in, 1252, as Unicode and as UTF-8, and Unicode back to it.
#pragma once

#include <string>
#include <string_view>

namespace thinwin {

// The character a byte of code page 1252 stands for: Latin-1, except for the printable characters the code page
// puts at 0x80 to 0x9F. The five bytes it leaves undefined there stand for the control characters of their value.
char32_t UnicodeFromAnsi(unsigned char c);

// The byte of code page 1252 for a character, or the code page's default character '?' for one it lacks.
// usedDefault, when given, is set to whether the default had to stand in.
char AnsiFromUnicode(char32_t c, bool* usedDefault = nullptr);

std::string Utf8FromAnsi(std::string_view text);

// Unicode text and ANSI text, one character for one byte either way: the code page has no multi-byte characters.
std::wstring WideFromAnsi(std::string_view text);
std::string AnsiFromWide(std::wstring_view text);

// UTF-8 for wide text; a value that is no Unicode character becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

// The characters of UTF-8 text; each byte that does not begin a well-formed sequence becomes U+FFFD, so that text
// from outside (a Linux command line holds any bytes) still converts.
std::u32string UnicodeFromUtf8(std::string_view text);

// UTF-8 for characters; a value that is no character (a surrogate, or past U+10FFFF) becomes U+FFFD.
std::string Utf8FromUnicode(std::u32string_view characters);

// Text as the font engine and the text layout take it, one code point a character, from either form of a call.
// Wide text is UTF-16 on the platform: a surrogate pair is one character, and a lone surrogate stands for itself.
std::u32string CodePointsFromAnsi(std::string_view text);
std::u32string CodePointsFromWide(std::wstring_view text);

} // namespace thinwin

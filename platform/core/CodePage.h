// CodePage: the ANSI code page every narrow string is in, 1252, as Unicode and as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace thinwin {

// The character a byte of code page 1252 stands for: Latin-1, except for the printable characters the code page
// puts at 0x80 to 0x9F. The five bytes it leaves undefined there stand for the control characters of their value.
char32_t UnicodeFromAnsi(unsigned char c);

std::string Utf8FromAnsi(std::string_view text);

// Text as the font engine and the text layout take it, one code point a character, from either form of a call.
// Wide text is UTF-16 on the platform: a surrogate pair is one character, and a lone surrogate stands for itself.
std::u32string CodePointsFromAnsi(std::string_view text);
std::u32string CodePointsFromWide(std::wstring_view text);
// The wide form of a code point, a surrogate pair where WCHAR is two bytes and the point lies past 0xFFFF.
void AppendWide(std::wstring& out, char32_t code);
// The code page's byte for a character, or '?' (its default character) for one it has none for.
char AnsiCharFromCodePoint(char32_t code);
// What an ANSI call reads of wide text: each character the code page lacks becomes one '?'.
std::string AnsiFromWideText(std::wstring_view text);
std::wstring WideFromAnsiText(std::string_view text);

} // namespace thinwin

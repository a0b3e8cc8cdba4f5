// CodePage: the 0x80 to 0x9F row of code page 1252, UTF-8 made from it, and Unicode mapped back to it.
#include "core/CodePage.h"

#include <cstdint>

namespace thinwin {
namespace {

constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kDefaultChar = '?';

void AppendUtf8(std::string& utf8, char32_t code)
{
    if ((code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) {
        code = 0xFFFD;
    }
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (code >> 18));
        utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

char32_t UnicodeFromAnsi(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c;
}

char AnsiFromUnicode(char32_t c, bool* usedDefault)
{
    if (usedDefault) {
        *usedDefault = false;
    }
    // Latin-1 is the code page's own outside the 0x80 to 0x9F row, whose bytes stand for the characters above.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    if (usedDefault) {
        *usedDefault = true;
    }
    return kDefaultChar;
}

std::string Utf8FromAnsi(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char byte : text) {
        AppendUtf8(utf8, UnicodeFromAnsi(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

std::wstring WideFromAnsi(std::string_view text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (const char byte : text) {
        wide += static_cast<wchar_t>(UnicodeFromAnsi(static_cast<unsigned char>(byte)));
    }
    return wide;
}

std::string AnsiFromWide(std::wstring_view text)
{
    std::string ansi;
    ansi.reserve(text.size());
    for (const wchar_t c : text) {
        ansi += AnsiFromUnicode(static_cast<char32_t>(c));
    }
    return ansi;
}

std::string Utf8FromWide(std::wstring_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const wchar_t c : text) {
        AppendUtf8(utf8, static_cast<char32_t>(c));
    }
    return utf8;
}

} // namespace thinwin

// CodePage: the 0x80 to 0x9F row of code page 1252, UTF-8 made from it and read back, Unicode mapped back to it, and
// the code points of both forms of a call.
#include "core/CodePage.h"

#include <cstdint>
#include <type_traits>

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

std::string Utf8FromUnicode(std::u32string_view characters)
{
    std::string utf8;
    utf8.reserve(characters.size());
    for (const char32_t code : characters) {
        AppendUtf8(utf8, code);
    }
    return utf8;
}

std::u32string UnicodeFromUtf8(std::string_view text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    characters.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
            smallest = 0x10000;
        }
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters either.
        if (wellFormed && (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)) {
            wellFormed = false;
        }
        if (!wellFormed) {
            characters += kReplacement;
            ++i;
            continue;
        }
        characters += code;
        i += length;
    }
    return characters;
}

namespace {

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;

char32_t UnitOf(wchar_t unit)
{
    return static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(unit));
}

} // namespace

std::u32string CodePointsFromAnsi(std::string_view text)
{
    std::u32string codes;
    codes.reserve(text.size());
    for (const char byte : text) {
        codes.push_back(UnicodeFromAnsi(static_cast<unsigned char>(byte)));
    }
    return codes;
}

std::u32string CodePointsFromWide(std::wstring_view text)
{
    std::u32string codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = UnitOf(text[i]);
        const bool high = unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
        if (high && i + 1 < text.size()) {
            const char32_t next = UnitOf(text[i + 1]);
            if (next >= kLowSurrogateFirst && next < kSurrogateEnd) {
                codes.push_back(kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) +
                                (next - kLowSurrogateFirst));
                ++i;
                continue;
            }
        }
        codes.push_back(unit);
    }
    return codes;
}

} // namespace thinwin

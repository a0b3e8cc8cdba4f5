// CodePageTests: bytes of code page 1252 as the Unicode characters they stand for, as UTF-8, and back.
#include "core/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace thinwin::test {
namespace {

struct CodePageCase {
    unsigned char byte;
    char32_t unicode;
    const char* utf8;
};

// Latin-1 where the code page is Latin-1; its own printable characters, and the five bytes it leaves undefined, in
// the 0x80 to 0x9F row.
constexpr CodePageCase kCases[] = {
    {'A', U'A', "A"},
    {0x80, U'\u20AC', "\xE2\x82\xAC"}, // euro sign
    {0x81, U'\u0081', "\xC2\x81"},     // undefined: the control character of that value
    {0x92, U'\u2019', "\xE2\x80\x99"}, // right single quotation mark
    {0x9F, U'\u0178', "\xC5\xB8"},     // Y with diaeresis
    {0xA0, U'\u00A0', "\xC2\xA0"},
    {0xE9, U'\u00E9', "\xC3\xA9"},
    {0xFF, U'\u00FF', "\xC3\xBF"},
};

TEST(CodePage, EachByteIsItsCharacterInUnicodeAndInUtf8)
{
    for (const CodePageCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(UnicodeFromAnsi(c.byte), c.unicode);
        EXPECT_EQ(Utf8FromAnsi(std::string(1, static_cast<char>(c.byte))), c.utf8);
    }
    EXPECT_EQ(Utf8FromAnsi("Caf\xE9 \x80"
                           "5"),
              "Caf\xC3\xA9 \xE2\x82\xAC"
              "5");
}

// Back to the code page: Latin-1 and the row's own characters find their byte, anything else is '?', as the
// platform's default character for what a code page lacks.
TEST(CodePage, CharactersBackToTheCodePageOrAQuestionMark)
{
    for (const CodePageCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(static_cast<unsigned char>(AnsiFromUnicode(c.unicode)), c.byte);
    }
    for (char32_t lacking : {U'\u0100', U'\u65E5', U'\U0001F642', U'\uFFFD'}) {
        EXPECT_EQ(AnsiFromUnicode(lacking), '?') << static_cast<unsigned long>(lacking);
    }
}

struct Utf8Case {
    const char* what;
    std::string_view bytes;
    std::u32string_view characters;
};

// Each byte that does not begin a well-formed sequence is one U+FFFD, and decoding goes on at the next byte.
constexpr Utf8Case kUtf8Cases[] = {
    {"one to four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82", U"a\u00E9\u20AC\U0001F642"},
    {"a lone continuation byte",
     "a\x80"
     "b",
     U"a\uFFFDb"},
    {"an overlong NUL", "\xC0\x80", U"\uFFFD\uFFFD"},
    {"an overlong three-byte form", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
    {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"cut short at the end", "x\xE2\x82", U"x\uFFFD\uFFFD"},
    {"a byte that begins nothing", "\xFF", U"\uFFFD"},
};

TEST(CodePage, Utf8DecodesToCharactersAndEachStrayByteToAReplacement)
{
    for (const Utf8Case& c : kUtf8Cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UnicodeFromUtf8(c.bytes), c.characters);
    }
    EXPECT_EQ(Utf8FromUnicode(U"a\u00E9\u20AC\U0001F642"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x99\x82");
    EXPECT_EQ(Utf8FromUnicode(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD") << "a surrogate is no character";
}

// Back to the code page: each byte's character gives the byte again, and a character the code page lacks gives
// its default character '?', saying so.
TEST(CodePage, UnicodeGoesBackToItsByteOrToTheDefaultCharacter)
{
    for (int byte = 0; byte < 256; ++byte) {
        bool usedDefault = true;
        EXPECT_EQ(static_cast<unsigned char>(
                      AnsiFromUnicode(UnicodeFromAnsi(static_cast<unsigned char>(byte)), &usedDefault)),
                  byte);
        EXPECT_FALSE(usedDefault) << byte;
    }
    struct Lacking {
        char32_t character;
        const char* why;
    };
    const Lacking lacking[] = {
        {U'\u0080', "the control character 0x80 is where the code page put the euro sign"},
        {U'\u0100', "A with macron: past Latin-1, not in the 0x80 row"},
        {U'\u65E5', "a CJK character"},
        {U'\U0001F600', "outside the Basic Multilingual Plane"},
        {0x110000, "no Unicode character at all"},
    };
    for (const Lacking& c : lacking) {
        bool usedDefault = false;
        EXPECT_EQ(AnsiFromUnicode(c.character, &usedDefault), '?') << c.why;
        EXPECT_TRUE(usedDefault) << c.why;
    }
    EXPECT_EQ(AnsiFromWide(L"Caf\u00E9 \u20AC\u65E5"), "Caf\xE9 \x80?");
    EXPECT_EQ(WideFromAnsi("Caf\xE9 \x80"), L"Caf\u00E9 \u20AC");
}

// Wide text as UTF-8, a value that is no character as the replacement character.
TEST(CodePage, WideTextAsUtf8)
{
    EXPECT_EQ(Utf8FromWide(L"A\u00E9\u20AC\U0001F600"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    const wchar_t notCharacters[] = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), 0};
    EXPECT_EQ(Utf8FromWide(notCharacters), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
} // namespace thinwin::test

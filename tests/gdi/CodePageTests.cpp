// CodePageTests: bytes of code page 1252 as the Unicode characters they stand for, and as UTF-8.
#include "core/CodePage.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
} // namespace thinwin::test

// StringTests: wsprintfA's documented fields, and the lstr* calls with their NULL handling and sort order.
#include "PlatformTest.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace thinwin::test {
namespace {

struct FormatCase {
    const char* name;
    std::string (*format)();
    const char* expected;
    friend void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.name; }
};

template <typename... Args>
std::string Formatted(const char* format, Args... args)
{
    char buffer[1024] = {};
    const int written = wsprintfA(buffer, format, args...);
    std::string text(buffer);
    if (written != static_cast<int>(text.size())) {
        return "answer " + std::to_string(written) + " for " + text;
    }
    return text;
}

class WsprintfTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WsprintfTest, WritesTheDocumentedText)
{
    EXPECT_EQ(GetParam().format(), GetParam().expected);
}

const wchar_t kWide[] = L"wide\u00e9";

INSTANTIATE_TEST_SUITE_P(
    Fields, WsprintfTest,
    ::testing::Values(
        FormatCase{"PlainText", [] { return Formatted("no fields"); }, "no fields"},
        FormatCase{"Percent", [] { return Formatted("100%%"); }, "100%"},
        FormatCase{"UnknownTypeIsCopied", [] { return Formatted("%q|%f", 1.5); }, "q|f"},
        FormatCase{"Decimal", [] { return Formatted("%d %i", -42, 7); }, "-42 7"},
        FormatCase{"LongDecimal", [] { return Formatted("%ld %li", static_cast<LONG>(-5), static_cast<LONG>(6)); },
                   "-5 6"},
        FormatCase{"MostNegative", [] { return Formatted("%d", static_cast<int>(0x80000000u)); }, "-2147483648"},
        FormatCase{"Unsigned", [] { return Formatted("%u %lu", 4294967295u, static_cast<ULONG>(3)); }, "4294967295 3"},
        FormatCase{"Hex", [] { return Formatted("%x %X %lx", 0xBEEFu, 0xBEEFu, static_cast<ULONG>(255)); },
                   "beef BEEF ff"},
        FormatCase{"HexPrefix", [] { return Formatted("%#x %#X", 0x1Fu, 0x1Fu); }, "0x1f 0X1F"},
        FormatCase{"Width", [] { return Formatted("[%5d][%-5d]", 42, 42); }, "[   42][42   ]"},
        FormatCase{"ZeroPad", [] { return Formatted("[%05d][%08X]", -42, 0xABu); }, "[-0042][000000AB]"},
        FormatCase{"ZeroPadIgnoredWhenLeftAligned", [] { return Formatted("[%-05d]", 7); }, "[7    ]"},
        FormatCase{"PrecisionIsMinimumDigits", [] { return Formatted("%.4d %.0d %.d", 7, 0, 0); }, "0007 0 0"},
        FormatCase{"WidthNeverTruncates", [] { return Formatted("%2d", 12345); }, "12345"},
        FormatCase{"Int64", [] { return Formatted("%I64d %I64u %I64X", -1LL, 1ULL << 40, 0xFEDCBA9876ULL); },
                   "-1 1099511627776 FEDCBA9876"},
        FormatCase{
            "Chars",
            [] { return Formatted("%c%hc%lc%C", 'a', 'b', static_cast<wint_t>(L'c'), static_cast<wint_t>(L'd')); },
            "abcd"},
        FormatCase{"Strings", [] { return Formatted("%s|%hs|%ls|%S", "n", "h", kWide, kWide); },
                   "n|h|wide\xe9|wide\xe9"},
        FormatCase{"PrecisionCutsStrings", [] { return Formatted("[%.3s][%6.2s][%-4s]", "abcdef", "xyz", "k"); },
                   "[abc][    xy][k   ]"},
        FormatCase{"NullString", [] { return Formatted("%s", static_cast<const char*>(nullptr)); }, "(null)"},
        FormatCase{"Pointer", [] { return Formatted("%p", reinterpret_cast<void*>(static_cast<uintptr_t>(0xABCDEF))); },
                   sizeof(void*) == 8 ? "0000000000ABCDEF" : "00ABCDEF"}),
    RowName());

// The output stops at the documented 1024 bytes, the NUL among them.
TEST(WsprintfLimitTest, OutputIsCutToTheBufferBound)
{
    const std::string long2000(2000, 'x');
    char buffer[1100];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(wsprintfA(buffer, "%s", long2000.c_str()), 1023);
    EXPECT_EQ(buffer[1023], '\0');
    EXPECT_EQ(buffer[1024], '#') << "nothing is written past 1024 bytes";
    EXPECT_EQ(std::string(buffer), std::string(1023, 'x'));
}

TEST(WsprintfLimitTest, WvsprintfTakesAnArgumentList)
{
    struct Local {
        static int Call(char* out, const char* format, ...)
        {
            va_list args;
            va_start(args, format);
            const int written = wvsprintfA(out, format, args);
            va_end(args);
            return written;
        }
    };
    char buffer[64] = {};
    EXPECT_EQ(Local::Call(buffer, "%s=%d", "x", 12), 4);
    EXPECT_STREQ(buffer, "x=12");
}

TEST(LstrTest, CopyAndJoinAnswerTheBufferOrNullForANullPointer)
{
    char buffer[16] = "old";
    EXPECT_EQ(lstrcpyA(buffer, "new"), buffer);
    EXPECT_STREQ(buffer, "new");
    EXPECT_EQ(lstrcatA(buffer, "+more"), buffer);
    EXPECT_STREQ(buffer, "new+more");
    EXPECT_EQ(lstrcpyA(nullptr, "x"), nullptr);
    EXPECT_EQ(lstrcpyA(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcatA(nullptr, "x"), nullptr);
    EXPECT_EQ(lstrcatA(buffer, nullptr), nullptr);
    EXPECT_STREQ(buffer, "new+more") << "a failed call leaves the buffer alone";
    EXPECT_EQ(lstrlenA(nullptr), 0);
    EXPECT_EQ(lstrlenA("four"), 4);
}

// lstrcpyn counts the NUL in its length: n - 1 characters and a NUL, however long the source.
TEST(LstrTest, CopyNWritesAtMostNMinusOneCharactersAndANul)
{
    struct Row {
        int length;
        const char* expected;
    };
    for (const Row& row : {Row{1, ""}, Row{3, "ab"}, Row{6, "abcde"}, Row{7, "abcdef"}, Row{50, "abcdef"}}) {
        char buffer[64];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(lstrcpynA(buffer, "abcdef", row.length), buffer) << row.length;
        EXPECT_STREQ(buffer, row.expected) << row.length;
    }
    char untouched[4] = "abc";
    EXPECT_EQ(lstrcpynA(untouched, "xyz", 0), untouched);
    EXPECT_STREQ(untouched, "abc") << "a length of 0 leaves no room even for the NUL";
    EXPECT_EQ(lstrcpynA(nullptr, "x", 4), nullptr);
    EXPECT_EQ(lstrcpynA(untouched, nullptr, 4), nullptr);
}

struct CompareCase {
    const char* name;
    const char* left;
    const char* right;
    int sensitive;   // the sign lstrcmpA answers
    int insensitive; // the sign lstrcmpiA answers
    friend void PrintTo(const CompareCase& row, std::ostream* out) { *out << row.name; }
};

class LstrCompareTest : public ::testing::TestWithParam<CompareCase> {};

int SignOf(int value)
{
    return (value > 0) - (value < 0);
}

// Both compare in word-sort order, letters before their case and hyphens and apostrophes last; each answers the
// opposite sign with its strings swapped.
TEST_P(LstrCompareTest, SortsAsTheUsersLocaleWould)
{
    const CompareCase& row = GetParam();
    EXPECT_EQ(SignOf(lstrcmpA(row.left, row.right)), row.sensitive);
    EXPECT_EQ(SignOf(lstrcmpA(row.right, row.left)), -row.sensitive);
    EXPECT_EQ(SignOf(lstrcmpiA(row.left, row.right)), row.insensitive);
    EXPECT_EQ(SignOf(lstrcmpiA(row.right, row.left)), -row.insensitive);
}

INSTANTIATE_TEST_SUITE_P(Order, LstrCompareTest,
                         ::testing::Values(CompareCase{"Equal", "same", "same", 0, 0},
                                           CompareCase{"Prefix", "abc", "abcd", -1, -1},
                                           CompareCase{"EmptyFirst", "", "a", -1, -1},
                                           CompareCase{"LettersBeforeCase", "a", "B", -1, -1},
                                           CompareCase{"CapitalAfterItsSmall", "a", "A", -1, 0},
                                           CompareCase{"CaseOnlyAfterTheLetters", "Abc", "abd", -1, -1},
                                           CompareCase{"DigitsBeforeLetters", "9", "a", -1, -1},
                                           CompareCase{"SymbolsBeforeDigits", "_", "0", -1, -1},
                                           CompareCase{"HyphenKeepsWordsTogether", "co-op", "coop", 1, 1},
                                           CompareCase{"HyphenWeighsLessThanALetter", "co-op", "coopa", -1, -1},
                                           CompareCase{"ApostropheToo", "can't", "cant", 1, 1},
                                           CompareCase{"NullBeforeEmpty", nullptr, "", -1, -1},
                                           CompareCase{"NullEqualsNull", nullptr, nullptr, 0, 0}),
                         RowName());

} // namespace
} // namespace thinwin::test

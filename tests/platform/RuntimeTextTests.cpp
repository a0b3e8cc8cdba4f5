// RuntimeTextTests: the platform runtime's text functions the C library lacks: case-blind comparison, integers as
// text, counted sprintf, and formats read the platform's way.
#include <windows.h>

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

// Letters fold to lower case, so '[' (between the upper and the lower letters) sorts before 'a' and 'A' alike;
// letters outside A to Z do not fold in the "C" locale.
constexpr CompareCase kCompareCases[] = {
    {"Hello", "hELLO", 0}, {"abc", "ABD", -1}, {"b", "A", 1},        {"[", "a", -1},
    {"[", "A", -1},        {"ab", "abc", -1},  {"\xC9", "\xE9", -1}, {"", "", 0},
};

TEST(RuntimeText, CaseBlindComparisonFoldsToLowerCaseOfAsciiLetters)
{
    for (const CompareCase& c : kCompareCases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Sign(_stricmp(c.a, c.b)), c.sign);
        const std::wstring wa(c.a, c.a + strlen(c.a));
        const std::wstring wb(c.b, c.b + strlen(c.b));
        EXPECT_EQ(Sign(_wcsicmp(wa.c_str(), wb.c_str())), c.sign);
    }
    EXPECT_EQ(_strnicmp("ABCdef", "abcXYZ", 3), 0);
    EXPECT_LT(_strnicmp("ABCdef", "abcXYZ", 4), 0);
    EXPECT_EQ(_wcsnicmp(L"WIDEx", L"widey", 4), 0);
}

struct IntegerCase {
    int value;
    int radix;
    const char* text;
};

// Only base 10 writes a minus sign; in other bases a negative value is its 32 bits, unsigned.
constexpr IntegerCase kIntegerCases[] = {
    {0, 10, "0"},  {-5, 10, "-5"}, {INT_MIN, 10, "-2147483648"}, {255, 16, "ff"}, {-1, 16, "ffffffff"},
    {5, 2, "101"}, {35, 36, "z"},  {-8, 8, "37777777770"},
};

TEST(RuntimeText, IntegersAsTextInEachRadix)
{
    for (const IntegerCase& c : kIntegerCases) {
        SCOPED_TRACE(std::to_string(c.value) + " in base " + std::to_string(c.radix));
        char narrow[40] = {};
        EXPECT_EQ(_itoa(c.value, narrow, c.radix), narrow);
        EXPECT_STREQ(narrow, c.text);
        wchar_t wide[40] = {};
        EXPECT_EQ(_itow(c.value, wide, c.radix), wide);
        EXPECT_EQ(std::wstring(wide), std::wstring(c.text, c.text + strlen(c.text)));
    }
}

TEST(RuntimeText, WideTextToIntegerStopsAtTheFirstNonDigitAndSaturates)
{
    EXPECT_EQ(_wtoi(L"42"), 42);
    EXPECT_EQ(_wtoi(L"  -17apples"), -17);
    EXPECT_EQ(_wtoi(L"apples"), 0);
    errno = 0;
    EXPECT_EQ(_wtoi(L"99999999999"), INT_MAX);
    EXPECT_EQ(errno, ERANGE);
    errno = 0;
    EXPECT_EQ(_wtoi(L"-99999999999"), INT_MIN);
    EXPECT_EQ(errno, ERANGE);
}

struct CountedCase {
    size_t count;
    int answer;
    const char* written; // what the buffer holds after the call, up to the first '#' left untouched
};

// "hello" is five characters: room for more gets it and a NUL, room for exactly five gets it with no NUL, less
// gets what fits and -1.
constexpr CountedCase kCountedCases[] = {
    {8, 5, "hello\0##"}, {6, 5, "hello\0##"}, {5, 5, "hello###"}, {3, -1, "hel#####"}, {0, -1, "########"},
};

TEST(RuntimeText, CountedSprintfLeavesNoNulWhenTheTextFillsTheBufferAndAnswersMinusOneWhenCut)
{
    for (const CountedCase& c : kCountedCases) {
        SCOPED_TRACE(c.count);
        char narrow[8];
        memset(narrow, '#', sizeof(narrow));
        EXPECT_EQ(_snprintf(narrow, c.count, "%s", "hello"), c.answer);
        EXPECT_EQ(std::string(narrow, 8), std::string(c.written, 8));
        wchar_t wide[8];
        wmemset(wide, L'#', 8);
        EXPECT_EQ(_snwprintf(wide, c.count, L"%s", L"hello"), c.answer);
        EXPECT_EQ(std::wstring(wide, 8), std::wstring(c.written, c.written + 8));
    }
    EXPECT_EQ(_snprintf(nullptr, 0, "%d", 12345), 5) << "no buffer and no room measures the text";
}

// In the platform's wide functions %s and %c are wide and %S and %C narrow; %hs and %ls name the width outright;
// I64, I and w are sizes of its own.
TEST(RuntimeText, WideFormatsReadTextAndSizesAsThePlatformDoes)
{
    wchar_t wide[128];
    const int length = _swprintf(wide, L"%s|%S|%hs|%ls|%ws|%c|%C|%I64d|%Iu|%5.2s|%-3d|%%", L"wide", "narrow", "h", L"l",
                                 L"w", L'x', 'y', 1LL << 40, static_cast<size_t>(7), L"cut", 4);
    const std::wstring expected = L"wide|narrow|h|l|w|x|y|1099511627776|7|   cu|4  |%";
    EXPECT_EQ(std::wstring(wide), expected);
    EXPECT_EQ(length, static_cast<int>(expected.size()));

    char narrow[64];
    EXPECT_EQ(_snprintf(narrow, sizeof(narrow), "%s|%S|%hs|%ls|%C|%I64u", "n", L"w", "h", L"l", L'c', 1ULL << 33), 20);
    EXPECT_STREQ(narrow, "n|w|h|l|c|8589934592");

    wchar_t nonAscii[16];
    EXPECT_EQ(_swprintf(nonAscii, L"%s!", L"\u00E9t\u00E9 \u65E5"), 6);
    EXPECT_EQ(std::wstring(nonAscii), L"\u00E9t\u00E9 \u65E5!");
}

} // namespace
} // namespace thinwin::test

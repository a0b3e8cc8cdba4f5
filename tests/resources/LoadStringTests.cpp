// LoadStringTests: strings from their blocks of sixteen, truncated and terminated as each form documents, and the
// read-only pointer the wide form answers for a buffer of no characters.
#include "ResourceBytes.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

// Block 2 holds ids 16 to 31: 16 "Hello", 17 empty, 18 with a euro sign and a character code page 1252 lacks, 19 a
// character past U+FFFF, 31 (the block's last) "End". Block 3 (ids 32 to 47) is cut short in its second string.
// Block 1 holds only id 1; block 4 (ids 48 to 63) is missing.
void RegisterStrings()
{
    // A function-local static is initialized once, so the first SetUp registers the blocks and
    // later tests reuse them instead of adding them again.
    static const bool kRegistered = [] {
        ResourceBytes second;
        second.Counted(U"Hello").Counted(U"").Counted(U"5 \u20AC \u0416").Counted(U"\U0001D11E clef");
        // Strings in a block are found by their order alone, so an unused slot still needs its
        // zero count. Filling slots 4 to 14 puts "End" in slot 15, which is id 16 + 15 = 31.
        for (int slot = 4; slot < 15; ++slot) {
            second.Counted(U"");
        }
        second.Counted(U"End");
        ResourceBytes first;
        first.Counted(U"").Counted(U"One");
        for (int slot = 2; slot < 16; ++slot) {
            first.Counted(U"");
        }
        ResourceBytes cut;
        // The count promises 40 units but only five follow. Id 33 therefore runs off the block,
        // and id 34 fails too, since reaching it means stepping over 33.
        cut.Counted(U"Whole").Word(40).Units(U"short");
        // Type 6 is a string table, and its name is the block number, id / 16 + 1: id 31 gives 1 +
        // 1 = 2, id 0 gives 1.
        Register({
            {MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(2), 0, second.Bytes()},
            {MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(1), 0, first.Bytes()},
            {MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(3), 0, cut.Bytes()},
        });
        return true;
    }();
    (void)kRegistered;
}

class LoadStringTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterStrings(); }
};

// One row drives both forms. The size must stay below 40, because the tests look at buffer[size]
// in arrays of 40.
struct StringCase {
    const char* name;
    UINT id;
    int size;            // the buffer's size in characters
    const char* narrow;  // what LoadStringA leaves in the buffer
    const wchar_t* wide; // what LoadStringW leaves in the buffer
    DWORD error;         // the last error when nothing is loaded, else 0
};

void PrintTo(const StringCase& c, std::ostream* os)
{
    *os << c.name;
}

// Sizes include the terminator: 6 holds "Hello" whole, 5 leaves "Hell". The wide column counts a
// character past U+FFFF as one wchar_t, so size 2 has room for the clef and its terminator.
const StringCase kStrings[] = {
    {"Whole", 16, 32, "Hello", L"Hello", 0},
    {"ExactlyFitsWithItsNul", 16, 6, "Hello", L"Hello", 0},
    {"OneShortIsTruncated", 16, 5, "Hell", L"Hell", 0},
    {"OnlyTheNul", 16, 1, "", L"", 0},
    {"FirstBlock", 1, 8, "One", L"One", 0},
    {"LastOfItsBlock", 31, 8, "End", L"End", 0},
    {"OutsideTheCodePage", 18, 16, "5 \x80 ?", L"5 \u20AC \u0416", 0},
    {"SurrogatePairIsOneCharacter", 19, 16, "? clef", L"\U0001D11E clef", 0},
    {"PairTruncatedWhole", 19, 2, "?", L"\U0001D11E", 0},
    {"EmptySlot", 17, 8, "", L"", ERROR_RESOURCE_NAME_NOT_FOUND},
    {"EmptySlotOfFirstBlock", 0, 8, "", L"", ERROR_RESOURCE_NAME_NOT_FOUND},
    {"MissingBlock", 50, 8, "", L"", ERROR_RESOURCE_NAME_NOT_FOUND},
    {"BeforeTheCut", 32, 8, "Whole", L"Whole", 0},
    {"RunsPastTheBlocksEnd", 33, 8, "", L"", ERROR_RESOURCE_NAME_NOT_FOUND},
    {"AfterTheCut", 34, 8, "", L"", ERROR_RESOURCE_NAME_NOT_FOUND},
};

class StringTable : public LoadStringTest, public ::testing::WithParamInterface<StringCase> {};

TEST_P(StringTable, NarrowCopiesWhatFitsAndTerminates)
{
    const StringCase& c = GetParam();
    char buffer[40];
    // The filler makes a stray write visible: after the call, the element just past the stated
    // size must still be '#'.
    std::memset(buffer, '#', sizeof buffer);
    SetLastError(ERROR_SUCCESS);
    const int copied = LoadStringA(nullptr, c.id, buffer, c.size);
    EXPECT_EQ(copied, static_cast<int>(std::strlen(c.narrow)));
    EXPECT_STREQ(buffer, c.narrow);
    EXPECT_EQ(buffer[c.size], '#') << "nothing is written past the buffer";
    if (c.error) {
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST_P(StringTable, WideCopiesWhatFitsAndTerminates)
{
    const StringCase& c = GetParam();
    wchar_t buffer[40];
    std::wmemset(buffer, L'#', 40);
    SetLastError(ERROR_SUCCESS);
    // The program's own handle is passed here and null in the narrow test; both must find the same
    // strings.
    const int copied = LoadStringW(GetModuleHandleA(nullptr), c.id, buffer, c.size);
    EXPECT_EQ(copied, static_cast<int>(std::wcslen(c.wide)));
    EXPECT_EQ(std::wstring(buffer), c.wide);
    EXPECT_EQ(buffer[c.size], L'#') << "nothing is written past the buffer";
    if (c.error) {
        EXPECT_EQ(GetLastError(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, StringTable, ::testing::ValuesIn(kStrings), RowName());

TEST_F(LoadStringTest, WideWithNoBufferSizeAnswersAPointerThatStays)
{
    LPCWSTR text = nullptr;
    // With size 0 the buffer argument is really the address of a pointer to fill in. The result is
    // the string's length, and the text is compared by that count because a string in a block has
    // no terminator of its own.
    EXPECT_EQ(LoadStringW(nullptr, 16, reinterpret_cast<LPWSTR>(&text), 0), 5);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text, 5), L"Hello");

    LPCWSTR again = nullptr;
    wchar_t other[8];
    // Another string is loaded in between, so a pointer into storage reused by each call would
    // show up below.
    EXPECT_EQ(LoadStringW(nullptr, 31, other, 8), 3);
    EXPECT_EQ(LoadStringW(nullptr, 16, reinterpret_cast<LPWSTR>(&again), 0), 5);
    EXPECT_EQ(again, text) << "each string is one copy for the program's run";
    EXPECT_EQ(std::wstring(text, 5), L"Hello");

    LPCWSTR pair = nullptr;
    // Seven units in the block, two of them the surrogate pair, are answered as six characters.
    EXPECT_EQ(LoadStringW(nullptr, 19, reinterpret_cast<LPWSTR>(&pair), 0), 6);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(std::wstring(pair, 6), L"\U0001D11E clef");
}

TEST_F(LoadStringTest, NoBufferIsRefused)
{
    char narrow[4] = "abc";
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadStringA(nullptr, 16, narrow, 0), 0) << "the narrow form has no pointer to answer";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_STREQ(narrow, "abc");
    EXPECT_EQ(LoadStringA(nullptr, 16, nullptr, 8), 0);
    EXPECT_EQ(LoadStringW(nullptr, 16, nullptr, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(LoadStringTest, AnotherModuleHasNoStrings)
{
    wchar_t buffer[8];
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadStringW(reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x12340000)), 16, buffer, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // The buffer was never initialized, so this terminator has to come from the failed call
    // itself.
    EXPECT_EQ(buffer[0], L'\0');
}

} // namespace
} // namespace thinwin::test

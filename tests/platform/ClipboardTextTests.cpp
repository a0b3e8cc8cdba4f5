// ClipboardTextTests: text placed in one text format and read in the other, through the ANSI code page.
#include "PlatformTest.h"

#include <cstring>
#include <string>

namespace thinwin::test {
namespace {

struct TextCase {
    const char* name;
    UINT placed;
    std::string ansi;  // as CF_TEXT holds it
    std::wstring wide; // as CF_UNICODETEXT holds it
    // Placing the wide text and reading the ANSI one loses what the code page lacks, so only one way holds.
    bool bothWays;
};

class ClipboardTextTest : public PlatformTest, public ::testing::WithParamInterface<TextCase> {
protected:
    void TearDown() override
    {
        log.SetHandler(nullptr);
        CloseClipboard();
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        PlatformTest::TearDown();
    }
};

HGLOBAL BlockOf(const void* bytes, std::size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

std::string AnsiIn(HANDLE block)
{
    const auto* text = static_cast<const char*>(GlobalLock(block));
    std::string copy = text ? text : "(none)";
    GlobalUnlock(block);
    return copy;
}

std::wstring WideIn(HANDLE block)
{
    const auto* text = static_cast<const WCHAR*>(GlobalLock(block));
    std::wstring copy = text ? text : L"(none)";
    GlobalUnlock(block);
    return copy;
}

TEST_P(ClipboardTextTest, ReadsInBothTextFormats)
{
    const TextCase& c = GetParam();
    HWND window = CreateTopLevel();
    ASSERT_TRUE(OpenClipboard(window));
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL placed = c.placed == CF_TEXT ? BlockOf(c.ansi.c_str(), c.ansi.size() + 1)
                                         : BlockOf(c.wide.c_str(), (c.wide.size() + 1) * sizeof(WCHAR));
    ASSERT_EQ(SetClipboardData(c.placed, placed), placed);
    ASSERT_TRUE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(c.placed), placed);
    EXPECT_EQ(AnsiIn(GetClipboardData(CF_TEXT)), c.ansi);
    EXPECT_EQ(WideIn(GetClipboardData(CF_UNICODETEXT)), c.wide);
    ASSERT_TRUE(CloseClipboard());
}

const TextCase kTextCases[] = {
    {"AsciiFromAnsi", CF_TEXT, "Hello, clipboard", L"Hello, clipboard", true},
    {"AsciiFromUnicode", CF_UNICODETEXT, "Hello, clipboard", L"Hello, clipboard", true},
    {"EmptyFromAnsi", CF_TEXT, "", L"", true},
    {"EmptyFromUnicode", CF_UNICODETEXT, "", L"", true},
    {"LinesKeepTheirEnds", CF_TEXT, "one\r\ntwo\r\n", L"one\r\ntwo\r\n", true},
    // Latin-1 letters, and the euro sign and dash the code page puts at 0x80 and 0x96.
    {"CodePageLettersFromAnsi", CF_TEXT, "caf\xE9 \x80 \x96", L"caf\u00E9 \u20AC \u2013", true},
    {"CodePageLettersFromUnicode", CF_UNICODETEXT, "na\xEFve \x80", L"na\u00EFve \u20AC", true},
    // What the code page lacks becomes its default character in the ANSI form.
    {"MissingCharactersBecomeTheDefault", CF_UNICODETEXT, "? \xE9 ??", L"\u65E5 \u00E9 \u03A9\u0416", false},
};

INSTANTIATE_TEST_SUITE_P(Texts, ClipboardTextTest, ::testing::ValuesIn(kTextCases), RowName{});

// Text placed without its terminating null character ends where its block ends.
TEST_F(PlatformTest, ClipboardTextEndsAtTheEndOfItsBlock)
{
    HWND window = CreateTopLevel();
    ASSERT_TRUE(OpenClipboard(window));
    ASSERT_TRUE(EmptyClipboard());
    SetClipboardData(CF_TEXT, BlockOf("abc", 3));
    EXPECT_EQ(WideIn(GetClipboardData(CF_UNICODETEXT)), L"abc");
    EmptyClipboard();
    CloseClipboard();
}

} // namespace
} // namespace thinwin::test

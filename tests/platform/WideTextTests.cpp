// WideTextTests: the wide forms of the text, font, string and kernel calls against their narrow twins.
#include "PlatformTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Checks that each wide call exercised here gives the result its narrow twin gives, or the result
// the test spells out where the two must differ. The drawing tests share one fixture, which opens
// a window, selects a font into its DC and splits the client area into horizontal bands. Text is
// drawn into separate bands, the pixels are read back, and whole bands are compared. The font,
// string, kernel and resource tests need no drawing and compare return values, buffers, handles
// and last-error codes. Last-error checks directly follow the call they judge, because a later
// call may overwrite the code.
constexpr int kWidth = 300;
// The client area is four bands high, so band 2 covers y from 80 to 119. Text that spilled over
// its band would disturb the comparison with a neighbour.
constexpr int kBand = 40;

class WideTextTest : public PlatformTest {
protected:
    // The base fixture goes first, and the font is selected before a test draws or measures, so
    // both forms work with the same face and size.
    void SetUp() override
    {
        PlatformTest::SetUp();
        m_window = CreateTopLevel(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, 4 * kBand);
        m_dc = GetDC(m_window);
        LOGFONTW description{};
        // A negative height asks for a character height of 16 units; a positive one would mean the
        // cell height, internal leading included.
        description.lfHeight = -16;
        std::wcscpy(description.lfFaceName, L"DejaVu Sans");
        m_font = CreateFontIndirectW(&description);
        m_oldFont = SelectObject(m_dc, m_font);
        // With a transparent background the text calls change only glyph pixels, so what is not
        // white after Clear() is text.
        SetBkMode(m_dc, TRANSPARENT);
    }
    // Undoes SetUp in reverse. The old font goes back in first, because a font must not be deleted
    // while it is selected into a DC, and the DC is released before the base fixture tears down.
    void TearDown() override
    {
        SelectObject(m_dc, m_oldFont);
        DeleteObject(m_font);
        ReleaseDC(m_window, m_dc);
        PlatformTest::TearDown();
    }

    // Paints all four bands white, the colour HasInk() takes as empty.
    void Clear()
    {
        RECT all{0, 0, kWidth, 4 * kBand};
        FillRect(m_dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

    // The pixels of one band of the client area, row by row.
    std::vector<COLORREF> Band(int band) const
    {
        std::vector<COLORREF> pixels;
        pixels.reserve(static_cast<std::size_t>(kWidth) * kBand);
        for (int y = band * kBand; y < (band + 1) * kBand; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(GetPixel(m_dc, x, y));
            }
        }
        return pixels;
    }

    // Guards against an empty success: two bands in which nothing was drawn would also compare
    // equal.
    static bool HasInk(const std::vector<COLORREF>& pixels)
    {
        for (const COLORREF pixel : pixels) {
            if (pixel != RGB(255, 255, 255)) {
                return true;
            }
        }
        return false;
    }

    HWND m_window = nullptr;
    HDC m_dc = nullptr;
    HFONT m_font = nullptr;
    // What SelectObject displaced in SetUp, kept so that TearDown can put it back.
    HGDIOBJ m_oldFont = nullptr;
};

// The same text in both forms: inside the code page, the 0x80 row that is not Latin-1, prefixes, tabs, wrapping.
struct SameTextCase {
    const char* name;
    const char* ansi;
    const wchar_t* wide;
    UINT format;
};

class WideDrawsAsNarrow : public WideTextTest, public ::testing::WithParamInterface<SameTextCase> {};

TEST_P(WideDrawsAsNarrow, DrawTextAndTextOutPixelForPixel)
{
    const SameTextCase& c = GetParam();
    Clear();
    // Both rectangles are 256 wide and start at x 4; the second is the first moved down by one
    // band, so equal drawing gives equal bands. The narrowed right edge is what the wrapping and
    // ellipsis cases run into.
    RECT narrow{4, 0, kWidth - 40, kBand};
    RECT wide{4, kBand, kWidth - 40, 2 * kBand};
    const int narrowHeight = DrawTextA(m_dc, c.ansi, -1, &narrow, c.format);
    const int wideHeight = DrawTextW(m_dc, c.wide, -1, &wide, c.format);
    EXPECT_EQ(wideHeight, narrowHeight);
    // TextOut takes no format flags, so ampersands and tabs reach it unprocessed. The two counts
    // agree because each character in the table is one byte in the narrow string and one wchar_t
    // in the wide one.
    TextOutA(m_dc, 4, 2 * kBand, c.ansi, static_cast<int>(std::strlen(c.ansi)));
    TextOutW(m_dc, 4, 3 * kBand, c.wide, static_cast<int>(std::wcslen(c.wide)));
    const std::vector<COLORREF> drawn = Band(0);
    ASSERT_TRUE(HasInk(drawn));
    EXPECT_EQ(Band(1), drawn);
    EXPECT_EQ(Band(3), Band(2));

    SIZE narrowSize{};
    SIZE wideSize{};
    ASSERT_TRUE(GetTextExtentPoint32A(m_dc, c.ansi, static_cast<int>(std::strlen(c.ansi)), &narrowSize));
    ASSERT_TRUE(GetTextExtentPoint32W(m_dc, c.wide, static_cast<int>(std::wcslen(c.wide)), &wideSize));
    EXPECT_EQ(wideSize.cx, narrowSize.cx);
    EXPECT_EQ(wideSize.cy, narrowSize.cy);
}

// HighRow catches a conversion that merely widens bytes: 0x80 must become U+20AC, not U+0080.
// Latin1 alone would miss that, since there 0xE9 and U+00E9 have the same value.
INSTANTIATE_TEST_SUITE_P(
    CodePageText, WideDrawsAsNarrow,
    ::testing::Values(
        SameTextCase{"Ascii", "Hello, World", L"Hello, World", DT_SINGLELINE},
        SameTextCase{"Latin1", "caf\xE9 \xC5ngstr\xF6m", L"caf\u00E9 \u00C5ngstr\u00F6m", DT_SINGLELINE},
        SameTextCase{"HighRow", "\x80 \x93quoted\x94 \x85", L"\u20AC \u201Cquoted\u201D \u2026", DT_SINGLELINE},
        SameTextCase{"Prefix", "E&xit && go", L"E&xit && go", DT_SINGLELINE},
        SameTextCase{"Tabs", "a\tb\tc", L"a\tb\tc", DT_EXPANDTABS | DT_SINGLELINE},
        SameTextCase{"Wrap", "one two three four five six seven", L"one two three four five six seven", DT_WORDBREAK},
        SameTextCase{"Ellipsis", "a long line that does not fit in the band at all",
                     L"a long line that does not fit in the band at all", DT_SINGLELINE | DT_END_ELLIPSIS}),
    RowName());

TEST_F(WideTextTest, ACharacterOutsideTheCodePageDrawsItsOwnGlyph)
{
    // The face has Omega; the narrow form can only ask for the default character in its place.
    Clear();
    TextOutW(m_dc, 4, 0, L"\u03A9", 1);
    TextOutA(m_dc, 4, kBand, "?", 1);
    // U+FFFF is a noncharacter, so this band shows what is drawn for a character without a glyph.
    // Omega must differ from it as well as from the question mark.
    TextOutW(m_dc, 4, 2 * kBand, L"\uFFFF", 1);
    const std::vector<COLORREF> omega = Band(0);
    ASSERT_TRUE(HasInk(omega));
    EXPECT_NE(omega, Band(1));
    EXPECT_NE(omega, Band(2)) << "drawn as a character the face lacks";

    SIZE omegaSize{};
    SIZE pairSize{};
    ASSERT_TRUE(GetTextExtentPoint32W(m_dc, L"\u03A9", 1, &omegaSize));
    ASSERT_TRUE(GetTextExtentPoint32W(m_dc, L"\u03A9\u03A9", 2, &pairSize));
    EXPECT_GT(omegaSize.cx, 0);
    // Two characters must measure exactly twice one, so the count is taken in characters and both
    // are measured.
    EXPECT_EQ(pairSize.cx, 2 * omegaSize.cx);
}

TEST_F(WideTextTest, WideMetricsMatchTheNarrowOnesAndNameCharacters)
{
    TEXTMETRICA narrow{};
    TEXTMETRICW wide{};
    ASSERT_TRUE(GetTextMetricsA(m_dc, &narrow));
    ASSERT_TRUE(GetTextMetricsW(m_dc, &wide));
    EXPECT_EQ(wide.tmHeight, narrow.tmHeight);
    EXPECT_EQ(wide.tmAscent, narrow.tmAscent);
    EXPECT_EQ(wide.tmAveCharWidth, narrow.tmAveCharWidth);
    EXPECT_EQ(wide.tmWeight, narrow.tmWeight);
    EXPECT_EQ(wide.tmFirstChar, static_cast<WCHAR>(narrow.tmFirstChar));
    // The narrow field is a single byte and cannot go past 255, while the wide one must reach
    // beyond Omega, 0x3A9.
    EXPECT_GT(wide.tmLastChar, 0x3A9) << "a face with Greek ends past the code page";
    EXPECT_FALSE(GetTextMetricsW(nullptr, &wide));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(GetTextMetricsW(m_dc, nullptr));
}

TEST_F(WideTextTest, BadStringsFailInTheWideFormAsInTheNarrow)
{
    RECT rect{0, 0, 10, 10};
    SIZE size{};
    EXPECT_FALSE(TextOutW(m_dc, 0, 0, nullptr, 3));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(TextOutW(m_dc, 0, 0, L"x", -1));
    // A zero count is valid and succeeds with nothing to draw, unlike the negative count above.
    EXPECT_TRUE(TextOutW(m_dc, 0, 0, L"", 0));
    EXPECT_EQ(DrawTextW(m_dc, nullptr, 2, &rect, 0), 0);
    EXPECT_EQ(DrawTextW(m_dc, L"x", 1, nullptr, 0), 0);
    EXPECT_FALSE(GetTextExtentPoint32W(m_dc, L"x", 1, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32W(nullptr, L"x", 1, &size));
}

// A font's face name round-trips through the form it was made in; the other form reads it through the code page.
struct FaceNameCase {
    const char* name;
    const wchar_t* wide;
    const char* ansi;
};

class FontFaceNames : public PlatformTest, public ::testing::WithParamInterface<FaceNameCase> {};

TEST_P(FontFaceNames, RoundTripThroughBothForms)
{
    const FaceNameCase& c = GetParam();
    LOGFONTW wide{};
    wide.lfHeight = -12;
    wide.lfWeight = FW_BOLD;
    std::wcscpy(wide.lfFaceName, c.wide);
    const HFONT font = CreateFontIndirectW(&wide);
    ASSERT_NE(font, nullptr);
    LOGFONTW backW{};
    LOGFONTA backA{};
    // GetObject returns the number of bytes it stored, so a full structure in each form answers
    // with that form's own size.
    EXPECT_EQ(GetObjectW(font, sizeof backW, &backW), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(GetObjectA(font, sizeof backA, &backA), static_cast<int>(sizeof(LOGFONTA)));
    EXPECT_STREQ(backW.lfFaceName, c.wide);
    EXPECT_STREQ(backA.lfFaceName, c.ansi);
    EXPECT_EQ(backW.lfWeight, FW_BOLD);
    EXPECT_EQ(backA.lfHeight, -12);
    DeleteObject(font);

    LOGFONTA narrow{};
    // The added one copies the terminating NUL along with the name.
    std::memcpy(narrow.lfFaceName, c.ansi, std::strlen(c.ansi) + 1);
    const HFONT fromNarrow = CreateFontIndirectA(&narrow);
    ASSERT_EQ(GetObjectW(fromNarrow, sizeof backW, &backW), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_EQ(std::wstring(backW.lfFaceName).size(), std::strlen(c.ansi));
    DeleteObject(fromNarrow);
}

// In OutsideCodePage neither character has a byte in the code page, so each becomes one question
// mark.
INSTANTIATE_TEST_SUITE_P(Faces, FontFaceNames,
                         ::testing::Values(FaceNameCase{"Plain", L"DejaVu Sans", "DejaVu Sans"},
                                           FaceNameCase{"Latin1", L"Caf\u00E9", "Caf\xE9"},
                                           FaceNameCase{"OutsideCodePage", L"\u660E\u671D", "??"}),
                         RowName());

// The wide lstr* calls, as their narrow twins answer (NULL handling, truncation, word-sort order).
TEST(WideStringCalls, CopyJoinAndCountLikeTheNarrowOnes)
{
    // The buffer carries over from step to step, so the order of the calls matters: the count of 7
    // is the five characters copied plus the two joined on.
    wchar_t buffer[16] = {};
    EXPECT_EQ(lstrcpyW(buffer, L"\u03A9mega"), buffer);
    EXPECT_STREQ(buffer, L"\u03A9mega");
    EXPECT_EQ(lstrcatW(buffer, L"-\u00E9"), buffer);
    EXPECT_STREQ(buffer, L"\u03A9mega-\u00E9");
    EXPECT_EQ(lstrlenW(buffer), 7);
    EXPECT_EQ(lstrlenW(nullptr), 0);
    // The count includes the NUL, so 4 leaves room for three characters. A count of 0 below writes
    // nothing, not even a NUL, and "abc" stays.
    EXPECT_EQ(lstrcpynW(buffer, L"abcdef", 4), buffer);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(lstrcpynW(buffer, L"xyz", 0), buffer);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(lstrcpyW(nullptr, L"a"), nullptr);
    EXPECT_EQ(lstrcatW(buffer, nullptr), nullptr);
}

// The expected results are exact values, -1, 0 or 1, not just signs.
struct CompareCase {
    const wchar_t* a;
    const wchar_t* b;
    int sensitive;
    int insensitive;
};

TEST(WideStringCalls, CompareInWordSortOrderInBothCases)
{
    // Word sort gives the hyphen little weight, so "co-op" lands beside "coop" and just after it.
    // Lower case sorts before upper case when nothing else differs, and a null string sorts below
    // an empty one.
    const CompareCase cases[] = {
        {L"apple", L"apple", 0, 0}, {L"apple", L"Apple", -1, 0}, {L"Apple", L"banana", -1, -1},
        {L"co-op", L"coop", 1, 1},  {L"9", L"a", -1, -1},        {L"!", L"0", -1, -1},
        {L"abc", L"ab", 1, 1},      {L"", nullptr, 1, 1},        {nullptr, nullptr, 0, 0},
        {L"\u03A9", L"z", 1, 1},
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(lstrcmpW(c.a, c.b), c.sensitive) << (c.a ? "" : "(null) ") << (c.b ? "" : "(null)");
        EXPECT_EQ(lstrcmpiW(c.a, c.b), c.insensitive);
        // Swapping the arguments must flip the sign, so each row also tests the opposite order.
        EXPECT_EQ(lstrcmpW(c.b, c.a), -c.sensitive);
    }
}

TEST(WideStringCalls, FormatWideAndNarrowArguments)
{
    wchar_t out[1100] = {};
    // The fields take 3, 5, 4, 5 and 10 characters, and four bars make 31. The minus sign counts
    // towards the width, so -7 in %05d gets three zeros.
    EXPECT_EQ(wsprintfW(out, L"%d|%5d|%-4d|%05d|%u", -12, 34, 5, -7, 4000000000U), 31);
    EXPECT_STREQ(out, L"-12|   34|5   |-0007|4000000000");
    // In the wide form %s and %c take wide arguments, and %S and %C narrow ones; the h and l
    // prefixes fix the width explicitly. The narrow byte 0xE9 must arrive as U+00E9.
    wsprintfW(out, L"%x %X %#x %s %S %hs %ls %c %C %%", 255, 255, 255, L"\u03A9", "\xE9", "n", L"w", L'\u00E9', 'x');
    EXPECT_STREQ(out, L"ff FF 0xff \u03A9 \u00E9 n w \u00E9 x %");
    wsprintfW(out, L"%.2s|%3s|%-3s|", L"abcdef", L"a", L"b");
    EXPECT_STREQ(out, L"ab|  a|b  |");

    // At most 1024 characters with the terminating NUL.
    const std::wstring longText(2000, L'x');
    // The 2000 characters are cut to 1023, which with the NUL fills the limit; the buffer of 1100
    // is larger, so the limit does the cutting.
    EXPECT_EQ(wsprintfW(out, L"%s", longText.c_str()), 1023);
    EXPECT_EQ(std::wcslen(out), 1023u);
    EXPECT_EQ(wsprintfW(nullptr, L"x"), -1);
}

TEST(WideStringCalls, FormatFieldsAsTheNarrowForm)
{
    // The prefix goes before the zeros and is written for zero too, and a pointer takes no prefix, in either form.
    struct Case {
        const char* format;
        unsigned value;
        const char* expected;
    };
    // The width covers the prefix: 0x1F in %#06x is two characters of prefix and four digits,
    // 001f. In the last row a precision of zero drops the character itself.
    const Case cases[] = {
        {"[%#06x]", 0x1Fu, "[0x001f]"},
        {"[%#X]", 0u, "[0X0]"},
        {"[%#-6x]", 0xAu, "[0xa   ]"},
        {"[%.0c]", 'q', "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        char narrow[64] = {};
        wchar_t wide[64] = {};
        const std::string format(c.format);
        // Widening character by character is enough because the formats are plain ASCII.
        const std::wstring wideFormat(format.begin(), format.end());
        EXPECT_EQ(wsprintfA(narrow, c.format, c.value), static_cast<int>(std::strlen(c.expected)));
        EXPECT_EQ(wsprintfW(wide, wideFormat.c_str(), c.value), static_cast<int>(std::strlen(c.expected)));
        EXPECT_STREQ(narrow, c.expected);
        EXPECT_EQ(std::wstring(wide), std::wstring(c.expected, c.expected + std::strlen(c.expected)));
    }

    // Clears the code left by earlier calls, so the value read below must come from the failing
    // call.
    SetLastError(0);
    EXPECT_EQ(wsprintfW(nullptr, L"x"), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(WideKernelCalls, ModuleAndStartUpAnswerAsTheNarrowForms)
{
    char narrow[MAX_PATH] = {};
    wchar_t wide[MAX_PATH] = {};
    const DWORD narrowLength = GetModuleFileNameA(nullptr, narrow, MAX_PATH);
    const DWORD wideLength = GetModuleFileNameW(nullptr, wide, MAX_PATH);
    ASSERT_GT(narrowLength, 0u);
    EXPECT_EQ(wideLength, narrowLength);
    EXPECT_EQ(std::wstring(wide), std::wstring(narrow, narrow + narrowLength));

    wchar_t small[4] = {};
    // A buffer that is too small gets a cut, terminated path: three characters and the NUL. The
    // return value is the buffer size, 4, not the length of the text.
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 4u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_STREQ(small, L"C:\\");

    EXPECT_EQ(GetModuleHandleW(nullptr), GetModuleHandleA(nullptr));
    const std::wstring path(wide);
    // The bare file name, taken after the last backslash, must find the same module as a null
    // name.
    EXPECT_EQ(GetModuleHandleW(path.substr(path.rfind(L'\\') + 1).c_str()), GetModuleHandleA(nullptr));
    EXPECT_EQ(GetModuleHandleW(L"no-such-module.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

    STARTUPINFOW info;
    // Filling the structure with 0xAB first means the zero fields below can only come from the
    // call writing them.
    std::memset(&info, 0xAB, sizeof info);
    GetStartupInfoW(&info);
    EXPECT_EQ(info.cb, sizeof(STARTUPINFOW));
    EXPECT_EQ(info.dwFlags, 0u);
    EXPECT_EQ(info.lpTitle, nullptr);
}

TEST(WideResourceCalls, StandardIconsAndCursorsAreTheNarrowFormsHandles)
{
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(32516)), LoadIconA(nullptr, MAKEINTRESOURCEA(32516)));
    // Without this, two null handles would satisfy the cursor comparison above.
    EXPECT_NE(LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)), nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, L"Arrow"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    // LR_SHARED asks for the shared handle, which is why the two calls can be compared for
    // equality; unshared loads would each create their own image.
    EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_CURSOR, 0, 0, LR_SHARED),
              LoadImageA(nullptr, MAKEINTRESOURCEA(32512), IMAGE_CURSOR, 0, 0, LR_SHARED));
    EXPECT_EQ(LoadImageW(nullptr, L"picture.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

} // namespace
} // namespace thinwin::test

// FontRequestTests: what CreateFont's requests realise, read back by GetTextMetrics, GetTextFace and the widths.
#include "TextWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using thinwin::test::TextWindow;

enum class Size { Cell, Em, Default };
enum class Kind { Sans, Serif, Mono };

struct FontRow {
    const char* name;
    const char* face;
    int height;
    int weight;
    DWORD italic;
    DWORD underline;
    DWORD strikeOut;
    DWORD pitchAndFamily;
    Size size;
    int pixels; // the cell or em asked for
    Kind kind;
};

std::ostream& operator<<(std::ostream& os, const FontRow& row)
{
    return os << row.name;
}

// The interface font's size, which a height of 0 asks for.
constexpr int kDefaultEm = 11;

class FontRequest : public TextWindow, public ::testing::WithParamInterface<FontRow> {};

TEST_P(FontRequest, MetricsDescribeTheRealisedFace)
{
    const FontRow& row = GetParam();
    HFONT font = CreateFontA(row.height, 0, 0, 0, row.weight, row.italic, row.underline, row.strikeOut, ANSI_CHARSET, 0,
                             0, 0, row.pitchAndFamily, row.face);
    ASSERT_NE(font, nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    const TEXTMETRICA tm = Metrics();

    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    switch (row.size) {
    case Size::Cell: EXPECT_LE(std::abs(tm.tmHeight - row.pixels), 1) << "cell " << tm.tmHeight; break;
    case Size::Em: EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, row.pixels); break;
    case Size::Default: EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, kDefaultEm); break;
    }
    EXPECT_GE(tm.tmInternalLeading, 0);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight >= FW_SEMIBOLD, row.weight >= FW_SEMIBOLD) << tm.tmWeight;
    EXPECT_EQ(tm.tmItalic != 0, row.italic != 0);
    EXPECT_EQ(tm.tmUnderlined != 0, row.underline != 0);
    EXPECT_EQ(tm.tmStruckOut != 0, row.strikeOut != 0);
    EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);

    // The flag's name says the opposite of what it means: set for a variable pitch.
    const bool variable = (tm.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0;
    const int family = tm.tmPitchAndFamily & 0xF0;
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, LF_FACESIZE, face);
    switch (row.kind) {
    case Kind::Mono:
        EXPECT_FALSE(variable) << face;
        EXPECT_EQ(family, FF_MODERN) << face;
        EXPECT_EQ(Width("iiii"), Width("WWWW")) << face;
        break;
    case Kind::Sans:
        EXPECT_TRUE(variable) << face;
        EXPECT_EQ(family, FF_SWISS) << face;
        break;
    case Kind::Serif:
        EXPECT_TRUE(variable) << face;
        EXPECT_EQ(family, FF_ROMAN) << face;
        break;
    }
    SelectObject(dc, old);
    DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FontRequest,
    ::testing::Values(
        FontRow{"ArialEm", "Arial", -20, FW_NORMAL, 0, 0, 0, 0, Size::Em, 20, Kind::Sans},
        FontRow{"ArialCell", "Arial", 20, FW_NORMAL, 0, 0, 0, 0, Size::Cell, 20, Kind::Sans},
        FontRow{"ArialDefaultSize", "Arial", 0, FW_NORMAL, 0, 0, 0, 0, Size::Default, 0, Kind::Sans},
        FontRow{"TimesBold", "Times New Roman", -16, FW_BOLD, 0, 0, 0, 0, Size::Em, 16, Kind::Serif},
        FontRow{"CourierItalic", "Courier New", -13, FW_NORMAL, 1, 0, 0, 0, Size::Em, 13, Kind::Mono},
        FontRow{"MsSansSerifUnderlined", "MS Sans Serif", -11, FW_NORMAL, 0, 1, 0, 0, Size::Em, 11, Kind::Sans},
        FontRow{"TahomaStruckOut", "Tahoma", -11, FW_NORMAL, 0, 0, 1, 0, Size::Em, 11, Kind::Sans},
        FontRow{"SegoeUiHeavy", "Segoe UI", 24, FW_HEAVY, 0, 0, 0, 0, Size::Cell, 24, Kind::Sans},
        FontRow{"FixedsysIsMonospace", "Fixedsys", 15, FW_NORMAL, 0, 0, 0, 0, Size::Cell, 15, Kind::Mono},
        FontRow{"TerminalIsMonospace", "terminal", 12, FW_NORMAL, 0, 0, 0, 0, Size::Cell, 12, Kind::Mono},
        FontRow{"SystemAskedFixed", "System", 16, FW_BOLD, 0, 0, 0, FIXED_PITCH, Size::Cell, 16, Kind::Mono},
        FontRow{"UnknownModern", "No Such Face", -12, FW_NORMAL, 0, 0, 0, FIXED_PITCH | FF_MODERN, Size::Em, 12,
                Kind::Mono},
        FontRow{"UnknownRoman", "No Such Face", -12, FW_NORMAL, 0, 0, 0, VARIABLE_PITCH | FF_ROMAN, Size::Em, 12,
                Kind::Serif},
        FontRow{"NoNameSwiss", "", -12, FW_NORMAL, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, Size::Em, 12, Kind::Sans}),
    [](const ::testing::TestParamInfo<FontRow>& param) { return std::string(param.param.name); });

using FontFace = TextWindow;

TEST_F(FontFace, WidthScalesTheGlyphsAcross)
{
    HFONT natural = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, natural);
    const TEXTMETRICA narrow = Metrics();
    const int naturalWidth = Width("Hello, World");

    HFONT wide =
        CreateFontA(-16, 2 * narrow.tmAveCharWidth, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SelectObject(dc, wide);
    const TEXTMETRICA widened = Metrics();
    EXPECT_LE(std::abs(widened.tmAveCharWidth - 2 * narrow.tmAveCharWidth), 1);
    EXPECT_EQ(widened.tmHeight, narrow.tmHeight) << "only the width changes";
    EXPECT_NEAR(Width("Hello, World"), 2 * naturalWidth, naturalWidth / 10.0);
    SelectObject(dc, old);
    DeleteObject(wide);
    DeleteObject(natural);
}

TEST_F(FontFace, TextFaceNamesTheFaceAndFitsTheBuffer)
{
    char name[LF_FACESIZE] = {};
    EXPECT_EQ(GetTextFaceA(dc, LF_FACESIZE, name), 7);
    EXPECT_STREQ(name, "System") << "a new context holds the system font";
    EXPECT_EQ(GetTextFaceA(dc, 0, nullptr), 7) << "the length with its NUL";
    char small[3] = {'x', 'x', 'x'};
    EXPECT_EQ(GetTextFaceA(dc, 3, small), 3);
    EXPECT_STREQ(small, "Sy");
    WCHAR wide[LF_FACESIZE] = {};
    EXPECT_EQ(GetTextFaceW(dc, LF_FACESIZE, wide), 7);
    EXPECT_EQ(std::wstring(wide), L"System");

    // Another name answers the face that draws it, and asking for that face by name gets the same one.
    HFONT courier = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Courier New");
    HGDIOBJ old = SelectObject(dc, courier);
    ASSERT_GT(GetTextFaceA(dc, LF_FACESIZE, name), 1);
    const std::string drawing = name;
    HFONT same = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, drawing.c_str());
    SelectObject(dc, same);
    GetTextFaceA(dc, LF_FACESIZE, name);
    EXPECT_EQ(std::string(name), drawing);
    EXPECT_EQ(Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    SelectObject(dc, old);
    DeleteObject(same);
    DeleteObject(courier);

    SetLastError(0);
    EXPECT_EQ(GetTextFaceA(dc, 0, name), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetTextFaceA(nullptr, LF_FACESIZE, name), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(FontFace, CharacterWidthsAreTheExtentsOfEachCharacter)
{
    HFONT italic = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ old = SelectObject(dc, italic);
    constexpr UINT kFirst = ' ';
    constexpr UINT kLast = '~';
    INT widths[kLast - kFirst + 1] = {};
    ABC abc[kLast - kFirst + 1] = {};
    ASSERT_TRUE(GetCharWidth32A(dc, kFirst, kLast, widths));
    ASSERT_TRUE(GetCharABCWidthsA(dc, kFirst, kLast, abc));
    for (UINT c = kFirst; c <= kLast; ++c) {
        const char text[2] = {static_cast<char>(c), '\0'};
        const int i = static_cast<int>(c - kFirst);
        EXPECT_EQ(widths[i], Width(text)) << text;
        EXPECT_EQ(abc[i].abcA + static_cast<int>(abc[i].abcB) + abc[i].abcC, widths[i]) << text;
    }
    const ABC& w = abc['W' - kFirst];
    EXPECT_GT(w.abcB, 0U);
    EXPECT_EQ(abc[0].abcB, static_cast<UINT>(widths[0])) << "a space is all advance";

    // The narrow form reads its values through the code page: 0x8C is the wide form's U+0152.
    INT narrow = 0;
    INT wide = 0;
    ASSERT_TRUE(GetCharWidth32A(dc, 0x8C, 0x8C, &narrow));
    ASSERT_TRUE(GetCharWidth32W(dc, 0x152, 0x152, &wide));
    EXPECT_EQ(narrow, wide);
    EXPECT_NE(narrow, widths['i' - kFirst]);

    SetLastError(0);
    EXPECT_FALSE(GetCharWidth32A(dc, 'b', 'a', widths));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(GetCharABCWidthsW(dc, 'a', 'b', nullptr));
    EXPECT_FALSE(GetCharWidth32W(dc, 0, 0xFFFFFFFF, widths)) << "a range past every character";
    EXPECT_FALSE(GetCharWidth32A(nullptr, 'a', 'a', widths));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SelectObject(dc, old);
    DeleteObject(italic);
}

} // namespace

// TextOutputTests: ExtTextOut's options and spacing, the current position, the character extra, the extents with
// their fit count, and DrawText's flags that change or choose what it draws, on a real window read by GetPixel.
#include "TextWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using thinwin::test::TextWindow;

constexpr COLORREF kBlue = RGB(0, 0, 255);

using TextOutput = TextWindow;

// The ink's box from the reference point, for each alignment: H has no descender, so its ink sits on the baseline.
struct AlignRow {
    const char* name;
    UINT align;
    int horizontal; // 0 ink starts at the point, 1 ends at it, 2 is centred on it
    int vertical;   // 0 the cell's top at the point, 1 the baseline, 2 the cell's bottom
};

class InkAlignment : public TextWindow, public ::testing::WithParamInterface<AlignRow> {};

TEST_P(InkAlignment, InkSitsWhereTheReferencePointSays)
{
    const AlignRow& row = GetParam();
    HFONT font = CreateFontA(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    const TEXTMETRICA tm = Metrics();
    const int width = Width("HH");
    constexpr int kX = 160;
    constexpr int kY = 80;
    SetTextAlign(dc, row.align);
    ASSERT_TRUE(TextOutA(dc, kX, kY, "HH", 2));
    const RECT ink = InkBounds();
    ASSERT_LT(ink.left, ink.right);
    // The ink lies inside the cell, a side bearing's few pixels from its edges.
    const int cellLeft = row.horizontal == 0 ? kX : row.horizontal == 1 ? kX - width : kX - width / 2;
    EXPECT_GE(ink.left, cellLeft);
    EXPECT_LE(ink.left, cellLeft + 4);
    EXPECT_LE(ink.right, cellLeft + width);
    EXPECT_GE(ink.right, cellLeft + width - 4);
    const int baseline = row.vertical == 0 ? kY + tm.tmAscent : row.vertical == 1 ? kY : kY - tm.tmDescent;
    EXPECT_LE(std::abs(ink.bottom - baseline), 1) << "the capitals stand on the baseline";
    EXPECT_GE(ink.top, baseline - tm.tmAscent);
    SelectObject(dc, old);
    DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Alignments, InkAlignment,
                         ::testing::Values(AlignRow{"LeftTop", TA_LEFT | TA_TOP, 0, 0},
                                           AlignRow{"RightTop", TA_RIGHT | TA_TOP, 1, 0},
                                           AlignRow{"CenterTop", TA_CENTER | TA_TOP, 2, 0},
                                           AlignRow{"LeftBaseline", TA_LEFT | TA_BASELINE, 0, 1},
                                           AlignRow{"CenterBaseline", TA_CENTER | TA_BASELINE, 2, 1},
                                           AlignRow{"RightBottom", TA_RIGHT | TA_BOTTOM, 1, 2},
                                           AlignRow{"LeftBottom", TA_LEFT | TA_BOTTOM, 0, 2}),
                         [](const ::testing::TestParamInfo<AlignRow>& param) { return std::string(param.param.name); });

// With TA_UPDATECP the point given is ignored: text starts at the current position, which it then moves.
TEST_F(TextOutput, UpdateCpWritesFromTheCurrentPositionAndMovesIt)
{
    SetBkColor(dc, kBlue);
    SetBkMode(dc, OPAQUE);
    const int width = Width("HH");
    const int height = Metrics().tmHeight;
    // Left and top are the zero bits: the flag alone asks for both.
    SetTextAlign(dc, TA_UPDATECP);
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_UPDATECP));
    ASSERT_TRUE(TextOutA(dc, 200, 100, "HH", 2));
    ASSERT_TRUE(TextOutA(dc, 200, 100, "HH", 2));
    EXPECT_EQ(InkBounds(), (RECT{0, 0, 2 * width, height})) << "one after the other from the origin";

    // Right-aligned text ends at the position and leaves it at its start.
    Clear();
    SetTextAlign(dc, TA_UPDATECP | TA_RIGHT);
    TextOutA(dc, 5, 5, "HH", 2);
    EXPECT_EQ(InkBounds(), (RECT{width, 0, 2 * width, height}));
    Clear();
    TextOutA(dc, 5, 5, "HH", 2);
    EXPECT_EQ(InkBounds(), (RECT{0, 0, width, height}));

    // Centred text leaves the position where it was, back at the origin; ExtTextOut's spacing moves it by its sum.
    Clear();
    SetTextAlign(dc, TA_UPDATECP | TA_CENTER);
    TextOutA(dc, 5, 5, "HH", 2);
    TextOutA(dc, 5, 5, "HH", 2);
    EXPECT_EQ(InkBounds(), (RECT{0, 0, width - width / 2, height}));
    Clear();
    SetTextAlign(dc, TA_UPDATECP | TA_LEFT);
    const INT spacing[2] = {30, 40};
    ExtTextOutA(dc, 5, 5, 0, nullptr, "HH", 2, spacing);
    TextOutA(dc, 5, 5, "H", 1);
    EXPECT_EQ(InkBounds().right, 70 + Width("H"));

    // Without the flag the given point applies again, and the position stays.
    Clear();
    SetTextAlign(dc, TA_LEFT);
    TextOutA(dc, 100, 50, "HH", 2);
    EXPECT_EQ(InkBounds(), (RECT{100, 50, 100 + width, 50 + height}));
}

TEST_F(TextOutput, OpaqueFillsTheRectangleInEitherBackgroundMode)
{
    SetBkColor(dc, kBlue);
    const RECT box{10, 12, 100, 50};
    ASSERT_TRUE(ExtTextOutA(dc, 20, 20, ETO_OPAQUE, &box, "Hi", 2, nullptr));
    EXPECT_EQ(InkBounds(), box) << "transparent mode, and the text inside the rectangle";
    EXPECT_EQ(GetPixel(dc, 10, 12), kBlue);
    EXPECT_EQ(GetPixel(dc, 99, 49), kBlue);
    EXPECT_GT(CountPixels(box, RGB(0, 0, 0)), 4) << "the text drawn over the fill";

    Clear();
    ASSERT_TRUE(ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr)) << "a fill with no text";
    EXPECT_EQ(InkBounds(), box);
    EXPECT_EQ(CountPixels(box, kBlue), (box.right - box.left) * (box.bottom - box.top));

    // The rectangle means nothing without an option that uses it.
    Clear();
    ASSERT_TRUE(ExtTextOutA(dc, 20, 20, 0, &box, "Hi", 2, nullptr));
    EXPECT_EQ(CountPixels(box, kBlue), 0);
}

TEST_F(TextOutput, ClippedHoldsTextAndBackgroundInTheRectangle)
{
    const RECT box{20, 20, 40, 80};
    ASSERT_TRUE(ExtTextOutA(dc, 20, 20, ETO_CLIPPED, &box, "WWWWW", 5, nullptr));
    const RECT ink = InkBounds();
    EXPECT_GE(ink.left, box.left);
    EXPECT_EQ(ink.right, box.right) << "cut at the rectangle's edge";
    EXPECT_LE(ink.bottom, box.bottom);

    Clear();
    SetBkColor(dc, kBlue);
    SetBkMode(dc, OPAQUE);
    ASSERT_TRUE(ExtTextOutA(dc, 20, 20, ETO_CLIPPED, &box, "WWWWW", 5, nullptr));
    EXPECT_EQ(InkBounds(), (RECT{20, 20, 40, 20 + Metrics().tmHeight})) << "the cell's background is cut too";

    Clear();
    SetBkMode(dc, TRANSPARENT);
    ASSERT_TRUE(ExtTextOutA(dc, 20, 20, 0, &box, "WWWWW", 5, nullptr));
    EXPECT_GT(InkBounds().right, box.right + Width("WW"));
}

TEST_F(TextOutput, SpacingPutsEachCellWhereTheDistancesSay)
{
    SetBkColor(dc, kBlue);
    SetBkMode(dc, OPAQUE);
    const int height = Metrics().tmHeight;
    const INT spacing[3] = {40, 25, 35};
    ASSERT_TRUE(ExtTextOutA(dc, 10, 10, 0, nullptr, "HHH", 3, spacing));
    EXPECT_EQ(InkBounds(), (RECT{10, 10, 110, 10 + height})) << "the background is as wide as the distances";

    SetBkMode(dc, TRANSPARENT);
    Clear();
    ASSERT_TRUE(ExtTextOutA(dc, 10, 10, 0, nullptr, "HHH", 3, spacing));
    const int h = Width("H");
    for (const int left : {10, 50, 75}) {
        const RECT cell{left, 0, left + h, kHeight};
        const RECT ink = InkBounds(cell);
        EXPECT_LT(ink.left, ink.right) << "a character at " << left;
        EXPECT_EQ(InkBounds(RECT{left + h, 0, left + h + 5, kHeight}), (RECT{0, 0, 0, 0})) << "a gap after " << left;
    }

    // A surrogate pair is one character moved by both its units' distances.
    Clear();
    SetBkMode(dc, OPAQUE);
    const WCHAR pair[] = {L'H', static_cast<WCHAR>(0xD83D), static_cast<WCHAR>(0xDE00), L'H'};
    const INT wideSpacing[4] = {30, 10, 20, 30};
    ASSERT_TRUE(ExtTextOutW(dc, 10, 10, 0, nullptr, pair, 4, wideSpacing));
    EXPECT_EQ(InkBounds(), (RECT{10, 10, 100, 10 + height}));
    SetBkMode(dc, TRANSPARENT);
    Clear();
    ExtTextOutW(dc, 10, 10, 0, nullptr, pair, 4, wideSpacing);
    const RECT last = InkBounds(RECT{65, 0, kWidth, kHeight});
    EXPECT_GE(last.left, 70) << "the last H starts 60 pixels in";

    SetLastError(0);
    EXPECT_FALSE(ExtTextOutA(dc, 0, 0, 0, nullptr, nullptr, 3, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(ExtTextOutA(nullptr, 0, 0, 0, nullptr, "H", 1, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(TextOutput, CharacterExtraFollowsEveryCharacter)
{
    const int plain = Width("abc");
    SIZE plainSize{};
    GetTextExtentPoint32A(dc, "abc", 3, &plainSize);
    RECT plainRect{0, 0, 0, 0};
    DrawTextA(dc, "abc", 3, &plainRect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(SetTextCharacterExtra(dc, 7), 0);
    EXPECT_EQ(GetTextCharacterExtra(dc), 7);
    EXPECT_EQ(Width("abc"), plain + 21);
    RECT spaced{0, 0, 0, 0};
    DrawTextA(dc, "abc", 3, &spaced, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(spaced.right, plainRect.right + 21);
    INT fit = 0;
    SIZE size{};
    ASSERT_TRUE(GetTextExtentExPointA(dc, "abc", 3, 1000, &fit, nullptr, &size));
    EXPECT_EQ(size.cx, plain + 21);

    // The ink of two narrow letters spreads by the extra.
    ASSERT_TRUE(TextOutA(dc, 10, 10, "ii", 2));
    const RECT ink = InkBounds();
    EXPECT_GE(ink.right - ink.left, Width("i") + 7 - 4);
    Clear();
    RECT rect{10, 10, 200, 60};
    DrawTextA(dc, "ii", 2, &rect, DT_SINGLELINE);
    EXPECT_EQ(InkBounds(), ink) << "DrawText spaces its text alike";

    EXPECT_EQ(SetTextCharacterExtra(dc, 0), 7);
    EXPECT_EQ(Width("abc"), plain);
    EXPECT_EQ(SetTextCharacterExtra(nullptr, 3), static_cast<int>(0x80000000U));
    EXPECT_EQ(GetTextCharacterExtra(nullptr), static_cast<int>(0x80000000U));
}

// Which limit a row gives: the extents of the first characters, a pixel short of one, none or any.
enum class Limit { AtThird, JustShortOfThird, Zero, Negative, Everything };

struct FitRow {
    const char* name;
    Limit limit;
    int fit;
};

class ExtentFit : public TextWindow, public ::testing::WithParamInterface<FitRow> {};

TEST_P(ExtentFit, CountsTheCharactersThatFitAndGivesTheirExtents)
{
    const FitRow& row = GetParam();
    const char* text = "Wide iW";
    constexpr int kCount = 7;
    std::vector<int> ends;
    for (int i = 1; i <= kCount; ++i) {
        ends.push_back(Width(std::string(text, static_cast<std::size_t>(i)).c_str()));
    }
    const int limit = row.limit == Limit::AtThird            ? ends[2]
                      : row.limit == Limit::JustShortOfThird ? ends[2] - 1
                      : row.limit == Limit::Zero             ? 0
                      : row.limit == Limit::Negative         ? -5
                                                             : 100000;
    INT fit = -1;
    std::vector<INT> partial(kCount, -7);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentExPointA(dc, text, kCount, limit, &fit, partial.data(), &size));
    EXPECT_EQ(fit, row.fit);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(partial[static_cast<std::size_t>(i)], i < row.fit ? ends[static_cast<std::size_t>(i)] : -7)
            << "extent " << i;
    }
    EXPECT_EQ(size.cx, ends.back()) << "the whole text's extent, whatever fits";
    EXPECT_EQ(size.cy, Metrics().tmHeight);
}

INSTANTIATE_TEST_SUITE_P(Fits, ExtentFit,
                         ::testing::Values(FitRow{"ExactlyThree", Limit::AtThird, 3},
                                           FitRow{"APixelShortOfThree", Limit::JustShortOfThird, 2},
                                           FitRow{"NothingInZero", Limit::Zero, 0},
                                           FitRow{"NothingInNegative", Limit::Negative, 0},
                                           FitRow{"All", Limit::Everything, 7}),
                         [](const ::testing::TestParamInfo<FitRow>& param) { return std::string(param.param.name); });

TEST_F(TextOutput, ExtentsWithoutFitCountIgnoreTheLimitAndCountUnits)
{
    INT partial[3] = {};
    SIZE size{};
    ASSERT_TRUE(GetTextExtentExPointA(dc, "abc", 3, 0, nullptr, partial, &size));
    EXPECT_EQ(partial[0], Width("a"));
    EXPECT_EQ(partial[1], Width("ab"));
    EXPECT_EQ(partial[2], Width("abc"));

    // Both units of a surrogate pair end where their character does, and the fit counts units.
    const WCHAR pair[] = {L'a', static_cast<WCHAR>(0xD83D), static_cast<WCHAR>(0xDE00), L'b'};
    INT wide[4] = {};
    INT fit = 0;
    ASSERT_TRUE(GetTextExtentExPointW(dc, pair, 4, 100000, &fit, wide, &size));
    EXPECT_EQ(fit, 4);
    EXPECT_EQ(wide[0], Width("a"));
    EXPECT_EQ(wide[1], wide[2]);
    EXPECT_GT(wide[1], wide[0]);
    EXPECT_EQ(wide[3], size.cx);
    ASSERT_TRUE(GetTextExtentExPointW(dc, pair, 4, wide[1], &fit, nullptr, &size));
    EXPECT_EQ(fit, 3);

    SetLastError(0);
    EXPECT_FALSE(GetTextExtentExPointA(dc, "abc", 3, 10, &fit, partial, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(GetTextExtentExPointA(dc, nullptr, 3, 10, &fit, partial, &size));
    EXPECT_FALSE(GetTextExtentExPointW(nullptr, L"a", 1, 10, &fit, partial, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

struct ModifyRow {
    const char* name;
    const char* text;
    UINT format;
    const char* ending; // what the string ends with after the call
    bool changed;
};

class ModifyString : public TextWindow, public ::testing::WithParamInterface<ModifyRow> {};

TEST_P(ModifyString, WritesTheDisplayedTextBack)
{
    const ModifyRow& row = GetParam();
    const std::string given = row.text;
    constexpr int kRoom = 4;
    std::vector<char> narrow(given.size() + 1 + kRoom, 'z');
    std::copy(given.begin(), given.end(), narrow.begin());
    narrow[given.size()] = '\0';
    std::vector<WCHAR> wide(narrow.size(), L'z');
    std::copy(given.begin(), given.end(), wide.begin());
    wide[given.size()] = L'\0';
    const int limit = Width("Documents and") + 2;
    RECT rect{10, 10, 10 + limit, 40};
    DrawTextA(dc, narrow.data(), -1, &rect, row.format | DT_SINGLELINE);
    rect = RECT{10, 50, 10 + limit, 80};
    DrawTextW(dc, wide.data(), -1, &rect, row.format | DT_SINGLELINE);

    const std::string after = narrow.data();
    EXPECT_EQ(after != given, row.changed) << after;
    EXPECT_EQ(after.substr(after.size() - std::string(row.ending).size()), row.ending) << after;
    EXPECT_LE(after.size(), given.size() + 3);
    EXPECT_EQ(std::wstring(wide.data()), std::wstring(after.begin(), after.end())) << "both forms alike";
    if (row.changed) {
        EXPECT_LE(Width(after.c_str()), limit) << "the shortened text is what fitted";
    }
}

INSTANTIATE_TEST_SUITE_P(
    DrawTextFlags, ModifyString,
    ::testing::Values(
        ModifyRow{"EndEllipsis", "Documents and Settings", DT_END_ELLIPSIS | DT_MODIFYSTRING, "...", true},
        ModifyRow{"PathEllipsis", "C:\\Documents\\Settings\\a.txt", DT_PATH_ELLIPSIS | DT_MODIFYSTRING, "...\\a.txt",
                  true},
        ModifyRow{"UnchangedWithoutTheFlag", "Documents and Settings", DT_END_ELLIPSIS, "Settings", false},
        ModifyRow{"UnchangedWhenItFits", "Docs", DT_END_ELLIPSIS | DT_MODIFYSTRING, "Docs", false},
        ModifyRow{"UnchangedWithoutAnEllipsis", "Documents and Settings", DT_MODIFYSTRING, "Settings", false}),
    [](const ::testing::TestParamInfo<ModifyRow>& param) { return std::string(param.param.name); });

TEST_F(TextOutput, InternalMeasuresWithTheSystemFont)
{
    const TEXTMETRICA system = Metrics();
    const int systemWidth = Width("Hello");
    HFONT big = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ old = SelectObject(dc, big);
    RECT rect{0, 0, 0, 0};
    EXPECT_EQ(DrawTextA(dc, "Hello", -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_INTERNAL), system.tmHeight);
    EXPECT_EQ(rect.right, systemWidth);
    rect = RECT{0, 0, 0, 0};
    EXPECT_GT(DrawTextA(dc, "Hello", -1, &rect, DT_CALCRECT | DT_SINGLELINE), system.tmHeight + 10);
    SelectObject(dc, old);
    DeleteObject(big);
}

} // namespace

// TextApiTests: DrawTextA, TextOutA, GetTextExtentPoint32A and GetTextMetricsA on a real window, read by GetPixel.
#include "MessageLog.h"
#include "TextWindow.h"
#include "gdi/FontEngine.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The text window with the context's background mode left as a new context has it, and the font's metrics.
class TextApi : public thinwin::test::TextWindow {
protected:
    static constexpr int kClientWidth = kWidth;
    static constexpr int kClientHeight = kHeight;

    void SetUp() override
    {
        TextWindow::SetUp();
        SetBkMode(dc, OPAQUE);
        GetTextMetricsA(dc, &tm);
    }

    TEXTMETRICA tm{};
};

::testing::AssertionResult Inside(const RECT& inner, const RECT& outer)
{
    if (inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
        inner.bottom <= outer.bottom) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "{" << inner.left << "," << inner.top << "," << inner.right << ","
                                         << inner.bottom << "} is not inside {" << outer.left << "," << outer.top << ","
                                         << outer.right << "," << outer.bottom << "}";
}

// A new context holds the system font: bold, its cell 16 pixels high.
TEST_F(TextApi, NewContextHoldsTheSystemFont)
{
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmInternalLeading, 0);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "", 0, &size));
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, tm.tmHeight);
    EXPECT_GT(Width("W"), Width("i"));
    EXPECT_EQ(Width("Wi"), Width("W") + Width("i"));
}

TEST_F(TextApi, DrawTextInksTheTextColourWithinItsRectangle)
{
    SetTextColor(dc, kRed);
    SetBkMode(dc, TRANSPARENT);
    RECT rect{20, 30, 70, 50};
    const int height = DrawTextA(dc, "HelloWorldAndMore", -1, &rect, DT_LEFT | DT_SINGLELINE);
    EXPECT_EQ(height, tm.tmHeight);
    const RECT ink = InkBounds();
    EXPECT_TRUE(Inside(ink, rect));
    EXPECT_EQ(ink.right, rect.right) << "the long line runs to the rectangle's edge and is cut there";
    EXPECT_GT(CountPixels(rect, kRed), 10);
    int blended = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            if (c != kRed && c != kWhite) {
                ++blended;
                EXPECT_EQ(GetRValue(c), 255) << "a blend of white and red";
                EXPECT_EQ(GetGValue(c), GetBValue(c));
            }
        }
    }
    EXPECT_GT(blended, 0) << "text is anti-aliased";
}

TEST_F(TextApi, NoClipLetsTextPastTheRectangle)
{
    SetBkMode(dc, TRANSPARENT);
    RECT rect{20, 30, 40, 50};
    DrawTextA(dc, "Hello, World", -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    const RECT ink = InkBounds();
    EXPECT_GT(ink.right, rect.right + Width("World"));
    EXPECT_LE(ink.right, rect.left + Width("Hello, World") + 1);
}

TEST_F(TextApi, OpaqueModeFillsEachLineBox)
{
    SetBkColor(dc, kBlue);
    SetBkMode(dc, OPAQUE);
    RECT rect{10, 10, 200, 100};
    DrawTextA(dc, "ab\nabcd", -1, &rect, DT_LEFT);
    const int first = Width("ab");
    const int second = Width("abcd");
    EXPECT_EQ(GetPixel(dc, 10 + first - 1, 10), kBlue);
    EXPECT_EQ(GetPixel(dc, 10 + first, 10), kWhite) << "the first line's box ends with its text";
    EXPECT_EQ(GetPixel(dc, 10 + second - 1, 10 + tm.tmHeight), kBlue);
    EXPECT_EQ(GetPixel(dc, 10, 10 + 2 * tm.tmHeight), kWhite);
    const RECT ink = InkBounds();
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.right, 10 + second);
    EXPECT_EQ(ink.bottom, 10 + 2 * tm.tmHeight);
}

TEST_F(TextApi, CalcRectMeasuresWithoutDrawing)
{
    RECT rect{5, 6, 6, 7};
    const int height = DrawTextA(dc, "one\nthree", -1, &rect, DT_CALCRECT);
    EXPECT_EQ(height, 2 * tm.tmHeight);
    EXPECT_EQ(rect.left, 5);
    EXPECT_EQ(rect.top, 6);
    EXPECT_EQ(rect.right, 5 + Width("three"));
    EXPECT_EQ(rect.bottom, 6 + 2 * tm.tmHeight);
    EXPECT_EQ(CountPixels(RECT{0, 0, kClientWidth, kClientHeight}, kWhite), kClientWidth * kClientHeight);

    RECT wrap{0, 0, Width("aa bb") + 1, 0};
    EXPECT_EQ(DrawTextA(dc, "aa bb cc", 8, &wrap, DT_CALCRECT | DT_WORDBREAK), 2 * tm.tmHeight);
    EXPECT_EQ(wrap.right, Width("aa bb"));
}

TEST_F(TextApi, VerticalCentringReturnsTheBottomOffset)
{
    SetBkMode(dc, TRANSPARENT);
    RECT rect{0, 20, 100, 80};
    const int offset = DrawTextA(dc, "Hg", -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    const int top = 20 + (60 - tm.tmHeight) / 2;
    EXPECT_EQ(offset, top + tm.tmHeight - 20);
    EXPECT_TRUE(Inside(InkBounds(), RECT{0, top, 100, top + tm.tmHeight}));
}

TEST_F(TextApi, PrefixUnderlinesBelowTheBaseline)
{
    SetBkMode(dc, TRANSPARENT);
    const RECT belowBaseline{0, 10 + tm.tmAscent, kClientWidth, 10 + tm.tmHeight};
    struct Row {
        const char* text;
        UINT format;
        bool underlined;
    };
    for (const Row& row : {Row{"&HH", 0, true}, Row{"HH", 0, false}, Row{"&HH", DT_HIDEPREFIX, false},
                           Row{"&HH", DT_PREFIXONLY, true}}) {
        Clear();
        RECT rect{10, 10, 200, 60};
        DrawTextA(dc, row.text, -1, &rect, row.format);
        const bool ink =
            CountPixels(belowBaseline, kWhite) != belowBaseline.right * (belowBaseline.bottom - belowBaseline.top);
        EXPECT_EQ(ink, row.underlined) << row.text << " format " << row.format;
    }
    Clear();
    RECT rect{10, 10, 200, 60};
    DrawTextA(dc, "&&", -1, &rect, DT_CALCRECT);
    EXPECT_EQ(rect.right - rect.left, Width("&")) << "a doubled ampersand is one character";
}

TEST_F(TextApi, ViewportOriginMovesText)
{
    SetBkMode(dc, TRANSPARENT);
    SetViewportOrgEx(dc, 30, 40, nullptr);
    RECT rect{0, 0, 100, 30};
    DrawTextA(dc, "HH", -1, &rect, DT_SINGLELINE);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    const RECT ink = InkBounds();
    EXPECT_TRUE(Inside(ink, RECT{30, 40, 130, 70}));
    EXPECT_FALSE(ink.right <= ink.left);
}

struct AlignRow {
    const char* name;
    UINT align;
    int dx;     // the cell's left edge from the reference point, in widths of the text
    int dyKind; // 0 top, 1 baseline, 2 bottom
};

class TextOutAlignment : public TextApi, public ::testing::WithParamInterface<AlignRow> {};

TEST_P(TextOutAlignment, OpaqueCellSitsWhereTheAlignmentSays)
{
    const AlignRow& row = GetParam();
    SetBkColor(dc, kBlue);
    SetBkMode(dc, OPAQUE);
    SetTextAlign(dc, row.align);
    ASSERT_TRUE(TextOutA(dc, 120, 60, "HH", 2));
    const int width = Width("HH");
    const int left = row.dx == 0 ? 120 : row.dx == 1 ? 120 - width : 120 - width / 2;
    const int top = row.dyKind == 0 ? 60 : row.dyKind == 1 ? 60 - tm.tmAscent : 60 - tm.tmHeight;
    const RECT ink = InkBounds();
    EXPECT_EQ(ink.left, left);
    EXPECT_EQ(ink.top, top);
    EXPECT_EQ(ink.right, left + width);
    EXPECT_EQ(ink.bottom, top + tm.tmHeight);
    EXPECT_GT(CountPixels(ink, RGB(0, 0, 0)), 4) << "text on its background";
}

INSTANTIATE_TEST_SUITE_P(TextOut, TextOutAlignment,
                         ::testing::Values(AlignRow{"LeftTop", TA_LEFT | TA_TOP, 0, 0},
                                           AlignRow{"RightTop", TA_RIGHT | TA_TOP, 1, 0},
                                           AlignRow{"CenterTop", TA_CENTER | TA_TOP, 2, 0},
                                           AlignRow{"LeftBaseline", TA_LEFT | TA_BASELINE, 0, 1},
                                           AlignRow{"RightBottom", TA_RIGHT | TA_BOTTOM, 1, 2}),
                         [](const ::testing::TestParamInfo<AlignRow>& param) { return std::string(param.param.name); });

TEST_F(TextApi, SelectedFontChangesMetricsAndExtent)
{
    LOGFONTA lf{};
    lf.lfHeight = -22;
    lf.lfWeight = FW_BOLD;
    HFONT big = CreateFontIndirectA(&lf);
    ASSERT_NE(big, nullptr);
    const int smallWidth = Width("Hello");
    HGDIOBJ old = SelectObject(dc, big);
    TEXTMETRICA bigMetrics{};
    ASSERT_TRUE(GetTextMetricsA(dc, &bigMetrics));
    EXPECT_GT(bigMetrics.tmHeight, tm.tmHeight + 8);
    EXPECT_EQ(bigMetrics.tmWeight, FW_BOLD);
    EXPECT_GT(Width("Hello"), smallWidth * 3 / 2);
    RECT rect{0, 0, 0, 0};
    EXPECT_EQ(DrawTextA(dc, "Hello", -1, &rect, DT_CALCRECT | DT_SINGLELINE), bigMetrics.tmHeight);
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(big));
}

// Faces are shared and closed when fonts stop asking for them: a program that makes and deletes fonts of every
// size keeps a bounded number open, and text drawn with a face that was closed and opened again looks the same.
TEST_F(TextApi, ManyFontsKeepFewFacesOpenAndAReopenedFaceDrawsTheSame)
{
    LOGFONTA lf{};
    lf.lfHeight = -20;
    const auto drawHello = [&] {
        Clear();
        HFONT font = CreateFontIndirectA(&lf);
        HGDIOBJ old = SelectObject(dc, font);
        RECT rect{4, 4, kClientWidth, kClientHeight};
        DrawTextA(dc, "Hello, faces", -1, &rect, DT_SINGLELINE);
        SelectObject(dc, old);
        EXPECT_TRUE(DeleteObject(font));
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kClientHeight; ++y) {
            for (int x = 0; x < kClientWidth; ++x) {
                pixels.push_back(GetPixel(dc, x, y));
            }
        }
        return pixels;
    };
    const std::vector<COLORREF> first = drawHello();
    ASSERT_NE(std::count(first.begin(), first.end(), kWhite), static_cast<std::ptrdiff_t>(first.size()));

    for (LONG height = 6; height < 6 + 4 * static_cast<LONG>(thinwin::FontEngine::kMaxOpenFaces); ++height) {
        LOGFONTA other{};
        other.lfHeight = -height;
        other.lfWeight = height % 2 ? FW_BOLD : FW_NORMAL;
        HFONT font = CreateFontIndirectA(&other);
        ASSERT_NE(font, nullptr);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRICA metrics{};
        ASSERT_TRUE(GetTextMetricsA(dc, &metrics));
        EXPECT_GE(metrics.tmHeight, height) << height;
        SelectObject(dc, old);
        ASSERT_TRUE(DeleteObject(font));
        ASSERT_LE(thinwin::FontEngine::OpenFaceCount(), thinwin::FontEngine::kMaxOpenFaces) << height;
    }

    EXPECT_TRUE(drawHello() == first) << "text drawn again with the reopened face differs";
}

TEST_F(TextApi, BadArgumentsFailWithThePlatformsCodes)
{
    HDC forged = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x7F7F7F7F));
    RECT rect{0, 0, 50, 20};
    SIZE size{};
    TEXTMETRICA metrics{};
    for (HDC bad : {forged, HDC{}}) {
        SetLastError(0);
        EXPECT_EQ(DrawTextA(bad, "a", 1, &rect, 0), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_FALSE(TextOutA(bad, 0, 0, "a", 1));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_FALSE(GetTextExtentPoint32A(bad, "a", 1, &size));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_FALSE(GetTextMetricsA(bad, &metrics));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }

    EXPECT_EQ(DrawTextA(dc, nullptr, 3, &rect, 0), 0);
    EXPECT_EQ(DrawTextA(dc, nullptr, -1, &rect, 0), 0);
    EXPECT_EQ(DrawTextA(dc, "abc", -1, nullptr, 0), 0);
    EXPECT_FALSE(TextOutA(dc, 0, 0, nullptr, 2));
    EXPECT_FALSE(TextOutA(dc, 0, 0, "ab", -1));
    EXPECT_FALSE(GetTextExtentPoint32A(dc, "ab", 2, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32A(dc, nullptr, 2, &size));
    EXPECT_FALSE(GetTextMetricsA(dc, nullptr));
    EXPECT_EQ(InkBounds().right, 0) << "a failed call draws nothing";

    // Nothing to draw is not a failure of TextOutA; an empty DrawTextA has no height.
    EXPECT_TRUE(TextOutA(dc, 0, 0, nullptr, 0));
    RECT calc{3, 4, 50, 50};
    EXPECT_EQ(DrawTextA(dc, "", -1, &calc, DT_CALCRECT), 0);
    EXPECT_EQ(calc.right, 3);
    EXPECT_EQ(calc.bottom, 4);
}

TEST_F(TextApi, ExtremeCoordinatesAreSafe)
{
    RECT huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    EXPECT_GT(DrawTextA(dc, "a b c", -1, &huge, DT_CENTER | DT_WORDBREAK), 0);
    RECT bottom{0, 0, 100, INT32_MAX};
    EXPECT_GT(DrawTextA(dc, "ab", -1, &bottom, DT_SINGLELINE | DT_BOTTOM), 0);
    EXPECT_TRUE(TextOutA(dc, INT32_MAX, INT32_MIN, "abc", 3));
    EXPECT_TRUE(TextOutA(dc, INT32_MIN, INT32_MAX, "abc", 3));
}

} // namespace

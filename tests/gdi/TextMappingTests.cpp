// TextMappingTests: fonts, text output, alignment and DrawText under scaled and upward mappings, against the same
// text drawn unmapped at the size and place the mapping gives it.
#include "TextWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// value * to / from, rounded to the nearest, halves away from zero: how a size crosses a mapping.
long long Scaled(long long value, long long to, long long from)
{
    return std::llround(static_cast<double>(value) * static_cast<double>(std::llabs(to)) /
                        static_cast<double>(std::llabs(from)));
}

HFONT Arial(int height)
{
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
}

// The text window's context to map, and a second one on the same window left in MM_TEXT, which reads the pixels
// and draws the unmapped text to compare with.
class TextMapping : public TextWindow {
protected:
    void SetUp() override
    {
        TextWindow::SetUp();
        reader = GetDC(m_window);
        ASSERT_NE(reader, nullptr);
        SetBkMode(reader, TRANSPARENT);
    }

    void TearDown() override
    {
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SelectObject(reader, GetStockObject(SYSTEM_FONT));
        ReleaseDC(m_window, reader);
        for (HFONT font : m_fonts) {
            DeleteObject(font);
        }
        TextWindow::TearDown();
    }

    // 0.1 mm to the unit, y up from the window's bottom left corner.
    void MapLoMetric() const
    {
        SetMapMode(dc, MM_LOMETRIC);
        SetViewportOrgEx(dc, 0, kHeight, nullptr);
    }

    // Two pixels to the unit across and three down, y up from the bottom left corner.
    void MapUpwardTwoByThree() const
    {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 1, 1, nullptr);
        SetViewportExtEx(dc, 2, -3, nullptr);
        SetViewportOrgEx(dc, 0, kHeight, nullptr);
    }

    // A font selected into a context, deleted with the fixture.
    void Select(HDC target, int height)
    {
        HFONT font = Arial(height);
        m_fonts.push_back(font);
        SelectObject(target, font);
    }

    struct MappingExtents {
        SIZE window{};
        SIZE viewport{};
    };
    MappingExtents Extents() const
    {
        MappingExtents extents;
        GetWindowExtEx(dc, &extents.window);
        GetViewportExtEx(dc, &extents.viewport);
        return extents;
    }

    // A logical size of the mapped context as device pixels, across and down, and back.
    long long DeviceAcross(long long logical) const
    {
        const MappingExtents e = Extents();
        return Scaled(logical, e.viewport.cx, e.window.cx);
    }

    long long DeviceDown(long long logical) const
    {
        const MappingExtents e = Extents();
        return Scaled(logical, e.viewport.cy, e.window.cy);
    }

    long long LogicalAcross(long long device) const
    {
        const MappingExtents e = Extents();
        return Scaled(device, e.window.cx, e.viewport.cx);
    }

    long long LogicalDown(long long device) const
    {
        const MappingExtents e = Extents();
        return Scaled(device, e.window.cy, e.viewport.cy);
    }

    POINT DevicePoint(int x, int y) const
    {
        POINT p{x, y};
        EXPECT_TRUE(LPtoDP(dc, &p, 1));
        return p;
    }

    void ClearDevice() const
    {
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(reader, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

    // The smallest device rectangle holding every pixel that is not white; empty when there is none.
    RECT DeviceInk() const
    {
        RECT r{kWidth, kHeight, 0, 0};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (GetPixel(reader, x, y) != kWhite) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
            }
        }
        return r.right <= r.left ? RECT{} : r;
    }

    std::vector<COLORREF> DevicePixels(const RECT& r) const
    {
        std::vector<COLORREF> pixels;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                pixels.push_back(GetPixel(reader, x, y));
            }
        }
        return pixels;
    }

    HDC reader = nullptr;

private:
    std::vector<HFONT> m_fonts;
};

// Under MM_LOMETRIC a font 100 units high is 10 mm: 38 pixels at 96 dots to the inch. The text it draws at a logical
// point is the text a 38-pixel font draws at the point's device position, pixel for pixel: the same size, the same
// place, and upright though y points up.
TEST_F(TextMapping, LoMetricTextIsTheDeviceSizedTextAtTheMappedPoint)
{
    struct HeightCase {
        int logical;
        const char* what;
    };
    for (const HeightCase& c : {HeightCase{-100, "character height"}, HeightCase{100, "cell height"}}) {
        ClearDevice();
        MapLoMetric();
        Select(dc, c.logical);
        const long long pixels = DeviceDown(c.logical);
        EXPECT_NEAR(static_cast<double>(std::llabs(pixels)), 100.0 * 96.0 / 254.0, 0.5) << c.what;
        ASSERT_TRUE(TextOutA(dc, 120, 300, "Hg", 2));
        const RECT mapped = DeviceInk();
        ASSERT_LT(mapped.left, mapped.right) << c.what;
        const std::vector<COLORREF> mappedPixels = DevicePixels(mapped);

        ClearDevice();
        Select(reader, static_cast<int>(pixels));
        const POINT at = DevicePoint(120, 300);
        ASSERT_TRUE(TextOutA(reader, at.x, at.y, "Hg", 2));
        const RECT unmapped = DeviceInk();
        EXPECT_EQ(mapped, unmapped) << c.what;
        EXPECT_TRUE(DevicePixels(unmapped) == mappedPixels) << c.what;

        // The metrics are the device font's, in logical units: a cell 100 units high when that was asked for.
        TEXTMETRICA device{};
        GetTextMetricsA(reader, &device);
        const TEXTMETRICA logical = Metrics();
        if (c.logical > 0) {
            EXPECT_NEAR(logical.tmHeight, c.logical, 3) << c.what;
        } else {
            EXPECT_NEAR(logical.tmHeight - logical.tmInternalLeading, -c.logical, 3) << c.what;
        }
        EXPECT_EQ(logical.tmHeight, LogicalDown(device.tmHeight)) << c.what;
        EXPECT_EQ(logical.tmAscent, LogicalDown(device.tmAscent)) << c.what;
        EXPECT_EQ(logical.tmDescent, LogicalDown(device.tmDescent)) << c.what;
        EXPECT_EQ(logical.tmAveCharWidth, LogicalAcross(device.tmAveCharWidth)) << c.what;
        EXPECT_EQ(logical.tmMaxCharWidth, LogicalAcross(device.tmMaxCharWidth)) << c.what;
    }
}

// The measuring calls answer logical units: the device font's pixels taken back through the mapping's scale, whole
// strings at once so that their rounding does not pile up.
TEST_F(TextMapping, MeasuresRoundTripToLogicalUnits)
{
    for (bool loMetric : {true, false}) {
        if (loMetric) {
            MapLoMetric();
            Select(dc, -100);
        } else {
            MapUpwardTwoByThree();
            Select(dc, -10);
        }
        Select(reader, static_cast<int>(DeviceDown(loMetric ? -100 : -10)));
        const char* text = "Mapped text";
        const int length = lstrlenA(text);
        const char* what = loMetric ? "lometric" : "two by three";

        SIZE device{};
        SIZE logical{};
        ASSERT_TRUE(GetTextExtentPoint32A(reader, text, length, &device));
        ASSERT_TRUE(GetTextExtentPoint32A(dc, text, length, &logical));
        EXPECT_EQ(logical.cx, LogicalAcross(device.cx)) << what;
        EXPECT_EQ(logical.cy, LogicalDown(device.cy)) << what;

        int deviceWidths[3]{};
        int logicalWidths[3]{};
        ABC deviceAbc[3]{};
        ABC logicalAbc[3]{};
        ASSERT_TRUE(GetCharWidth32A(reader, 'W', 'Y', deviceWidths));
        ASSERT_TRUE(GetCharWidth32A(dc, 'W', 'Y', logicalWidths));
        ASSERT_TRUE(GetCharABCWidthsA(reader, 'W', 'Y', deviceAbc));
        ASSERT_TRUE(GetCharABCWidthsA(dc, 'W', 'Y', logicalAbc));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(logicalWidths[i], LogicalAcross(deviceWidths[i])) << what;
            EXPECT_EQ(logicalAbc[i].abcA, LogicalAcross(deviceAbc[i].abcA)) << what;
            EXPECT_EQ(logicalAbc[i].abcB, static_cast<UINT>(LogicalAcross(deviceAbc[i].abcB))) << what;
            EXPECT_EQ(logicalAbc[i].abcC, LogicalAcross(deviceAbc[i].abcC)) << what;
        }

        // The limit is logical too: the characters that fit are those whose logical extents stay within it.
        std::vector<int> devicePartial(static_cast<std::size_t>(length));
        std::vector<int> logicalPartial(static_cast<std::size_t>(length));
        int fit = 0;
        ASSERT_TRUE(GetTextExtentExPointA(reader, text, length, 0, nullptr, devicePartial.data(), &device));
        const int limit = static_cast<int>(LogicalAcross(devicePartial[4]));
        ASSERT_TRUE(GetTextExtentExPointA(dc, text, length, limit, &fit, logicalPartial.data(), &logical));
        EXPECT_EQ(fit, 5) << what;
        for (int i = 0; i < fit; ++i) {
            EXPECT_EQ(logicalPartial[static_cast<std::size_t>(i)],
                      LogicalAcross(devicePartial[static_cast<std::size_t>(i)]))
                << what << " " << i;
        }
        SetMapMode(dc, MM_TEXT);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
}

// The alignments measure the text's cell on the device, where it stands upright: the opaque cell's box against the
// reference point's device position.
TEST_F(TextMapping, AlignmentPutsTheCellAboutTheMappedPoint)
{
    struct AlignCase {
        UINT align;
        int horizontal; // 0 the cell starts at the point, 1 ends at it, 2 is centred on it
        int vertical;   // 0 the cell's top at the point, 1 its baseline, 2 its bottom
    };
    const AlignCase cases[] = {{TA_LEFT | TA_TOP, 0, 0},        {TA_RIGHT | TA_TOP, 1, 0},
                               {TA_CENTER | TA_BASELINE, 2, 1}, {TA_RIGHT | TA_BOTTOM, 1, 2},
                               {TA_LEFT | TA_BASELINE, 0, 1},   {TA_CENTER | TA_BOTTOM, 2, 2}};
    MapUpwardTwoByThree();
    Select(dc, -10);
    Select(reader, static_cast<int>(DeviceDown(-10)));
    TEXTMETRICA tm{};
    GetTextMetricsA(reader, &tm);
    SIZE size{};
    GetTextExtentPoint32A(reader, "Hx", 2, &size);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kRed);
    const POINT at = DevicePoint(70, 25);
    for (const AlignCase& c : cases) {
        ClearDevice();
        SetTextAlign(dc, c.align);
        ASSERT_TRUE(TextOutA(dc, 70, 25, "Hx", 2));
        const LONG left = c.horizontal == 0 ? at.x : c.horizontal == 1 ? at.x - size.cx : at.x - size.cx / 2;
        const LONG top = c.vertical == 0 ? at.y : c.vertical == 1 ? at.y - tm.tmAscent : at.y - tm.tmHeight;
        EXPECT_EQ(DeviceInk(), (RECT{left, top, left + size.cx, top + tm.tmHeight})) << c.align;
    }
}

// TA_UPDATECP moves the current position by the text's logical extent: right for left-aligned text, left for
// right-aligned text, across either mapping.
TEST_F(TextMapping, UpdateCpAdvancesInLogicalUnits)
{
    for (bool loMetric : {true, false}) {
        if (loMetric) {
            MapLoMetric();
            Select(dc, -100);
        } else {
            MapUpwardTwoByThree();
            Select(dc, -10);
        }
        SIZE extent{};
        GetTextExtentPoint32A(dc, "Step", 4, &extent);
        for (UINT horizontal : {TA_LEFT, TA_RIGHT}) {
            SetTextAlign(dc, TA_UPDATECP | horizontal);
            MoveToEx(dc, 100, 30, nullptr);
            ASSERT_TRUE(TextOutA(dc, 0, 0, "Step", 4));
            POINT now{};
            GetCurrentPositionEx(dc, &now);
            EXPECT_EQ(now.x, horizontal == TA_LEFT ? 100 + extent.cx : 100 - extent.cx) << loMetric;
            EXPECT_EQ(now.y, 30) << loMetric;
        }
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        SetMapMode(dc, MM_TEXT);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
}

// ExtTextOut's rectangle and spacing are logical: the opaque rectangle fills the device pixels its corners span, the
// clipped one holds the text inside them, and each character's cell starts where the running sum of the spacing
// maps.
TEST_F(TextMapping, ExtTextOutRectangleAndSpacingAreLogical)
{
    MapUpwardTwoByThree();
    Select(dc, -10);
    Select(reader, static_cast<int>(DeviceDown(-10)));
    SetBkColor(dc, kRed);
    const RECT opaque{10, 40, 60, 20}; // device columns 20 to 120, rows 40 to 100
    ASSERT_TRUE(ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &opaque, nullptr, 0, nullptr));
    EXPECT_EQ(DeviceInk(), (RECT{20, 40, 120, 100}));
    EXPECT_EQ(GetPixel(reader, 20, 40), kRed);
    EXPECT_EQ(GetPixel(reader, 119, 99), kRed);

    // Three bars 15 units, 30 pixels, apart: their ink starts 30 pixels apart, as a device font's does when spaced 30.
    const INT logicalSpacing[] = {15, 15, 15};
    const INT deviceSpacing[] = {30, 30, 30};
    ClearDevice();
    ASSERT_TRUE(ExtTextOutA(dc, 5, 40, 0, nullptr, "III", 3, logicalSpacing));
    const RECT mapped = DeviceInk();
    const std::vector<COLORREF> mappedPixels = DevicePixels(mapped);
    ClearDevice();
    const POINT at = DevicePoint(5, 40);
    ASSERT_TRUE(ExtTextOutA(reader, at.x, at.y, 0, nullptr, "III", 3, deviceSpacing));
    EXPECT_EQ(DeviceInk(), mapped);
    EXPECT_TRUE(DevicePixels(mapped) == mappedPixels);

    // Clipped to the left half of the text's cell, in logical units: nothing inks past the rectangle's device edge.
    ClearDevice();
    SIZE extent{};
    GetTextExtentPoint32A(dc, "WWWW", 4, &extent);
    const RECT half{5, 40, 5 + extent.cx / 2, 40 - extent.cy};
    ASSERT_TRUE(ExtTextOutA(dc, 5, 40, ETO_CLIPPED, &half, "WWWW", 4, nullptr));
    const RECT clipped = DeviceInk();
    EXPECT_LE(clipped.right, DevicePoint(half.right, 0).x);
    EXPECT_GT(clipped.right, DevicePoint(half.right, 0).x - 4);
}

// DrawText lays its text out in the device rectangle its logical one covers, and DT_CALCRECT answers logical units:
// under y up the bottom edge moves down, to a smaller value, by the text's logical height.
TEST_F(TextMapping, DrawTextRectangleIsLogical)
{
    MapLoMetric();
    Select(dc, -100);
    Select(reader, static_cast<int>(DeviceDown(-100)));
    RECT calc{100, 400, 100, 400};
    ASSERT_GT(DrawTextA(dc, "Wide", -1, &calc, DT_CALCRECT | DT_SINGLELINE), 0);
    SIZE extent{};
    GetTextExtentPoint32A(dc, "Wide", 4, &extent);
    EXPECT_EQ(calc.left, 100);
    EXPECT_EQ(calc.top, 400);
    EXPECT_NEAR(calc.right, 100 + extent.cx, 1);
    EXPECT_NEAR(calc.bottom, 400 - extent.cy, 1);

    // Right-aligned in a logical box: the ink ends near the box's device right edge, within its rows.
    const RECT box{50, 380, 700, 100};
    RECT given = box;
    SetTextColor(dc, kBlack);
    ASSERT_GT(DrawTextA(dc, "Wide", -1, &given, DT_RIGHT | DT_SINGLELINE), 0);
    const RECT ink = DeviceInk();
    const POINT topLeft = DevicePoint(box.left, box.top);
    const POINT bottomRight = DevicePoint(box.right, box.bottom);
    EXPECT_LE(ink.right, bottomRight.x);
    EXPECT_GT(ink.right, bottomRight.x - 6);
    EXPECT_GE(ink.top, topLeft.y);
    EXPECT_LT(ink.bottom, topLeft.y + DeviceDown(extent.cy) + 1);

    // Words break where the device box ends: a box two words wide in logical units holds two lines of one word.
    ClearDevice();
    RECT narrow{50, 380, 50 + extent.cx + extent.cx / 2, 0};
    const int height = DrawTextA(dc, "Wide Wide", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_NEAR(height, 2 * extent.cy, 2);
    EXPECT_NEAR(narrow.bottom, 380 - 2 * extent.cy, 2);
}

} // namespace
} // namespace thinwin::test

// GdiTests: object counting, stock objects, DC colours and selection, FillRect's edges, pixels and text drawing.
#include "PlatformTest.h"

#include "GdiObjectCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace thinwin::test {
namespace {

class GdiTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        m_window = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
        DispatchPending();
        m_dc = GetDC(m_window);
        RECT client;
        GetClientRect(m_window, &client);
        FillRect(m_dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }

    void TearDown() override
    {
        ReleaseDC(m_window, m_dc);
        PlatformTest::TearDown();
    }

    // How many pixels of the rectangle have exactly this colour.
    int CountColour(const RECT& r, COLORREF colour) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                count += GetPixel(m_dc, x, y) == colour;
            }
        }
        return count;
    }

    HWND m_window = nullptr;
    HDC m_dc = nullptr;
};

TEST_F(GdiTest, CreatedObjectsAreCountedUntilDeleted)
{
    const DWORD base = GdiObjects();
    HBRUSH brushes[3];
    for (int i = 0; i < 3; ++i) {
        brushes[i] = CreateSolidBrush(RGB(i, i, i));
        ASSERT_NE(brushes[i], nullptr);
        EXPECT_EQ(GdiObjects(), base + i + 1);
    }
    LOGFONTA lf{};
    lf.lfHeight = -12;
    std::strcpy(lf.lfFaceName, "Sans");
    HFONT font = CreateFontIndirectA(&lf);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(GdiObjects(), base + 4);
    EXPECT_TRUE(DeleteObject(font));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(DeleteObject(brushes[i]));
        EXPECT_EQ(GdiObjects(), base + 2 - i);
    }
}

// Stock objects belong to the system: not counted, and deleting one does no harm.
TEST_F(GdiTest, StockObjectsAreNotCountedAndSurviveDeleteObject)
{
    const DWORD base = GdiObjects();
    HGDIOBJ black = GetStockObject(BLACK_BRUSH);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), black) << "the same object every time";
    EXPECT_NE(GetStockObject(DEFAULT_GUI_FONT), nullptr);
    EXPECT_EQ(GdiObjects(), base);
    // docs/stand-in.md: DeleteObject on a stock object answers TRUE and does nothing.
    EXPECT_TRUE(DeleteObject(black));
    EXPECT_TRUE(DeleteObject(GetStockObject(DEFAULT_GUI_FONT)));
    EXPECT_EQ(GdiObjects(), base);
    EXPECT_EQ(GetObjectType(black), static_cast<DWORD>(OBJ_BRUSH));
    RECT r{0, 0, 10, 10};
    EXPECT_NE(FillRect(m_dc, &r, static_cast<HBRUSH>(black)), 0);
    EXPECT_EQ(GetPixel(m_dc, 5, 5), RGB(0, 0, 0));
}

TEST_F(GdiTest, ObjectTypesAreReported)
{
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), static_cast<DWORD>(OBJ_FONT));
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), static_cast<DWORD>(OBJ_PEN));
    EXPECT_EQ(GetObjectType(m_dc), static_cast<DWORD>(OBJ_DC));
    DeleteObject(brush);
}

// The colour setters answer the previous colour.
TEST_F(GdiTest, ColourSettersAnswerThePreviousColour)
{
    const COLORREF text = GetTextColor(m_dc);
    EXPECT_EQ(SetTextColor(m_dc, RGB(10, 20, 30)), text);
    EXPECT_EQ(SetTextColor(m_dc, RGB(40, 50, 60)), RGB(10, 20, 30));
    EXPECT_EQ(GetTextColor(m_dc), RGB(40, 50, 60));

    const COLORREF back = GetBkColor(m_dc);
    EXPECT_EQ(SetBkColor(m_dc, RGB(70, 80, 90)), back);
    EXPECT_EQ(SetBkColor(m_dc, RGB(1, 2, 3)), RGB(70, 80, 90));
    EXPECT_EQ(GetBkColor(m_dc), RGB(1, 2, 3));

    const int mode = GetBkMode(m_dc);
    EXPECT_EQ(SetBkMode(m_dc, TRANSPARENT), mode);
    EXPECT_EQ(SetBkMode(m_dc, OPAQUE), TRANSPARENT);
}

TEST_F(GdiTest, SelectObjectAnswersTheObjectItReplaces)
{
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    HGDIOBJ old = SelectObject(m_dc, brush);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(GetCurrentObject(m_dc, OBJ_BRUSH), brush);
    EXPECT_EQ(SelectObject(m_dc, old), brush);
    EXPECT_EQ(GetCurrentObject(m_dc, OBJ_BRUSH), old);
    EXPECT_TRUE(DeleteObject(brush));
}

// A brush still selected into a DC is not deleted (the page's 0); it stays usable until deselected.
TEST_F(GdiTest, SelectedBrushIsNotDeleted)
{
    const DWORD base = GdiObjects();
    HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
    HGDIOBJ old = SelectObject(m_dc, brush);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    RECT r{0, 0, 10, 10};
    EXPECT_NE(FillRect(m_dc, &r, brush), 0);
    EXPECT_EQ(GetPixel(m_dc, 5, 5), RGB(0, 128, 0));
    SelectObject(m_dc, old);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GdiObjects(), base) << "the brush is gone once it is deselected and deleted";
}

// FillRect covers the left column and top row but not the right column and bottom row.
TEST_F(GdiTest, FillRectLeavesOutTheRightColumnAndBottomRow)
{
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT r{10, 20, 30, 40};
    EXPECT_NE(FillRect(m_dc, &r, black), 0);
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF ink = RGB(0, 0, 0);
    EXPECT_EQ(GetPixel(m_dc, 10, 20), ink);
    EXPECT_EQ(GetPixel(m_dc, 29, 39), ink);
    EXPECT_EQ(GetPixel(m_dc, 30, 20), white);
    EXPECT_EQ(GetPixel(m_dc, 10, 40), white);
    EXPECT_EQ(GetPixel(m_dc, 30, 40), white);
    EXPECT_EQ(GetPixel(m_dc, 9, 19), white);
    EXPECT_EQ(CountColour(RECT{5, 15, 35, 45}, ink), 20 * 20);
}

struct FocusRectCase {
    const char* name;
    RECT rect;
    std::vector<POINT> dots;  // inverted by the drawing
    std::vector<POINT> plain; // left as they were
    friend void PrintTo(const FocusRectCase& row, std::ostream* out) { *out << row.name; }
};

class FocusRectTest : public GdiTest, public ::testing::WithParamInterface<FocusRectCase> {};

// Every other pixel of each side is inverted, counted from the rectangle's own corner wherever the clip cuts it,
// and drawing it again takes it away.
TEST_P(FocusRectTest, DotsWhereTheWholeRectanglePutsThem)
{
    const FocusRectCase& c = GetParam();
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF black = RGB(0, 0, 0);
    ASSERT_TRUE(DrawFocusRect(m_dc, &c.rect));
    for (const POINT& p : c.dots) {
        EXPECT_EQ(GetPixel(m_dc, p.x, p.y), black) << "dot at " << p.x << ',' << p.y;
    }
    for (const POINT& p : c.plain) {
        EXPECT_EQ(GetPixel(m_dc, p.x, p.y), white) << "no dot at " << p.x << ',' << p.y;
    }
    ASSERT_TRUE(DrawFocusRect(m_dc, &c.rect));
    EXPECT_EQ(CountColour(RECT{0, 0, 120, 120}, white), 120 * 120);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, FocusRectTest,
    ::testing::Values(
        FocusRectCase{"Small",
                      RECT{10, 10, 16, 14},
                      {{10, 10}, {12, 10}, {14, 10}, {10, 13}, {14, 13}, {10, 12}, {15, 12}},
                      {{11, 10}, {15, 10}, {10, 11}, {15, 11}, {11, 11}}},
        FocusRectCase{
            "OnePixelHighIsOneRow", RECT{10, 20, 15, 21}, {{10, 20}, {12, 20}, {14, 20}}, {{11, 20}, {13, 20}}},
        FocusRectCase{"CutOnTheLeft",
                      RECT{-1000001, 10, 50, 20},
                      {{1, 10}, {3, 10}, {49, 12}, {1, 19}},
                      {{0, 10}, {2, 10}, {49, 11}, {0, 15}}},
        FocusRectCase{"OnePixelWideCutAbove", RECT{5, -1000001, 6, 100}, {{5, 1}, {5, 3}, {5, 99}}, {{5, 2}, {6, 1}}},
        FocusRectCase{"HugeAroundTheClientShowsNothing",
                      RECT{-2000000000, -2000000000, 2000000000, 2000000000},
                      {},
                      {{0, 0}, {1, 0}, {0, 1}, {100, 100}}}),
    RowName());

TEST_F(GdiTest, FillRectTakesTheSystemColourForm)
{
    RECT r{0, 0, 8, 8};
    EXPECT_NE(FillRect(m_dc, &r, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1)), 0);
    EXPECT_EQ(GetPixel(m_dc, 4, 4), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_NE(FillRect(m_dc, &r, GetSysColorBrush(COLOR_BTNFACE)), 0);
    EXPECT_EQ(GetPixel(m_dc, 4, 4), GetSysColor(COLOR_BTNFACE));
}

TEST_F(GdiTest, PixelsReadBackAndOutsideIsInvalid)
{
    EXPECT_NE(SetPixel(m_dc, 3, 4, RGB(200, 100, 50)), CLR_INVALID);
    EXPECT_EQ(GetPixel(m_dc, 3, 4), RGB(200, 100, 50));
    RECT client;
    GetClientRect(m_window, &client);
    EXPECT_EQ(GetPixel(m_dc, client.right + 5, 5), CLR_INVALID);
    EXPECT_EQ(GetPixel(m_dc, -1, 5), CLR_INVALID);
}

// Text in the default GUI font is anti-aliased, so its pixels are blends of the text colour over the background:
// for red ink on white, green and blue fall together while red stays high. Some pixel must be mostly ink, and
// nothing may change away from the text's box.
TEST_F(GdiTest, TextOutDrawsInTheTextColour)
{
    SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT));
    const COLORREF ink = RGB(200, 0, 0);
    SetTextColor(m_dc, ink);
    SetBkMode(m_dc, TRANSPARENT);
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(m_dc, "Hello World", 11, &extent));
    EXPECT_GT(extent.cx, 20);
    EXPECT_GT(extent.cy, 5);
    ASSERT_TRUE(TextOutA(m_dc, 20, 30, "Hello World", 11));

    const COLORREF white = RGB(255, 255, 255);
    const RECT around{20 - 4, 30 - 4, 20 + extent.cx + 4, 30 + extent.cy + 4};
    int changed = 0;
    int strongest = 255;
    for (int y = around.top; y < around.bottom; ++y) {
        for (int x = around.left; x < around.right; ++x) {
            const COLORREF c = GetPixel(m_dc, x, y);
            if (c == white) {
                continue;
            }
            ++changed;
            EXPECT_NEAR(GetGValue(c), GetBValue(c), 2) << "at " << x << "," << y << " colour " << c;
            EXPECT_GE(GetRValue(c), 198) << "at " << x << "," << y << " colour " << c;
            strongest = std::min<int>(strongest, GetGValue(c));
        }
    }
    EXPECT_GT(changed, 20);
    EXPECT_LT(strongest, 64) << "no pixel is mostly text colour";
    RECT client;
    GetClientRect(m_window, &client);
    const int changedAnywhere = client.right * client.bottom - CountColour(client, white);
    EXPECT_EQ(changedAnywhere, changed) << "text drew outside its box";
}

TEST_F(GdiTest, OpaqueTextFillsItsBoxWithTheBackgroundColour)
{
    SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(m_dc, RGB(0, 0, 0));
    SetBkColor(m_dc, RGB(0, 0, 255));
    SetBkMode(m_dc, OPAQUE);
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(m_dc, "Wide text", 9, &extent));
    ASSERT_TRUE(TextOutA(m_dc, 10, 10, "Wide text", 9));
    const RECT box{10, 10, 10 + extent.cx, 10 + extent.cy};
    const int area = extent.cx * extent.cy;
    EXPECT_GT(CountColour(box, RGB(0, 0, 255)), area / 2);
    EXPECT_GT(CountColour(box, RGB(0, 0, 0)), 5);
}

TEST_F(GdiTest, DrawTextDrawsAlignsAndMeasures)
{
    SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT));
    const COLORREF ink = RGB(0, 0, 160);
    SetTextColor(m_dc, ink);
    SetBkMode(m_dc, TRANSPARENT);

    RECT measure{0, 0, 300, 100};
    const int measured = DrawTextA(m_dc, "Menu", -1, &measure, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    EXPECT_GT(measured, 0);
    EXPECT_GT(measure.right, 0);
    EXPECT_LT(measure.right, 300);
    RECT client;
    GetClientRect(m_window, &client);
    EXPECT_EQ(CountColour(client, RGB(255, 255, 255)), client.right * client.bottom) << "DT_CALCRECT only measures";

    // The leftmost inked column of left-aligned and centred text in the same 300-wide rectangle.
    auto leftmostInk = [&](UINT format) {
        RECT whole{0, 0, 400, 300};
        FillRect(m_dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        RECT r{0, 0, 300, 40};
        EXPECT_GT(DrawTextA(m_dc, "Menu", -1, &r, format | DT_SINGLELINE), 0);
        for (int x = 0; x < 300; ++x) {
            for (int y = 0; y < 40; ++y) {
                if (GetPixel(m_dc, x, y) != RGB(255, 255, 255)) {
                    return x;
                }
            }
        }
        return -1;
    };
    const int left = leftmostInk(DT_LEFT);
    const int centre = leftmostInk(DT_CENTER);
    ASSERT_GE(left, 0);
    ASSERT_GE(centre, 0);
    EXPECT_LT(left, 5);
    const int centredStart = (300 - measure.right) / 2;
    EXPECT_LE(std::abs(centre - centredStart), 4) << "centre " << centre << " expected about " << centredStart;
}

// docs/stand-in.md: device contexts count until released; system colour brushes never count.
TEST_F(GdiTest, DeviceContextsCountUntilReleased)
{
    const DWORD base = GdiObjects();
    HDC second = GetDC(m_window);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GdiObjects(), base + 1);
    EXPECT_EQ(ReleaseDC(m_window, second), 1);
    EXPECT_EQ(GdiObjects(), base);
    EXPECT_NE(GetSysColorBrush(COLOR_WINDOW), nullptr);
    EXPECT_EQ(GdiObjects(), base);
}

// As docs/stand-in.md says: a new DC draws black on white, opaque.
TEST_F(GdiTest, NewDeviceContextDrawsBlackOnWhiteOpaque)
{
    HDC fresh = GetDC(m_window);
    EXPECT_EQ(GetTextColor(fresh), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(fresh), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(fresh), OPAQUE);
    ReleaseDC(m_window, fresh);
}

// A colour with a nonzero high byte is stored as given and handed back unchanged.
TEST_F(GdiTest, ColoursWithAHighByteAreHandedBackUnchanged)
{
    const COLORREF odd = 0xFFEDCBA9;
    SetTextColor(m_dc, odd);
    EXPECT_EQ(GetTextColor(m_dc), odd);
    EXPECT_EQ(SetTextColor(m_dc, RGB(0, 0, 0)), odd);
    SetBkColor(m_dc, odd);
    EXPECT_EQ(GetBkColor(m_dc), odd);
    EXPECT_EQ(SetBkColor(m_dc, RGB(255, 255, 255)), odd);
}

// The screen as a program that does not declare itself aware of the desktop's scale sees it: 96 dots per inch,
// true colour, the size the metrics give.
TEST_F(GdiTest, DeviceCapsDescribeA96DpiTrueColourScreen)
{
    struct CapsCase {
        int index;
        int expected;
    };
    const CapsCase cases[] = {
        {LOGPIXELSX, 96},
        {LOGPIXELSY, 96},
        {HORZRES, GetSystemMetrics(SM_CXSCREEN)},
        {VERTRES, GetSystemMetrics(SM_CYSCREEN)},
        {HORZSIZE, 271}, // 1024 pixels at 96 to the inch
        {VERTSIZE, 203},
        {BITSPIXEL, 32},
        {PLANES, 1},
        {NUMCOLORS, -1},
        {SIZEPALETTE, 0},
        {TECHNOLOGY, DT_RASDISPLAY},
        {ASPECTX, 36}, // square pixels
        {ASPECTY, 36},
        {ASPECTXY, 51},
        {TEXTCAPS, TC_OP_CHARACTER | TC_UA_ABLE | TC_SO_ABLE},
        {CURVECAPS, CC_CIRCLES | CC_PIE | CC_CHORD | CC_ELLIPSES | CC_WIDE | CC_STYLED | CC_INTERIORS | CC_ROUNDRECT},
        {LINECAPS, LC_POLYLINE | LC_WIDE | LC_STYLED | LC_INTERIORS},
        {POLYGONALCAPS,
         PC_POLYGON | PC_RECTANGLE | PC_WINDPOLYGON | PC_WIDE | PC_STYLED | PC_INTERIORS | PC_POLYPOLYGON},
        {RASTERCAPS, RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_STRETCHBLT | RC_STRETCHDIB},
    };
    for (const CapsCase& c : cases) {
        EXPECT_EQ(GetDeviceCaps(m_dc, c.index), c.expected) << "index " << c.index;
    }
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
}

// Only drawing reads the high byte: an RGB value, a palette index, or an index nothing holds, which draws black.
TEST_F(GdiTest, HighByteOfAColourChoosesWhatItDraws)
{
    struct ColourCase {
        COLORREF given;
        COLORREF drawn;
    };
    const ColourCase cases[] = {
        {RGB(10, 20, 30), RGB(10, 20, 30)},
        {0xE0EDCBA9, 0x00EDCBA9},   // no index bit: the high byte is ignored
        {0xFFEDCBA9, RGB(0, 0, 0)}, // every index bit: an index out of any range
        {0x10FFFFFF, RGB(0, 0, 0)}, // a colour-table index, and no colour table
        {0x04FFFFFF, RGB(0, 0, 0)},
        {0x08FFFFFF, RGB(0, 0, 0)},
        {0x0FFFFFFF, RGB(0, 0, 0)},
        {PALETTERGB(10, 20, 30), RGB(10, 20, 30)},
        {PALETTEINDEX(1), RGB(128, 0, 0)}, // the default palette's dark red
        {PALETTEINDEX(19), RGB(255, 255, 255)},
        {PALETTEINDEX(20), RGB(0, 0, 0)}, // past the default palette's twenty
        {0x01FFFFFF, RGB(0, 0, 0)},
    };
    // Large enough that the stems of its letters are solid ink, not only blends at their edges.
    LOGFONTA large{};
    large.lfHeight = -40;
    large.lfWeight = FW_BOLD;
    const HFONT font = CreateFontIndirectA(&large);
    const HGDIOBJ before = SelectObject(m_dc, font);
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << "colour 0x" << c.given);
        const HBRUSH brush = CreateSolidBrush(c.given);
        const RECT box{10, 10, 20, 20};
        FillRect(m_dc, &box, brush);
        EXPECT_EQ(GetPixel(m_dc, 15, 15), c.drawn) << "filled";
        DeleteObject(brush);
        EXPECT_EQ(SetPixel(m_dc, 30, 30, c.given), c.drawn);
        EXPECT_EQ(GetPixel(m_dc, 30, 30), c.drawn) << "set";

        const RECT paper{40, 40, 140, 100};
        FillRect(m_dc, &paper,
                 static_cast<HBRUSH>(GetStockObject(c.drawn == RGB(0, 0, 0) ? WHITE_BRUSH : BLACK_BRUSH)));
        SetTextColor(m_dc, c.given);
        SetBkMode(m_dc, TRANSPARENT);
        TextOutA(m_dc, 44, 44, "MW", 2);
        EXPECT_GT(CountColour(paper, c.drawn), 40) << "text";
    }
    SelectObject(m_dc, before);
    DeleteObject(font);
}

} // namespace
} // namespace thinwin::test

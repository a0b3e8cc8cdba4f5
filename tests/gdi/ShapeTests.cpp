// ShapeTests: pens, lines, rectangles, ellipses, arcs, polygons, hatch brushes and ROP2 on a real window, read back
// pixel by pixel through GetPixel.
#include "HeadlessWindowTest.h"
#include "MessageLog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kWidth = 96;
constexpr int kHeight = 64;

// A white popup whose client area is the whole window, a context on it, and the objects the test made, deleted at the
// end. Pictures read the client area back as rows of characters: '.' white, '#' black, '+' blue, 'r' red.
class Shapes : public thinwin::test::HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        m_window = OpenWhitePopup("ThinwinShapeTest", kWidth, kHeight);
        ASSERT_NE(m_window, nullptr);
        dc = GetDC(m_window);
        ASSERT_NE(dc, nullptr);
        Clear();
    }

    void TearDown() override
    {
        if (dc) {
            ReleaseDC(m_window, dc);
        }
        CloseWindows();
        for (HGDIOBJ o : m_objects) {
            EXPECT_TRUE(DeleteObject(o));
        }
        HeadlessWindowTest::TearDown();
    }

    void Clear(COLORREF color = kWhite) const
    {
        const RECT all{0, 0, kWidth, kHeight};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }

    template <typename Handle>
    Handle Keep(Handle object)
    {
        EXPECT_NE(object, nullptr);
        m_objects.push_back(object);
        return object;
    }

    void UsePen(int style, int width, COLORREF color) { SelectObject(dc, Keep(CreatePen(style, width, color))); }

    static char Letter(COLORREF c)
    {
        switch (c) {
        case kWhite: return '.';
        case kBlack: return '#';
        case kBlue: return '+';
        case kRed: return 'r';
        default: return '?';
        }
    }

    // The pixels of a rectangle of the client area, a row to a line.
    std::string Picture(int left, int top, int right, int bottom) const
    {
        std::string picture;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                picture += Letter(GetPixel(dc, x, y));
            }
            picture += '\n';
        }
        return picture;
    }

    // The smallest rectangle holding every pixel of a colour, and how many there are.
    RECT Bounds(COLORREF color, int* count = nullptr) const
    {
        RECT r{kWidth, kHeight, 0, 0};
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (GetPixel(dc, x, y) == color) {
                    ++n;
                    r = RECT{std::min<LONG>(r.left, x), std::min<LONG>(r.top, y), std::max<LONG>(r.right, x + 1),
                             std::max<LONG>(r.bottom, y + 1)};
                }
            }
        }
        if (count) {
            *count = n;
        }
        return n ? r : RECT{};
    }

    HDC dc = nullptr;

private:
    HWND m_window = nullptr;
    std::vector<HGDIOBJ> m_objects;
};

std::string Rows(std::initializer_list<const char*> rows)
{
    std::string s;
    for (const char* row : rows) {
        s += row;
        s += '\n';
    }
    return s;
}

::testing::AssertionResult SameRect(const RECT& got, const RECT& want)
{
    if (EqualRect(&got, &want)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "{" << got.left << ", " << got.top << ", " << got.right << ", "
                                         << got.bottom << "} instead of {" << want.left << ", " << want.top << ", "
                                         << want.right << ", " << want.bottom << "}";
}

// A rectangle covers its left and top edges and stops short of its right and bottom ones: the pen on its outline,
// the brush inside. Without a pen it is a pixel smaller each way; without a brush its inside is left alone.
TEST_F(Shapes, RectangleLeavesItsRightAndBottomEdges)
{
    struct Case {
        const char* name;
        int pen;   // a stock pen
        int brush; // a stock brush, or -1 for a blue one
        std::string picture;
    };
    const Case cases[] = {
        {"pen and brush", BLACK_PEN, -1,
         Rows({"........", ".#####..", ".#+++#..", ".#+++#..", ".#####..", "........", "........"})},
        {"null pen", NULL_PEN, -1,
         Rows({"........", ".++++...", ".++++...", ".++++...", "........", "........", "........"})},
        {"null brush", BLACK_PEN, NULL_BRUSH,
         Rows({"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........", "........"})},
        {"both null", NULL_PEN, NULL_BRUSH,
         Rows({"........", "........", "........", "........", "........", "........", "........"})},
    };
    HBRUSH blue = Keep(CreateSolidBrush(kBlue));
    for (const Case& c : cases) {
        Clear();
        SelectObject(dc, GetStockObject(c.pen));
        SelectObject(dc, c.brush < 0 ? blue : static_cast<HBRUSH>(GetStockObject(c.brush)));
        EXPECT_TRUE(Rectangle(dc, 1, 1, 6, 5)) << c.name;
        EXPECT_EQ(Picture(0, 0, 8, 7), c.picture) << c.name;
        // The corners may come in either order.
        Clear();
        EXPECT_TRUE(Rectangle(dc, 6, 5, 1, 1));
        EXPECT_EQ(Picture(0, 0, 8, 7), c.picture) << c.name << ", corners swapped";
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// A line covers every pixel from its start up to its end and not the end itself, one a step along the longer
// axis; where the ideal line passes exactly between two pixels the upper one (a line nearer the horizontal) or the
// left one (a steeper line) is taken, whichever way the line runs.
TEST_F(Shapes, LineToLeavesItsLastPixelAndBreaksTiesUpAndLeft)
{
    struct Case {
        POINT from;
        POINT to;
        std::string picture; // of the 6 by 4 pixels at the origin
    };
    const Case cases[] = {
        {{0, 1}, {5, 1}, Rows({"......", "#####.", "......", "......"})},
        {{5, 1}, {0, 1}, Rows({"......", ".#####", "......", "......"})},
        {{2, 0}, {2, 3}, Rows({"..#...", "..#...", "..#...", "......"})},
        {{0, 0}, {3, 3}, Rows({"#.....", ".#....", "..#...", "......"})},
        // Half way along, the line is half a pixel between rows 0 and 1: row 0 is taken both ways.
        {{0, 0}, {4, 1}, Rows({"###...", "...#..", "......", "......"})},
        {{4, 1}, {0, 0}, Rows({".##...", "...##.", "......", "......"})},
        // The same between columns 0 and 1 for a steep line: column 0.
        {{0, 0}, {1, 4}, Rows({"#.....", "#.....", "#.....", ".#...."})},
        {{1, 4}, {0, 0}, Rows({"......", "#.....", "#.....", ".#...."})},
        // A line to where it starts draws nothing.
        {{3, 2}, {3, 2}, Rows({"......", "......", "......", "......"})},
    };
    for (const Case& c : cases) {
        Clear();
        POINT previous{};
        EXPECT_TRUE(MoveToEx(dc, c.from.x, c.from.y, &previous));
        EXPECT_TRUE(LineTo(dc, c.to.x, c.to.y));
        EXPECT_EQ(Picture(0, 0, 6, 4), c.picture) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        POINT now{};
        EXPECT_TRUE(GetCurrentPositionEx(dc, &now));
        EXPECT_EQ(now.x, c.to.x);
        EXPECT_EQ(now.y, c.to.y);
    }
}

// The current position: MoveToEx hands back the old one, LineTo and PolylineTo move it to their last point,
// Polyline and the filled shapes leave it alone, and a polyline's joints are drawn once.
TEST_F(Shapes, CurrentPositionFollowsTheCallsThatUseIt)
{
    POINT old{-1, -1};
    EXPECT_TRUE(MoveToEx(dc, 7, 9, &old));
    EXPECT_EQ(old.x, 0) << "a new context starts at (0, 0)";
    EXPECT_EQ(old.y, 0);
    const POINT zigzag[] = {{1, 0}, {4, 0}, {4, 3}, {1, 3}};
    EXPECT_TRUE(Polyline(dc, zigzag, 4));
    EXPECT_TRUE(Rectangle(dc, 20, 20, 30, 30));
    POINT now{};
    GetCurrentPositionEx(dc, &now);
    EXPECT_EQ(now.x, 7);
    EXPECT_EQ(now.y, 9);

    EXPECT_TRUE(MoveToEx(dc, 0, 0, nullptr));
    EXPECT_TRUE(PolylineTo(dc, zigzag, 4));
    GetCurrentPositionEx(dc, &now);
    EXPECT_EQ(now.x, 1);
    EXPECT_EQ(now.y, 3);
    EXPECT_EQ(Picture(0, 0, 6, 5), Rows({"#####.", "....#.", "....#.", "..###.", "......"}))
        << "the last point of a polyline is not drawn";

    const DWORD counts[] = {2, 2};
    const POINT pairs[] = {{10, 0}, {13, 0}, {10, 2}, {13, 2}};
    EXPECT_TRUE(PolyPolyline(dc, pairs, counts, 2));
    EXPECT_EQ(Picture(10, 0, 14, 3), Rows({"###.", "....", "###."}));
}

// Styled pens repeat their dashes and gaps along the line; the gaps take the background colour when the background
// mode is opaque and are left alone when it is transparent. Wider styled pens draw solid.
TEST_F(Shapes, StyledPensRepeatTheirPattern)
{
    struct Case {
        int style;
        std::vector<int> runs; // lengths of dash, gap, dash, ... along a line of 48 pixels
    };
    const Case cases[] = {
        {PS_SOLID, {48}},
        {PS_DASH, {18, 6, 18, 6}},
        {PS_DOT, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {PS_DASHDOT, {9, 6, 3, 6, 9, 6, 3, 6}},
        {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3, 9, 3, 3, 3, 3, 3}},
    };
    SetBkColor(dc, kRed);
    for (const Case& c : cases) {
        std::string want;
        for (int mode : {OPAQUE, TRANSPARENT}) {
            Clear();
            SetBkMode(dc, mode);
            UsePen(c.style, 1, kBlack);
            MoveToEx(dc, 0, 2, nullptr);
            LineTo(dc, 48, 2);
            want.clear();
            for (std::size_t i = 0; i < c.runs.size(); ++i) {
                want.append(static_cast<std::size_t>(c.runs[i]), i % 2 == 0 ? '#' : (mode == OPAQUE ? 'r' : '.'));
            }
            EXPECT_EQ(Picture(0, 2, 48, 3), want + "\n") << "style " << c.style << ", mode " << mode;
        }
        // Round a rectangle from its top-left corner, clockwise, the gaps left alone.
        Clear();
        SetBkMode(dc, TRANSPARENT);
        Rectangle(dc, 0, 0, 13, 13);
        std::string round;
        for (int x = 0; x < 12; ++x) {
            round += Letter(GetPixel(dc, x, 0));
        }
        for (int y = 0; y < 12; ++y) {
            round += Letter(GetPixel(dc, 12, y));
        }
        for (int x = 12; x > 0; --x) {
            round += Letter(GetPixel(dc, x, 12));
        }
        for (int y = 12; y > 0; --y) {
            round += Letter(GetPixel(dc, 0, y));
        }
        EXPECT_EQ(round, want.substr(0, 48)) << "style " << c.style << " round a rectangle";
        SetBkMode(dc, OPAQUE);
        UsePen(c.style, 3, kBlack);
        Clear();
        MoveToEx(dc, 2, 5, nullptr);
        LineTo(dc, 40, 5);
        EXPECT_EQ(Picture(2, 5, 41, 6), std::string(39, '#') + "\n") << "style " << c.style << " three pixels wide";
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

// A wide pen is centred on its line and has round ends, reaching past both end points by half its width; an even
// width covers the line's row and the one above. PS_NULL draws nothing.
TEST_F(Shapes, WidePensAreCentredWithRoundEnds)
{
    UsePen(PS_SOLID, 5, kBlack);
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, 20, 10);
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{8, 8, 23, 13}));
    EXPECT_EQ(Picture(7, 7, 24, 14),
              Rows({".................", "..#############..", ".###############.", ".###############.",
                    ".###############.", "..#############..", "................."}));

    Clear();
    UsePen(PS_SOLID, 2, kBlack);
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, 20, 10);
    const RECT two = Bounds(kBlack);
    EXPECT_EQ(two.bottom - two.top, 2);
    EXPECT_EQ(two.bottom, 11);

    Clear();
    UsePen(PS_NULL, 5, kBlack);
    MoveToEx(dc, 10, 10, nullptr);
    EXPECT_TRUE(LineTo(dc, 30, 20));
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{}));
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

// A pen's width is in logical units and scales with the mapping, but a width of 0 stays one pixel; GetObject gives
// the width as it was asked for.
TEST_F(Shapes, PenWidthFollowsTheMappingAndGetObjectTellsIt)
{
    for (const auto& [logical, pixels] : {std::pair{50, 5}, std::pair{20, 2}, std::pair{0, 1}}) {
        Clear();
        // Ten logical units to the pixel while drawing; the pixels are read back one to one.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 10, 10, nullptr);
        SetViewportExtEx(dc, 1, 1, nullptr);
        UsePen(PS_SOLID, logical, kBlack);
        MoveToEx(dc, 100, 300, nullptr);
        LineTo(dc, 600, 300);
        SetMapMode(dc, MM_TEXT);
        const RECT ink = Bounds(kBlack);
        EXPECT_EQ(ink.bottom - ink.top, pixels) << "a pen " << logical << " units wide";
    }

    LOGPEN described{};
    const HPEN pen = Keep(CreatePen(PS_DASH, 7, kBlue));
    ASSERT_EQ(GetObjectA(pen, sizeof(described), &described), static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(described.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(described.lopnWidth.x, 7);
    EXPECT_EQ(described.lopnColor, kBlue);
    EXPECT_EQ(GetObjectA(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
}

// PS_INSIDEFRAME keeps a wide pen inside the bounding box; a plain wide pen is centred on the box's edges and
// reaches outside it.
TEST_F(Shapes, InsideFrameKeepsTheWidePenInTheBox)
{
    HBRUSH blue = Keep(CreateSolidBrush(kBlue));
    SelectObject(dc, blue);
    UsePen(PS_INSIDEFRAME, 5, kBlack);
    Rectangle(dc, 10, 10, 40, 30);
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{10, 10, 40, 30}));
    EXPECT_TRUE(SameRect(Bounds(kBlue), RECT{15, 15, 35, 25}));
    Clear();
    Ellipse(dc, 10, 10, 40, 30);
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{10, 10, 40, 30}));

    Clear();
    UsePen(PS_SOLID, 5, kBlack);
    Rectangle(dc, 10, 10, 40, 30);
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{8, 8, 42, 32}));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// An ellipse touches each side of its box (right and bottom left out) in the middle, is symmetric both ways, and
// its outline is one closed pixel-wide curve around the brush.
TEST_F(Shapes, EllipseFillsItsBoxSymmetrically)
{
    HBRUSH blue = Keep(CreateSolidBrush(kBlue));
    SelectObject(dc, blue);
    const RECT boxes[] = {{10, 10, 30, 24}, {5, 5, 6, 6}, {20, 4, 61, 60}, {3, 3, 9, 40}};
    for (const RECT& box : boxes) {
        Clear();
        EXPECT_TRUE(Ellipse(dc, box.left, box.top, box.right, box.bottom));
        int outline = 0;
        EXPECT_TRUE(SameRect(Bounds(kBlack, &outline), box));
        const int w = box.right - box.left;
        const int h = box.bottom - box.top;
        bool symmetric = true;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const COLORREF c = GetPixel(dc, x, y);
                symmetric = symmetric && c == GetPixel(dc, box.right - 1 - (x - box.left), y) &&
                            c == GetPixel(dc, x, box.bottom - 1 - (y - box.top));
            }
        }
        EXPECT_TRUE(symmetric) << "box " << w << " by " << h;
        // A closed curve one pixel wide has at least a pixel for each step round the box, and no more than its
        // perimeter.
        EXPECT_GE(outline, std::max(w, h) * 2 - 2) << "box " << w << " by " << h;
        EXPECT_LE(outline, 2 * (w + h)) << "box " << w << " by " << h;
        if (w > 2 && h > 2) {
            EXPECT_EQ(GetPixel(dc, (box.left + box.right) / 2, (box.top + box.bottom) / 2), kBlue);
            EXPECT_EQ(GetPixel(dc, box.left, box.top), kWhite) << "the corners are outside";
        }
    }
    // Without a pen, a pixel smaller each way, as a rectangle is.
    Clear();
    SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, 10, 10, 30, 24);
    EXPECT_TRUE(SameRect(Bounds(kBlue), RECT{10, 10, 29, 23}));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// A rounded rectangle keeps its straight edges where a rectangle has them and cuts its corners by the ellipse asked
// for.
TEST_F(Shapes, RoundRectRoundsOnlyItsCorners)
{
    EXPECT_TRUE(RoundRect(dc, 10, 10, 40, 30, 10, 8));
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{10, 10, 40, 30}));
    EXPECT_EQ(GetPixel(dc, 25, 10), kBlack);
    EXPECT_EQ(GetPixel(dc, 25, 29), kBlack);
    EXPECT_EQ(GetPixel(dc, 10, 20), kBlack);
    EXPECT_EQ(GetPixel(dc, 39, 20), kBlack);
    for (const POINT corner : {POINT{10, 10}, POINT{39, 10}, POINT{10, 29}, POINT{39, 29}, POINT{10, 11}}) {
        EXPECT_EQ(GetPixel(dc, corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
    }
    // Corners of no size give the rectangle itself.
    Clear();
    RoundRect(dc, 10, 10, 40, 30, 0, 0);
    const std::string rounded = Picture(8, 8, 42, 32);
    Clear();
    Rectangle(dc, 10, 10, 40, 30);
    EXPECT_EQ(Picture(8, 8, 42, 32), rounded);
}

// Arcs go counter-clockwise from the ray through the start point to the ray through the end point, or clockwise
// after SetArcDirection(AD_CLOCKWISE). A pie adds the two radii, a chord the line between the ends; both fill.
TEST_F(Shapes, ArcPieAndChordTakeTheirPartOfTheEllipse)
{
    HBRUSH blue = Keep(CreateSolidBrush(kBlue));
    SelectObject(dc, blue);
    // The box 10..50 by 10..50 has its centre at (30, 30); from the right (50, 30) to the top (30, 10).
    // The centre lies between pixels, so the upper right quarter is columns 30 to 49 and rows 10 to 29.
    auto blackIn = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                n += GetPixel(dc, x, y) == kBlack ? 1 : 0;
            }
        }
        return n;
    };
    struct Case {
        const char* name;
        int direction;
        RECT penBounds;
    };
    const Case arcs[] = {
        {"counter-clockwise", AD_COUNTERCLOCKWISE, {30, 10, 50, 30}},
        {"clockwise", AD_CLOCKWISE, {10, 10, 50, 50}},
    };
    for (const Case& c : arcs) {
        Clear();
        EXPECT_NE(SetArcDirection(dc, c.direction), 0);
        EXPECT_TRUE(Arc(dc, 10, 10, 50, 50, 50, 30, 30, 10));
        EXPECT_TRUE(SameRect(Bounds(kBlack), c.penBounds)) << c.name;
        EXPECT_TRUE(SameRect(Bounds(kBlue), RECT{})) << "an arc is not filled";
        const bool clockwise = c.direction == AD_CLOCKWISE;
        EXPECT_EQ(blackIn(30, 10, 50, 30) == 0, clockwise) << c.name;
        EXPECT_EQ(blackIn(10, 10, 30, 30) > 0, clockwise) << c.name;
        EXPECT_EQ(blackIn(10, 30, 50, 50) > 0, clockwise) << c.name;
    }
    EXPECT_EQ(GetArcDirection(dc), AD_CLOCKWISE);
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);

    Clear();
    EXPECT_TRUE(Pie(dc, 10, 10, 50, 50, 50, 30, 30, 10));
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{30, 10, 50, 30}));
    EXPECT_EQ(GetPixel(dc, 30, 20), kBlack) << "the radius up";
    EXPECT_EQ(GetPixel(dc, 40, 29), kBlack) << "the radius across";
    EXPECT_EQ(GetPixel(dc, 38, 22), kBlue) << "inside the quarter";
    EXPECT_EQ(GetPixel(dc, 22, 38), kWhite) << "outside it";

    Clear();
    EXPECT_TRUE(Chord(dc, 10, 10, 50, 50, 50, 30, 30, 10));
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{30, 10, 50, 30}));
    EXPECT_EQ(GetPixel(dc, 40, 20), kBlack) << "the chord passes through the quarter's middle";
    EXPECT_EQ(GetPixel(dc, 42, 20), kBlue) << "beyond the chord";
    EXPECT_EQ(GetPixel(dc, 35, 25), kWhite) << "on the centre's side of it";
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// A five-pointed star drawn in one stroke crosses itself: ALTERNATE leaves the pentagon in the middle empty, WINDING
// fills it. The outline and the points are drawn either way.
TEST_F(Shapes, PolyFillModeDecidesTheStarsCentre)
{
    const POINT star[] = {{40, 2}, {52, 50}, {10, 20}, {70, 20}, {28, 50}};
    HBRUSH blue = Keep(CreateSolidBrush(kBlue));
    SelectObject(dc, blue);
    SelectObject(dc, GetStockObject(NULL_PEN));
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    for (int mode : {ALTERNATE, WINDING}) {
        Clear();
        EXPECT_NE(SetPolyFillMode(dc, mode), 0);
        EXPECT_TRUE(Polygon(dc, star, 5));
        EXPECT_EQ(GetPixel(dc, 40, 30), mode == WINDING ? kBlue : kWhite) << "mode " << mode;
        EXPECT_EQ(GetPixel(dc, 40, 10), kBlue) << "the top point, mode " << mode;
        EXPECT_EQ(GetPixel(dc, 20, 21), kBlue) << "the left point, mode " << mode;
    }
    // A square polygon fills the pixels of its left and top edges, not its right and bottom, and its pen outline is
    // closed, corner to corner.
    Clear();
    const POINT square[] = {{2, 1}, {6, 1}, {6, 4}, {2, 4}};
    EXPECT_TRUE(Polygon(dc, square, 4));
    EXPECT_EQ(Picture(0, 0, 8, 6), Rows({"........", "..++++..", "..++++..", "..++++..", "........", "........"}));
    Clear();
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, square, 4);
    EXPECT_EQ(Picture(0, 0, 8, 6), Rows({"........", "..#####.", "..#+++#.", "..#+++#.", "..#####.", "........"}));
    // Two squares, one inside the other, make a frame by either rule when they turn opposite ways.
    Clear();
    SelectObject(dc, GetStockObject(NULL_PEN));
    const POINT frames[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {13, 13}, {13, 17}, {17, 17}, {17, 13}};
    const INT counts[] = {4, 4};
    EXPECT_TRUE(PolyPolygon(dc, frames, counts, 2));
    EXPECT_EQ(GetPixel(dc, 15, 15), kWhite);
    EXPECT_EQ(GetPixel(dc, 11, 11), kBlue);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// Every binary raster operation, as its name says, over destinations of several colours, with a pen whose bits
// differ from each.
TEST_F(Shapes, Rop2CombinesPenAndDestinationAsNamed)
{
    struct Case {
        int rop;
        COLORREF (*mix)(COLORREF pen, COLORREF dst);
    };
    const Case cases[] = {
        {R2_BLACK, [](COLORREF, COLORREF) -> COLORREF { return 0; }},
        {R2_NOTMERGEPEN, [](COLORREF p, COLORREF d) -> COLORREF { return ~(p | d); }},
        {R2_MASKNOTPEN, [](COLORREF p, COLORREF d) -> COLORREF { return ~p & d; }},
        {R2_NOTCOPYPEN, [](COLORREF p, COLORREF) -> COLORREF { return ~p; }},
        {R2_MASKPENNOT, [](COLORREF p, COLORREF d) -> COLORREF { return p & ~d; }},
        {R2_NOT, [](COLORREF, COLORREF d) -> COLORREF { return ~d; }},
        {R2_XORPEN, [](COLORREF p, COLORREF d) -> COLORREF { return p ^ d; }},
        {R2_NOTMASKPEN, [](COLORREF p, COLORREF d) -> COLORREF { return ~(p & d); }},
        {R2_MASKPEN, [](COLORREF p, COLORREF d) -> COLORREF { return p & d; }},
        {R2_NOTXORPEN, [](COLORREF p, COLORREF d) -> COLORREF { return ~(p ^ d); }},
        {R2_NOP, [](COLORREF, COLORREF d) -> COLORREF { return d; }},
        {R2_MERGENOTPEN, [](COLORREF p, COLORREF d) -> COLORREF { return ~p | d; }},
        {R2_COPYPEN, [](COLORREF p, COLORREF) -> COLORREF { return p; }},
        {R2_MERGEPENNOT, [](COLORREF p, COLORREF d) -> COLORREF { return p | ~d; }},
        {R2_MERGEPEN, [](COLORREF p, COLORREF d) -> COLORREF { return p | d; }},
        {R2_WHITE, [](COLORREF, COLORREF) -> COLORREF { return 0xFFFFFF; }},
    };
    const COLORREF pen = RGB(0x0F, 0x33, 0xA5);
    const COLORREF destinations[] = {kBlack, kWhite, RGB(0x3C, 0x5A, 0x96), RGB(0xF0, 0x0F, 0x66)};
    HPEN penObject = Keep(CreatePen(PS_SOLID, 1, pen));
    HBRUSH penColored = Keep(CreateSolidBrush(pen));
    SelectObject(dc, penColored);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < std::size(destinations); ++i) {
            const int y = static_cast<int>(i) * 4;
            SetROP2(dc, R2_COPYPEN);
            const RECT row{0, y, 20, y + 4};
            HBRUSH under = CreateSolidBrush(destinations[i]);
            FillRect(dc, &row, under);
            DeleteObject(under);
            EXPECT_EQ(SetROP2(dc, c.rop), R2_COPYPEN);
            SelectObject(dc, penObject);
            MoveToEx(dc, 0, y, nullptr);
            LineTo(dc, 5, y);
            // The brush mixes the same way as the pen.
            SelectObject(dc, GetStockObject(NULL_PEN));
            Rectangle(dc, 10, y, 15, y + 3);
        }
        SetROP2(dc, R2_COPYPEN);
        for (std::size_t i = 0; i < std::size(destinations); ++i) {
            const int y = static_cast<int>(i) * 4;
            const COLORREF want = c.mix(pen, destinations[i]) & 0xFFFFFF;
            EXPECT_EQ(GetPixel(dc, 2, y), want) << "rop " << c.rop << " over destination " << i << " (pen)";
            EXPECT_EQ(GetPixel(dc, 12, y + 1), want) << "rop " << c.rop << " over destination " << i << " (brush)";
            EXPECT_EQ(GetPixel(dc, 7, y), destinations[i]) << "past the line, rop " << c.rop;
        }
    }
    // An operation outside the sixteen is refused and changes nothing.
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// Drawing an XOR line twice gives back what was there, pixel for pixel, the wide pen's round ends included: each
// pixel is touched once a call.
TEST_F(Shapes, XorLinesUndoThemselves)
{
    Clear(kBlue);
    const std::string before = Picture(0, 0, kWidth, kHeight);
    SetROP2(dc, R2_XORPEN);
    for (int width : {1, 4}) {
        UsePen(PS_SOLID, width, kWhite);
        const POINT path[] = {{5, 5}, {60, 20}, {20, 50}, {80, 58}};
        for (int pass = 0; pass < 2; ++pass) {
            Polyline(dc, path, 4);
            EXPECT_EQ(Picture(0, 0, kWidth, kHeight) == before, pass == 1) << "width " << width << ", pass " << pass;
        }
    }
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

// A hatch brush repeats its 8 by 8 pattern from the brush origin: its lines in the brush's colour, the rest in the
// background colour when the mode is opaque and untouched when it is transparent.
TEST_F(Shapes, HatchBrushesRepeatFromTheBrushOrigin)
{
    struct Case {
        int hatch;
        std::string tile; // the 8 by 8 pattern at the origin, '+' for the brush's colour
    };
    const Case cases[] = {
        {HS_HORIZONTAL,
         Rows({"++++++++", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"})},
        {HS_VERTICAL,
         Rows({"+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr"})},
        {HS_FDIAGONAL,
         Rows({"+rrrrrrr", "r+rrrrrr", "rr+rrrrr", "rrr+rrrr", "rrrr+rrr", "rrrrr+rr", "rrrrrr+r", "rrrrrrr+"})},
        {HS_BDIAGONAL,
         Rows({"rrrrrrr+", "rrrrrr+r", "rrrrr+rr", "rrrr+rrr", "rrr+rrrr", "rr+rrrrr", "r+rrrrrr", "+rrrrrrr"})},
        {HS_CROSS,
         Rows({"++++++++", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr", "+rrrrrrr"})},
        {HS_DIAGCROSS,
         Rows({"+rrrrrr+", "r+rrrr+r", "rr+rr+rr", "rrr++rrr", "rrr++rrr", "rr+rr+rr", "r+rrrr+r", "+rrrrrr+"})},
    };
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetBkColor(dc, kRed);
    for (const Case& c : cases) {
        HBRUSH hatch = Keep(CreateHatchBrush(c.hatch, kBlue));
        SelectObject(dc, hatch);
        Clear();
        SetBkMode(dc, OPAQUE);
        Rectangle(dc, 0, 0, 33, 25);
        EXPECT_EQ(Picture(0, 0, 8, 8), c.tile) << "hatch " << c.hatch;
        EXPECT_EQ(Picture(16, 8, 24, 16), c.tile) << "hatch " << c.hatch << " repeats";
        Clear();
        const RECT area{0, 0, 33, 25};
        FillRect(dc, &area, hatch);
        EXPECT_EQ(Picture(8, 16, 16, 24), c.tile) << "hatch " << c.hatch << " by FillRect";
        // Moved by the brush origin.
        Clear();
        POINT old{-1, -1};
        EXPECT_TRUE(SetBrushOrgEx(dc, 3, 5, &old));
        EXPECT_EQ(old.x, 0);
        Rectangle(dc, 0, 0, 33, 25);
        EXPECT_EQ(Picture(3, 5, 11, 13), c.tile) << "hatch " << c.hatch << " from (3, 5)";
        SetBrushOrgEx(dc, 0, 0, nullptr);
        // Transparent: only the lines.
        Clear();
        SetBkMode(dc, TRANSPARENT);
        Rectangle(dc, 0, 0, 33, 25);
        std::string lines = c.tile;
        std::ranges::replace(lines, 'r', '.');
        EXPECT_EQ(Picture(0, 0, 8, 8), lines) << "hatch " << c.hatch << ", transparent";
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
    }
    EXPECT_EQ(CreateHatchBrush(HS_DIAGCROSS + 1, kBlue), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetBkMode(dc, OPAQUE);
    SelectObject(dc, GetStockObject(BLACK_PEN));
}

// Every stock pen, brush and font is there, of its type; the DC pen and brush draw in the context's own colours.
TEST_F(Shapes, StockObjectsAndTheDcPenAndBrush)
{
    struct Case {
        int index;
        DWORD type;
    };
    const Case stock[] = {{WHITE_BRUSH, OBJ_BRUSH},      {LTGRAY_BRUSH, OBJ_BRUSH},
                          {GRAY_BRUSH, OBJ_BRUSH},       {DKGRAY_BRUSH, OBJ_BRUSH},
                          {BLACK_BRUSH, OBJ_BRUSH},      {NULL_BRUSH, OBJ_BRUSH},
                          {WHITE_PEN, OBJ_PEN},          {BLACK_PEN, OBJ_PEN},
                          {NULL_PEN, OBJ_PEN},           {OEM_FIXED_FONT, OBJ_FONT},
                          {ANSI_FIXED_FONT, OBJ_FONT},   {ANSI_VAR_FONT, OBJ_FONT},
                          {SYSTEM_FONT, OBJ_FONT},       {DEVICE_DEFAULT_FONT, OBJ_FONT},
                          {SYSTEM_FIXED_FONT, OBJ_FONT}, {DEFAULT_GUI_FONT, OBJ_FONT},
                          {DC_BRUSH, OBJ_BRUSH},         {DC_PEN, OBJ_PEN}};
    for (const Case& c : stock) {
        EXPECT_EQ(GetObjectType(GetStockObject(c.index)), c.type) << "stock object " << c.index;
    }
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));

    SelectObject(dc, GetStockObject(WHITE_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Clear(kBlue);
    Rectangle(dc, 0, 0, 4, 4);
    EXPECT_EQ(Picture(0, 0, 5, 5), Rows({"....+", ".##.+", ".##.+", "....+", "+++++"}));

    SelectObject(dc, GetStockObject(DC_PEN));
    SelectObject(dc, GetStockObject(DC_BRUSH));
    EXPECT_EQ(SetDCPenColor(dc, kRed), kBlack);
    EXPECT_EQ(SetDCBrushColor(dc, kBlue), kWhite);
    EXPECT_EQ(GetDCPenColor(dc), kRed);
    Clear();
    Rectangle(dc, 0, 0, 4, 4);
    EXPECT_EQ(Picture(0, 0, 4, 4), Rows({"rrrr", "r++r", "r++r", "rrrr"}));
    const RECT corner{0, 0, 2, 2};
    FillRect(dc, &corner, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    EXPECT_EQ(GetPixel(dc, 0, 0), kBlue) << "FillRect with the DC brush";
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// A pen is made of any documented style and no other; the shape calls refuse too few points; SetPixelV sets a pixel
// as SetPixel does.
TEST_F(Shapes, BadArgumentsAreRefused)
{
    SetLastError(0);
    EXPECT_EQ(CreatePen(PS_INSIDEFRAME + 1, 1, kBlack), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(CreatePenIndirect(nullptr), nullptr);
    const LOGPEN description{PS_DOT, {1, 0}, kRed};
    HPEN dotted = Keep(CreatePenIndirect(&description));
    EXPECT_EQ(GetObjectType(dotted), static_cast<DWORD>(OBJ_PEN));

    const POINT one[] = {{1, 1}};
    EXPECT_FALSE(Polyline(dc, one, 1));
    EXPECT_FALSE(Polygon(dc, one, 1));
    EXPECT_FALSE(Polyline(dc, nullptr, 3));
    EXPECT_EQ(SetPolyFillMode(dc, 3), 0);
    EXPECT_EQ(SetArcDirection(dc, 0), 0);
    EXPECT_FALSE(LineTo(nullptr, 1, 1));
    EXPECT_FALSE(Rectangle(reinterpret_cast<HDC>(0x1234), 0, 0, 4, 4));

    EXPECT_TRUE(SetPixelV(dc, 3, 3, kRed));
    EXPECT_EQ(GetPixel(dc, 3, 3), kRed);
    EXPECT_FALSE(SetPixelV(dc, -1, 3, kRed));
}

// Shapes keep to the context's clip: on a parent with WS_CLIPCHILDREN, a child's pixels are left alone by a
// rectangle, an ellipse and an inverting line drawn across it, and the parent's pixels around it are drawn.
TEST_F(Shapes, ShapesLeaveTheChildrenAClippingParentExcludes)
{
    HWND parent = OpenTopLevel("ThinwinShapeTest", "parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 80, 60);
    ASSERT_NE(parent, nullptr);
    HWND child = CreateWindowExA(0, "ThinwinShapeTest", "child", WS_CHILD | WS_VISIBLE, 20, 20, 20, 10, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(child, nullptr);
    thinwin::test::DispatchPending();
    HDC parentDc = GetDC(parent);
    HBRUSH blue = Keep(CreateSolidBrush(kBlue));
    SelectObject(parentDc, blue);
    Rectangle(parentDc, 0, 0, 80, 60);
    Ellipse(parentDc, 0, 0, 80, 60);
    SetROP2(parentDc, R2_NOT);
    MoveToEx(parentDc, 0, 25, nullptr);
    LineTo(parentDc, 80, 25);
    HDC childDc = GetDC(child);
    int untouched = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            untouched += GetPixel(childDc, x, y) == kWhite ? 1 : 0;
        }
    }
    EXPECT_EQ(untouched, 200);
    EXPECT_EQ(GetPixel(parentDc, 10, 25), RGB(255, 255, 0)) << "the inverted blue beside the child";
    EXPECT_EQ(GetPixel(parentDc, 30, 15), kBlue);
    ReleaseDC(child, childDc);
    SelectObject(parentDc, GetStockObject(WHITE_BRUSH));
    ReleaseDC(parent, parentDc);
}

// Coordinates anywhere in the range draw what of the figure shows, without walking what does not.
TEST_F(Shapes, FiguresReachingFarOutsideDrawTheirVisiblePart)
{
    MoveToEx(dc, INT_MIN, 5, nullptr);
    EXPECT_TRUE(LineTo(dc, INT_MAX, 5));
    EXPECT_TRUE(SameRect(Bounds(kBlack), RECT{0, 5, kWidth, 6}));
    Clear();
    HBRUSH blue = Keep(CreateSolidBrush(kBlue));
    SelectObject(dc, blue);
    EXPECT_TRUE(Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_TRUE(SameRect(Bounds(kBlue), RECT{0, 0, kWidth, kHeight}));
    const POINT huge[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
    Clear();
    EXPECT_TRUE(Polygon(dc, huge, 3));
    EXPECT_EQ(GetPixel(dc, kWidth / 2, kHeight / 2), kBlue);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

} // namespace

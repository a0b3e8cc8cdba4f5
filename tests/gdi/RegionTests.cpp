// RegionTests: region algebra (the combine modes, offsets, equality, points and rectangles in) and the shapes'
// pixels, through the region calls and the banded rectangles they keep.
#include "RowName.h"
#include "gdi/GdiObjects.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace thinwin::test {
namespace {

// A region handle built as the union of rectangles, deleted with the test.
class Rgn {
public:
    Rgn(std::initializer_list<RECT> rects)
        : m_handle(CreateRectRgn(0, 0, 0, 0))
    {
        for (const RECT& r : rects) {
            HRGN part = CreateRectRgnIndirect(&r);
            CombineRgn(m_handle, m_handle, part, RGN_OR);
            DeleteObject(part);
        }
    }
    explicit Rgn(HRGN handle)
        : m_handle(handle)
    {
    }
    Rgn(const Rgn&) = delete;
    Rgn& operator=(const Rgn&) = delete;
    ~Rgn() { DeleteObject(m_handle); }
    operator HRGN() const { return m_handle; }

private:
    HRGN m_handle;
};

std::vector<RECT> RectsOf(HRGN h)
{
    const Region* r = LookupRegion(h);
    return r ? r->Rects() : std::vector<RECT>{};
}

bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!EqualRect(&a[i], &b[i])) {
            return false;
        }
    }
    return true;
}

int CountPixels(HRGN h, const RECT& area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            n += PtInRegion(h, x, y) ? 1 : 0;
        }
    }
    return n;
}

struct CombineCase {
    const char* name;
    std::vector<RECT> a;
    std::vector<RECT> b;
    int mode;
    int kind;
    std::vector<RECT> rects; // the result's bands, top first, left to right
    friend void PrintTo(const CombineCase& c, std::ostream* out) { *out << c.name; }
};

class CombineTest : public ::testing::TestWithParam<CombineCase> {};

TEST_P(CombineTest, AnswersTheKindAndKeepsTheBands)
{
    const CombineCase& c = GetParam();
    Rgn a{}, b{}, dst{};
    for (const RECT& r : c.a) {
        Rgn part{r};
        CombineRgn(a, a, part, RGN_OR);
    }
    for (const RECT& r : c.b) {
        Rgn part{r};
        CombineRgn(b, b, part, RGN_OR);
    }
    EXPECT_EQ(CombineRgn(dst, a, b, c.mode), c.kind);
    EXPECT_TRUE(SameRects(RectsOf(dst), c.rects));
    RECT box{1, 1, 1, 1};
    EXPECT_EQ(GetRgnBox(dst, &box), c.kind);
    RECT expectedBox{};
    for (const RECT& r : c.rects) {
        UnionRect(&expectedBox, &expectedBox, &r);
    }
    EXPECT_TRUE(EqualRect(&box, &expectedBox));
    // Every pixel agrees with the set the mode names.
    for (int y = -1; y < 42; ++y) {
        for (int x = -1; x < 42; ++x) {
            const bool inA = PtInRegion(a, x, y) != FALSE;
            const bool inB = PtInRegion(b, x, y) != FALSE;
            const bool want = c.mode == RGN_AND    ? inA && inB
                              : c.mode == RGN_OR   ? inA || inB
                              : c.mode == RGN_XOR  ? inA != inB
                              : c.mode == RGN_DIFF ? inA && !inB
                                                   : inA;
            ASSERT_EQ(PtInRegion(dst, x, y) != FALSE, want) << x << "," << y;
        }
    }
}

const RECT kA{0, 0, 20, 20};
const RECT kB{10, 10, 30, 30};

INSTANTIATE_TEST_SUITE_P(
    Modes, CombineTest,
    ::testing::Values(
        CombineCase{"And", {kA}, {kB}, RGN_AND, SIMPLEREGION, {{10, 10, 20, 20}}},
        CombineCase{"Or", {kA}, {kB}, RGN_OR, COMPLEXREGION, {{0, 0, 20, 10}, {0, 10, 30, 20}, {10, 20, 30, 30}}},
        CombineCase{"Xor",
                    {kA},
                    {kB},
                    RGN_XOR,
                    COMPLEXREGION,
                    {{0, 0, 20, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {10, 20, 30, 30}}},
        CombineCase{"Diff", {kA}, {kB}, RGN_DIFF, COMPLEXREGION, {{0, 0, 20, 10}, {0, 10, 10, 20}}},
        CombineCase{"Copy", {kA}, {kB}, RGN_COPY, SIMPLEREGION, {kA}},
        CombineCase{"AndApart", {kA}, {{30, 30, 40, 40}}, RGN_AND, NULLREGION, {}},
        CombineCase{"DiffOfItself", {kA}, {kA}, RGN_DIFF, NULLREGION, {}},
        CombineCase{"OrSideBySideJoins", {{0, 0, 10, 10}}, {{10, 0, 20, 10}}, RGN_OR, SIMPLEREGION, {{0, 0, 20, 10}}},
        CombineCase{"OrStackedJoins", {{0, 0, 10, 10}}, {{0, 10, 10, 20}}, RGN_OR, SIMPLEREGION, {{0, 0, 10, 20}}},
        CombineCase{"DiffMakesAHole",
                    {{0, 0, 30, 30}},
                    {{10, 10, 20, 20}},
                    RGN_DIFF,
                    COMPLEXREGION,
                    {{0, 0, 30, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {0, 20, 30, 30}}},
        CombineCase{"OrFillsTheHoleBack",
                    {{0, 0, 30, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {0, 20, 30, 30}},
                    {{10, 10, 20, 20}},
                    RGN_OR,
                    SIMPLEREGION,
                    {{0, 0, 30, 30}}},
        CombineCase{"XorOfTwoApartKeepsBoth",
                    {{0, 0, 10, 10}},
                    {{20, 0, 30, 10}},
                    RGN_XOR,
                    COMPLEXREGION,
                    {{0, 0, 10, 10}, {20, 0, 30, 10}}}),
    RowName());

TEST(RegionCalls, CombineWritesIntoASourceAndRefusesBadInput)
{
    Rgn a{kA}, b{kB};
    EXPECT_EQ(CombineRgn(a, a, b, RGN_AND), SIMPLEREGION);
    RECT box{};
    GetRgnBox(a, &box);
    const RECT overlap{10, 10, 20, 20};
    EXPECT_TRUE(EqualRect(&box, &overlap));

    EXPECT_EQ(CombineRgn(a, a, b, 0), ERROR);
    EXPECT_EQ(CombineRgn(a, a, b, RGN_COPY + 1), ERROR);
    HRGN gone = CreateRectRgn(0, 0, 5, 5);
    DeleteObject(gone);
    EXPECT_EQ(CombineRgn(a, gone, b, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(gone, a, b, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(a, b, nullptr, RGN_COPY), SIMPLEREGION) << "a copy needs no second source";
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(CombineRgn(a, a, reinterpret_cast<HRGN>(brush), RGN_OR), ERROR) << "a brush is no region";
    DeleteObject(brush);
    EXPECT_EQ(GetObjectType(a), static_cast<DWORD>(OBJ_REGION));
}

TEST(RegionCalls, OffsetMovesAndEqualComparesPixelsNotHistory)
{
    Rgn l{{0, 0, 20, 10}, {0, 10, 10, 20}};
    EXPECT_EQ(OffsetRgn(l, 5, -3), COMPLEXREGION);
    Rgn moved{{5, -3, 25, 7}, {5, 7, 15, 17}};
    EXPECT_TRUE(EqualRgn(l, moved));
    // The same pixels built from other pieces are the same region.
    Rgn halves{{0, 0, 5, 10}, {5, 0, 10, 10}};
    Rgn whole{{0, 0, 10, 10}};
    EXPECT_TRUE(EqualRgn(halves, whole));
    Rgn shifted{{0, 0, 10, 11}};
    EXPECT_FALSE(EqualRgn(whole, shifted));
    Rgn empty1{}, empty2{{4, 4, 4, 9}};
    EXPECT_TRUE(EqualRgn(empty1, empty2)) << "every empty region is the same";
    EXPECT_EQ(OffsetRgn(empty1, 10, 10), NULLREGION);
    // Offsets past the coordinate range stop at its end rather than wrapping round.
    Rgn edge{{0, 0, 10, 10}};
    EXPECT_EQ(OffsetRgn(edge, 0x7FFFFFF8, 0), SIMPLEREGION);
    RECT box{};
    GetRgnBox(edge, &box);
    EXPECT_EQ(box.left, 0x7FFFFFF8);
    EXPECT_EQ(box.right, 0x7FFFFFFF);
}

TEST(RegionCalls, PointsAndRectanglesInLeaveTheRightAndBottomEdgesOut)
{
    Rgn ring{{0, 0, 30, 10}, {0, 10, 10, 20}, {20, 10, 30, 20}, {0, 20, 30, 30}};
    struct Point {
        int x, y;
        bool in;
    };
    for (const Point& p :
         {Point{0, 0, true}, Point{29, 29, true}, Point{30, 0, false}, Point{0, 30, false}, Point{-1, 0, false},
          Point{9, 15, true}, Point{10, 15, false}, Point{19, 15, false}, Point{20, 15, true}}) {
        EXPECT_EQ(PtInRegion(ring, p.x, p.y) != FALSE, p.in) << p.x << "," << p.y;
    }
    struct Box {
        RECT r;
        bool in;
    };
    for (const Box& b : {Box{{10, 10, 20, 20}, false}, Box{{9, 10, 20, 20}, true}, Box{{30, 0, 40, 40}, false},
                         Box{{25, 29, 26, 40}, true}, Box{{20, 10, 10, 20}, false}, Box{{5, 5, 5, 6}, false}}) {
        EXPECT_EQ(RectInRegion(ring, &b.r) != FALSE, b.in)
            << b.r.left << "," << b.r.top << "," << b.r.right << "," << b.r.bottom;
    }
}

TEST(RegionCalls, RectangleCornersComeInEitherOrder)
{
    Rgn swapped{CreateRectRgn(20, 30, 10, 5)};
    RECT box{};
    EXPECT_EQ(GetRgnBox(swapped, &box), SIMPLEREGION);
    const RECT ordered{10, 5, 20, 30};
    EXPECT_TRUE(EqualRect(&box, &ordered));
    EXPECT_TRUE(SetRectRgn(swapped, 4, 4, 4, 8));
    EXPECT_EQ(GetRgnBox(swapped, &box), NULLREGION);
    const RECT none{};
    EXPECT_TRUE(EqualRect(&box, &none));
}

TEST(RegionShapes, EllipseHoldsThePixelsWhoseCentresAreInside)
{
    Rgn circle{CreateEllipticRgn(0, 0, 10, 10)};
    RECT box{};
    EXPECT_EQ(GetRgnBox(circle, &box), COMPLEXREGION);
    const RECT bounds{0, 0, 10, 10};
    EXPECT_TRUE(EqualRect(&box, &bounds)) << "the right column and the bottom row are outside";
    // Rows from the top: 4, 8, 8, 10, 10 pixels, and the same again from the bottom.
    EXPECT_EQ(CountPixels(circle, RECT{-2, -2, 12, 12}), 80);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(PtInRegion(circle, x, y), PtInRegion(circle, 9 - x, y)) << x << "," << y;
            ASSERT_EQ(PtInRegion(circle, x, y), PtInRegion(circle, x, 9 - y)) << x << "," << y;
        }
    }
    EXPECT_FALSE(PtInRegion(circle, 0, 0));
    EXPECT_TRUE(PtInRegion(circle, 0, 4));
    EXPECT_TRUE(PtInRegion(circle, 4, 0));
    EXPECT_FALSE(PtInRegion(circle, 2, 0));

    const RECT flat{5, 5, 5, 20};
    Rgn nothing{CreateEllipticRgnIndirect(&flat)};
    EXPECT_EQ(GetRgnBox(nothing, &box), NULLREGION);
    Rgn wide{CreateEllipticRgn(0, 0, 30, 10)};
    EXPECT_EQ(GetRgnBox(wide, &box), COMPLEXREGION);
    const RECT wideBounds{0, 0, 30, 10};
    EXPECT_TRUE(EqualRect(&box, &wideBounds));
}

TEST(RegionShapes, PolygonLeavesItsRightAndBottomEdgesOut)
{
    const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Rgn fromPolygon{CreatePolygonRgn(square, 4, ALTERNATE)};
    Rgn rect{CreateRectRgn(0, 0, 10, 10)};
    EXPECT_TRUE(EqualRgn(fromPolygon, rect));

    // A right triangle: row y holds the 10 - y pixels whose own points (top-left corners) lie left of the slope,
    // as Polygon fills them.
    const POINT triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    Rgn tri{CreatePolygonRgn(triangle, 3, WINDING)};
    EXPECT_EQ(CountPixels(tri, RECT{-2, -2, 12, 12}), 55);
    RECT box{};
    GetRgnBox(tri, &box);
    const RECT bounds{0, 0, 10, 10};
    EXPECT_TRUE(EqualRect(&box, &bounds));
    EXPECT_TRUE(PtInRegion(tri, 9, 0));
    EXPECT_FALSE(PtInRegion(tri, 10, 0));
    EXPECT_TRUE(PtInRegion(tri, 0, 9));
    EXPECT_FALSE(PtInRegion(tri, 0, 10));
    EXPECT_FALSE(PtInRegion(tri, 5, 5)) << "a point on the slope is on the right edge";
}

struct FillModeCase {
    const char* name;
    bool secondReversed;
    int mode;
    int combineAs; // the two squares' regions joined this way give the same pixels
    friend void PrintTo(const FillModeCase& c, std::ostream* out) { *out << c.name; }
};

class FillModeTest : public ::testing::TestWithParam<FillModeCase> {};

TEST_P(FillModeTest, OverlapFollowsTheFillMode)
{
    const FillModeCase& c = GetParam();
    POINT points[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
    if (c.secondReversed) {
        std::swap(points[5], points[7]);
    }
    const INT counts[] = {4, 4};
    Rgn shape{CreatePolyPolygonRgn(points, counts, 2, c.mode)};
    Rgn a{kA}, b{kB}, expected{};
    CombineRgn(expected, a, b, c.combineAs);
    EXPECT_TRUE(EqualRgn(shape, expected));
}

INSTANTIATE_TEST_SUITE_P(Modes, FillModeTest,
                         ::testing::Values(FillModeCase{"AlternateSameWay", false, ALTERNATE, RGN_XOR},
                                           FillModeCase{"WindingSameWay", false, WINDING, RGN_OR},
                                           FillModeCase{"AlternateOpposed", true, ALTERNATE, RGN_XOR},
                                           FillModeCase{"WindingOpposed", true, WINDING, RGN_XOR}),
                         RowName());

TEST(RegionShapes, RoundRectangleRoundsOnlyItsCorners)
{
    Rgn round{CreateRoundRectRgn(0, 0, 40, 20, 10, 10)};
    RECT box{};
    EXPECT_EQ(GetRgnBox(round, &box), COMPLEXREGION);
    const RECT bounds{0, 0, 40, 20};
    EXPECT_TRUE(EqualRect(&box, &bounds));
    for (const POINT corner : {POINT{0, 0}, POINT{39, 0}, POINT{0, 19}, POINT{39, 19}}) {
        EXPECT_FALSE(PtInRegion(round, corner.x, corner.y)) << corner.x << "," << corner.y;
    }
    for (const POINT edge : {POINT{20, 0}, POINT{0, 10}, POINT{39, 10}, POINT{20, 19}, POINT{5, 5}}) {
        EXPECT_TRUE(PtInRegion(round, edge.x, edge.y)) << edge.x << "," << edge.y;
    }
}

TEST(RegionShapes, BadShapesAreRefused)
{
    const POINT two[] = {{0, 0}, {5, 5}};
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolygonRgn(two, 1, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolygonRgn(two, 2, 7), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(CreateRectRgnIndirect(nullptr), nullptr);
    // A sloping shape far taller than any screen is refused at once rather than built row by row.
    EXPECT_EQ(CreateEllipticRgn(0, 0, 100, 0x40000000), nullptr);
    const POINT tall[] = {{0, 0}, {100, 0x40000000}, {0, 0x40000000}};
    EXPECT_EQ(CreatePolygonRgn(tall, 3, ALTERNATE), nullptr);
    // An upright one of that height is one band, and is made.
    const POINT upright[] = {{0, 0}, {100, 0}, {100, 0x40000000}, {0, 0x40000000}};
    Rgn column{CreatePolygonRgn(upright, 4, ALTERNATE)};
    EXPECT_EQ(GetRgnBox(column, nullptr), ERROR);
    RECT box{};
    EXPECT_EQ(GetRgnBox(column, &box), SIMPLEREGION);
}

} // namespace
} // namespace thinwin::test

// ExtremeCoordinateTests: rectangles and points at the ends of the coordinate range through the rectangle helpers,
// the drawing calls, invalidation, window placement and point mapping: the visible part is drawn, the helpers
// wrap as the platform documents, and no sum overflows (the sanitizer build fails on any that does).
#include "PlatformTest.h"

#include <climits>
#include <cstdint>
#include <functional>

namespace thinwin::test {
namespace {

constexpr LONG kMin = INT_MIN;
constexpr LONG kMax = INT_MAX;

// Two's-complement wrap of a 64-bit sum into a LONG, the result the platform's plain 32-bit additions give.
LONG Wrapped(long long value)
{
    return static_cast<LONG>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

struct RectCase {
    const char* name;
    RECT rect;
};

// Rectangles reaching the ends of the range, inverted ones, and ones wholly beyond the client area.
const RectCase kExtremeRects[] = {
    {"Everything", {kMin, kMin, kMax, kMax}},
    {"ToTheFarCorner", {0, 0, kMax, kMax}},
    {"FromTheNearCorner", {kMin, kMin, 10, 10}},
    {"InvertedEverything", {kMax, kMax, kMin, kMin}},
    {"AllAtMax", {kMax, kMax, kMax, kMax}},
    {"AllAtMin", {kMin, kMin, kMin, kMin}},
    {"OneWideAtMax", {kMax - 1, kMax - 1, kMax, kMax}},
    {"OneWideAtMin", {kMin, kMin, kMin + 1, kMin + 1}},
    {"TallStripe", {5, kMin, 15, kMax}},
    {"WideStripe", {kMin, 5, kMax, 15}},
};

class ExtremeRectTest : public PlatformTest, public ::testing::WithParamInterface<RectCase> {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        m_window = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
        DispatchPending();
    }

    HWND m_window = nullptr;
};

// Every drawing call takes the rectangle, or its corners as points; each is asked again with the viewport origin
// at each end of the range, so that the origin's sum overflows too.
TEST_P(ExtremeRectTest, DrawingCallsTakeTheRectangleAndItsCorners)
{
    const RECT r = GetParam().rect;
    const HBRUSH brush = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);
    const POINT origins[] = {{0, 0}, {kMax, kMax}, {kMin, kMin}, {kMax, kMin}};
    for (const POINT origin : origins) {
        SCOPED_TRACE(::testing::Message() << "viewport origin " << origin.x << ", " << origin.y);
        const HDC dc = GetDC(m_window);
        ASSERT_NE(dc, nullptr);
        EXPECT_TRUE(SetViewportOrgEx(dc, origin.x, origin.y, nullptr));
        EXPECT_NE(FillRect(dc, &r, brush), 0);
        EXPECT_NE(FrameRect(dc, &r, brush), 0);
        RECT edge = r;
        EXPECT_TRUE(DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT | BF_MIDDLE | BF_ADJUST));
        EXPECT_TRUE(DrawFocusRect(dc, &r));
        RECT text = r;
        DrawTextA(dc, "Extreme\nText", -1, &text, DT_LEFT | DT_WORDBREAK);
        text = r;
        DrawTextA(dc, "Extreme", -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        text = r;
        DrawTextA(dc, "Extreme", -1, &text, DT_CALCRECT);
        for (const UINT align : {TA_LEFT | TA_TOP, TA_RIGHT | TA_BOTTOM, TA_CENTER | TA_BASELINE}) {
            SetTextAlign(dc, align);
            EXPECT_TRUE(TextOutA(dc, r.left, r.top, "Extreme", 7));
            EXPECT_TRUE(TextOutA(dc, r.right, r.bottom, "Extreme", 7));
        }
        SetPixel(dc, r.left, r.top, RGB(1, 2, 3));
        SetPixel(dc, r.right, r.bottom, RGB(1, 2, 3));
        GetPixel(dc, r.left, r.top);
        GetPixel(dc, r.right, r.bottom);
        ReleaseDC(m_window, dc);
    }
}

TEST_P(ExtremeRectTest, InvalidationTakesTheRectangle)
{
    const RECT r = GetParam().rect;
    const HWND child = CreateChild(m_window, 1, WS_CHILD | WS_VISIBLE, 10, 10, 100, 50);
    // A child asked for at the far ends of the range, where its own edges would pass them.
    const HWND farChild = CreateChild(m_window, 2, WS_CHILD | WS_VISIBLE, kMax - 50, kMin + 10, 100, 50);
    DispatchPending();
    EXPECT_TRUE(InvalidateRect(farChild, &r, TRUE));
    EXPECT_TRUE(InvalidateRect(m_window, &r, TRUE));
    EXPECT_TRUE(ValidateRect(m_window, &r));
    EXPECT_TRUE(InvalidateRect(m_window, &r, TRUE));
    EXPECT_TRUE(RedrawWindow(child, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW));
    RECT update{};
    GetUpdateRect(m_window, &update, FALSE);
    RECT client;
    GetClientRect(m_window, &client);
    RECT inside{};
    EXPECT_EQ(IntersectRect(&inside, &update, &client) != FALSE, IsRectEmpty(&update) == FALSE)
        << "the update area stays inside the client area";
    UpdateWindow(m_window);
    EXPECT_TRUE(ValidateRect(m_window, &r));
}

// The rectangle helpers: the union and intersection only compare; offsetting and inflating add, and wrap as the
// platform's 32-bit sums do.
TEST_P(ExtremeRectTest, RectangleHelpersWrapAsThePlatformAdds)
{
    const RECT r = GetParam().rect;
    const RECT other{-5, -5, 5, 5};
    for (const LONG delta : {kMax, kMin, LONG{1}, LONG{-1}}) {
        SCOPED_TRACE(::testing::Message() << "delta " << delta);
        RECT moved = r;
        EXPECT_TRUE(OffsetRect(&moved, delta, delta));
        EXPECT_EQ(moved.left, Wrapped(static_cast<long long>(r.left) + delta));
        EXPECT_EQ(moved.top, Wrapped(static_cast<long long>(r.top) + delta));
        EXPECT_EQ(moved.right, Wrapped(static_cast<long long>(r.right) + delta));
        EXPECT_EQ(moved.bottom, Wrapped(static_cast<long long>(r.bottom) + delta));
        RECT grown = r;
        EXPECT_TRUE(InflateRect(&grown, delta, delta));
        EXPECT_EQ(grown.left, Wrapped(static_cast<long long>(r.left) - delta));
        EXPECT_EQ(grown.top, Wrapped(static_cast<long long>(r.top) - delta));
        EXPECT_EQ(grown.right, Wrapped(static_cast<long long>(r.right) + delta));
        EXPECT_EQ(grown.bottom, Wrapped(static_cast<long long>(r.bottom) + delta));
    }
    RECT both{};
    UnionRect(&both, &r, &other);
    RECT common{};
    IntersectRect(&common, &r, &other);
    EXPECT_FALSE(IsRectEmpty(&both));
    for (const POINT p : {POINT{r.left, r.top}, POINT{r.right, r.bottom}, POINT{kMin, kMax}, POINT{kMax, kMin}}) {
        const bool inside = p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
        EXPECT_EQ(PtInRect(&r, p) != FALSE, inside);
    }
}

INSTANTIATE_TEST_SUITE_P(Rects, ExtremeRectTest, ::testing::ValuesIn(kExtremeRects), RowName());

using ExtremeFillTest = PlatformTest;

// A rectangle that reaches past the client area fills all of the client area it covers.
TEST_F(ExtremeFillTest, FillRectFillsTheVisiblePartOfAHugeRectangle)
{
    const HWND window = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    DispatchPending();
    RECT client;
    GetClientRect(window, &client);
    const COLORREF fill = GetSysColor(COLOR_HIGHLIGHT);
    const HBRUSH brush = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);
    const HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    const HDC dc = GetDC(window);

    const RECT farCorner{0, 0, kMax, kMax};
    EXPECT_NE(FillRect(dc, &farCorner, brush), 0);
    int filled = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            filled += GetPixel(dc, x, y) == fill;
        }
    }
    EXPECT_EQ(filled, client.right * client.bottom) << "the whole client area";

    EXPECT_NE(FillRect(dc, &client, white), 0);
    const RECT nearCorner{kMin, kMin, 10, 10};
    EXPECT_NE(FillRect(dc, &nearCorner, brush), 0);
    int inCorner = 0;
    int elsewhere = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            (x < 10 && y < 10 ? inCorner : elsewhere) += GetPixel(dc, x, y) == fill;
        }
    }
    EXPECT_EQ(inCorner, 100) << "the top-left 10 by 10";
    EXPECT_EQ(elsewhere, 0);
    ReleaseDC(window, dc);
}

using ExtremeWindowTest = PlatformTest;

// Placing windows at the ends of the range: a top-level window anywhere, a child of any size anywhere.
TEST_F(ExtremeWindowTest, WindowsPlacedAtTheEndsOfTheRangeStayConsistent)
{
    const HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    const HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 100, 50);
    DispatchPending();
    const int values[] = {kMin, kMin + 1, -1, 0, kMax - 1, kMax};
    for (const int x : values) {
        for (const int y : values) {
            SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
            EXPECT_TRUE(SetWindowPos(top, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
            EXPECT_TRUE(MoveWindow(top, x, y, 300, 200, TRUE));
            for (const int size : {0, 1, 100, kMax - 1, kMax}) {
                EXPECT_TRUE(SetWindowPos(child, nullptr, x, y, size, size, SWP_NOZORDER | SWP_NOACTIVATE));
                EXPECT_TRUE(MoveWindow(child, y, x, size, size, TRUE));
            }
            RECT r;
            EXPECT_TRUE(GetWindowRect(child, &r));
            EXPECT_LE(r.left, r.right);
            EXPECT_LE(r.top, r.bottom);
            EXPECT_TRUE(GetClientRect(child, &r));
            EXPECT_TRUE(InvalidateRect(child, nullptr, TRUE));
            UpdateWindow(top);
            POINT p{x, y};
            EXPECT_TRUE(ClientToScreen(child, &p));
            EXPECT_TRUE(ScreenToClient(child, &p));
            WindowFromPoint(POINT{x, y});
        }
    }
    DispatchPending();
}

// Mapping a point adds the window's offset, and wraps as the platform's 32-bit sums do.
TEST_F(ExtremeWindowTest, MappedPointsWrapAsThePlatformAdds)
{
    const HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    const HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 20, 100, 50);
    DispatchPending();
    POINT origin{0, 0};
    ASSERT_TRUE(ClientToScreen(child, &origin));
    for (const POINT start : {POINT{kMax, kMax}, POINT{kMin, kMin}, POINT{kMax, kMin}, POINT{kMin, kMax}}) {
        SCOPED_TRACE(::testing::Message() << "point " << start.x << ", " << start.y);
        POINT p = start;
        EXPECT_TRUE(ClientToScreen(child, &p));
        EXPECT_EQ(p.x, Wrapped(static_cast<long long>(start.x) + origin.x));
        EXPECT_EQ(p.y, Wrapped(static_cast<long long>(start.y) + origin.y));
        p = start;
        EXPECT_TRUE(ScreenToClient(child, &p));
        EXPECT_EQ(p.x, Wrapped(static_cast<long long>(start.x) - origin.x));
        EXPECT_EQ(p.y, Wrapped(static_cast<long long>(start.y) - origin.y));
        POINT points[2] = {start, start};
        MapWindowPoints(child, nullptr, points, 2);
        EXPECT_EQ(points[1].x, Wrapped(static_cast<long long>(start.x) + origin.x));
        EXPECT_EQ(points[1].y, Wrapped(static_cast<long long>(start.y) + origin.y));
        MapWindowPoints(nullptr, child, points, 2);
        EXPECT_EQ(points[0].x, start.x) << "mapping back undoes the wrap";
        EXPECT_EQ(points[0].y, start.y);
    }
}

} // namespace
} // namespace thinwin::test

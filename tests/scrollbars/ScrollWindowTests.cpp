// ScrollWindowTests: ScrollWindowEx, ScrollWindow and ScrollDC move the pixels and name exactly what they uncover.
#include "ScrollBarTest.h"

#include <ostream>

// Rectangles compared and printed whole.
inline bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

inline std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace thinwin::test {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;

// Each pixel's colour says where it was drawn.
COLORREF Mark(int x, int y)
{
    return RGB(x, y, 77);
}

class ScrollWindowTest : public ScrollBarTest {
protected:
    void SetUp() override
    {
        ScrollBarTest::SetUp();
        window = OpenTopLevel(className, "scroll", WS_POPUP | WS_VISIBLE, 50, 50, kWidth, kHeight);
        ASSERT_NE(window, nullptr);
        DispatchPending();
        const HDC dc = GetDC(window);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                SetPixelV(dc, x, y, Mark(x, y));
            }
        }
        ReleaseDC(window, dc);
        ValidateRect(window, nullptr);
        region = CreateRectRgn(0, 0, 0, 0);
        log.Clear();
    }

    void TearDown() override
    {
        CloseWindows();
        DeleteObject(region);
        ScrollBarTest::TearDown();
    }

    COLORREF Pixel(int x, int y) const
    {
        const HDC dc = GetDC(window);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return c;
    }

    RECT UpdateRect() const
    {
        RECT r{};
        GetUpdateRect(window, &r, FALSE);
        return r;
    }

    HWND window = nullptr;
    HRGN region = nullptr;
};

struct MoveCase {
    const char* name;
    int dx, dy;
    bool hasScroll;
    RECT scroll;
    bool hasClip;
    RECT clip;
    int complexity;
    RECT uncoveredBox;
    POINT movedTo;   // a point that now shows what was drawn at movedTo - (dx, dy)
    POINT unchanged; // a point the scroll leaves alone, or uncovers and leaves as it was
    friend void PrintTo(const MoveCase& row, std::ostream* out) { *out << row.name; }
};

class ScrollWindowMoveTest : public ScrollWindowTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ScrollWindowMoveTest, MovesThePixelsAndInvalidatesWhatItUncovers)
{
    const MoveCase& row = GetParam();
    RECT uncovered{};
    EXPECT_EQ(ScrollWindowEx(window, row.dx, row.dy, row.hasScroll ? &row.scroll : nullptr,
                             row.hasClip ? &row.clip : nullptr, region, &uncovered, SW_INVALIDATE),
              row.complexity);
    EXPECT_EQ(uncovered, row.uncoveredBox);
    RECT box{};
    GetRgnBox(region, &box);
    EXPECT_EQ(box, row.uncoveredBox);
    EXPECT_EQ(Pixel(row.movedTo.x, row.movedTo.y), Mark(row.movedTo.x - row.dx, row.movedTo.y - row.dy));
    EXPECT_EQ(Pixel(row.unchanged.x, row.unchanged.y), Mark(row.unchanged.x, row.unchanged.y));
    // Exactly the uncovered area waits to be painted.
    const HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window, update, FALSE);
    EXPECT_TRUE(EqualRgn(update, region)) << UpdateRect();
    DeleteObject(update);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollWindowMoveTest,
    ::testing::Values(
        MoveCase{"WholeClientUp", 0, -10, false, {}, false, {}, SIMPLEREGION, {0, 90, 200, 100}, {5, 0}, {5, 95}},
        MoveCase{"ScrollRectangleRight",
                 10,
                 0,
                 true,
                 {20, 20, 120, 80},
                 false,
                 {},
                 SIMPLEREGION,
                 {20, 20, 30, 80},
                 {40, 50},
                 {125, 50}},
        MoveCase{"ClipKeepsTheRestInPlace",
                 20,
                 0,
                 false,
                 {},
                 true,
                 {0, 0, 100, 100},
                 SIMPLEREGION,
                 {0, 0, 20, 100},
                 {50, 50},
                 {150, 50}},
        MoveCase{"DiagonalUncoversTwoStrips",
                 10,
                 10,
                 false,
                 {},
                 false,
                 {},
                 COMPLEXREGION,
                 {0, 0, 200, 100},
                 {50, 50},
                 {5, 5}},
        MoveCase{"NoOffsetUncoversNothing", 0, 0, false, {}, false, {}, NULLREGION, {}, {50, 50}, {50, 50}}),
    RowName());

TEST_F(ScrollWindowTest, TheDiagonalUncoveredRegionIsTheTwoStrips)
{
    ScrollWindowEx(window, 10, 10, nullptr, nullptr, region, nullptr, 0);
    const HRGN strips = CreateRectRgn(0, 0, 200, 10);
    const HRGN side = CreateRectRgn(0, 10, 10, 100);
    CombineRgn(strips, strips, side, RGN_OR);
    EXPECT_TRUE(EqualRgn(region, strips));
    DeleteObject(side);
    DeleteObject(strips);
}

TEST_F(ScrollWindowTest, WithoutInvalidateNothingWaitsAndEraseAsksForTheBackground)
{
    RECT uncovered{};
    EXPECT_EQ(ScrollWindowEx(window, 0, 10, nullptr, nullptr, nullptr, &uncovered, 0), SIMPLEREGION);
    EXPECT_EQ(uncovered, (RECT{0, 0, 200, 10}));
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));

    ScrollWindowEx(window, 0, 10, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
    log.Clear();
    UpdateWindow(window);
    EXPECT_EQ(log.Count(WM_ERASEBKGND, window), 0u);

    ScrollWindowEx(window, 0, 10, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
    log.Clear();
    UpdateWindow(window);
    EXPECT_EQ(log.Count(WM_ERASEBKGND, window), 1u);
}

// A part that waited to be painted moves with its pixels, since what they show is still stale there; what the
// scroll carried out of the area is dropped from it, and the place it left keeps waiting.
TEST_F(ScrollWindowTest, AWaitingUpdateMovesWithThePixels)
{
    const RECT waiting{20, 20, 40, 30};
    InvalidateRect(window, &waiting, FALSE);
    EXPECT_EQ(ScrollWindowEx(window, 0, 10, nullptr, nullptr, nullptr, nullptr, 0), SIMPLEREGION);
    ASSERT_EQ(GetUpdateRgn(window, region, FALSE), SIMPLEREGION);
    RECT box{};
    GetRgnBox(region, &box);
    EXPECT_EQ(box, (RECT{20, 20, 40, 40})) << "where it was and where its pixels went";

    ValidateRect(window, nullptr);
    const RECT nearTheEdge{20, 95, 40, 100};
    InvalidateRect(window, &nearTheEdge, FALSE);
    ScrollWindowEx(window, 0, 10, nullptr, nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(GetUpdateRgn(window, region, FALSE), SIMPLEREGION);
    GetRgnBox(region, &box);
    EXPECT_EQ(box, nearTheEdge) << "pixels carried out of the client area take nothing with them";
}

TEST_F(ScrollWindowTest, ChildrenMoveWithTheContentWhereAsked)
{
    HWND child = CreateWindowExA(0, className, nullptr, WS_CHILD | WS_VISIBLE, 10, 40, 30, 20, window, nullptr, nullptr,
                                 nullptr);
    ASSERT_NE(child, nullptr);
    const auto place = [&] {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    ScrollWindowEx(window, 0, -10, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(place().top, 40) << "without SW_SCROLLCHILDREN";
    log.Clear();
    ScrollWindowEx(window, 0, -10, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN);
    EXPECT_EQ(place().top, 30);
    EXPECT_EQ(log.Count(WM_MOVE, child), 1u);
    // ScrollWindow of the whole client area takes them along; of a part of it, not.
    EXPECT_TRUE(ScrollWindow(window, 5, 0, nullptr, nullptr));
    EXPECT_EQ(place().left, 15);
    const RECT part{0, 0, 100, 100};
    EXPECT_TRUE(ScrollWindow(window, 5, 0, &part, nullptr));
    EXPECT_EQ(place().left, 15);
}

TEST_F(ScrollWindowTest, ScrollDCMovesTheContextsPixelsAndNamesWhatItUncovered)
{
    const HDC dc = GetDC(window);
    const RECT all{0, 0, kWidth, kHeight};
    RECT uncovered{};
    EXPECT_TRUE(ScrollDC(dc, -20, 0, &all, &all, region, &uncovered));
    ReleaseDC(window, dc);
    EXPECT_EQ(uncovered, (RECT{180, 0, 200, 100}));
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{180, 0, 200, 100}));
    EXPECT_EQ(Pixel(0, 10), Mark(20, 10));
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE)) << "ScrollDC invalidates nothing itself";
    EXPECT_FALSE(
        ScrollDC(reinterpret_cast<HDC>(static_cast<LONG_PTR>(0x7FFF0)), 0, 1, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(ScrollWindowTest, ABadWindowAnswersError)
{
    EXPECT_EQ(ScrollWindowEx(reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x7FFF0)), 0, 1, nullptr, nullptr, nullptr,
                             nullptr, 0),
              ERROR);
    EXPECT_FALSE(ScrollWindow(nullptr, 0, 1, nullptr, nullptr));
}

} // namespace
} // namespace thinwin::test

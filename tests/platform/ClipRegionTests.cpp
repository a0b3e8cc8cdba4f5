// ClipRegionTests: painting regions (FillRgn, FrameRgn, PaintRgn, InvertRgn) and a context's clip region, read back
// as pixels and through GetClipBox and GetClipRgn.
#include "PlatformTest.h"

#include <vector>

namespace thinwin::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

class ClipRegionTest : public PlatformTest {
protected:
    // A shown popup with a 200 by 150 client area, painted white, and a context on it.
    void SetUp() override
    {
        PlatformTest::SetUp();
        window = CreateTopLevel(WS_POPUP | WS_VISIBLE, 100, 100, 200, 150);
        DispatchPending();
        dc = GetDC(window);
        const RECT all{0, 0, 200, 150};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        red = CreateSolidBrush(kRed);
    }

    void TearDown() override
    {
        ReleaseDC(window, dc);
        DeleteObject(red);
        PlatformTest::TearDown();
    }

    // Fills the whole client area red through the context, so what the clip lets through turns red.
    void FillAll() const
    {
        const RECT all{-1000, -1000, 1000, 1000};
        FillRect(dc, &all, red);
    }

    static HRGN Ring()
    {
        HRGN outer = CreateRectRgn(10, 10, 40, 40);
        HRGN hole = CreateRectRgn(20, 20, 30, 30);
        CombineRgn(outer, outer, hole, RGN_DIFF);
        DeleteObject(hole);
        return outer;
    }

    struct Expect {
        int x, y;
        COLORREF colour;
    };
    void ExpectPixels(std::initializer_list<Expect> points) const
    {
        for (const Expect& p : points) {
            EXPECT_EQ(PixelAt(window, p.x, p.y), p.colour) << p.x << "," << p.y;
        }
    }

    HWND window = nullptr;
    HDC dc = nullptr;
    HBRUSH red = nullptr;
};

TEST_F(ClipRegionTest, FillRgnAndPaintRgnCoverTheRegionAlone)
{
    HRGN ring = Ring();
    EXPECT_TRUE(FillRgn(dc, ring, red));
    ExpectPixels({{10, 10, kRed},
                  {39, 39, kRed},
                  {19, 25, kRed},
                  {20, 20, kWhite},
                  {29, 29, kWhite},
                  {40, 39, kWhite},
                  {39, 40, kWhite},
                  {9, 10, kWhite}});

    // PaintRgn paints with the selected brush, in logical units; a hollow brush paints nothing.
    HRGN square = CreateRectRgn(0, 0, 5, 5);
    SetViewportOrgEx(dc, 100, 0, nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(PaintRgn(dc, square));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    OffsetRgn(square, 10, 0);
    EXPECT_TRUE(PaintRgn(dc, square));
    SelectObject(dc, old);
    ExpectPixels({{100, 0, RGB(0, 0, 0)}, {104, 4, RGB(0, 0, 0)}, {105, 0, kWhite}, {110, 0, kWhite}, {0, 0, kWhite}});

    EXPECT_FALSE(FillRgn(dc, nullptr, red));
    DeleteObject(square);
    DeleteObject(ring);
}

TEST_F(ClipRegionTest, FrameRgnPaintsTheRegionsEdgesToTheStrokeWidths)
{
    // An L: a 40-wide bar on top of a 20-wide stem, so the frame turns an inside corner as well.
    HRGN l = CreateRectRgn(10, 10, 50, 20);
    HRGN stem = CreateRectRgn(10, 20, 30, 50);
    CombineRgn(l, l, stem, RGN_OR);
    EXPECT_TRUE(FrameRgn(dc, l, red, 2, 1));
    ExpectPixels({
        {10, 30, kRed},
        {11, 30, kRed},
        {12, 30, kWhite}, // left edge, two columns
        {28, 30, kRed},
        {29, 30, kRed},
        {27, 30, kWhite}, // the stem's right edge
        {20, 10, kRed},
        {20, 11, kWhite}, // top edge, one row
        {40, 19, kRed},
        {40, 18, kWhite}, // the bar's bottom edge beside the stem
        {20, 49, kRed},
        {20, 48, kWhite}, // the stem's bottom
        {49, 15, kRed},
        {48, 15, kRed},
        {47, 15, kWhite}, // the bar's right end
        {30, 30, kWhite},
        {50, 15, kWhite}, // outside
    });
    EXPECT_FALSE(FrameRgn(dc, l, red, 0, 1));
    DeleteObject(stem);
    DeleteObject(l);
}

TEST_F(ClipRegionTest, InvertRgnInvertsEachPixelOnce)
{
    const RECT area{0, 0, 100, 100};
    HBRUSH grey = CreateSolidBrush(RGB(0x10, 0x20, 0x30));
    FillRect(dc, &area, grey);
    DeleteObject(grey);
    // Two overlapping squares joined: their shared part is one piece of the region, inverted once.
    HRGN both = CreateRectRgn(10, 10, 30, 30);
    HRGN other = CreateRectRgn(20, 20, 40, 40);
    CombineRgn(both, both, other, RGN_OR);
    EXPECT_TRUE(InvertRgn(dc, both));
    const COLORREF inverted = RGB(0xEF, 0xDF, 0xCF);
    ExpectPixels({{10, 10, inverted},
                  {25, 25, inverted},
                  {39, 39, inverted},
                  {35, 15, RGB(0x10, 0x20, 0x30)},
                  {40, 40, RGB(0x10, 0x20, 0x30)}});
    EXPECT_TRUE(InvertRgn(dc, both));
    EXPECT_EQ(PixelAt(window, 25, 25), RGB(0x10, 0x20, 0x30));
    DeleteObject(other);
    DeleteObject(both);
}

// Each row: what is done to the context's clip, the kind and box GetClipBox then answers (in logical units), and
// pixels a red fill of everything reaches or leaves white.
struct ClipCase {
    const char* name;
    void (*apply)(HDC dc);
    int kind;
    RECT box;
    std::vector<POINT> drawn;
    std::vector<POINT> kept;
    friend void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }
};

void SelectRect(HDC dc, int l, int t, int r, int b)
{
    HRGN rgn = CreateRectRgn(l, t, r, b);
    SelectClipRgn(dc, rgn);
    DeleteObject(rgn);
}

class ClipCallTest : public ClipRegionTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipCallTest, ClipBoxAndPixelsFollowTheClip)
{
    const ClipCase& c = GetParam();
    c.apply(dc);
    RECT box{-7, -7, -7, -7};
    EXPECT_EQ(GetClipBox(dc, &box), c.kind);
    EXPECT_TRUE(EqualRect(&box, &c.box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    FillAll();
    SetViewportOrgEx(dc, 0, 0, nullptr);
    for (const POINT p : c.drawn) {
        EXPECT_EQ(PixelAt(window, p.x, p.y), kRed) << "drawn at " << p.x << "," << p.y;
    }
    for (const POINT p : c.kept) {
        EXPECT_EQ(PixelAt(window, p.x, p.y), kWhite) << "kept at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ClipCallTest,
    ::testing::Values(
        ClipCase{"NoClipRegion", [](HDC) {}, SIMPLEREGION, {0, 0, 200, 150}, {{0, 0}, {199, 149}}, {}},
        ClipCase{"SelectedRectangle", [](HDC dc) { SelectRect(dc, 10, 10, 50, 50); }, SIMPLEREGION,
                 RECT{10, 10, 50, 50}, {{10, 10}, {49, 49}}, {{9, 10}, {50, 50}, {100, 100}}},
        ClipCase{"SelectedRing", [](HDC dc) {
                     HRGN ring = CreateRectRgn(10, 10, 40, 40);
                     HRGN hole = CreateRectRgn(20, 20, 30, 30);
                     CombineRgn(ring, ring, hole, RGN_DIFF);
                     SelectClipRgn(dc, ring);
                     DeleteObject(hole);
                     DeleteObject(ring);
                 }, COMPLEXREGION, RECT{10, 10, 40, 40}, {{10, 10}, {19, 25}, {39, 39}}, {{25, 25}, {40, 40}}},
        ClipCase{"NullRemovesTheRegion", [](HDC dc) {
                     SelectRect(dc, 10, 10, 50, 50);
                     SelectClipRgn(dc, nullptr);
                 }, SIMPLEREGION, RECT{0, 0, 200, 150}, {{0, 0}, {100, 100}}, {}},
        ClipCase{"IntersectClipRect", [](HDC dc) { IntersectClipRect(dc, 20, 30, 60, 70); }, SIMPLEREGION,
                 RECT{20, 30, 60, 70}, {{20, 30}, {59, 69}}, {{19, 30}, {60, 69}, {0, 0}}},
        ClipCase{"IntersectTwice", [](HDC dc) {
                     IntersectClipRect(dc, 20, 30, 60, 70);
                     IntersectClipRect(dc, 40, 0, 200, 50);
                 }, SIMPLEREGION, RECT{40, 30, 60, 50}, {{40, 30}, {59, 49}}, {{39, 30}, {40, 50}}},
        ClipCase{"IntersectApart", [](HDC dc) {
                     IntersectClipRect(dc, 0, 0, 10, 10);
                     IntersectClipRect(dc, 50, 50, 60, 60);
                 }, NULLREGION, RECT{0, 0, 0, 0}, {}, {{0, 0}, {55, 55}}},
        ClipCase{"ExcludeClipRect", [](HDC dc) { ExcludeClipRect(dc, 20, 20, 40, 40); }, COMPLEXREGION,
                 RECT{0, 0, 200, 150}, {{0, 0}, {19, 20}, {40, 40}, {199, 149}}, {{20, 20}, {39, 39}}},
        ClipCase{"ExcludeInsideSelected", [](HDC dc) {
                     SelectRect(dc, 10, 10, 50, 50);
                     ExcludeClipRect(dc, 0, 0, 30, 200);
                 }, SIMPLEREGION, RECT{30, 10, 50, 50}, {{30, 10}, {49, 49}}, {{29, 10}, {50, 10}}},
        ClipCase{"ExtSelectOr", [](HDC dc) {
                     SelectRect(dc, 0, 0, 10, 10);
                     HRGN more = CreateRectRgn(100, 100, 110, 110);
                     ExtSelectClipRgn(dc, more, RGN_OR);
                     DeleteObject(more);
                 }, COMPLEXREGION, RECT{0, 0, 110, 110}, {{0, 0}, {105, 105}}, {{50, 50}, {10, 10}}},
        ClipCase{"ExtSelectDiffWithoutRegion", [](HDC dc) {
                     HRGN hole = CreateRectRgn(0, 0, 100, 150);
                     ExtSelectClipRgn(dc, hole, RGN_DIFF);
                     DeleteObject(hole);
                 }, SIMPLEREGION, RECT{100, 0, 200, 150}, {{100, 0}, {199, 149}}, {{0, 0}, {99, 149}}},
        // The region is in device units: the viewport origin moves the logical box, not the pixels.
        ClipCase{"SelectedUnderViewport", [](HDC dc) {
                     SetViewportOrgEx(dc, 100, 0, nullptr);
                     SelectRect(dc, 0, 0, 10, 10);
                 }, SIMPLEREGION, RECT{-100, 0, -90, 10}, {{0, 0}, {9, 9}}, {{100, 0}, {10, 0}}},
        // IntersectClipRect takes logical units, so the viewport origin does move its pixels.
        ClipCase{"IntersectUnderViewport", [](HDC dc) {
                     SetViewportOrgEx(dc, 100, 0, nullptr);
                     IntersectClipRect(dc, 0, 0, 10, 10);
                 }, SIMPLEREGION, RECT{0, 0, 10, 10}, {{100, 0}, {109, 9}}, {{0, 0}, {110, 0}}}),
    RowName());

TEST_F(ClipRegionTest, SelectedRegionIsACopyAndGetClipRgnAnswersIt)
{
    HRGN got = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(GetClipRgn(dc, got), 0) << "a new context has no clip region";
    HRGN rgn = CreateRectRgn(10, 10, 20, 20);
    EXPECT_EQ(SelectClipRgn(dc, rgn), SIMPLEREGION);
    // Changing or deleting the program's region leaves the clip as it was selected.
    OffsetRgn(rgn, 50, 50);
    EXPECT_EQ(GetClipRgn(dc, got), 1);
    HRGN expected = CreateRectRgn(10, 10, 20, 20);
    EXPECT_TRUE(EqualRgn(got, expected));
    EXPECT_TRUE(DeleteObject(rgn)) << "a selected region is not held by the context";
    FillAll();
    EXPECT_EQ(PixelAt(window, 15, 15), kRed);
    EXPECT_EQ(PixelAt(window, 65, 65), kWhite);
    // GetPixel reads only inside the clip.
    EXPECT_EQ(GetPixel(dc, 15, 15), kRed);
    EXPECT_EQ(GetPixel(dc, 65, 65), CLR_INVALID);

    // SelectObject with a region selects a copy as the clip and answers its kind.
    HRGN wide = CreateRectRgn(0, 0, 100, 100);
    EXPECT_EQ(SelectObject(dc, wide), reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(SIMPLEREGION)));
    EXPECT_TRUE(DeleteObject(wide));

    // A context got again starts without the clip region.
    ReleaseDC(window, dc);
    dc = GetDC(window);
    EXPECT_EQ(GetClipRgn(dc, got), 0);

    EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_AND), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(dc, expected, 9), ERROR);
    EXPECT_EQ(SelectClipRgn(nullptr, expected), ERROR);
    EXPECT_EQ(GetClipRgn(dc, nullptr), -1);
    EXPECT_EQ(GetClipBox(dc, nullptr), ERROR);
    DeleteObject(expected);
    DeleteObject(got);
}

// Inside BeginPaint the clip is the update region; a clip region narrows it, and removing that region does not
// reach past the update region.
TEST_F(ClipRegionTest, PaintContextClipsToTheUpdateRegionBeneathTheClipRegion)
{
    RECT paintBox{};
    RECT clipBox{};
    RECT afterRemove{};
    int kindAfterRemove = 0;
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd != window || message != WM_PAINT) {
            return std::nullopt;
        }
        PAINTSTRUCT ps;
        HDC paint = BeginPaint(hwnd, &ps);
        paintBox = ps.rcPaint;
        IntersectClipRect(paint, 0, 0, 15, 200);
        GetClipBox(paint, &clipBox);
        SelectClipRgn(paint, nullptr);
        kindAfterRemove = GetClipBox(paint, &afterRemove);
        EndPaint(hwnd, &ps);
        return 0;
    });
    const RECT a{10, 10, 20, 20};
    const RECT b{40, 40, 50, 50};
    InvalidateRect(window, &a, FALSE);
    InvalidateRect(window, &b, FALSE);
    UpdateWindow(window);
    const RECT both{10, 10, 50, 50};
    EXPECT_TRUE(EqualRect(&paintBox, &both));
    const RECT narrowed{10, 10, 15, 20};
    EXPECT_TRUE(EqualRect(&clipBox, &narrowed));
    EXPECT_EQ(kindAfterRemove, COMPLEXREGION);
    EXPECT_TRUE(EqualRect(&afterRemove, &both));
}

} // namespace
} // namespace thinwin::test

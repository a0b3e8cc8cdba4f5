// ClipMappingTests: the clip calls under scaled and turned mappings, checked by the pixels a fill then reaches.
#include "MemoryCanvas.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Found by gtest's comparisons through the record's own namespace.
static bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace thinwin::test {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 100;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A mapping as a program sets it: the mode, then, for the scalable modes, the extents, then the origins.
struct Mapping {
    const char* name;
    int mode;
    SIZE windowExt;
    SIZE viewportExt;
    POINT windowOrg;
    POINT viewportOrg;
};

const Mapping kMappings[] = {
    {"text, moved", MM_TEXT, {}, {}, {5, -3}, {10, 20}},
    {"lometric, y up", MM_LOMETRIC, {}, {}, {0, 0}, {0, kHeight}},
    {"hienglish, moved", MM_HIENGLISH, {}, {}, {-200, 300}, {30, 60}},
    {"anisotropic, both turned", MM_ANISOTROPIC, {100, 100}, {-300, -250}, {0, 0}, {kWidth, kHeight}},
    {"anisotropic, shrunk", MM_ANISOTROPIC, {30, -40}, {10, 20}, {-50, 40}, {7, 9}},
    {"isotropic, y up", MM_ISOTROPIC, {1000, 1000}, {kWidth, -kHeight}, {0, 0}, {0, kHeight}},
};

void Apply(HDC dc, const Mapping& m)
{
    SetMapMode(dc, m.mode);
    if (m.mode == MM_ISOTROPIC || m.mode == MM_ANISOTROPIC) {
        SetWindowExtEx(dc, m.windowExt.cx, m.windowExt.cy, nullptr);
        SetViewportExtEx(dc, m.viewportExt.cx, m.viewportExt.cy, nullptr);
    }
    SetWindowOrgEx(dc, m.windowOrg.x, m.windowOrg.y, nullptr);
    SetViewportOrgEx(dc, m.viewportOrg.x, m.viewportOrg.y, nullptr);
}

void Unmap(HDC dc)
{
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

// The device rectangle spanning a logical rectangle's corners, as LPtoDP answers them.
RECT DeviceSpan(HDC dc, const RECT& logical)
{
    POINT corners[] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
    EXPECT_TRUE(LPtoDP(dc, corners, 2));
    return RECT{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
}

// A logical rectangle covering the whole canvas under the context's mapping, a little beyond it on every side.
RECT WholeCanvas(HDC dc)
{
    POINT corners[] = {{-2, -2}, {kWidth + 2, kHeight + 2}};
    EXPECT_TRUE(DPtoLP(dc, corners, 2));
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// The logical rectangle of a device one: its corners through DPtoLP.
RECT LogicalOf(HDC dc, const RECT& device)
{
    POINT corners[] = {{device.left, device.top}, {device.right, device.bottom}};
    EXPECT_TRUE(DPtoLP(dc, corners, 2));
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

bool Inside(const RECT& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Each pixel of the canvas against what it should be, the first few wrong ones named. GetPixel answers only inside
// the clip, so the clip goes first.
void ExpectPixels(const MemoryCanvas& canvas, const RECT& blackDevice, bool blackInside, const std::string& what)
{
    Unmap(canvas.Dc());
    SelectClipRgn(canvas.Dc(), nullptr);
    const std::vector<COLORREF> pixels = canvas.Read();
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF expected = Inside(blackDevice, x, y) == blackInside ? kBlack : kWhite;
            if (pixels[static_cast<std::size_t>(y) * kWidth + x] != expected && ++wrong <= 3) {
                ADD_FAILURE() << what << ": pixel " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << what;
}

// The logical rectangles clipped to, under each mapping: chosen as device rectangles well inside the canvas and
// given as their logical corners, once in each order: the clip calls take either.
const RECT kDeviceClips[] = {{20, 10, 70, 60}, {3, 4, 110, 90}, {50, 40, 56, 46}};

class ClipMapping : public ::testing::Test {
protected:
    MemoryCanvas canvas{kWidth, kHeight};
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));

    // Fresh white pixels, no clip region, and the mapping given.
    void Reset(const Mapping& m)
    {
        HDC dc = canvas.Dc();
        Unmap(dc);
        SelectClipRgn(dc, nullptr);
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(dc, &all, white);
        Apply(dc, m);
    }

    void FillEverything()
    {
        const RECT all = WholeCanvas(canvas.Dc());
        ASSERT_TRUE(FillRect(canvas.Dc(), &all, black));
    }
};

// IntersectClipRect and ExcludeClipRect take logical rectangles: the fill that follows reaches exactly the device
// pixels inside (or outside) the span of the rectangle's mapped corners.
TEST_F(ClipMapping, ClipRectanglesAreLogical)
{
    HDC dc = canvas.Dc();
    for (const Mapping& m : kMappings) {
        for (const RECT& device : kDeviceClips) {
            for (bool flipped : {false, true}) {
                Reset(m);
                RECT logical = LogicalOf(dc, device);
                if (flipped) {
                    std::swap(logical.top, logical.bottom);
                    std::swap(logical.left, logical.right);
                }
                // The span a rectangle covers is what LPtoDP makes of it, whatever order its corners come in.
                const RECT expected = DeviceSpan(dc, logical);
                const std::string what =
                    std::string(m.name) + " " + std::to_string(device.left) + (flipped ? " flipped" : "");
                EXPECT_EQ(IntersectClipRect(dc, logical.left, logical.top, logical.right, logical.bottom), SIMPLEREGION)
                    << what;
                FillEverything();
                ExpectPixels(canvas, expected, true, "intersect " + what);

                Reset(m);
                EXPECT_EQ(ExcludeClipRect(dc, logical.left, logical.top, logical.right, logical.bottom), COMPLEXREGION)
                    << what;
                FillEverything();
                ExpectPixels(canvas, expected, false, "exclude " + what);
            }
        }
    }
}

// GetClipBox answers logical units, the box's device corners through DPtoLP: a clip set through a logical
// rectangle comes back as a rectangle that maps to the same pixels.
TEST_F(ClipMapping, ClipBoxRoundTrips)
{
    HDC dc = canvas.Dc();
    for (const Mapping& m : kMappings) {
        Reset(m);
        RECT box{};
        EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION) << m.name;
        EXPECT_EQ(box, LogicalOf(dc, RECT{0, 0, kWidth, kHeight})) << m.name;

        for (const RECT& device : kDeviceClips) {
            Reset(m);
            const RECT logical = LogicalOf(dc, device);
            IntersectClipRect(dc, logical.left, logical.top, logical.right, logical.bottom);
            ASSERT_EQ(GetClipBox(dc, &box), SIMPLEREGION) << m.name;
            EXPECT_EQ(DeviceSpan(dc, box), DeviceSpan(dc, logical)) << m.name;
        }
    }
}

// Under MM_LOMETRIC y points up, so the box's top, the canvas's first row, is the larger logical value.
TEST_F(ClipMapping, ClipBoxUnderLoMetricKeepsTheUpwardOrder)
{
    HDC dc = canvas.Dc();
    SetMapMode(dc, MM_LOMETRIC);
    RECT box{};
    ASSERT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_GT(box.right, 0);
    EXPECT_LT(box.bottom, 0);
    // 100 pixels at 96 to the inch are 26.5 mm.
    EXPECT_NEAR(box.bottom, -265, 1);
}

// SelectClipRgn takes its region in device units, whatever the mapping, and GetClipRgn answers the same units.
TEST_F(ClipMapping, ClipRegionsStayInDeviceUnits)
{
    HDC dc = canvas.Dc();
    for (const Mapping& m : kMappings) {
        Reset(m);
        const RECT device{30, 20, 60, 50};
        HRGN region = CreateRectRgnIndirect(&device);
        EXPECT_EQ(SelectClipRgn(dc, region), SIMPLEREGION) << m.name;
        HRGN back = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetClipRgn(dc, back), 1) << m.name;
        EXPECT_TRUE(EqualRgn(back, region)) << m.name;
        DeleteObject(back);
        DeleteObject(region);
        FillEverything();
        ExpectPixels(canvas, device, true, m.name);
    }
}

// PtVisible and RectVisible take logical units: a point is visible just where its device pixel is inside the clip.
// OffsetClipRgn moves the clip region, held in device units, by the device distance of its logical offset.
TEST_F(ClipMapping, VisibilityAndOffsetFollowTheMapping)
{
    HDC dc = canvas.Dc();
    const RECT device{20, 10, 70, 60};
    for (const Mapping& m : kMappings) {
        Reset(m);
        const RECT logical = LogicalOf(dc, device);
        IntersectClipRect(dc, logical.left, logical.top, logical.right, logical.bottom);
        const RECT clipped = DeviceSpan(dc, logical);
        for (int y = 0; y < kHeight; y += 7) {
            for (int x = 0; x < kWidth; ++x) {
                POINT p{x, y};
                DPtoLP(dc, &p, 1);
                POINT back = p;
                LPtoDP(dc, &back, 1);
                EXPECT_EQ(PtVisible(dc, p.x, p.y), Inside(clipped, back.x, back.y) ? TRUE : FALSE)
                    << m.name << " " << x << "," << y;
            }
        }
        const RECT away = LogicalOf(dc, RECT{0, 0, 15, 8});
        const RECT across = LogicalOf(dc, RECT{65, 55, 90, 90});
        EXPECT_FALSE(RectVisible(dc, &away)) << m.name;
        EXPECT_TRUE(RectVisible(dc, &across)) << m.name;

        POINT shift[] = {{0, 0}, {10, 10}};
        DPtoLP(dc, shift, 2);
        const int dx = shift[1].x - shift[0].x;
        const int dy = shift[1].y - shift[0].y;
        POINT moved[] = {{0, 0}, {dx, dy}};
        LPtoDP(dc, moved, 2);
        EXPECT_EQ(OffsetClipRgn(dc, dx, dy), SIMPLEREGION) << m.name;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(GetClipRgn(dc, region), 1);
        RECT box{};
        GetRgnBox(region, &box);
        DeleteObject(region);
        const int mx = moved[1].x - moved[0].x;
        const int my = moved[1].y - moved[0].y;
        EXPECT_EQ(box, (RECT{clipped.left + mx, clipped.top + my, clipped.right + mx, clipped.bottom + my})) << m.name;
    }
}

TEST_F(ClipMapping, VisibilityCallsRefuseBadInput)
{
    EXPECT_EQ(PtVisible(nullptr, 0, 0), -1);
    EXPECT_FALSE(RectVisible(canvas.Dc(), nullptr));
    EXPECT_FALSE(RectVisible(nullptr, nullptr));
    EXPECT_EQ(OffsetClipRgn(nullptr, 1, 1), ERROR);
    // Without a clip region there is nothing to move: the answer is the kind of what drawing reaches.
    EXPECT_EQ(OffsetClipRgn(canvas.Dc(), 5, 5), SIMPLEREGION);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(canvas.Dc(), region), 0);
    DeleteObject(region);
}

} // namespace
} // namespace thinwin::test

// MappingTests: mapping modes, window and viewport origins and extents, DPtoLP and LPtoDP, and drawing through them.
#include "HeadlessWindowTest.h"
#include "MessageLog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

// Found by gtest's comparisons through the records' own namespace.
static bool operator==(const SIZE& a, const SIZE& b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

static bool operator==(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

namespace thinwin::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A white popup whose client area is the whole window, a context on it to map, and one left in MM_TEXT to read
// the pixels back by device position.
class Mapping : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = TrackClass("MappingTest");
        ASSERT_NE(RegisterClassA(&wc), 0);
        window = OpenTopLevel(wc.lpszClassName, "mapping", WS_POPUP | WS_VISIBLE, 0, 0, 240, 240);
        ASSERT_NE(window, nullptr);
        DispatchPending();
        dc = GetDC(window);
        m_reader = GetDC(window);
        ASSERT_NE(dc, nullptr);
        ASSERT_NE(m_reader, nullptr);
    }

    void TearDown() override
    {
        ReleaseDC(window, dc);
        ReleaseDC(window, m_reader);
        HeadlessWindowTest::TearDown();
    }

    COLORREF At(int x, int y) const { return GetPixel(m_reader, x, y); }

    // y up, two pixels to the unit, logical (0, 0) at device (0, 200).
    void MapTwoToOneUpward() const
    {
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 100, 100, nullptr);
        SetViewportExtEx(dc, 200, -200, nullptr);
        SetViewportOrgEx(dc, 0, 200, nullptr);
    }

    HWND window = nullptr;
    HDC dc = nullptr;

private:
    HDC m_reader = nullptr;
};

SIZE WindowExt(HDC dc)
{
    SIZE s{};
    EXPECT_TRUE(GetWindowExtEx(dc, &s));
    return s;
}

SIZE ViewportExt(HDC dc)
{
    SIZE s{};
    EXPECT_TRUE(GetViewportExtEx(dc, &s));
    return s;
}

// The fixed modes measure the 1024 by 768 headless screen at 96 dots to the inch: 271 by 203 millimetres.
TEST_F(Mapping, EachModeSetsItsExtents)
{
    struct ModeCase {
        int mode;
        SIZE window;
        SIZE viewport;
    };
    const ModeCase cases[] = {
        {MM_LOMETRIC, {2710, 2030}, {1024, -768}},
        {MM_HIMETRIC, {27100, 20300}, {1024, -768}},
        {MM_LOENGLISH, {1067, 799}, {1024, -768}},
        {MM_HIENGLISH, {10669, 7992}, {1024, -768}},
        {MM_TWIPS, {15364, 11509}, {1024, -768}},
        // MM_LOMETRIC's extents, the taller unit shrunk to the wider one.
        {MM_ISOTROPIC, {2710, 2030}, {1024, -767}},
        {MM_TEXT, {1, 1}, {1, 1}},
    };
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    int previous = MM_TEXT;
    for (const ModeCase& c : cases) {
        EXPECT_EQ(SetMapMode(dc, c.mode), previous) << "mode " << c.mode;
        EXPECT_EQ(GetMapMode(dc), c.mode);
        EXPECT_EQ(WindowExt(dc), c.window) << "mode " << c.mode;
        EXPECT_EQ(ViewportExt(dc), c.viewport) << "mode " << c.mode;
        previous = c.mode;
    }
}

TEST_F(Mapping, AnisotropicKeepsTheExtentsItFindsAndBadModesFail)
{
    SetMapMode(dc, MM_LOMETRIC);
    EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_LOMETRIC);
    EXPECT_EQ(WindowExt(dc), (SIZE{2710, 2030}));
    EXPECT_EQ(ViewportExt(dc), (SIZE{1024, -768}));
    SetWindowExtEx(dc, 3, 4, nullptr);
    EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_ANISOTROPIC);
    EXPECT_EQ(WindowExt(dc), (SIZE{3, 4}));

    for (const int bad : {0, MM_ANISOTROPIC + 1, -1}) {
        SetLastError(0);
        EXPECT_EQ(SetMapMode(dc, bad), 0) << bad;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
    EXPECT_EQ(SetMapMode(nullptr, MM_TEXT), 0);
    EXPECT_EQ(GetMapMode(nullptr), 0);
}

// A context from GetDC starts in MM_TEXT whatever the last one on the window was left in.
TEST_F(Mapping, ANewContextStartsUnmapped)
{
    MapTwoToOneUpward();
    HDC fresh = GetDC(window);
    EXPECT_EQ(GetMapMode(fresh), MM_TEXT);
    POINT org{1, 1};
    EXPECT_TRUE(GetViewportOrgEx(fresh, &org));
    EXPECT_EQ(org, (POINT{0, 0}));
    ReleaseDC(window, fresh);
}

// The fixed modes ignore new extents: the calls succeed, hand back the extents in force and change nothing.
TEST_F(Mapping, FixedModesIgnoreNewExtents)
{
    for (const int mode : {MM_TEXT, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS}) {
        SetMapMode(dc, mode);
        const SIZE windowExt = WindowExt(dc);
        const SIZE viewport = ViewportExt(dc);
        SIZE previous{};
        EXPECT_TRUE(SetWindowExtEx(dc, 5, 6, &previous)) << mode;
        EXPECT_EQ(previous, windowExt);
        EXPECT_TRUE(SetViewportExtEx(dc, 0, 0, &previous)) << mode;
        EXPECT_EQ(previous, viewport);
        EXPECT_TRUE(ScaleWindowExtEx(dc, 2, 1, 2, 1, &previous)) << mode;
        EXPECT_EQ(previous, windowExt);
        EXPECT_TRUE(ScaleViewportExtEx(dc, 1, 0, 1, 0, nullptr)) << mode;
        EXPECT_EQ(WindowExt(dc), windowExt) << mode;
        EXPECT_EQ(ViewportExt(dc), viewport) << mode;
    }
}

TEST_F(Mapping, ScalableExtentsAreSetScaledAndNeverZero)
{
    SetMapMode(dc, MM_ANISOTROPIC);
    SIZE previous{};
    EXPECT_TRUE(SetWindowExtEx(dc, 300, -200, &previous));
    EXPECT_EQ(previous, (SIZE{1, 1}));
    EXPECT_TRUE(SetViewportExtEx(dc, 40, 90, nullptr));
    EXPECT_TRUE(ScaleWindowExtEx(dc, 1, 3, 3, 2, &previous));
    EXPECT_EQ(previous, (SIZE{300, -200}));
    EXPECT_EQ(WindowExt(dc), (SIZE{100, -300}));
    EXPECT_TRUE(ScaleViewportExtEx(dc, -1, 2, 1, -4, nullptr));
    EXPECT_EQ(ViewportExt(dc), (SIZE{-20, -23})); // 22.5 rounds away from zero

    struct BadCase {
        int xNum, xDenom, yNum, yDenom;
    };
    const BadCase bad[] = {{1, 0, 1, 1}, {1, 1, 1, 0}, {0, 1, 1, 1}, {1, 1000, 1, 1}};
    for (const BadCase& b : bad) {
        EXPECT_FALSE(ScaleViewportExtEx(dc, b.xNum, b.xDenom, b.yNum, b.yDenom, nullptr));
    }
    EXPECT_FALSE(SetWindowExtEx(dc, 0, 5, nullptr));
    EXPECT_FALSE(SetViewportExtEx(dc, 5, 0, nullptr));
    EXPECT_EQ(WindowExt(dc), (SIZE{100, -300}));
    EXPECT_EQ(ViewportExt(dc), (SIZE{-20, -23}));
}

// The window extent comes first; the viewport extent then shrinks on the axis whose unit would be the larger.
TEST_F(Mapping, IsotropicShrinksTheViewportOnTheLargerAxis)
{
    struct IsotropicCase {
        SIZE window;
        SIZE viewport;
        SIZE adjusted;
    };
    const IsotropicCase cases[] = {
        {{100, 100}, {200, 100}, {100, 100}},  {{100, 100}, {100, -300}, {100, -100}},
        {{1000, 500}, {300, 300}, {300, 150}}, {{3, 7}, {10, 10}, {4, 10}}, // 10 * 3 / 7 is 4.29
        {{-64, 64}, {96, 96}, {96, 96}},    // already even, the sign of a window extent aside
        {{10, 10}, {-50, -20}, {-20, -20}}, // the signs stay
        {{1, 1000}, {1000, 1}, {1, 1}},     // never below one pixel
    };
    for (const IsotropicCase& c : cases) {
        SetMapMode(dc, MM_TEXT);
        SetMapMode(dc, MM_ISOTROPIC);
        EXPECT_TRUE(SetWindowExtEx(dc, c.window.cx, c.window.cy, nullptr));
        EXPECT_TRUE(SetViewportExtEx(dc, c.viewport.cx, c.viewport.cy, nullptr));
        EXPECT_EQ(WindowExt(dc), c.window);
        const SIZE got = ViewportExt(dc);
        EXPECT_EQ(got, c.adjusted) << "window " << c.window.cx << "x" << c.window.cy << ", viewport " << c.viewport.cx
                                   << "x" << c.viewport.cy << ": got " << got.cx << "x" << got.cy;
    }
    // A window extent set afterwards evens the viewport out again.
    EXPECT_TRUE(SetWindowExtEx(dc, 50, 100, nullptr));
    SetViewportExtEx(dc, 100, 100, nullptr);
    EXPECT_EQ(ViewportExt(dc), (SIZE{50, 100}));
    EXPECT_TRUE(SetWindowExtEx(dc, 100, 50, nullptr));
    EXPECT_EQ(ViewportExt(dc), (SIZE{50, 25}));
}

TEST_F(Mapping, OriginsAreSetOffsetAndHandedBack)
{
    POINT previous{};
    EXPECT_TRUE(SetWindowOrgEx(dc, 10, -20, &previous));
    EXPECT_EQ(previous, (POINT{0, 0}));
    EXPECT_TRUE(OffsetWindowOrgEx(dc, 5, 5, &previous));
    EXPECT_EQ(previous, (POINT{10, -20}));
    EXPECT_TRUE(GetWindowOrgEx(dc, &previous));
    EXPECT_EQ(previous, (POINT{15, -15}));
    EXPECT_TRUE(SetViewportOrgEx(dc, 3, 4, nullptr));
    EXPECT_TRUE(OffsetViewportOrgEx(dc, -3, -8, &previous));
    EXPECT_EQ(previous, (POINT{3, 4}));
    EXPECT_TRUE(GetViewportOrgEx(dc, &previous));
    EXPECT_EQ(previous, (POINT{0, -4}));

    // An offset past the coordinate range fails and leaves the origin.
    SetWindowOrgEx(dc, INT_MAX, 0, nullptr);
    EXPECT_FALSE(OffsetWindowOrgEx(dc, 1, 0, nullptr));
    EXPECT_TRUE(GetWindowOrgEx(dc, &previous));
    EXPECT_EQ(previous, (POINT{INT_MAX, 0}));
    EXPECT_FALSE(GetWindowOrgEx(dc, nullptr));
    EXPECT_FALSE(OffsetViewportOrgEx(nullptr, 1, 1, nullptr));
}

// Where a logical unit is no larger than a pixel, every device point comes back from DPtoLP then LPtoDP; where it
// is no smaller, every logical point comes back from LPtoDP then DPtoLP.
TEST_F(Mapping, ConversionsRoundTrip)
{
    struct RoundTripCase {
        const char* name;
        int mode;
        SIZE window;
        SIZE viewport;
        POINT windowOrg;
        POINT viewportOrg;
        bool deviceTrips; // logical units finer than pixels
        bool logicalTrips;
    };
    const RoundTripCase cases[] = {
        {"text with origins", MM_TEXT, {}, {}, {5, 7}, {-3, 11}, true, true},
        {"lometric", MM_LOMETRIC, {}, {}, {0, 0}, {0, 0}, true, false},
        {"himetric moved", MM_HIMETRIC, {}, {}, {-250, 900}, {17, 33}, true, false},
        {"loenglish", MM_LOENGLISH, {}, {}, {1, 1}, {0, 0}, true, false},
        {"hienglish", MM_HIENGLISH, {}, {}, {0, 0}, {120, 120}, true, false},
        {"twips", MM_TWIPS, {}, {}, {0, 0}, {0, 0}, true, false},
        {"anisotropic zoomed y up", MM_ANISOTROPIC, {1, 1}, {3, -2}, {4, 4}, {100, 100}, false, true},
        {"anisotropic shrunk", MM_ANISOTROPIC, {7, -5}, {2, 3}, {-9, 2}, {50, -50}, true, false},
        {"isotropic zoomed", MM_ISOTROPIC, {10, 10}, {40, -60}, {0, 0}, {0, 0}, false, true},
    };
    const std::vector<POINT> points = {{0, 0},      {1, 1},      {-1, -1}, {37, -19},
                                       {1023, 767}, {-500, 400}, {2, 3},   {100000, -100000}};
    for (const RoundTripCase& c : cases) {
        SetMapMode(dc, MM_TEXT);
        SetMapMode(dc, c.mode);
        if (c.mode >= MM_ISOTROPIC) {
            SetWindowExtEx(dc, c.window.cx, c.window.cy, nullptr);
            SetViewportExtEx(dc, c.viewport.cx, c.viewport.cy, nullptr);
        }
        SetWindowOrgEx(dc, c.windowOrg.x, c.windowOrg.y, nullptr);
        SetViewportOrgEx(dc, c.viewportOrg.x, c.viewportOrg.y, nullptr);
        for (const POINT& p : points) {
            if (c.deviceTrips) {
                POINT q = p;
                EXPECT_TRUE(DPtoLP(dc, &q, 1));
                EXPECT_TRUE(LPtoDP(dc, &q, 1));
                EXPECT_EQ(q, p) << c.name << ": device " << p.x << "," << p.y << " came back " << q.x << "," << q.y;
            }
            if (c.logicalTrips) {
                POINT q = p;
                EXPECT_TRUE(LPtoDP(dc, &q, 1));
                EXPECT_TRUE(DPtoLP(dc, &q, 1));
                EXPECT_EQ(q, p) << c.name << ": logical " << p.x << "," << p.y << " came back " << q.x << "," << q.y;
            }
        }
    }
}

// Halves round away from zero, so a y-up mapping mirrors a point exactly.
TEST_F(Mapping, ConversionsRoundToTheNearest)
{
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2, 2, nullptr);
    SetViewportExtEx(dc, 1, -1, nullptr);
    POINT p[] = {{1, 1}, {-1, -1}, {3, 3}, {5, -5}, {100, -101}};
    const POINT expected[] = {{1, -1}, {-1, 1}, {2, -2}, {3, 3}, {50, 51}};
    ASSERT_TRUE(LPtoDP(dc, p, 5));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p[i], expected[i]) << i;
    }

    SetMapMode(dc, MM_LOMETRIC);
    POINT lometric{100, -100};
    ASSERT_TRUE(LPtoDP(dc, &lometric, 1));
    EXPECT_EQ(lometric, (POINT{38, 38})); // 100 * 1024 / 2710 is 37.79, 100 * 768 / 2030 is 37.83
}

TEST_F(Mapping, ConversionsRefuseBadInputAndOverflow)
{
    POINT p{1, 1};
    EXPECT_FALSE(LPtoDP(nullptr, &p, 1));
    EXPECT_FALSE(DPtoLP(dc, &p, -1));
    EXPECT_FALSE(DPtoLP(dc, nullptr, 1));
    EXPECT_TRUE(DPtoLP(dc, nullptr, 0));

    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 1000, 1000, nullptr);
    POINT points[] = {{1, 1}, {3000000, 0}};
    SetLastError(0);
    EXPECT_FALSE(LPtoDP(dc, points, 2));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(points[0], (POINT{1, 1})); // none converted
}

// 0.1 mm to the unit, y up: the rectangle lands on the pixels its millimetres cover, given either way up.
TEST_F(Mapping, FillRectUnderLoMetricLandsOnItsPixels)
{
    SetMapMode(dc, MM_LOMETRIC);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    const RECT given[] = {{100, -100, 300, -200}, {100, -200, 300, -100}};
    for (const RECT& r : given) {
        const RECT all{0, 0, 1000, -1000};
        FillRect(dc, &all, white);
        ASSERT_TRUE(FillRect(dc, &r, black));
        // Device columns 38 to 113 and rows 38 to 76, the right column and bottom row left out.
        EXPECT_EQ(At(38, 38), kBlack) << r.top;
        EXPECT_EQ(At(112, 75), kBlack) << r.top;
        EXPECT_EQ(At(113, 75), kWhite) << r.top;
        EXPECT_EQ(At(112, 76), kWhite) << r.top;
        EXPECT_EQ(At(37, 38), kWhite) << r.top;
        EXPECT_EQ(At(38, 37), kWhite) << r.top;
    }
}

TEST_F(Mapping, DrawingFollowsAnUpwardAnisotropicMapping)
{
    MapTwoToOneUpward();
    const RECT r{10, 20, 30, 40}; // device columns 20 to 60, rows 120 to 160
    ASSERT_TRUE(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    struct PixelCase {
        int x, y;
        COLORREF colour;
    };
    const PixelCase pixels[] = {{20, 120, kBlack}, {59, 159, kBlack}, {60, 159, kWhite},
                                {59, 160, kWhite}, {19, 120, kWhite}, {20, 119, kWhite}};
    for (const PixelCase& p : pixels) {
        EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
    }

    EXPECT_NE(SetPixel(dc, 5, 5, kRed), static_cast<COLORREF>(-1));
    EXPECT_EQ(At(10, 190), kRed);
    EXPECT_EQ(GetPixel(dc, 5, 5), kRed);

    // A text's reference point maps: its opaque cell starts at the device point of (10, 50).
    SetBkColor(dc, kRed);
    ASSERT_TRUE(TextOutA(dc, 10, 50, " ", 1));
    EXPECT_EQ(At(20, 100), kRed);
    EXPECT_EQ(At(19, 100), kWhite);
    EXPECT_EQ(At(20, 99), kWhite);
}

} // namespace
} // namespace thinwin::test

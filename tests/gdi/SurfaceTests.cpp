// SurfaceTests: the pixel store's fills and copies cover exactly their clipped rectangle, at every width.
#include "core/Surface.h"

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

constexpr Pixel kBackground = 0x00102030;
constexpr Pixel kInk = 0x00C0FFEE;

// Every pixel of the surface is the ink inside the rectangle and the background outside it.
::testing::AssertionResult CoversExactly(const Surface& surface, const RECT& r, Pixel ink)
{
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (surface.At(x, y) != (inside ? ink : kBackground)) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is wrong";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A fill seeds a few pixels and copies them on in doubling blocks, so widths on either side of the seed and of a
// power of two are where an overrun or a short block would show.
TEST(SurfaceTest, FillCoversItsRectangleAtEveryWidth)
{
    for (const int width : {1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 257}) {
        for (const int left : {0, 3}) {
            Surface surface(270, 6, kBackground);
            const RECT r{left, 1, left + width, 5};
            surface.Fill(r, surface.Bounds(), kInk);
            EXPECT_TRUE(CoversExactly(surface, r, kInk)) << "width " << width << " from " << left;
        }
    }
}

TEST(SurfaceTest, FillAndCopyStayInsideTheClipAndTheSurface)
{
    Surface surface(40, 30, kBackground);
    surface.Fill(RECT{-10, -10, 100, 100}, RECT{5, 6, 25, 20}, kInk);
    EXPECT_TRUE(CoversExactly(surface, RECT{5, 6, 25, 20}, kInk));

    const Surface source(50, 50, kInk);
    Surface target(40, 30, kBackground);
    target.Copy(source, RECT{0, 0, 50, 50}, 30, 25);
    EXPECT_TRUE(CoversExactly(target, RECT{30, 25, 40, 30}, kInk));
}

} // namespace
} // namespace thinwin::test

// Surface: pixel storage, clipped fills, blending and copies.
#include "core/Surface.h"

#include "core/RectArithmetic.h"

#include <algorithm>
#include <cstdint>

namespace thinwin {

Surface::Surface(int width, int height, Pixel fill)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_pixels(static_cast<std::size_t>(m_width) * m_height, fill)
{
}

void Surface::Fill(const RECT& rect, const RECT& clip, Pixel pixel)
{
    const RECT r = Intersect(Intersect(rect, clip), Bounds());
    if (IsEmpty(r)) {
        return;
    }
    for (int y = r.top; y < r.bottom; ++y) {
        std::fill(Row(y) + r.left, Row(y) + r.right, pixel);
    }
}

void Surface::Blend(int x, int y, Pixel pixel, std::uint8_t coverage)
{
    if (!Contains(x, y) || coverage == 0) {
        return;
    }
    Pixel& target = Row(y)[x];
    if (coverage == 255) {
        target = pixel;
        return;
    }
    const unsigned a = coverage;
    auto mix = [a](Pixel from, Pixel to, int shift) {
        const unsigned f = (from >> shift) & 0xFFu;
        const unsigned t = (to >> shift) & 0xFFu;
        return ((t * a + f * (255u - a) + 127u) / 255u) << shift;
    };
    target = mix(target, pixel, 16) | mix(target, pixel, 8) | mix(target, pixel, 0);
}

void Surface::Copy(const Surface& source, const RECT& sourceRect, int x, int y)
{
    const RECT from = Intersect(sourceRect, source.Bounds());
    if (IsEmpty(from)) {
        return;
    }
    const int dx = x - sourceRect.left;
    const int dy = y - sourceRect.top;
    const RECT to = Intersect(Offset(from, dx, dy), Bounds());
    for (int row = to.top; row < to.bottom; ++row) {
        const Pixel* src = source.Row(row - dy) + (to.left - dx);
        std::copy(src, src + (to.right - to.left), Row(row) + to.left);
    }
}

void Surface::Resize(int width, int height, Pixel fill)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_width && height == m_height) {
        return;
    }
    Surface resized(width, height, fill);
    resized.Copy(*this, Bounds(), 0, 0);
    *this = std::move(resized);
}

} // namespace thinwin

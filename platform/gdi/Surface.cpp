// Surface: pixel storage, clipped fills, blending and copies.
#include "gdi/Surface.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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

bool IsEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

RECT Intersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (IsEmpty(r)) {
        r = RECT{0, 0, 0, 0};
    }
    return r;
}

RECT Union(const RECT& a, const RECT& b)
{
    if (IsEmpty(a)) {
        return b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

bool Contains(const RECT& r, long long x, long long y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

LONG Saturate(long long value)
{
    return static_cast<LONG>(
        std::clamp<long long>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

RECT SaturatedRect(long long left, long long top, long long right, long long bottom)
{
    return RECT{Saturate(left), Saturate(top), Saturate(right), Saturate(bottom)};
}

LONG Wrap(long long value)
{
    return static_cast<LONG>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

RECT Offset(const RECT& r, long long dx, long long dy)
{
    return SaturatedRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

} // namespace thinwin

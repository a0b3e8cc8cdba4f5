// Surface: pixel storage, clipped fills, blending and copies.
#include "core/Surface.h"

#include "core/RectArithmetic.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace thinwin {

Surface::Surface(int width, int height, Pixel fill)
    : m_width(std::max(width, 0))
    , m_height(std::max(height, 0))
    , m_pixels(static_cast<std::size_t>(m_width) * m_height, fill)
{
}

namespace {

// Fills a span at memory speed: a pixel-by-pixel store loop runs at a tenth of memset's rate, so a few pixels are
// stored and then copied onto the rest of the span in doubling blocks, each copy a memcpy.
void FillSpan(Pixel* span, std::size_t count, Pixel pixel)
{
    constexpr std::size_t kSeed = 16;
    const std::size_t seeded = std::min(count, kSeed);
    std::fill_n(span, seeded, pixel);
    for (std::size_t done = seeded; done < count;) {
        const std::size_t block = std::min(done, count - done);
        std::memcpy(span + done, span, block * sizeof(Pixel));
        done += block;
    }
}

} // namespace

void Surface::Fill(const RECT& rect, const RECT& clip, Pixel pixel)
{
    const RECT r = Intersect(Intersect(rect, clip), Bounds());
    if (IsEmpty(r)) {
        return;
    }
    // The first row is filled; every other row is a copy of it.
    const std::size_t width = static_cast<std::size_t>(r.right - r.left);
    Pixel* first = Row(r.top) + r.left;
    FillSpan(first, width, pixel);
    for (int y = r.top + 1; y < r.bottom; ++y) {
        std::memcpy(Row(y) + r.left, first, width * sizeof(Pixel));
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
    const std::size_t bytes = static_cast<std::size_t>(to.right - to.left) * sizeof(Pixel);
    for (int row = to.top; row < to.bottom; ++row) {
        std::memcpy(Row(row) + to.left, source.Row(row - dy) + (to.left - dx), bytes);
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

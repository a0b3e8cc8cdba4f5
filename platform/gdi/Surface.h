// Surface: a 32-bit pixel image that windows draw into and backends present.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace thinwin {

// One pixel as 0x00RRGGBB, the layout that image files and X servers use.
using Pixel = std::uint32_t;

constexpr COLORREF ColorFromPixel(Pixel pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    RECT Bounds() const { return RECT{0, 0, m_width, m_height}; }

    Pixel* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const Pixel* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Fills the part of the rectangle that lies inside both the surface and the clip.
    void Fill(const RECT& rect, const RECT& clip, Pixel pixel);

    // Mixes the colour into one pixel with a coverage of 0 (nothing) to 255 (all colour).
    void Blend(int x, int y, Pixel pixel, std::uint8_t coverage);

    // Copies a rectangle of another surface to (x, y), clipped to this surface.
    void Copy(const Surface& source, const RECT& sourceRect, int x, int y);

    // Changes the size; what stays inside the new size keeps its pixels, new pixels take the fill.
    void Resize(int width, int height, Pixel fill = 0);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

// The overlap of two rectangles; empty (right <= left or bottom <= top) when they do not meet.
RECT Intersect(const RECT& a, const RECT& b);
// The smallest rectangle holding both; an empty rectangle adds nothing.
RECT Union(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& r);
bool Contains(const RECT& r, long long x, long long y);

// Sums of coordinates are taken in 64 bits and held to the range of a LONG: near the ends of that range a sum
// would overflow, and what lies beyond it can never show on a surface anyway.
LONG Saturate(long long value);
RECT SaturatedRect(long long left, long long top, long long right, long long bottom);
RECT Offset(const RECT& r, long long dx, long long dy);

// Where the platform documents plain 32-bit sums (OffsetRect, ClientToScreen and the like), which wrap, the sum is
// taken in 64 bits and wrapped the same way, two's complement, so the result is the platform's without an overflow.
LONG Wrap(long long value);

} // namespace thinwin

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

    // Copies a rectangle of another surface (never this one: the rows do not overlap) to (x, y), clipped to this
    // surface.
    void Copy(const Surface& source, const RECT& sourceRect, int x, int y);

    // Changes the size; what stays inside the new size keeps its pixels, new pixels take the fill.
    void Resize(int width, int height, Pixel fill = 0);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace thinwin

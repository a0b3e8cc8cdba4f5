// Bitmap: a bitmap's pixels, kept in step with a DIB section's bits.
#include "gdi/Bitmap.h"

#include "core/RectArithmetic.h"

namespace thinwin {

Bitmap::Bitmap(int width, int height, int bitsPerPixel)
    : m_pixels(width, height, 0)
    , m_bitsPerPixel(bitsPerPixel)
{
}

Bitmap::Bitmap(const DibLayout& layout, const BITMAPINFOHEADER& header)
    : m_pixels(layout.width, layout.height, 0)
    , m_bitsPerPixel(layout.bitCount)
    , m_dib(true)
    , m_layout(layout)
    , m_header(header)
    , m_bits(layout.ImageSize(), 0)
{
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biSizeImage = static_cast<DWORD>(layout.ImageSize());
    m_header.biClrUsed = static_cast<DWORD>(layout.colors.size());
    // Zero bits read as the table's first colour, which need not be black.
    Pixels();
}

Surface& Bitmap::Pixels()
{
    // A program may have written the bits since the last call, and nothing tells the stand-in when, so a DIB
    // section's pixels are read again whenever they are drawn on or read.
    if (m_dib) {
        for (int y = 0; y < m_layout.height; ++y) {
            ReadDibRow(m_layout, m_bits.data() + m_layout.MemoryRow(y) * m_layout.stride, m_pixels.Row(y));
        }
    }
    return m_pixels;
}

void Bitmap::Commit(const RECT& rect)
{
    const RECT r = Intersect(rect, m_pixels.Bounds());
    if (IsEmpty(r)) {
        return;
    }
    if (Monochrome()) {
        for (int y = r.top; y < r.bottom; ++y) {
            Pixel* row = m_pixels.Row(y);
            for (int x = r.left; x < r.right; ++x) {
                row[x] = NearestMonochrome(row[x]);
            }
        }
        return;
    }
    if (!m_dib) {
        return;
    }
    // Whole rows are written back: the packed depths share bytes between neighbouring pixels, and a row's pixels
    // outside the rectangle already match its bits.
    for (int y = r.top; y < r.bottom; ++y) {
        WriteDibRow(m_layout, m_pixels.Row(y), m_bits.data() + m_layout.MemoryRow(y) * m_layout.stride);
    }
}

} // namespace thinwin

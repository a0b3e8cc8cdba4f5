// Bitmap: the pixels behind a bitmap handle: a monochrome or 32-bit device-dependent bitmap, or a DIB section.
#pragma once

#include "core/Surface.h"
#include "gdi/DibFormat.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace thinwin {

class Bitmap {
public:
    // A device-dependent bitmap of 1 bit per pixel (the classic monochrome bitmap, which takes a context's text and
    // background colours when it meets colour) or of 32, filled black.
    Bitmap(int width, int height, int bitsPerPixel);

    // A DIB section in the layout given, zero-filled, whose bits a program reads and writes directly.
    Bitmap(const DibLayout& layout, const BITMAPINFOHEADER& header);

    int Width() const { return m_pixels.Width(); }
    int Height() const { return m_pixels.Height(); }
    int BitsPerPixel() const { return m_bitsPerPixel; }
    bool Monochrome() const { return m_bitsPerPixel == 1 && !m_dib; }
    bool IsDibSection() const { return m_dib; }
    const DibLayout& Layout() const { return m_layout; }
    const BITMAPINFOHEADER& DibHeader() const { return m_header; }
    void* Bits() { return m_bits.data(); }

    // The pixels to draw on or read, holding what the program last wrote to a DIB section's bits.
    Surface& Pixels();

    // After drawing on the pixels inside the rectangle: a monochrome bitmap keeps only black and white, and a DIB
    // section's bits take what was drawn, in their own depth.
    void Commit(const RECT& rect);

private:
    Surface m_pixels;
    int m_bitsPerPixel;
    bool m_dib = false;
    DibLayout m_layout;
    BITMAPINFOHEADER m_header{};
    std::vector<BYTE> m_bits;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

} // namespace thinwin

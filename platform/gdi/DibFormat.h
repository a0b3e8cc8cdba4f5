// DibFormat: the layout of a device-independent bitmap: checking its header, and reading and writing its rows.
#pragma once

#include "core/Surface.h"

#include <windows.h>

#include <cstddef>
#include <vector>

namespace thinwin {

// The largest bitmap the stand-in makes, in pixels: far beyond any screen, and small enough that no size or offset
// computed from it can overflow.
constexpr long long kMaxBitmapPixels = 1LL << 28;

struct DibLayout {
    int width = 0;
    int height = 0;       // always positive; topDown says which way the rows run
    bool topDown = false; // a negative height in the header: the first row in memory is the top one
    int bitCount = 0;
    std::size_t stride = 0;    // bytes per row, a multiple of four
    std::vector<Pixel> colors; // the colour table of 1, 4 and 8 bits per pixel
    std::size_t ImageSize() const { return stride * static_cast<std::size_t>(height); }
    // The row in memory that holds the picture's row y counted from the top.
    std::size_t MemoryRow(int y) const
    {
        return topDown ? static_cast<std::size_t>(y) : static_cast<std::size_t>(height - 1 - y);
    }
};

// Reads a header and, for the indexed depths, the colour table after it: false, with the error the platform gives,
// for a header that is not an uncompressed 1, 4, 8, 24 or 32 bits per pixel bitmap of a sane size. colorBytes is how
// many bytes of the table can be read, or -1 when the caller cannot tell (a program's BITMAPINFO).
bool ReadDibLayout(const BITMAPINFO& info, UINT usage, long long colorBytes, DibLayout& layout);

// One row of the bitmap as pixels, and back; writing an indexed row picks the nearest colour of the table.
void ReadDibRow(const DibLayout& layout, const BYTE* row, Pixel* out);
void WriteDibRow(const DibLayout& layout, const Pixel* in, BYTE* row);

// The index of the table's colour nearest a pixel.
std::size_t NearestColorIndex(const std::vector<Pixel>& colors, Pixel pixel);

// Black or white, whichever a colour is nearer: what a colour drawn on a monochrome bitmap becomes.
Pixel NearestMonochrome(Pixel pixel);

} // namespace thinwin

// BitmapFile: reading a .bmp file into a bitmap, every field checked against the file's size before it is used.
#pragma once

#include "gdi/DibFormat.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace thinwin {

// A parsed file: its layout and where its rows begin.
struct BitmapFileImage {
    DibLayout layout;
    BITMAPINFOHEADER header{};
    std::size_t bitsOffset = 0;
};

// Checks the bytes of a file: false, with ERROR_INVALID_DATA (or ERROR_NOT_ENOUGH_MEMORY for a picture too large to
// make), for anything but a whole uncompressed 1, 4, 8, 24 or 32 bits per pixel bitmap.
bool ParseBitmapFile(const std::vector<BYTE>& file, BitmapFileImage& image);

// LoadImage's IMAGE_BITMAP with LR_LOADFROMFILE: the file at a UTF-8 path as a bitmap of the size asked for (0 for
// the file's own), a DIB section with LR_CREATEDIBSECTION, monochrome with LR_MONOCHROME.
HBITMAP LoadBitmapFile(const std::string& path, int cx, int cy, UINT flags);

} // namespace thinwin

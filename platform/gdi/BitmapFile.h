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

// The same for the bytes of a .bmp file, and for a bitmap as a module holds it: the file without its file header.
HBITMAP BitmapFromFile(const std::vector<BYTE>& file, int cx, int cy, UINT flags);
HBITMAP BitmapFromPackedDib(const BYTE* dib, std::size_t size, int cx, int cy, UINT flags);

// A whole file at a UTF-8 path: false, with ERROR_FILE_NOT_FOUND or ERROR_INVALID_DATA, when it cannot be read, and
// with ERROR_NOT_ENOUGH_MEMORY when it is larger than any image the stand-in makes.
bool ReadImageFile(const std::string& path, std::vector<BYTE>& bytes);

} // namespace thinwin

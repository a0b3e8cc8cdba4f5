// BitmapFile: the .bmp reader behind LoadImage.
#include "gdi/BitmapFile.h"

#include "gdi/Bitmap.h"
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

namespace thinwin {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr WORD kBitmapMagic = 0x4D42; // "BM"
constexpr Pixel kWhite = 0x00FFFFFFu;
// Larger than any bitmap the stand-in makes, with its headers and table.
constexpr std::uint64_t kMaxFileBytes = static_cast<std::uint64_t>(kMaxBitmapPixels) * 4 + 65536;

template <typename T>
T ReadAt(const std::vector<BYTE>& file, std::size_t offset)
{
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

bool Invalid()
{
    SetLastError(ERROR_INVALID_DATA);
    return false;
}

} // namespace

bool ReadImageFile(const std::string& path, std::vector<BYTE>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) {
        SetLastError(size < 0 ? ERROR_INVALID_DATA : ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    return true;
}

bool ParseBitmapFile(const std::vector<BYTE>& file, BitmapFileImage& image)
{
    if (file.size() < kFileHeaderSize + sizeof(DWORD) || ReadAt<WORD>(file, 0) != kBitmapMagic) {
        return Invalid();
    }
    const auto bitsOffset = ReadAt<DWORD>(file, 10);
    const auto headerSize = ReadAt<DWORD>(file, kFileHeaderSize);
    // The older 12-byte core header and anything shorter than the info header are not read.
    if (headerSize < sizeof(BITMAPINFOHEADER) || headerSize > file.size() - kFileHeaderSize) {
        return Invalid();
    }
    // The header and its table are copied out, aligned, before any field is read; the table is what lies between
    // the header and the end of the file.
    const std::size_t infoBytes = file.size() - kFileHeaderSize;
    std::vector<DWORD> info((infoBytes + sizeof(DWORD) - 1) / sizeof(DWORD) + 1, 0);
    std::memcpy(info.data(), file.data() + kFileHeaderSize, infoBytes);
    const auto* bmi = reinterpret_cast<const BITMAPINFO*>(info.data());
    if (!ReadDibLayout(*bmi, DIB_RGB_COLORS, static_cast<long long>(infoBytes) - headerSize, image.layout)) {
        if (GetLastError() != ERROR_NOT_ENOUGH_MEMORY) {
            SetLastError(ERROR_INVALID_DATA);
        }
        return false;
    }
    std::memcpy(&image.header, bmi, sizeof image.header);
    const std::uint64_t tableEnd =
        kFileHeaderSize + static_cast<std::uint64_t>(headerSize) + image.layout.colors.size() * sizeof(RGBQUAD);
    if (bitsOffset < tableEnd || static_cast<std::uint64_t>(bitsOffset) + image.layout.ImageSize() > file.size()) {
        return Invalid();
    }
    image.bitsOffset = bitsOffset;
    return true;
}

HBITMAP LoadBitmapFile(const std::string& path, int cx, int cy, UINT flags)
{
    std::vector<BYTE> file;
    if (!ReadImageFile(path, file)) {
        return nullptr;
    }
    return BitmapFromFile(file, cx, cy, flags);
}

HBITMAP BitmapFromPackedDib(const BYTE* dib, std::size_t size, int cx, int cy, UINT flags)
{
    BITMAPINFOHEADER header{};
    if (!dib || size < sizeof header) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    std::memcpy(&header, dib, sizeof header);
    std::size_t colors = 0;
    if (header.biBitCount <= 8) {
        colors = header.biClrUsed ? header.biClrUsed : (std::size_t{1} << header.biBitCount);
    }
    // The bits follow the header and its table; with a file header in front the bytes read as a .bmp file.
    const std::uint64_t bitsOffset = kFileHeaderSize + static_cast<std::uint64_t>(header.biSize) + colors * 4;
    std::vector<BYTE> file(kFileHeaderSize);
    file[0] = 'B';
    file[1] = 'M';
    const auto offset = static_cast<DWORD>(std::min<std::uint64_t>(bitsOffset, 0xFFFFFFFFu));
    std::memcpy(file.data() + 10, &offset, sizeof offset);
    file.insert(file.end(), dib, dib + size);
    return BitmapFromFile(file, cx, cy, flags);
}

HBITMAP BitmapFromFile(const std::vector<BYTE>& file, int cx, int cy, UINT flags)
{
    BitmapFileImage image;
    if (!ParseBitmapFile(file, image)) {
        return nullptr;
    }
    const DibLayout& layout = image.layout;
    const int width = cx > 0 ? cx : layout.width;
    const int height = cy > 0 ? cy : layout.height;
    if (cx < 0 || cy < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (static_cast<long long>(width) * height > kMaxBitmapPixels) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Surface picture(layout.width, layout.height);
    for (int y = 0; y < layout.height; ++y) {
        ReadDibRow(layout, file.data() + image.bitsOffset + layout.MemoryRow(y) * layout.stride, picture.Row(y));
    }
    const bool blackAndWhite = layout.bitCount == 1 && layout.colors.size() == 2 &&
                               ((layout.colors[0] == 0 && layout.colors[1] == kWhite) ||
                                (layout.colors[0] == kWhite && layout.colors[1] == 0));
    GdiObject o{GdiObjectType::Bitmap};
    if (flags & LR_CREATEDIBSECTION) {
        DibLayout sized = layout;
        sized.width = width;
        sized.height = height;
        sized.stride = ((static_cast<std::size_t>(width) * layout.bitCount + 31) / 32) * 4;
        BITMAPINFOHEADER header = image.header;
        header.biWidth = width;
        header.biHeight = layout.topDown ? -height : height;
        o.bitmap = std::make_shared<Bitmap>(sized, header);
    } else {
        // A black and white file, or a load asked to be monochrome, makes a monochrome bitmap; any other one a
        // bitmap in the screen's colour.
        o.bitmap = std::make_shared<Bitmap>(width, height, blackAndWhite || (flags & LR_MONOCHROME) ? 1 : 32);
    }
    Surface& pixels = o.bitmap->Pixels();
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y) * layout.height / height);
        Pixel* row = pixels.Row(y);
        for (int x = 0; x < width; ++x) {
            row[x] = picture.At(static_cast<int>(static_cast<long long>(x) * layout.width / width), sy);
        }
    }
    o.bitmap->Commit(pixels.Bounds());
    return static_cast<HBITMAP>(CreateGdiObject(std::move(o)));
}

} // namespace thinwin

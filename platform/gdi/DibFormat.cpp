// DibFormat: checking a bitmap header and converting its rows to and from pixels.
#include "gdi/DibFormat.h"

#include <cstring>
#include <limits>

namespace thinwin {

namespace {

constexpr Pixel kWhite = 0x00FFFFFFu;

Pixel PixelFromQuad(const RGBQUAD& q)
{
    return (static_cast<Pixel>(q.rgbRed) << 16) | (static_cast<Pixel>(q.rgbGreen) << 8) | q.rgbBlue;
}

} // namespace

bool ReadDibLayout(const BITMAPINFO& info, UINT usage, long long colorBytes, DibLayout& layout)
{
    const BITMAPINFOHEADER& h = info.bmiHeader;
    layout = DibLayout{};
    if (usage != DIB_RGB_COLORS) {
        // No palettes are realised here, so a table of palette indexes has nothing to index.
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0 ||
        h.biHeight == std::numeric_limits<LONG>::min()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const int bits = h.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (h.biCompression != BI_RGB) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const long long height = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    if (static_cast<long long>(h.biWidth) * height > kMaxBitmapPixels) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    layout.width = h.biWidth;
    layout.height = static_cast<int>(height);
    layout.topDown = h.biHeight < 0;
    layout.bitCount = bits;
    layout.stride = ((static_cast<std::size_t>(layout.width) * bits + 31) / 32) * 4;
    if (bits <= 8) {
        const std::size_t most = std::size_t{1} << bits;
        const std::size_t count = h.biClrUsed == 0 ? most : h.biClrUsed;
        if (count > most) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        if (colorBytes >= 0 && static_cast<long long>(count) * static_cast<long long>(sizeof(RGBQUAD)) > colorBytes) {
            SetLastError(ERROR_INVALID_DATA);
            return false;
        }
        // The table follows the header, whose size may be larger than the one declared here.
        const auto* table = reinterpret_cast<const BYTE*>(&info) + h.biSize;
        layout.colors.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            RGBQUAD q;
            std::memcpy(&q, table + i * sizeof(RGBQUAD), sizeof q);
            layout.colors[i] = PixelFromQuad(q);
        }
    }
    return true;
}

void ReadDibRow(const DibLayout& layout, const BYTE* row, Pixel* out)
{
    const int w = layout.width;
    switch (layout.bitCount) {
    case 32:
        for (int x = 0; x < w; ++x) {
            const BYTE* p = row + static_cast<std::size_t>(x) * 4;
            out[x] = (static_cast<Pixel>(p[2]) << 16) | (static_cast<Pixel>(p[1]) << 8) | p[0];
        }
        return;
    case 24:
        for (int x = 0; x < w; ++x) {
            const BYTE* p = row + static_cast<std::size_t>(x) * 3;
            out[x] = (static_cast<Pixel>(p[2]) << 16) | (static_cast<Pixel>(p[1]) << 8) | p[0];
        }
        return;
    default: break;
    }
    const int bits = layout.bitCount;
    const int perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < w; ++x) {
        const BYTE b = row[x / perByte];
        const int shift = 8 - bits * (x % perByte + 1);
        const std::size_t index = (b >> shift) & mask;
        // An index past a short table reads as black rather than beyond it.
        out[x] = index < layout.colors.size() ? layout.colors[index] : 0;
    }
}

void WriteDibRow(const DibLayout& layout, const Pixel* in, BYTE* row)
{
    const int w = layout.width;
    switch (layout.bitCount) {
    case 32:
        for (int x = 0; x < w; ++x) {
            BYTE* p = row + static_cast<std::size_t>(x) * 4;
            p[0] = static_cast<BYTE>(in[x]);
            p[1] = static_cast<BYTE>(in[x] >> 8);
            p[2] = static_cast<BYTE>(in[x] >> 16);
            p[3] = 0;
        }
        return;
    case 24:
        for (int x = 0; x < w; ++x) {
            BYTE* p = row + static_cast<std::size_t>(x) * 3;
            p[0] = static_cast<BYTE>(in[x]);
            p[1] = static_cast<BYTE>(in[x] >> 8);
            p[2] = static_cast<BYTE>(in[x] >> 16);
        }
        return;
    default: break;
    }
    const int bits = layout.bitCount;
    const int perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < w; ++x) {
        BYTE& b = row[x / perByte];
        const int shift = 8 - bits * (x % perByte + 1);
        const auto index = static_cast<unsigned>(NearestColorIndex(layout.colors, in[x]));
        b = static_cast<BYTE>((b & ~(mask << shift)) | ((index & mask) << shift));
    }
}

std::size_t NearestColorIndex(const std::vector<Pixel>& colors, Pixel pixel)
{
    std::size_t best = 0;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        long long distance = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const long long d = static_cast<long long>((colors[i] >> shift) & 0xFFu) - ((pixel >> shift) & 0xFFu);
            distance += d * d;
        }
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

Pixel NearestMonochrome(Pixel pixel)
{
    const unsigned sum = ((pixel >> 16) & 0xFFu) + ((pixel >> 8) & 0xFFu) + (pixel & 0xFFu);
    return sum > 3u * 127u ? kWhite : 0;
}

} // namespace thinwin

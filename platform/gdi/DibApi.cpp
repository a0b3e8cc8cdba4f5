// DibApi: DIB sections, and the calls that move pixels between device-independent bitmaps and GDI.
#include "core/RectArithmetic.h"
#include "gdi/Bitmap.h"
#include "gdi/Blitter.h"
#include "gdi/DeviceContext.h"
#include "gdi/DibFormat.h"
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace thinwin {
namespace {

constexpr Pixel kWhite = 0x00FFFFFFu;

RGBQUAD QuadFromPixel(Pixel p)
{
    return RGBQUAD{static_cast<BYTE>(p), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p >> 16), 0};
}

// The bitmap row that scan line i of a DIB of this layout holds: scan lines count from the bottom of a bottom-up
// DIB and from the top of a top-down one, and the DIB's picture lies over the bitmap's from its top.
int BitmapRow(const DibLayout& layout, long long scan, int bitmapHeight)
{
    const long long fromTop = layout.topDown ? scan : layout.height - 1 - scan;
    return fromTop >= 0 && fromTop < bitmapHeight ? static_cast<int>(fromTop) : -1;
}

} // namespace
} // namespace thinwin

using thinwin::Bitmap;
using thinwin::BitmapRow;
using thinwin::Blit;
using thinwin::BlitSource;
using thinwin::CreateGdiObject;
using thinwin::DeviceContext;
using thinwin::DibLayout;
using thinwin::GdiObject;
using thinwin::GdiObjectType;
using thinwin::kWhite;
using thinwin::LookupBitmap;
using thinwin::LookupDC;
using thinwin::LookupDrawingDC;
using thinwin::NearestMonochrome;
using thinwin::Pixel;
using thinwin::QuadFromPixel;
using thinwin::ReadDibLayout;
using thinwin::ReadDibRow;
using thinwin::Surface;
using thinwin::WriteDibRow;

extern "C" {

HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, VOID** ppvBits, HANDLE hSection, DWORD)
{
    if (ppvBits) {
        *ppvBits = nullptr;
    }
    if (hdc && !LookupDC(hdc)) {
        return nullptr;
    }
    // The bits always live in the stand-in's own memory: there are no file mappings to place them in.
    if (!pbmi || hSection) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    DibLayout layout;
    if (!ReadDibLayout(*pbmi, usage, -1, layout)) {
        return nullptr;
    }
    GdiObject o{GdiObjectType::Bitmap};
    o.bitmap = std::make_shared<Bitmap>(layout, pbmi->bmiHeader);
    void* bits = o.bitmap->Bits();
    const auto made = static_cast<HBITMAP>(CreateGdiObject(std::move(o)));
    if (made && ppvBits) {
        *ppvBits = bits;
    }
    return made;
}

int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const VOID* lpBits, const BITMAPINFO* lpbmi,
                     UINT colorUse)
{
    if (hdc && !LookupDC(hdc)) {
        return 0;
    }
    Bitmap* bitmap = LookupBitmap(hbm);
    if (!bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!lpBits || !lpbmi) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DibLayout layout;
    if (!ReadDibLayout(*lpbmi, colorUse, -1, layout)) {
        return 0;
    }
    Surface& pixels = bitmap->Pixels();
    std::vector<Pixel> row(static_cast<std::size_t>(layout.width));
    const int width = std::min(layout.width, pixels.Width());
    const auto* bits = static_cast<const BYTE*>(lpBits);
    int copied = 0;
    const long long end = std::min<long long>(static_cast<long long>(start) + cLines, layout.height);
    for (long long scan = start; scan < end; ++scan) {
        ReadDibRow(layout, bits + static_cast<std::size_t>(scan - start) * layout.stride, row.data());
        const int y = BitmapRow(layout, scan, pixels.Height());
        if (y >= 0) {
            std::copy(row.begin(), row.begin() + width, pixels.Row(y));
        }
        ++copied;
    }
    bitmap->Commit(pixels.Bounds());
    return copied;
}

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT usage)
{
    if (!LookupDC(hdc)) {
        return 0;
    }
    Bitmap* bitmap = LookupBitmap(hbm);
    if (!bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!lpbmi || usage != DIB_RGB_COLORS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& h = lpbmi->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!lpvBits && h.biBitCount == 0) {
        // The header-only query: the bitmap's own size and depth, bottom-up, and how many bytes its bits take.
        h.biWidth = bitmap->Width();
        h.biHeight = bitmap->Height();
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(bitmap->BitsPerPixel());
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(((static_cast<std::size_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4 *
                                           static_cast<std::size_t>(h.biHeight));
        h.biClrUsed = 0;
        h.biClrImportant = 0;
        return 1;
    }
    // A colour table is filled in for the depths that have one; here only monochrome, whose table is black and
    // white. Four and eight bits would need the default palette, which is not kept.
    if (h.biBitCount == 4 || h.biBitCount == 8) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (h.biBitCount == 1) {
        h.biClrUsed = 0;
        auto* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(lpbmi) + h.biSize);
        table[0] = QuadFromPixel(0);
        table[1] = QuadFromPixel(kWhite);
    }
    DibLayout layout;
    if (!ReadDibLayout(*lpbmi, usage, -1, layout)) {
        return 0;
    }
    h.biSizeImage = static_cast<DWORD>(layout.ImageSize());
    if (!lpvBits) {
        return 1;
    }
    Surface& pixels = bitmap->Pixels();
    std::vector<Pixel> row(static_cast<std::size_t>(layout.width), 0);
    const int width = std::min(layout.width, pixels.Width());
    auto* bits = static_cast<BYTE*>(lpvBits);
    int copied = 0;
    const long long end = std::min<long long>(static_cast<long long>(start) + cLines, layout.height);
    for (long long scan = start; scan < end; ++scan) {
        const int y = BitmapRow(layout, scan, pixels.Height());
        std::fill(row.begin(), row.end(), 0);
        if (y >= 0) {
            std::copy(pixels.Row(y), pixels.Row(y) + width, row.begin());
        }
        if (layout.bitCount == 1 && !bitmap->Monochrome()) {
            std::transform(row.begin(), row.end(), row.begin(), NearestMonochrome);
        }
        BYTE* out = bits + static_cast<std::size_t>(scan - start) * layout.stride;
        std::memset(out, 0, layout.stride);
        WriteDibRow(layout, row.data(), out);
        ++copied;
    }
    return copied;
}

int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                         int srcHeight, const VOID* lpBits, const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return 0;
    }
    if (!lpbmi || !lpBits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    DibLayout layout;
    if (!ReadDibLayout(*lpbmi, iUsage, -1, layout)) {
        return 0;
    }
    Surface image(layout.width, layout.height);
    const auto* bits = static_cast<const BYTE*>(lpBits);
    for (int y = 0; y < layout.height; ++y) {
        ReadDibRow(layout, bits + layout.MemoryRow(y) * layout.stride, image.Row(y));
    }
    BlitSource source;
    source.surface = &image;
    source.x = xSrc;
    // The source rectangle of a bottom-up DIB is placed from the image's lower-left corner, as its rows run.
    source.y = layout.topDown ? ySrc : static_cast<long long>(layout.height) - ySrc - srcHeight;
    source.width = srcWidth;
    source.height = srcHeight;
    source.background = dc->bkColor;
    if (!Blit(*dc, *surface, xDest, yDest, destWidth, destHeight, &source, rop)) {
        return 0;
    }
    return srcHeight < 0 ? -srcHeight : srcHeight;
}

} // extern "C"

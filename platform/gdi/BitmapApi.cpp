// BitmapApi: the calls that make bitmaps, memory contexts and pattern brushes.
#include "gdi/Bitmap.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiObjects.h"

#include <cstddef>
#include <memory>

namespace thinwin {
namespace {

constexpr Pixel kWhite = 0x00FFFFFFu;

bool MonochromeContext(const DeviceContext& dc)
{
    const Bitmap* bitmap = dc.memory ? LookupBitmap(dc.bitmap) : nullptr;
    return bitmap && bitmap->BitsPerPixel() == 1;
}

HBITMAP MakeBitmap(int width, int height, int bitsPerPixel)
{
    if (width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (static_cast<long long>(width) * height > kMaxBitmapPixels) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    GdiObject o{GdiObjectType::Bitmap};
    o.bitmap = std::make_shared<Bitmap>(width, height, bitsPerPixel);
    return static_cast<HBITMAP>(CreateGdiObject(std::move(o)));
}

// A device-dependent bitmap's rows are a whole number of 16-bit words; a set bit of a monochrome one is white.
void LoadBits(Bitmap& bitmap, const BYTE* bits)
{
    Surface& pixels = bitmap.Pixels();
    const int bpp = bitmap.BitsPerPixel();
    const std::size_t stride = ((static_cast<std::size_t>(bitmap.Width()) * bpp + 15) / 16) * 2;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const BYTE* row = bits + stride * static_cast<std::size_t>(y);
        Pixel* out = pixels.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bpp == 1) {
                out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? kWhite : 0;
            } else {
                const BYTE* p = row + static_cast<std::size_t>(x) * 4;
                out[x] = (static_cast<Pixel>(p[2]) << 16) | (static_cast<Pixel>(p[1]) << 8) | p[0];
            }
        }
    }
}

} // namespace
} // namespace thinwin

using thinwin::Bitmap;
using thinwin::CreateDeviceContext;
using thinwin::CreateGdiObject;
using thinwin::DefaultBitmap;
using thinwin::DeviceContext;
using thinwin::DibLayout;
using thinwin::GdiObject;
using thinwin::GdiObjectType;
using thinwin::kMaxBitmapPixels;
using thinwin::LoadBits;
using thinwin::LookupBitmap;
using thinwin::LookupDC;
using thinwin::MakeBitmap;
using thinwin::MonochromeContext;
using thinwin::ReleaseDeviceContext;

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc)
{
    if (hdc && !LookupDC(hdc)) {
        return nullptr;
    }
    // Every context here draws in the screen's format, so a new memory context is the same whatever it is made
    // from: it holds the 1 by 1 monochrome bitmap until a program selects its own.
    DeviceContext dc;
    dc.memory = true;
    dc.bitmap = DefaultBitmap();
    dc.clip = RECT{0, 0, 1, 1};
    return CreateDeviceContext(dc);
}

BOOL WINAPI DeleteDC(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A window's context is given back with ReleaseDC or EndPaint; deleting it would leave its window's count wrong.
    if (!dc->memory) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    ReleaseDeviceContext(hdc);
    return TRUE;
}

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const VOID* lpBits)
{
    if (nWidth == 0 || nHeight == 0) {
        return DefaultBitmap();
    }
    // Only the two formats a context here draws in are made: monochrome and the screen's 32-bit colour.
    if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HBITMAP made = MakeBitmap(nWidth, nHeight, static_cast<int>(nBitCount));
    if (made && lpBits) {
        LoadBits(*LookupBitmap(made), static_cast<const BYTE*>(lpBits));
    } else if (made && nBitCount == 1) {
        // Unset bits of a monochrome bitmap made without any are black, as are a colour one's.
        LookupBitmap(made)->Pixels().Fill(RECT{0, 0, nWidth, nHeight}, RECT{0, 0, nWidth, nHeight}, 0);
    }
    return made;
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return nullptr;
    }
    if (cx == 0 || cy == 0) {
        return DefaultBitmap();
    }
    // A context drawing on a DIB section makes another of its format, as the platform documents.
    if (const Bitmap* held = dc->memory ? LookupBitmap(dc->bitmap) : nullptr; held && held->IsDibSection()) {
        if (cx < 0 || cy < 0 || static_cast<long long>(cx) * cy > kMaxBitmapPixels) {
            SetLastError(cx < 0 || cy < 0 ? ERROR_INVALID_PARAMETER : ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        DibLayout layout = held->Layout();
        layout.width = cx;
        layout.height = cy;
        layout.stride = ((static_cast<std::size_t>(cx) * layout.bitCount + 31) / 32) * 4;
        BITMAPINFOHEADER header = held->DibHeader();
        header.biWidth = cx;
        header.biHeight = layout.topDown ? -cy : cy;
        GdiObject o{GdiObjectType::Bitmap};
        o.bitmap = std::make_shared<Bitmap>(layout, header);
        return static_cast<HBITMAP>(CreateGdiObject(std::move(o)));
    }
    // A fresh memory context holds a monochrome bitmap, so a bitmap compatible with it is monochrome too.
    return MakeBitmap(cx, cy, MonochromeContext(*dc) ? 1 : 32);
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm)
{
    Bitmap* bitmap = LookupBitmap(hbm);
    if (!bitmap) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The brush keeps a copy, so the bitmap may be changed or deleted while the brush lives.
    GdiObject o{GdiObjectType::Brush};
    o.bitmap = std::make_shared<Bitmap>(bitmap->Width(), bitmap->Height(), bitmap->Monochrome() ? 1 : 32);
    o.bitmap->Pixels() = bitmap->Pixels();
    o.patternSource = hbm;
    return static_cast<HBRUSH>(CreateGdiObject(std::move(o)));
}

int WINAPI SetStretchBltMode(HDC hdc, int mode)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return 0;
    }
    if (mode < BLACKONWHITE || mode > HALFTONE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = dc->stretchMode;
    dc->stretchMode = mode;
    return previous;
}

int WINAPI GetStretchBltMode(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->stretchMode : 0;
}

} // extern "C"

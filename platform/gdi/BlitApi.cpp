// BlitApi: BitBlt, StretchBlt, PatBlt and TransparentBlt between contexts of windows, the screen and bitmaps.
#include "gdi/Blitter.h"
#include "gdi/ColorRef.h"
#include "gdi/DeviceContext.h"

namespace thinwin {
namespace {

bool StretchFromDC(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                   int hSrc, DWORD rop, const COLORREF* transparent)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdcDest, surface);
    if (!dc) {
        return false;
    }
    if (!RopUsesSource(RopIndex(rop)) && !transparent) {
        return Blit(*dc, *surface, xDest, yDest, wDest, hDest, nullptr, rop);
    }
    BlitSource source;
    if (!SourceFromDC(hdcSrc, xSrc, ySrc, wSrc, hSrc, source)) {
        return false;
    }
    if (transparent) {
        source.transparent = true;
        source.transparentColor = PixelFromColor(*transparent);
    }
    return Blit(*dc, *surface, xDest, yDest, wDest, hDest, &source, rop);
}

} // namespace
} // namespace thinwin

using thinwin::Blit;
using thinwin::DeviceContext;
using thinwin::LookupDrawingDC;
using thinwin::RopIndex;
using thinwin::RopUsesSource;
using thinwin::StretchFromDC;
using thinwin::Surface;

extern "C" {

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    return StretchFromDC(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop, nullptr) ? TRUE : FALSE;
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop)
{
    return StretchFromDC(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, wSrc, hSrc, rop, nullptr) ? TRUE
                                                                                                            : FALSE;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return FALSE;
    }
    // An operation that reads a source has none here.
    if (RopUsesSource(RopIndex(rop))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return Blit(*dc, *surface, x, y, w, h, nullptr, rop) ? TRUE : FALSE;
}

BOOL WINAPI TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest, HDC hdcSrc,
                           int xoriginSrc, int yoriginSrc, int wSrc, int hSrc, UINT crTransparent)
{
    // The call does not mirror: a negative size fails, as the platform documents.
    if (wDest < 0 || hDest < 0 || wSrc < 0 || hSrc < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const COLORREF transparent = crTransparent;
    return StretchFromDC(hdcDest, xoriginDest, yoriginDest, wDest, hDest, hdcSrc, xoriginSrc, yoriginSrc, wSrc, hSrc,
                         SRCCOPY, &transparent)
               ? TRUE
               : FALSE;
}

} // extern "C"

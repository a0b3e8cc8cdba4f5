// Blitter: the raster-operation engine behind the blits: source, pattern and destination combined by a ternary
// operation, with the stretching modes and the monochrome conversions.
#pragma once

#include "core/Surface.h"
#include "gdi/DeviceContext.h"

#include <windows.h>

namespace thinwin {

// The source of a blit, in its own surface's coordinates. The width or height may be negative, which mirrors it.
struct BlitSource {
    const Surface* surface = nullptr;
    long long x = 0;
    long long y = 0;
    long long width = 0;
    long long height = 0;
    bool monochrome = false;  // a monochrome bitmap: black and white take the destination's text and background colours
    COLORREF background = 0;  // the source context's background colour: what turns white on a monochrome destination
    bool transparent = false; // TransparentBlt: pixels of the transparent colour leave the destination alone
    Pixel transparentColor = 0;
};

// The eight-bit index of a raster operation: bit (pattern << 2 | source << 1 | destination) of it is the result.
constexpr unsigned RopIndex(DWORD rop)
{
    return (rop >> 16) & 0xFFu;
}
constexpr bool RopUsesSource(unsigned index)
{
    return (((index >> 2) ^ index) & 0x33u) != 0;
}
constexpr bool RopUsesPattern(unsigned index)
{
    return (((index >> 4) ^ index) & 0x0Fu) != 0;
}

// One pixel of the operation: every bit of the result is chosen by the same bits of the three inputs.
Pixel ApplyRop(unsigned index, Pixel pattern, Pixel source, Pixel destination);

// The source context of a blit as a BlitSource over the logical rectangle given; false, with ERROR_INVALID_HANDLE,
// for a bad context.
bool SourceFromDC(HDC hdc, int x, int y, int width, int height, BlitSource& source);

// Draws the logical destination rectangle (either size negative mirrors it) of a context from the source (null for
// an operation without one) and the context's brush by the raster operation, stretching the source to the
// rectangle by the context's stretching mode. False, with the platform's error, for what cannot be drawn.
bool Blit(DeviceContext& dc, Surface& surface, long long x, long long y, long long width, long long height,
          const BlitSource* source, DWORD rop);

// FillRect with a pattern brush: the brush's tiles laid over the logical rectangle, whatever brush is selected.
bool FillWithPattern(DeviceContext& dc, Surface& surface, const RECT& logical, HBRUSH brush);

} // namespace thinwin

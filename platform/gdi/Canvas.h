// Canvas: where shapes put their pixels: the part of a surface inside a context's clip, mixed by its ROP2.
#pragma once

#include "core/Surface.h"
#include "gdi/DeviceContext.h"
#include "gdi/PatternTile.h"

#include <windows.h>

#include <climits>

namespace thinwin {

// What a run of pixels is painted with: one colour, an 8 by 8 hatch whose lines take the colour and whose
// background takes another or is left alone, or a pattern brush's tiles.
struct Ink {
    Pixel color = 0;
    int hatch = -1; // an HS_ style, or -1 for a solid colour
    bool paintBackground = false;
    Pixel background = 0;
    long long originX = 0; // surface position of the pattern's first pixel
    long long originY = 0;
    PatternTile tile; // a pattern brush's bitmap, in place of the colour when not empty
};

// The ink of a pen's colour, of the gaps a styled pen leaves (false when the background mode leaves them alone), and
// of a brush (false for a hollow brush or a handle that is no brush).
Ink SolidInk(COLORREF color);
bool GapInk(const DeviceContext& dc, Ink& ink);
bool BrushInk(const DeviceContext& dc, HBRUSH brush, Ink& ink);

// The combination a binary raster operation (R2_BLACK to R2_WHITE) makes of a pen pixel and the pixel under it.
Pixel MixPixel(int rop2, Pixel pen, Pixel destination);

class Canvas {
public:
    // The context's clip as it is now (DrawInClip narrows it for each part) and the surface's bounds.
    Canvas(DeviceContext& dc, Surface& surface);
    // The same with a raster operation of the caller's instead of the context's.
    Canvas(DeviceContext& dc, Surface& surface, int rop2);
    // Records what was touched as drawn, to be presented.
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The surface rectangle that can change; every pixel outside it is dropped.
    const RECT& Area() const { return m_area; }

    // Paints the pixels x0 <= x < x1 of row y that lie in the area.
    void Run(long long y, long long x0, long long x1, const Ink& ink);
    void Dot(long long x, long long y, const Ink& ink) { Run(y, x, x + 1, ink); }

private:
    DeviceContext& m_dc;
    Surface& m_surface;
    RECT m_area{};
    // What was touched; empty until the first run.
    long long m_left = LLONG_MAX;
    long long m_top = LLONG_MAX;
    long long m_right = LLONG_MIN;
    long long m_bottom = LLONG_MIN;
    int m_rop2;
};

} // namespace thinwin

// Canvas: clipped runs of pixels, hatch and brush patterns and the sixteen binary raster operations.
#include "gdi/Canvas.h"

#include "core/RectArithmetic.h"
#include "gdi/ColorRef.h"
#include "gdi/GdiObjects.h"

#include <algorithm>

namespace thinwin {
namespace {

constexpr Pixel kColorBits = 0x00FFFFFFu;

// Whether the hatch draws its line colour at a pattern position (0 to 7 each way, counted from the origin).
bool HatchLine(int hatch, long long hx, long long hy)
{
    switch (hatch) {
    case HS_HORIZONTAL: return hy == 0;
    case HS_VERTICAL: return hx == 0;
    case HS_FDIAGONAL: return hx == hy;
    case HS_BDIAGONAL: return hx + hy == 7;
    case HS_CROSS: return hx == 0 || hy == 0;
    case HS_DIAGCROSS: return hx == hy || hx + hy == 7;
    default: return true;
    }
}

} // namespace

Ink SolidInk(COLORREF color)
{
    Ink ink;
    ink.color = PixelFromColor(color);
    return ink;
}

bool GapInk(const DeviceContext& dc, Ink& ink)
{
    if (dc.bkMode != OPAQUE) {
        return false;
    }
    ink = SolidInk(dc.bkColor);
    return true;
}

bool BrushInk(const DeviceContext& dc, HBRUSH brush, Ink& ink)
{
    if (brush && brush == GetStockObject(DC_BRUSH)) {
        ink = SolidInk(dc.dcBrushColor);
        return true;
    }
    COLORREF color;
    if (!BrushColor(brush, color)) {
        return false;
    }
    ink = SolidInk(color);
    ink.tile = PatternTile(dc, brush);
    const GdiObject* o = LookupGdiObject(brush);
    if (o && o->hatch >= 0) {
        ink.hatch = o->hatch;
        ink.paintBackground = dc.bkMode == OPAQUE;
        ink.background = PixelFromColor(dc.bkColor);
        ink.originX = dc.origin.x + static_cast<long long>(dc.brushOrigin.x);
        ink.originY = dc.origin.y + static_cast<long long>(dc.brushOrigin.y);
    }
    return true;
}

Pixel MixPixel(int rop2, Pixel pen, Pixel destination)
{
    // Bit k of (rop2 - 1) is the result where the pen bit and the destination bit are the two bits of k, the pen's
    // the higher: R2_COPYPEN is 1100, the pen alone; R2_NOT is 0101, the destination's complement.
    const unsigned table = static_cast<unsigned>(rop2 - 1);
    const Pixel p = pen & kColorBits;
    const Pixel d = destination & kColorBits;
    Pixel result = 0;
    if (table & 1u) {
        result |= ~p & ~d;
    }
    if (table & 2u) {
        result |= ~p & d;
    }
    if (table & 4u) {
        result |= p & ~d;
    }
    if (table & 8u) {
        result |= p & d;
    }
    return result & kColorBits;
}

Canvas::Canvas(DeviceContext& dc, Surface& surface)
    : Canvas(dc, surface, dc.rop2)
{
}

Canvas::Canvas(DeviceContext& dc, Surface& surface, int rop2)
    : m_dc(dc)
    , m_surface(surface)
    , m_area(Intersect(dc.clip, surface.Bounds()))
    , m_rop2(rop2)
{
}

Canvas::~Canvas()
{
    if (m_left < m_right) {
        MarkDrawn(m_dc, RECT{static_cast<LONG>(m_left), static_cast<LONG>(m_top), static_cast<LONG>(m_right),
                             static_cast<LONG>(m_bottom)});
    }
}

void Canvas::Run(long long y, long long x0, long long x1, const Ink& ink)
{
    if (y < m_area.top || y >= m_area.bottom) {
        return;
    }
    x0 = std::max<long long>(x0, m_area.left);
    x1 = std::min<long long>(x1, m_area.right);
    if (x0 >= x1 || m_rop2 == R2_NOP) {
        return;
    }
    Pixel* row = m_surface.Row(static_cast<int>(y));
    if (ink.hatch < 0 && ink.tile.Empty() && m_rop2 == R2_COPYPEN) {
        std::fill(row + x0, row + x1, ink.color);
    } else {
        const long long hy = (y - ink.originY) & 7;
        for (long long x = x0; x < x1; ++x) {
            Pixel source = ink.tile.Empty() ? ink.color : ink.tile.At(x, y);
            if (ink.hatch >= 0 && !HatchLine(ink.hatch, (x - ink.originX) & 7, hy)) {
                if (!ink.paintBackground) {
                    continue;
                }
                source = ink.background;
            }
            Pixel& px = row[x];
            px = m_rop2 == R2_COPYPEN ? source : MixPixel(m_rop2, source, px);
        }
    }
    // Kept as bare bounds, grown run by run, and turned into the drawn rectangle once at the end.
    m_left = std::min(m_left, x0);
    m_right = std::max(m_right, x1);
    m_top = std::min(m_top, y);
    m_bottom = std::max(m_bottom, y + 1);
}

} // namespace thinwin

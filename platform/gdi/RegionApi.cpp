// RegionApi: the region calls (making, combining and testing regions, painting them) and the clip-region calls.
#include "core/RectArithmetic.h"
#include "core/Region.h"
#include "gdi/ColorRef.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace thinwin {
namespace {

// Region calls take their corners in either order, as the rectangle calls of the platform do not.
RECT Ordered(int x1, int y1, int x2, int y2)
{
    return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

HRGN MakeEllipse(const RECT& bounds)
{
    Region region;
    if (!region.SetEllipse(bounds)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return CreateRegionObject(std::move(region));
}

HRGN MakePolygons(const POINT* points, const INT* counts, int polygons, int mode)
{
    if (!points || !counts || polygons <= 0 || (mode != ALTERNATE && mode != WINDING)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (std::any_of(counts, counts + polygons, [](int n) { return n < 2; })) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Region region;
    if (!region.SetPolygon(points, counts, polygons, mode)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return CreateRegionObject(std::move(region));
}

// The logical rectangles of a region in a context, for the calls that paint a region given in logical units.
std::vector<RECT> RegionRects(HRGN hrgn)
{
    const Region* region = LookupRegion(hrgn);
    return region ? region->Rects() : std::vector<RECT>{};
}

// The device-unit region a logical rectangle covers through the context's whole mapping, the span of its mapped
// corners; like the region calls, the clip calls take the corners in either order.
Region DeviceRegion(const DeviceContext& dc, const RECT& logical)
{
    const RECT device = DeviceRect(dc, logical);
    return Region(Ordered(device.left, device.top, device.right, device.bottom));
}

// The whole of what a context can draw on, in device units, standing for "no clip region" when one is combined.
Region WholeDevice(const DeviceContext& dc)
{
    Surface* surface = TargetSurface(dc);
    const RECT bounds = surface ? surface->Bounds() : dc.clip;
    return Region(Offset(bounds, -static_cast<long long>(dc.origin.x), -static_cast<long long>(dc.origin.y)));
}

// Combines a region into the context's clip region, answering the kind of the clip that results.
int CombineClip(DeviceContext& dc, const Region& region, Region::Op op)
{
    const Region current = dc.clipRegion ? *dc.clipRegion : WholeDevice(dc);
    dc.clipRegion = Region::Combine(current, region, op);
    return VisibleClip(dc).Complexity();
}

// Pixels of a region wider than it by the brush's strokes: what FrameRgn leaves unpainted.
Region Eroded(const Region& region, int w, int h)
{
    const RECT box = region.Box();
    const long long reachX = std::min<long long>(w, static_cast<long long>(box.right) - box.left);
    const long long reachY = std::min<long long>(h, static_cast<long long>(box.bottom) - box.top);
    Region inner = region;
    for (long long d = 1; d <= reachX; ++d) {
        inner = Region::Combine(inner, region.Offset(d, 0), Region::Op::And);
        inner = Region::Combine(inner, region.Offset(-d, 0), Region::Op::And);
    }
    const Region across = inner;
    for (long long d = 1; d <= reachY; ++d) {
        inner = Region::Combine(inner, across.Offset(0, d), Region::Op::And);
        inner = Region::Combine(inner, across.Offset(0, -d), Region::Op::And);
    }
    return inner;
}

BOOL PaintRects(HDC hdc, const std::vector<RECT>& rects, HBRUSH brush)
{
    for (const RECT& r : rects) {
        if (!FillRect(hdc, &r, brush)) {
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace
} // namespace thinwin

using thinwin::CombineClip;
using thinwin::CreateRegionObject;
using thinwin::DeviceContext;
using thinwin::DeviceRegion;
using thinwin::DeviceX;
using thinwin::DeviceY;
using thinwin::DrawInClip;
using thinwin::Eroded;
using thinwin::InsideClip;
using thinwin::Intersect;
using thinwin::LogicalRect;
using thinwin::LookupDC;
using thinwin::LookupDrawingDC;
using thinwin::LookupRegion;
using thinwin::MakeEllipse;
using thinwin::MakePolygons;
using thinwin::MarkDrawn;
using thinwin::Ordered;
using thinwin::PaintRects;
using thinwin::Pixel;
using thinwin::Region;
using thinwin::RegionRects;
using thinwin::Surface;
using thinwin::SurfaceX;
using thinwin::SurfaceY;
using thinwin::ToSurface;
using thinwin::VisibleClip;

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return CreateRegionObject(Region(Ordered(x1, y1, x2, y2)));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect)
{
    if (!lprect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return MakeEllipse(Ordered(x1, y1, x2, y2));
}

HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect)
{
    if (!lprect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

HRGN WINAPI CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h)
{
    // The straight middle and the four corner ellipses, each w by h (no more than the rectangle), cover the shape.
    const RECT r = Ordered(x1, y1, x2, y2);
    const LONG cw = std::clamp<LONG>(std::abs(w), 0, r.right - r.left);
    const LONG ch = std::clamp<LONG>(std::abs(h), 0, r.bottom - r.top);
    Region shape = Region::Combine(Region(RECT{r.left + cw / 2, r.top, r.right - cw / 2, r.bottom}),
                                   Region(RECT{r.left, r.top + ch / 2, r.right, r.bottom - ch / 2}), Region::Op::Or);
    if (cw > 0 && ch > 0) {
        const RECT corners[] = {{r.left, r.top, r.left + cw, r.top + ch},
                                {r.right - cw, r.top, r.right, r.top + ch},
                                {r.left, r.bottom - ch, r.left + cw, r.bottom},
                                {r.right - cw, r.bottom - ch, r.right, r.bottom}};
        for (const RECT& corner : corners) {
            Region ellipse;
            if (!ellipse.SetEllipse(corner)) {
                SetLastError(ERROR_NOT_ENOUGH_MEMORY);
                return nullptr;
            }
            shape = Region::Combine(shape, ellipse, Region::Op::Or);
        }
    }
    return CreateRegionObject(std::move(shape));
}

HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode)
{
    return MakePolygons(pptl, &cPoint, 1, iMode);
}

HRGN WINAPI CreatePolyPolygonRgn(const POINT* pptl, const INT* pc, int cPoly, int iMode)
{
    return MakePolygons(pptl, pc, cPoly, iMode);
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode)
{
    Region* dst = LookupRegion(hrgnDst);
    const Region* a = LookupRegion(hrgnSrc1);
    if (!dst || !a) {
        return ERROR;
    }
    if (iMode == RGN_COPY) {
        *dst = *a;
        return dst->Complexity();
    }
    const Region* b = LookupRegion(hrgnSrc2);
    if (!b) {
        return ERROR;
    }
    Region::Op op{};
    switch (iMode) {
    case RGN_AND: op = Region::Op::And; break;
    case RGN_OR: op = Region::Op::Or; break;
    case RGN_XOR: op = Region::Op::Xor; break;
    case RGN_DIFF: op = Region::Op::Diff; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return ERROR;
    }
    // The sources may be the destination itself, so the result is made apart and then stored.
    Region result = Region::Combine(*a, *b, op);
    *dst = std::move(result);
    return dst->Complexity();
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2)
{
    const Region* a = LookupRegion(hrgn1);
    const Region* b = LookupRegion(hrgn2);
    if (!a || !b) {
        return ERROR;
    }
    return *a == *b;
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y)
{
    Region* region = LookupRegion(hrgn);
    if (!region) {
        return ERROR;
    }
    *region = region->Offset(x, y);
    return region->Complexity();
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y)
{
    const Region* region = LookupRegion(hrgn);
    return region && region->Contains(x, y);
}

BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect)
{
    const Region* region = LookupRegion(hrgn);
    if (!region || !lprect) {
        return FALSE;
    }
    return region->Overlaps(Ordered(lprect->left, lprect->top, lprect->right, lprect->bottom));
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc)
{
    const Region* region = LookupRegion(hrgn);
    if (!region || !lprc) {
        return ERROR;
    }
    *lprc = region->Box();
    return region->Complexity();
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom)
{
    Region* region = LookupRegion(hrgn);
    if (!region) {
        return FALSE;
    }
    *region = Region(Ordered(left, top, right, bottom));
    return TRUE;
}

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr)
{
    Surface* surface;
    if (!LookupDrawingDC(hdc, surface) || !LookupRegion(hrgn)) {
        return FALSE;
    }
    return PaintRects(hdc, RegionRects(hrgn), hbr);
}

BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn)
{
    Surface* surface;
    const DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc || !LookupRegion(hrgn)) {
        return FALSE;
    }
    COLORREF colour;
    if (!thinwin::BrushColor(dc->brush, colour)) {
        return TRUE; // a hollow brush paints nothing
    }
    return PaintRects(hdc, RegionRects(hrgn), dc->brush);
}

BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h)
{
    Surface* surface;
    const Region* region = LookupRegion(hrgn);
    if (!LookupDrawingDC(hdc, surface) || !region) {
        return FALSE;
    }
    if (w <= 0 || h <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The frame is the part of the region within w columns or h rows of its outside.
    const Region frame = Region::Combine(*region, Eroded(*region, w, h), Region::Op::Diff);
    return PaintRects(hdc, frame.Rects(), hbr);
}

BOOL WINAPI InvertRgn(HDC hdc, HRGN hrgn)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc || !LookupRegion(hrgn)) {
        return FALSE;
    }
    // The region's rectangles do not overlap, so each pixel is inverted once.
    for (const RECT& logical : RegionRects(hrgn)) {
        DrawInClip(*dc, [&] {
            const RECT r = Intersect(ToSurface(*dc, logical), surface->Bounds());
            for (LONG y = r.top; y < r.bottom; ++y) {
                Pixel* row = surface->Row(y);
                for (LONG x = r.left; x < r.right; ++x) {
                    row[x] = ~row[x] & 0x00FFFFFFu;
                }
            }
            MarkDrawn(*dc, r);
            return TRUE;
        });
    }
    return TRUE;
}

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return ERROR;
    }
    if (mode < RGN_MIN || mode > RGN_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    if (!hrgn) {
        // Only a copy of no region, which removes the clip region, may leave the region out.
        if (mode != RGN_COPY) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
        }
        dc->clipRegion.reset();
        return VisibleClip(*dc).Complexity();
    }
    const Region* region = LookupRegion(hrgn);
    if (!region) {
        return ERROR;
    }
    switch (mode) {
    case RGN_COPY: dc->clipRegion = *region; return VisibleClip(*dc).Complexity();
    case RGN_AND: return CombineClip(*dc, *region, Region::Op::And);
    case RGN_OR: return CombineClip(*dc, *region, Region::Op::Or);
    case RGN_XOR: return CombineClip(*dc, *region, Region::Op::Xor);
    default: return CombineClip(*dc, *region, Region::Op::Diff);
    }
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn)
{
    return ExtSelectClipRgn(hdc, hrgn, RGN_COPY);
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return ERROR;
    }
    return CombineClip(*dc, DeviceRegion(*dc, RECT{left, top, right, bottom}), Region::Op::And);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return ERROR;
    }
    return CombineClip(*dc, DeviceRegion(*dc, RECT{left, top, right, bottom}), Region::Op::Diff);
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !lprect) {
        return ERROR;
    }
    const Region visible = VisibleClip(*dc);
    // Answered in logical units: back from the surface to device units by the context's origin, then through the
    // mapping.
    const RECT device =
        thinwin::Offset(visible.Box(), -static_cast<long long>(dc->origin.x), -static_cast<long long>(dc->origin.y));
    *lprect = visible.IsEmpty() ? RECT{} : LogicalRect(*dc, device);
    return visible.Complexity();
}

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn)
{
    const DeviceContext* dc = LookupDC(hdc);
    Region* region = LookupRegion(hrgn);
    if (!dc || !region) {
        return -1;
    }
    if (!dc->clipRegion) {
        return 0;
    }
    *region = *dc->clipRegion;
    return 1;
}

// The offset is logical: the clip region, in device units, moves by the device distance it maps to. Without a clip
// region there is nothing to move.
int WINAPI OffsetClipRgn(HDC hdc, int x, int y)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return ERROR;
    }
    if (dc->clipRegion) {
        const long long dx = DeviceX(*dc, x) - DeviceX(*dc, 0);
        const long long dy = DeviceY(*dc, y) - DeviceY(*dc, 0);
        dc->clipRegion = dc->clipRegion->Offset(dx, dy);
    }
    return VisibleClip(*dc).Complexity();
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return -1;
    }
    return InsideClip(*dc, SurfaceX(*dc, x), SurfaceY(*dc, y)) ? TRUE : FALSE;
}

// Whether any pixel the logical rectangle covers, as FillRect would paint it, is one drawing can reach.
BOOL WINAPI RectVisible(HDC hdc, const RECT* lprect)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !lprect) {
        return FALSE;
    }
    const RECT r = ToSurface(*dc, *lprect);
    return !thinwin::IsEmpty(r) && VisibleClip(*dc).Overlaps(r) ? TRUE : FALSE;
}

} // extern "C"

// DeviceContext: the handle table of device contexts and the drawing-state and pixel calls on them.
#include "gdi/DeviceContext.h"

#include "core/HandleTable.h"
#include "core/RectArithmetic.h"
#include "gdi/Canvas.h"
#include "gdi/Blitter.h"
#include "gdi/ColorRef.h"
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace thinwin {
namespace {

using DcTable = HandleTable<DeviceContext, HandleKind::DeviceContext>;

DcTable& Table()
{
    static DcTable table;
    return table;
}

void AdjustSelection(HGDIOBJ object, int delta)
{
    if (GdiObject* o = LookupGdiObject(object)) {
        o->selections += delta;
    }
}

} // namespace

HDC CreateDeviceContext(DeviceContext context)
{
    if (!context.brush) {
        context.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    }
    if (!context.pen) {
        context.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    }
    if (!context.font) {
        context.font = SystemFont();
    }
    const auto value = Table().Insert(std::make_unique<DeviceContext>(context));
    if (!value) {
        return nullptr;
    }
    HoldSelections(context, 1);
    CountDeviceContext(1);
    return reinterpret_cast<HDC>(value);
}

DeviceContext ReleaseDeviceContext(HDC hdc)
{
    std::unique_ptr<DeviceContext> dc = Table().Remove(reinterpret_cast<std::uintptr_t>(hdc));
    if (!dc) {
        return {};
    }
    CountDeviceContext(-1);
    HoldSelections(*dc, -1);
    for (const DeviceContext& state : dc->saved) {
        HoldSelections(state, -1);
    }
    dc->saved.clear();
    return *dc;
}

DeviceContext* LookupDC(HDC hdc)
{
    DeviceContext* dc = Table().Find(reinterpret_cast<std::uintptr_t>(hdc));
    if (!dc && hdc) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

Surface* TargetSurface(const DeviceContext& dc)
{
    if (dc.memory) {
        Bitmap* bitmap = LookupBitmap(dc.bitmap);
        return bitmap ? &bitmap->Pixels() : nullptr;
    }
    return WindowSurface(dc);
}

DeviceContext* LookupDrawingDC(HDC hdc, Surface*& surface)
{
    surface = nullptr;
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    surface = TargetSurface(*dc);
    if (!surface) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return dc;
}

void MarkDrawn(DeviceContext& dc, const RECT& surfaceRect)
{
    const RECT drawn = Intersect(surfaceRect, dc.clip);
    dc.drawn = Union(dc.drawn, drawn);
    if (dc.memory) {
        if (Bitmap* bitmap = LookupBitmap(dc.bitmap)) {
            bitmap->Commit(drawn);
        }
    }
}

namespace {

// Beyond this a coordinate is far off every surface, and the products below stay inside 64 bits.
constexpr long long kMappedLimit = (1LL << 32) - 1;

long long HoldToMappedRange(long long value)
{
    return std::clamp(value, -kMappedLimit, kMappedLimit);
}

// value * to / from rounded to the nearest whole, halves away from zero, so a mapping that turns an axis round maps
// a point and its mirror image to mirror images.
long long ScaleRounded(long long value, long long to, long long from)
{
    const long long product = HoldToMappedRange(value) * to;
    const long long magnitude = (std::llabs(product) + std::llabs(from) / 2) / std::llabs(from);
    return (product < 0) == (from < 0) ? magnitude : -magnitude;
}

// One axis of the mapping: from the window's coordinates to the viewport's, or back.
long long MapAxis(long long value, long long fromOrg, long long fromExt, long long toOrg, long long toExt)
{
    if (fromExt == toExt) {
        // MM_TEXT and every mapping of one unit to one: exact, over the whole 64-bit range the callers use.
        return value - fromOrg + toOrg;
    }
    return HoldToMappedRange(ScaleRounded(value - fromOrg, toExt, fromExt) + toOrg);
}

} // namespace

long long DeviceX(const DeviceContext& dc, long long x)
{
    return MapAxis(x, dc.windowOrg.x, dc.windowExt.cx, dc.viewport.x, dc.viewportExt.cx);
}

long long DeviceY(const DeviceContext& dc, long long y)
{
    return MapAxis(y, dc.windowOrg.y, dc.windowExt.cy, dc.viewport.y, dc.viewportExt.cy);
}

long long LogicalX(const DeviceContext& dc, long long x)
{
    return MapAxis(x, dc.viewport.x, dc.viewportExt.cx, dc.windowOrg.x, dc.windowExt.cx);
}

long long LogicalY(const DeviceContext& dc, long long y)
{
    return MapAxis(y, dc.viewport.y, dc.viewportExt.cy, dc.windowOrg.y, dc.windowExt.cy);
}

namespace {

// A size along one axis, from one extent to the other, its sign kept whichever way the axis turns.
long long ScaleSize(long long size, long long toExt, long long fromExt)
{
    const long long scaled = std::llabs(ScaleRounded(size, toExt, fromExt));
    return size < 0 ? -scaled : scaled;
}

} // namespace

long long DeviceHeight(const DeviceContext& dc, long long height)
{
    return ScaleSize(height, dc.viewportExt.cy, dc.windowExt.cy);
}

long long DeviceWidth(const DeviceContext& dc, long long width)
{
    return ScaleSize(width, dc.viewportExt.cx, dc.windowExt.cx);
}

long long LogicalHeight(const DeviceContext& dc, long long height)
{
    return ScaleSize(height, dc.windowExt.cy, dc.viewportExt.cy);
}

long long LogicalWidth(const DeviceContext& dc, long long width)
{
    return ScaleSize(width, dc.windowExt.cx, dc.viewportExt.cx);
}

bool TurnsX(const DeviceContext& dc)
{
    return (dc.viewportExt.cx < 0) != (dc.windowExt.cx < 0);
}

bool TurnsY(const DeviceContext& dc)
{
    return (dc.viewportExt.cy < 0) != (dc.windowExt.cy < 0);
}

long long SurfaceX(const DeviceContext& dc, long long x)
{
    return dc.origin.x + DeviceX(dc, x);
}

long long SurfaceY(const DeviceContext& dc, long long y)
{
    return dc.origin.y + DeviceY(dc, y);
}

RECT DeviceRect(const DeviceContext& dc, const RECT& logical)
{
    long long left = DeviceX(dc, logical.left);
    long long right = DeviceX(dc, logical.right);
    long long top = DeviceY(dc, logical.top);
    long long bottom = DeviceY(dc, logical.bottom);
    if (TurnsX(dc) && left > right) {
        std::swap(left, right);
    }
    if (TurnsY(dc) && top > bottom) {
        std::swap(top, bottom);
    }
    return SaturatedRect(left, top, right, bottom);
}

RECT LogicalRect(const DeviceContext& dc, const RECT& device)
{
    return SaturatedRect(LogicalX(dc, device.left), LogicalY(dc, device.top), LogicalX(dc, device.right),
                         LogicalY(dc, device.bottom));
}

RECT ToSurface(const DeviceContext& dc, const RECT& logical)
{
    const RECT device = DeviceRect(dc, logical);
    // The clip lies inside the surface, so holding the edges to the coordinate range keeps what can show.
    return Intersect(SaturatedRect(static_cast<long long>(device.left) + dc.origin.x,
                                   static_cast<long long>(device.top) + dc.origin.y,
                                   static_cast<long long>(device.right) + dc.origin.x,
                                   static_cast<long long>(device.bottom) + dc.origin.y),
                     dc.clip);
}

void AdoptDrawingState(DeviceContext& dc, DeviceContext state)
{
    state.origin = dc.origin;
    state.clip = dc.clip;
    state.excluded = std::move(dc.excluded);
    state.paintArea = std::move(dc.paintArea);
    state.window = dc.window;
    state.topLevel = dc.topLevel;
    state.forPaint = dc.forPaint;
    state.nonClient = dc.nonClient;
    state.drawn = dc.drawn;
    state.saved = std::move(dc.saved);
    dc = std::move(state);
}

void HoldSelections(const DeviceContext& state, int delta)
{
    AdjustSelection(state.brush, delta);
    AdjustSelection(state.pen, delta);
    AdjustSelection(state.font, delta);
    AdjustSelection(state.bitmap, delta);
}

bool InsideClip(const DeviceContext& dc, long long sx, long long sy)
{
    return Contains(dc.clip, sx, sy) &&
           (!dc.clipRegion || dc.clipRegion->Contains(sx - dc.origin.x, sy - dc.origin.y)) &&
           (!dc.paintArea || dc.paintArea->Contains(sx, sy)) &&
           std::ranges::none_of(dc.excluded, [&](const RECT& hole) { return Contains(hole, sx, sy); });
}

namespace {

// The union of many rectangles, merged in pairs of like size so that it costs n log n band merges rather than the
// n squared of adding them one by one.
Region UnionOf(const std::vector<RECT>& rects)
{
    std::vector<Region> level;
    level.reserve(rects.size());
    for (const RECT& r : rects) {
        level.emplace_back(r);
    }
    while (level.size() > 1) {
        std::vector<Region> next;
        next.reserve((level.size() + 1) / 2);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2) {
            next.push_back(Region::Combine(level[i], level[i + 1], Region::Op::Or));
        }
        if (level.size() % 2 != 0) {
            next.push_back(std::move(level.back()));
        }
        level = std::move(next);
    }
    return level.empty() ? Region() : std::move(level.front());
}

bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b)
{
    return std::ranges::equal(a, b, [](const RECT& x, const RECT& y) {
        return x.left == y.left && x.top == y.top && x.right == y.right && x.bottom == y.bottom;
    });
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

Region VisibleClip(const DeviceContext& dc)
{
    Region visible(dc.clip);
    if (dc.clipRegion) {
        visible = Region::Combine(visible, dc.clipRegion->Offset(dc.origin.x, dc.origin.y), Region::Op::And);
    }
    if (dc.paintArea) {
        visible = Region::Combine(visible, *dc.paintArea, Region::Op::And);
    }
    if (!dc.excluded.empty()) {
        visible = Region::Combine(visible, UnionOf(dc.excluded), Region::Op::Diff);
    }
    return visible;
}

const std::vector<RECT>& ClipParts(const DeviceContext& dc)
{
    // A context's paint area is set when it is made and never changes, so it is not part of what is compared.
    ClipPartsMemo& memo = dc.clipParts;
    if (memo.valid && SameRect(memo.clip, dc.clip) && memo.origin.x == dc.origin.x && memo.origin.y == dc.origin.y &&
        SameRects(memo.excluded, dc.excluded) && memo.clipRegion == dc.clipRegion) {
        return memo.parts;
    }
    memo.parts = VisibleClip(dc).Rects();
    memo.clip = dc.clip;
    memo.origin = dc.origin;
    memo.excluded = dc.excluded;
    memo.clipRegion = dc.clipRegion;
    memo.valid = true;
    return memo.parts;
}

namespace {

template <typename T, typename Get>
T SwapState(HDC hdc, T invalid, Get member, T value)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return invalid;
    }
    T& slot = member(*dc);
    const T previous = slot;
    slot = value;
    return previous;
}

} // namespace
} // namespace thinwin

using thinwin::BrushInk;
using thinwin::BrushPattern;
using thinwin::Canvas;
using thinwin::ColorFromPixel;
using thinwin::Contains;
using thinwin::DeviceContext;
using thinwin::DrawInClip;
using thinwin::FillWithPattern;
using thinwin::Ink;
using thinwin::InsideClip;
using thinwin::Intersect;
using thinwin::IsEmpty;
using thinwin::LookupDC;
using thinwin::LookupDrawingDC;
using thinwin::MarkDrawn;
using thinwin::Pixel;
using thinwin::PixelFromColor;
using thinwin::Saturate;
using thinwin::Surface;
using thinwin::SurfaceX;
using thinwin::SurfaceY;
using thinwin::SwapState;
using thinwin::ToSurface;

extern "C" {

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color)
{
    return SwapState<COLORREF>(
        hdc, CLR_INVALID, [](DeviceContext& dc) -> COLORREF& { return dc.bkColor; }, color);
}

COLORREF WINAPI GetBkColor(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->bkColor : CLR_INVALID;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color)
{
    return SwapState<COLORREF>(
        hdc, CLR_INVALID, [](DeviceContext& dc) -> COLORREF& { return dc.textColor; }, color);
}

COLORREF WINAPI GetTextColor(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->textColor : CLR_INVALID;
}

int WINAPI SetBkMode(HDC hdc, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return SwapState<int>(
        hdc, 0, [](DeviceContext& dc) -> int& { return dc.bkMode; }, mode);
}

int WINAPI GetBkMode(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->bkMode : 0;
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align)
{
    return SwapState<UINT>(
        hdc, GDI_ERROR, [](DeviceContext& dc) -> UINT& { return dc.textAlign; }, align);
}

UINT WINAPI GetTextAlign(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->textAlign : GDI_ERROR;
}

int WINAPI GetDeviceCaps(HDC hdc, int index)
{
    if (!LookupDC(hdc)) {
        return 0;
    }
    // Every context draws on the screen at 96 dots per inch, in 32-bit colour: a program that does not declare
    // itself aware of the desktop's scale sees that resolution on any display, and the backend scales the image.
    // A memory context answers for the screen it is compatible with, never for the bitmap it holds.
    constexpr int kDotsPerInch = 96;
    constexpr double kMillimetresPerInch = 25.4;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return static_cast<int>(std::lround(width * kMillimetresPerInch / kDotsPerInch));
    case VERTSIZE: return static_cast<int>(std::lround(height * kMillimetresPerInch / kDotsPerInch));
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    // More colours than a palette holds, and no palette to size.
    case NUMCOLORS: return -1;
    case SIZEPALETTE: return 0;
    case LOGPIXELSX:
    case LOGPIXELSY: return kDotsPerInch;
    // Square pixels, each side 36 units and the diagonal 51, as displays answer.
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    // What the stand-in draws: text placed at any point, underlined and struck out; no curves, lines, polygons or
    // blits of its own yet. Each answer grows as the calls land.
    // What the shape calls draw; a styled pen wider than a pixel draws solid, so no wide styled lines.
    case CURVECAPS:
        return CC_CIRCLES | CC_PIE | CC_CHORD | CC_ELLIPSES | CC_WIDE | CC_STYLED | CC_INTERIORS | CC_ROUNDRECT;
    case LINECAPS: return LC_POLYLINE | LC_WIDE | LC_STYLED | LC_INTERIORS;
    case POLYGONALCAPS:
        return PC_POLYGON | PC_RECTANGLE | PC_WINDPOLYGON | PC_WIDE | PC_STYLED | PC_INTERIORS | PC_POLYPOLYGON;
    case TEXTCAPS: return TC_OP_CHARACTER | TC_UA_ABLE | TC_SO_ABLE;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_STRETCHBLT | RC_STRETCHDIB;
    default: return 0;
    }
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y)
{
    Surface* surface;
    const DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return CLR_INVALID;
    }
    const long long sx = SurfaceX(*dc, x);
    const long long sy = SurfaceY(*dc, y);
    if (!InsideClip(*dc, sx, sy) || !Contains(surface->Bounds(), sx, sy)) {
        return CLR_INVALID;
    }
    return ColorFromPixel(surface->At(static_cast<int>(sx), static_cast<int>(sy)));
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return static_cast<COLORREF>(-1);
    }
    const long long sx = SurfaceX(*dc, x);
    const long long sy = SurfaceY(*dc, y);
    if (!InsideClip(*dc, sx, sy) || !Contains(surface->Bounds(), sx, sy)) {
        return static_cast<COLORREF>(-1);
    }
    const RECT r{static_cast<LONG>(sx), static_cast<LONG>(sy), static_cast<LONG>(sx + 1), static_cast<LONG>(sy + 1)};
    surface->Fill(r, dc->clip, PixelFromColor(color));
    MarkDrawn(*dc, r);
    return ColorFromPixel(PixelFromColor(color));
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hDC, surface);
    if (!dc || !lprc) {
        return 0;
    }
    if (BrushPattern(hbr)) {
        return FillWithPattern(*dc, *surface, *lprc, hbr) ? 1 : 0;
    }
    Ink ink;
    if (!BrushInk(*dc, hbr, ink)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // The right column and the bottom row are outside the rectangle, as everywhere in GDI.
    return DrawInClip(*dc, ToSurface(*dc, *lprc), [&] {
        const RECT r = ToSurface(*dc, *lprc);
        if (ink.hatch < 0) {
            surface->Fill(r, dc->clip, ink.color);
            MarkDrawn(*dc, r);
            return 1;
        }
        // A hatch is laid from the brush origin; FillRect copies the brush whatever the ROP2.
        Canvas canvas(*dc, *surface, R2_COPYPEN);
        for (long long y = r.top; y < r.bottom; ++y) {
            canvas.Run(y, r.left, r.right, ink);
        }
        return 1;
    });
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    Surface* surface;
    if (!LookupDrawingDC(hDC, surface) || !lprc) {
        return 0;
    }
    const RECT& r = *lprc;
    if (IsEmpty(r)) {
        return 1;
    }
    // Each edge is one pixel inside the rectangle; the sums are taken in 64 bits and clamped, so that a rectangle
    // reaching the ends of the coordinate range frames what of it can show.
    const LONG innerLeft = Saturate(static_cast<long long>(r.left) + 1);
    const LONG innerTop = Saturate(static_cast<long long>(r.top) + 1);
    const LONG innerRight = Saturate(static_cast<long long>(r.right) - 1);
    const LONG innerBottom = Saturate(static_cast<long long>(r.bottom) - 1);
    const RECT edges[] = {{r.left, r.top, r.right, innerTop},
                          {r.left, innerBottom, r.right, r.bottom},
                          {r.left, r.top, innerLeft, r.bottom},
                          {innerRight, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges) {
        if (!FillRect(hDC, &edge, hbr)) {
            return 0;
        }
    }
    return 1;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hDC, surface);
    if (!dc || !lprc) {
        return FALSE;
    }
    // The focus rectangle is a dotted line drawn by inverting every other pixel, so drawing it twice removes it.
    // Only the part inside the clip is walked, in 64 bits, so that no rectangle is too large to draw.
    const RECT r = *lprc;
    if (IsEmpty(r)) {
        return TRUE;
    }
    return DrawInClip(*dc, [&] {
        const RECT area = Intersect(dc->clip, surface->Bounds());
        const long long left = SurfaceX(*dc, r.left);
        const long long top = SurfaceY(*dc, r.top);
        const long long right = SurfaceX(*dc, r.right);   // one past the last column
        const long long bottom = SurfaceY(*dc, r.bottom); // one past the last row
        auto invert = [&](long long sx, long long sy) {
            if (Contains(area, sx, sy)) {
                Pixel& px = surface->Row(static_cast<int>(sy))[static_cast<int>(sx)];
                px = ~px & 0x00FFFFFFu;
            }
        };
        // A dot on every other pixel counted from the rectangle's own corner, so the pattern does not depend on the
        // clip.
        auto firstDot = [](long long from, long long start) { return from + ((from - start) & 1); };
        const long long xFrom = std::max<long long>(left, area.left);
        const long long xTo = std::min<long long>(right, area.right);
        for (long long x = firstDot(xFrom, left); x < xTo; x += 2) {
            invert(x, top);
            if (bottom - 1 > top) {
                invert(x, bottom - 1);
            }
        }
        const long long yFrom = std::max<long long>(top + 1, area.top);
        const long long yTo = std::min<long long>(bottom - 1, area.bottom);
        for (long long y = firstDot(yFrom, top); y < yTo; y += 2) {
            invert(left, y);
            if (right - 1 > left) {
                invert(right - 1, y);
            }
        }
        MarkDrawn(*dc, ToSurface(*dc, r));
        return TRUE;
    });
}

} // extern "C"

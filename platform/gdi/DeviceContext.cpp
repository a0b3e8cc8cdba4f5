// DeviceContext: the handle table of device contexts and the drawing-state and pixel calls on them.
#include "gdi/DeviceContext.h"

#include "core/HandleTable.h"
#include "gdi/ColorRef.h"
#include "gdi/GdiObjects.h"

#include <algorithm>
#include <memory>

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
    if (GdiObject* o = LookupGdiObject(object))
        o->selections += delta;
}

} // namespace

HDC CreateDeviceContext(DeviceContext context)
{
    if (!context.brush)
        context.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    if (!context.pen)
        context.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    if (!context.font)
        context.font = SystemFont();
    AdjustSelection(context.brush, 1);
    AdjustSelection(context.pen, 1);
    AdjustSelection(context.font, 1);
    const auto value = Table().Insert(std::make_unique<DeviceContext>(context));
    if (value)
        CountDeviceContext(1);
    return reinterpret_cast<HDC>(value);
}

DeviceContext ReleaseDeviceContext(HDC hdc)
{
    std::unique_ptr<DeviceContext> dc = Table().Remove(reinterpret_cast<std::uintptr_t>(hdc));
    if (!dc)
        return {};
    CountDeviceContext(-1);
    AdjustSelection(dc->brush, -1);
    AdjustSelection(dc->pen, -1);
    AdjustSelection(dc->font, -1);
    return *dc;
}

DeviceContext* LookupDC(HDC hdc)
{
    DeviceContext* dc = Table().Find(reinterpret_cast<std::uintptr_t>(hdc));
    if (!dc && hdc)
        SetLastError(ERROR_INVALID_HANDLE);
    return dc;
}

void MarkDrawn(DeviceContext& dc, const RECT& surfaceRect)
{
    dc.drawn = Union(dc.drawn, Intersect(surfaceRect, dc.clip));
}

RECT ToSurface(const DeviceContext& dc, const RECT& logical)
{
    return Intersect(Offset(logical, dc.origin.x, dc.origin.y), dc.clip);
}

} // namespace thinwin

using namespace thinwin;

namespace {

template <typename T, typename Get>
T SwapState(HDC hdc, T invalid, Get member, T value)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc)
        return invalid;
    T& slot = member(*dc);
    const T previous = slot;
    slot = value;
    return previous;
}

} // namespace

extern "C" {

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color)
{
    return SwapState<COLORREF>(hdc, CLR_INVALID, [](DeviceContext& dc) -> COLORREF& { return dc.bkColor; }, color);
}

COLORREF WINAPI GetBkColor(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->bkColor : CLR_INVALID;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color)
{
    return SwapState<COLORREF>(hdc, CLR_INVALID, [](DeviceContext& dc) -> COLORREF& { return dc.textColor; },
                               color);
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
    return SwapState<int>(hdc, 0, [](DeviceContext& dc) -> int& { return dc.bkMode; }, mode);
}

int WINAPI GetBkMode(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->bkMode : 0;
}

UINT WINAPI SetTextAlign(HDC hdc, UINT align)
{
    return SwapState<UINT>(hdc, GDI_ERROR, [](DeviceContext& dc) -> UINT& { return dc.textAlign; }, align);
}

UINT WINAPI GetTextAlign(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->textAlign : GDI_ERROR;
}

int WINAPI GetDeviceCaps(HDC hdc, int index)
{
    if (!LookupDC(hdc))
        return 0;
    // Every context draws on the screen at 96 dots per inch, in 32-bit colour: a program that does not declare
    // itself aware of the desktop's scale sees that resolution on any display, and the backend scales the image.
    constexpr int kDotsPerInch = 96;
    constexpr double kMillimetresPerInch = 25.4;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return static_cast<int>(width * kMillimetresPerInch / kDotsPerInch + 0.5);
    case VERTSIZE: return static_cast<int>(height * kMillimetresPerInch / kDotsPerInch + 0.5);
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    // More colours than a palette holds.
    case NUMCOLORS: return -1;
    case LOGPIXELSX:
    case LOGPIXELSY: return kDotsPerInch;
    default: return 0;
    }
}

BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc)
        return FALSE;
    // The viewport origin moves logical (0, 0) relative to where the context began.
    const POINT base{dc->origin.x - dc->viewport.x, dc->origin.y - dc->viewport.y};
    if (lppt)
        *lppt = dc->viewport;
    dc->viewport = POINT{x, y};
    dc->origin = POINT{base.x + x, base.y + y};
    return TRUE;
}

BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !lppoint)
        return FALSE;
    *lppoint = dc->viewport;
    return TRUE;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !dc->surface)
        return CLR_INVALID;
    const int sx = x + dc->origin.x;
    const int sy = y + dc->origin.y;
    const POINT p{sx, sy};
    if (!PtInRect(&dc->clip, p) || !dc->surface->Contains(sx, sy))
        return CLR_INVALID;
    return ColorFromPixel(dc->surface->At(sx, sy));
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc || !dc->surface)
        return static_cast<COLORREF>(-1);
    const RECT r = ToSurface(*dc, RECT{x, y, x + 1, y + 1});
    if (IsEmpty(r))
        return static_cast<COLORREF>(-1);
    dc->surface->Fill(r, dc->clip, PixelFromColor(color));
    MarkDrawn(*dc, r);
    return ColorFromPixel(PixelFromColor(color));
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    DeviceContext* dc = LookupDC(hDC);
    if (!dc || !lprc)
        return 0;
    COLORREF color;
    if (!BrushColor(hbr, color)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!dc->surface)
        return 1;
    // The right column and the bottom row are outside the rectangle, as everywhere in GDI.
    const RECT r = ToSurface(*dc, *lprc);
    dc->surface->Fill(r, dc->clip, PixelFromColor(color));
    MarkDrawn(*dc, r);
    return 1;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr)
{
    if (!lprc)
        return 0;
    const RECT& r = *lprc;
    if (IsEmpty(r))
        return LookupDC(hDC) ? 1 : 0;
    const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                          {r.left, r.bottom - 1, r.right, r.bottom},
                          {r.left, r.top, r.left + 1, r.bottom},
                          {r.right - 1, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges)
        if (!FillRect(hDC, &edge, hbr))
            return 0;
    return 1;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc)
{
    DeviceContext* dc = LookupDC(hDC);
    if (!dc || !lprc)
        return FALSE;
    if (!dc->surface)
        return TRUE;
    // The focus rectangle is a dotted line drawn by inverting every other pixel, so drawing it twice removes it.
    // Only the part of each side inside the clip is walked, with the dots where the whole rectangle puts them, so
    // a rectangle of any size costs what can show.
    const RECT r = *lprc;
    const RECT area = Intersect(dc->clip, dc->surface->Bounds());
    if (IsEmpty(area)) {
        MarkDrawn(*dc, ToSurface(*dc, r));
        return TRUE;
    }
    const long long originX = dc->origin.x;
    const long long originY = dc->origin.y;
    auto invert = [dc](long long sx, long long sy) {
        Pixel& px = dc->surface->Row(static_cast<int>(sy))[sx];
        px = ~px & 0x00FFFFFFu;
    };
    // The dotted positions from first to last (logical, every other one counted from start) that fall in
    // [low, high) once moved by origin, as surface coordinates.
    auto eachDot = [](long long start, long long first, long long last, long long origin, long long low, long long high,
                      auto&& visit) {
        long long from = std::max(first, low - origin);
        const long long to = std::min(last, high - origin - 1);
        if ((from - start) & 1)
            ++from;
        for (long long at = from; at <= to; at += 2)
            visit(at + origin);
    };
    const long long left = r.left;
    const long long top = r.top;
    const long long right = r.right;
    const long long bottom = r.bottom;
    auto inRows = [&](long long y) { return y + originY >= area.top && y + originY < area.bottom; };
    auto inColumns = [&](long long x) { return x + originX >= area.left && x + originX < area.right; };
    // A rectangle one pixel high or wide has one row or column there, not the same one twice.
    const bool secondRow = bottom - 1 > top;
    const bool secondColumn = right - 1 > left;
    for (const long long y : {top, bottom - 1}) {
        if (inRows(y))
            eachDot(left, left, right - 1, originX, area.left, area.right,
                    [&](long long sx) { invert(sx, y + originY); });
        if (!secondRow)
            break;
    }
    for (const long long x : {left, right - 1}) {
        if (inColumns(x))
            eachDot(top, top + 1, bottom - 2, originY, area.top, area.bottom,
                    [&](long long sy) { invert(x + originX, sy); });
        if (!secondColumn)
            break;
    }
    MarkDrawn(*dc, ToSurface(*dc, r));
    return TRUE;
}

} // extern "C"

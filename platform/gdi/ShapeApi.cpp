// ShapeApi: the line and shape calls, the current position, and the ROP2, fill-mode, arc and brush-origin state.
#include "gdi/Canvas.h"
#include "gdi/DeviceContext.h"
#include "gdi/Figures.h"
#include "gdi/Rasteriser.h"

#include <algorithm>
#include <vector>

namespace thinwin {
namespace {

DevicePoint ToDevice(const DeviceContext& dc, long long x, long long y)
{
    return DevicePoint{SurfaceX(dc, x), SurfaceY(dc, y)};
}

// Runs a drawing on each part of the context's clip; FALSE for a handle that draws nowhere.
template <typename Draw>
BOOL DrawOn(HDC hdc, Draw&& draw)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return FALSE;
    }
    return DrawInClip(*dc, [&] {
        Canvas canvas(*dc, *surface);
        draw(*dc, canvas);
        return TRUE;
    });
}

std::vector<DevicePoint> DevicePoints(const DeviceContext& dc, const POINT* points, std::size_t count)
{
    std::vector<DevicePoint> device;
    device.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        device.push_back(ToDevice(dc, points[i].x, points[i].y));
    }
    return device;
}

FigureBox DeviceBox(const DeviceContext& dc, int left, int top, int right, int bottom)
{
    const DevicePoint a = ToDevice(dc, left, top);
    const DevicePoint b = ToDevice(dc, right, bottom);
    return FigureBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

template <typename T, typename Get>
T SwapSetting(HDC hdc, T value, bool valid, Get member)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return 0;
    }
    if (!valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    T& slot = member(*dc);
    const T previous = slot;
    slot = value;
    return previous;
}

} // namespace
} // namespace thinwin

using thinwin::ArcFigure;
using thinwin::Canvas;
using thinwin::DeviceBox;
using thinwin::DeviceContext;
using thinwin::DevicePoint;
using thinwin::DevicePoints;
using thinwin::DrawOn;
using thinwin::LookupDC;
using thinwin::PaintArcFigure;
using thinwin::PaintEllipse;
using thinwin::PaintPolygons;
using thinwin::PaintRectangle;
using thinwin::PaintRoundRect;
using thinwin::StrokePath;
using thinwin::SwapSetting;
using thinwin::ToDevice;

extern "C" {

int WINAPI SetROP2(HDC hdc, int rop2)
{
    return SwapSetting<int>(hdc, rop2, rop2 >= R2_BLACK && rop2 <= R2_WHITE,
                            [](DeviceContext& dc) -> int& { return dc.rop2; });
}

int WINAPI GetROP2(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->rop2 : 0;
}

int WINAPI SetPolyFillMode(HDC hdc, int mode)
{
    return SwapSetting<int>(hdc, mode, mode == ALTERNATE || mode == WINDING,
                            [](DeviceContext& dc) -> int& { return dc.polyFillMode; });
}

int WINAPI GetPolyFillMode(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->polyFillMode : 0;
}

int WINAPI SetArcDirection(HDC hdc, int dir)
{
    return SwapSetting<int>(hdc, dir, dir == AD_COUNTERCLOCKWISE || dir == AD_CLOCKWISE,
                            [](DeviceContext& dc) -> int& { return dc.arcDirection; });
}

int WINAPI GetArcDirection(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->arcDirection : 0;
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (lppt) {
        *lppt = dc->brushOrigin;
    }
    dc->brushOrigin = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !lppt) {
        return FALSE;
    }
    *lppt = dc->brushOrigin;
    return TRUE;
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color)
{
    return SetPixel(hdc, x, y, color) != static_cast<COLORREF>(-1) ? TRUE : FALSE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (lppt) {
        *lppt = dc->position;
    }
    dc->position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !lppt) {
        return FALSE;
    }
    *lppt = dc->position;
    return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y)
{
    const BOOL drawn = DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        const DevicePoint points[] = {ToDevice(dc, dc.position.x, dc.position.y), ToDevice(dc, x, y)};
        StrokePath(canvas, dc, points, false);
    });
    if (drawn) {
        LookupDC(hdc)->position = POINT{x, y};
    }
    return drawn;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt)
{
    if (!apt || cpt < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        StrokePath(canvas, dc, DevicePoints(dc, apt, static_cast<std::size_t>(cpt)), false);
    });
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT* apt, DWORD cpt)
{
    if (!apt && cpt > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const BOOL drawn = DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        std::vector<DevicePoint> points{ToDevice(dc, dc.position.x, dc.position.y)};
        for (DWORD i = 0; i < cpt; ++i) {
            points.push_back(ToDevice(dc, apt[i].x, apt[i].y));
        }
        StrokePath(canvas, dc, points, false);
    });
    if (drawn && cpt > 0) {
        LookupDC(hdc)->position = apt[cpt - 1];
    }
    return drawn;
}

BOOL WINAPI PolyPolyline(HDC hdc, const POINT* apt, const DWORD* asz, DWORD csz)
{
    if (!apt || !asz || csz == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (DWORD i = 0; i < csz; ++i) {
        if (asz[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        const POINT* next = apt;
        for (DWORD i = 0; i < csz; ++i) {
            StrokePath(canvas, dc, DevicePoints(dc, next, asz[i]), false);
            next += asz[i];
        }
    });
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt)
{
    if (!apt || cpt < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintPolygons(canvas, dc, {DevicePoints(dc, apt, static_cast<std::size_t>(cpt))});
    });
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz)
{
    if (!apt || !asz || csz <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int i = 0; i < csz; ++i) {
        if (asz[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        std::vector<std::vector<DevicePoint>> polygons;
        const POINT* next = apt;
        for (int i = 0; i < csz; ++i) {
            polygons.push_back(DevicePoints(dc, next, static_cast<std::size_t>(asz[i])));
            next += asz[i];
        }
        PaintPolygons(canvas, dc, polygons);
    });
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintRectangle(canvas, dc, DeviceBox(dc, left, top, right, bottom));
    });
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintEllipse(canvas, dc, DeviceBox(dc, left, top, right, bottom));
    });
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintRoundRect(canvas, dc, DeviceBox(dc, left, top, right, bottom), width, height);
    });
}

BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintArcFigure(canvas, dc, ArcFigure::Arc, DeviceBox(dc, x1, y1, x2, y2), ToDevice(dc, x3, y3),
                       ToDevice(dc, x4, y4));
    });
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintArcFigure(canvas, dc, ArcFigure::Pie, DeviceBox(dc, left, top, right, bottom), ToDevice(dc, xr1, yr1),
                       ToDevice(dc, xr2, yr2));
    });
}

BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintArcFigure(canvas, dc, ArcFigure::Chord, DeviceBox(dc, x1, y1, x2, y2), ToDevice(dc, x3, y3),
                       ToDevice(dc, x4, y4));
    });
}

} // extern "C"

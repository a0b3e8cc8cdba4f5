// MappingApi: mapping modes, the window and viewport origins and extents, and DPtoLP and LPtoDP.
#include "gdi/DeviceContext.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace thinwin {
namespace {

// A null handle fails like a stale one.
DeviceContext* FindDC(HDC hdc)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

bool FitsInt(long long value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

// value * to / from for whole positive numbers, rounded to the nearest.
long long ScalePositive(long long value, long long to, long long from)
{
    return (value * to + from / 2) / from;
}

// The metric and English modes measure the screen as GetDeviceCaps reports it: its size in millimetres across the
// window's extent, its size in pixels across the viewport's, y turned up.
void FixedExtents(HDC hdc, int mode, DeviceContext& dc)
{
    const long long widthMm = GetDeviceCaps(hdc, HORZSIZE);
    const long long heightMm = GetDeviceCaps(hdc, VERTSIZE);
    // Logical units to the millimetre, as a fraction: tenths, hundredths, or inches (25.4 mm) in hundredths,
    // thousandths and twentieths of a point.
    long long perMm = 10;
    long long per = 1;
    switch (mode) {
    case MM_HIMETRIC: perMm = 100; break;
    case MM_LOENGLISH:
        perMm = 1000;
        per = 254;
        break;
    case MM_HIENGLISH:
        perMm = 10000;
        per = 254;
        break;
    case MM_TWIPS:
        perMm = 14400;
        per = 254;
        break;
    default: break; // MM_LOMETRIC, and MM_ISOTROPIC's first extents
    }
    dc.windowExt = SIZE{static_cast<LONG>(ScalePositive(widthMm, perMm, per)),
                        static_cast<LONG>(ScalePositive(heightMm, perMm, per))};
    dc.viewportExt = SIZE{GetDeviceCaps(hdc, HORZRES), -GetDeviceCaps(hdc, VERTRES)};
}

LONG WithSignOf(long long magnitude, LONG sign)
{
    return static_cast<LONG>(sign < 0 ? -magnitude : magnitude);
}

// In MM_ISOTROPIC a logical unit is as long across as down: the viewport extent of the axis whose unit would come
// out larger is shrunk to match the other, so the whole window still fits in the viewport.
void KeepIsotropic(DeviceContext& dc)
{
    if (dc.mapMode != MM_ISOTROPIC) {
        return;
    }
    const long long windowX = std::llabs(dc.windowExt.cx);
    const long long windowY = std::llabs(dc.windowExt.cy);
    const long long viewportX = std::llabs(dc.viewportExt.cx);
    const long long viewportY = std::llabs(dc.viewportExt.cy);
    // Pixels to the unit across, viewportX / windowX, against down, viewportY / windowY, without dividing.
    const long long across = viewportX * windowY;
    const long long down = viewportY * windowX;
    if (across < down) {
        const long long shrunk = std::max(1LL, ScalePositive(viewportX, windowY, windowX));
        dc.viewportExt.cy = WithSignOf(shrunk, dc.viewportExt.cy);
    } else if (down < across) {
        const long long shrunk = std::max(1LL, ScalePositive(viewportY, windowX, windowY));
        dc.viewportExt.cx = WithSignOf(shrunk, dc.viewportExt.cx);
    }
}

bool HasFixedScale(const DeviceContext& dc)
{
    return dc.mapMode <= MM_MAX_FIXEDSCALE;
}

// SetWindowExtEx and SetViewportExtEx: the previous extent handed back, the new one ignored in the fixed modes.
BOOL SetExtent(HDC hdc, SIZE DeviceContext::*extent, int x, int y, LPSIZE previous)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (!HasFixedScale(*dc) && (x == 0 || y == 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (previous) {
        *previous = (*dc).*extent;
    }
    if (HasFixedScale(*dc)) {
        return TRUE;
    }
    (*dc).*extent = SIZE{x, y};
    KeepIsotropic(*dc);
    return TRUE;
}

// An extent times a fraction on each axis, rounded to the nearest; an extent cannot come out 0.
BOOL ScaleExtent(HDC hdc, SIZE DeviceContext::*extent, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    const SIZE old = (*dc).*extent;
    if (HasFixedScale(*dc)) {
        if (previous) {
            *previous = old;
        }
        return TRUE;
    }
    if (xDenom == 0 || yDenom == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto scale = [](long long value, long long num, long long denom) {
        const long long product = value * num;
        const long long rounded = (std::llabs(product) + std::llabs(denom) / 2) / std::llabs(denom);
        return (product < 0) != (denom < 0) ? -rounded : rounded;
    };
    const long long x = scale(old.cx, xNum, xDenom);
    const long long y = scale(old.cy, yNum, yDenom);
    if (x == 0 || y == 0 || !FitsInt(x) || !FitsInt(y)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (previous) {
        *previous = old;
    }
    (*dc).*extent = SIZE{static_cast<LONG>(x), static_cast<LONG>(y)};
    KeepIsotropic(*dc);
    return TRUE;
}

BOOL SetOrigin(HDC hdc, POINT DeviceContext::*origin, int x, int y, LPPOINT previous)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (previous) {
        *previous = (*dc).*origin;
    }
    (*dc).*origin = POINT{x, y};
    return TRUE;
}

// An offset that would carry the origin out of the coordinate range fails rather than wrap round.
BOOL OffsetOrigin(HDC hdc, POINT DeviceContext::*origin, int x, int y, LPPOINT previous)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    const POINT old = (*dc).*origin;
    const long long newX = static_cast<long long>(old.x) + x;
    const long long newY = static_cast<long long>(old.y) + y;
    if (!FitsInt(newX) || !FitsInt(newY)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (previous) {
        *previous = old;
    }
    (*dc).*origin = POINT{static_cast<LONG>(newX), static_cast<LONG>(newY)};
    return TRUE;
}

BOOL GetOrigin(HDC hdc, POINT DeviceContext::*origin, LPPOINT point)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc || !point) {
        return FALSE;
    }
    *point = (*dc).*origin;
    return TRUE;
}

BOOL GetExtent(HDC hdc, SIZE DeviceContext::*extent, LPSIZE size)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc || !size) {
        return FALSE;
    }
    *size = (*dc).*extent;
    return TRUE;
}

// DPtoLP and LPtoDP: every point converted, or, when one would leave the coordinate range, none.
template <typename MapX, typename MapY>
BOOL ConvertPoints(HDC hdc, LPPOINT points, int count, MapX mapX, MapY mapY)
{
    const DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (count < 0 || (count > 0 && !points)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int i = 0; i < count; ++i) {
        if (!FitsInt(mapX(*dc, points[i].x)) || !FitsInt(mapY(*dc, points[i].y))) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    for (int i = 0; i < count; ++i) {
        points[i] = POINT{static_cast<LONG>(mapX(*dc, points[i].x)), static_cast<LONG>(mapY(*dc, points[i].y))};
    }
    return TRUE;
}

} // namespace
} // namespace thinwin

using thinwin::ConvertPoints;
using thinwin::DeviceContext;
using thinwin::DeviceX;
using thinwin::DeviceY;
using thinwin::FindDC;
using thinwin::FixedExtents;
using thinwin::GetExtent;
using thinwin::GetOrigin;
using thinwin::HasFixedScale;
using thinwin::KeepIsotropic;
using thinwin::LogicalX;
using thinwin::LogicalY;
using thinwin::OffsetOrigin;
using thinwin::ScaleExtent;
using thinwin::SetExtent;
using thinwin::SetOrigin;

extern "C" {

int WINAPI SetMapMode(HDC hdc, int iMode)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return 0;
    }
    if (iMode < MM_MIN || iMode > MM_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = dc->mapMode;
    // Choosing the scalable mode the context is in already keeps the extents the program gave it.
    if (iMode == previous && !HasFixedScale(*dc)) {
        return previous;
    }
    dc->mapMode = iMode;
    switch (iMode) {
    case MM_TEXT:
        dc->windowExt = SIZE{1, 1};
        dc->viewportExt = SIZE{1, 1};
        break;
    case MM_ANISOTROPIC: break; // the extents the previous mode had
    default:
        // MM_ISOTROPIC starts from MM_LOMETRIC's extents, evened out.
        FixedExtents(hdc, iMode, *dc);
        KeepIsotropic(*dc);
        break;
    }
    return previous;
}

int WINAPI GetMapMode(HDC hdc)
{
    const DeviceContext* dc = FindDC(hdc);
    return dc ? dc->mapMode : 0;
}

BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    return SetOrigin(hdc, &DeviceContext::windowOrg, x, y, lppt);
}

BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint)
{
    return GetOrigin(hdc, &DeviceContext::windowOrg, lppoint);
}

// The viewport origin is kept apart from where the context's device origin lies on the surface and added on each
// call, so any origin a program sets is kept exactly.
BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    return SetOrigin(hdc, &DeviceContext::viewport, x, y, lppt);
}

BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint)
{
    return GetOrigin(hdc, &DeviceContext::viewport, lppoint);
}

BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    return OffsetOrigin(hdc, &DeviceContext::windowOrg, x, y, lppt);
}

BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    return OffsetOrigin(hdc, &DeviceContext::viewport, x, y, lppt);
}

BOOL WINAPI SetWindowExtEx(HDC hdc, int x, int y, LPSIZE lpsz)
{
    return SetExtent(hdc, &DeviceContext::windowExt, x, y, lpsz);
}

BOOL WINAPI GetWindowExtEx(HDC hdc, LPSIZE lpsize)
{
    return GetExtent(hdc, &DeviceContext::windowExt, lpsize);
}

BOOL WINAPI SetViewportExtEx(HDC hdc, int x, int y, LPSIZE lpsz)
{
    return SetExtent(hdc, &DeviceContext::viewportExt, x, y, lpsz);
}

BOOL WINAPI GetViewportExtEx(HDC hdc, LPSIZE lpsize)
{
    return GetExtent(hdc, &DeviceContext::viewportExt, lpsize);
}

BOOL WINAPI ScaleWindowExtEx(HDC hdc, int xn, int xd, int yn, int yd, LPSIZE lpsz)
{
    return ScaleExtent(hdc, &DeviceContext::windowExt, xn, xd, yn, yd, lpsz);
}

BOOL WINAPI ScaleViewportExtEx(HDC hdc, int xn, int dx, int yn, int yd, LPSIZE lpsz)
{
    return ScaleExtent(hdc, &DeviceContext::viewportExt, xn, dx, yn, yd, lpsz);
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c)
{
    return ConvertPoints(hdc, lppt, c, DeviceX, DeviceY);
}

BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c)
{
    return ConvertPoints(hdc, lppt, c, LogicalX, LogicalY);
}

} // extern "C"

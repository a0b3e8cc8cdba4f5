// Pens: making pens, the DC pen and brush colours, and reading a context's pen for drawing.
#include "gdi/Pens.h"

#include "gdi/GdiObjects.h"

#include <algorithm>
#include <cstdlib>

namespace thinwin {
namespace {

// No surface is wider than this, so no mapped pen needs to be: a huge scale cannot make a stroke's work unbounded.
constexpr int kMaxPenPixels = 1 << 16;

} // namespace

PenInfo ContextPen(const DeviceContext& dc)
{
    PenInfo pen;
    const GdiObject* o = LookupGdiObject(dc.pen);
    if (!o || o->type != GdiObjectType::Pen) {
        return pen;
    }
    const UINT style = o->penStyle & PS_STYLE_MASK;
    pen.hollow = o->hollow || style == PS_NULL;
    // A width is in logical units, scaled as the x axis is; 0 is one pixel whatever the mapping.
    const long long width = o->penWidth > 0 ? std::llabs(DeviceX(dc, o->penWidth) - DeviceX(dc, 0)) : 1;
    pen.width = static_cast<int>(std::clamp(width, 1LL, static_cast<long long>(kMaxPenPixels)));
    pen.style = pen.width > 1 && style != PS_INSIDEFRAME ? PS_SOLID : static_cast<int>(style);
    if (pen.style == PS_INSIDEFRAME && pen.width == 1) {
        pen.style = PS_SOLID;
    }
    pen.color = dc.pen == GetStockObject(DC_PEN) ? dc.dcPenColor : o->color;
    return pen;
}

} // namespace thinwin

using thinwin::CreateGdiObject;
using thinwin::DeviceContext;
using thinwin::GdiObject;
using thinwin::GdiObjectType;
using thinwin::LookupDC;

extern "C" {

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color)
{
    if (iStyle < PS_SOLID || iStyle > PS_INSIDEFRAME) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    GdiObject o{GdiObjectType::Pen};
    o.penStyle = static_cast<UINT>(iStyle);
    // A negative width is taken as its size: a program that computed a width from two coordinates the wrong way
    // round still gets the pen it meant.
    o.penWidth = cWidth < 0 ? -cWidth : cWidth;
    o.color = color;
    return static_cast<HPEN>(CreateGdiObject(o));
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen)
{
    if (!plpen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->dcPenColor;
    dc->dcPenColor = color;
    return previous;
}

COLORREF WINAPI GetDCPenColor(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->dcPenColor : CLR_INVALID;
}

COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->dcBrushColor;
    dc->dcBrushColor = color;
    return previous;
}

COLORREF WINAPI GetDCBrushColor(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->dcBrushColor : CLR_INVALID;
}

} // extern "C"

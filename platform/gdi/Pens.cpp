// Pens: making pens, the DC pen and brush colours, and reading a context's pen for drawing.
#include "gdi/Pens.h"

#include "gdi/GdiObjects.h"

namespace thinwin {

PenInfo ContextPen(const DeviceContext& dc)
{
    PenInfo pen;
    const GdiObject* o = LookupGdiObject(dc.pen);
    if (!o || o->type != GdiObjectType::Pen) {
        return pen;
    }
    const UINT style = o->penStyle & PS_STYLE_MASK;
    pen.hollow = o->hollow || style == PS_NULL;
    pen.width = o->penWidth > 1 ? o->penWidth : 1;
    pen.style = pen.width > 1 && style != PS_INSIDEFRAME ? PS_SOLID : static_cast<int>(style);
    if (pen.style == PS_INSIDEFRAME && pen.width == 1) {
        pen.style = PS_SOLID;
    }
    pen.color = dc.pen == GetStockObject(DC_PEN) ? dc.dcPenColor : o->color;
    return pen;
}

bool PenDescription(HGDIOBJ pen, LOGPEN& description)
{
    const GdiObject* o = LookupGdiObject(pen);
    if (!o || o->type != GdiObjectType::Pen) {
        return false;
    }
    description.lopnStyle = o->hollow ? static_cast<UINT>(PS_NULL) : o->penStyle;
    description.lopnWidth = POINT{o->penWidth, 0};
    description.lopnColor = o->color;
    return true;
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

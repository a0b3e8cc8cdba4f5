// Edges: DrawEdge, the three-dimensional borders that frames, buttons and menus are drawn with.
#include "gdi/DeviceContext.h"

#include <windows.h>

namespace {

struct RingColors {
    int topLeft;
    int bottomRight;
};

// The system colours of one ring. Soft edges, the push buttons' look, put the brightest and darkest colours on
// the outer ring and the middle ones inside.
RingColors ColorsOf(UINT border, bool soft)
{
    switch (border) {
    case BDR_RAISEDOUTER: return soft ? RingColors{COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW} : RingColors{COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    case BDR_SUNKENOUTER: return soft ? RingColors{COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT} : RingColors{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    case BDR_RAISEDINNER: return soft ? RingColors{COLOR_3DLIGHT, COLOR_BTNSHADOW} : RingColors{COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    default: return soft ? RingColors{COLOR_BTNSHADOW, COLOR_3DLIGHT} : RingColors{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    }
}

// One ring a pixel wide on the sides asked for; the bottom-right colour owns both far corners.
void Ring(HDC hdc, const RECT& r, RingColors colors, UINT sides, bool mono)
{
    const HBRUSH light = GetSysColorBrush(mono ? COLOR_WINDOWFRAME : colors.topLeft);
    const HBRUSH dark = GetSysColorBrush(mono ? COLOR_WINDOWFRAME : colors.bottomRight);
    const RECT top{r.left, r.top, r.right - 1, r.top + 1};
    const RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
    const RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
    const RECT right{r.right - 1, r.top, r.right, r.bottom};
    if (sides & BF_TOP)
        FillRect(hdc, &top, light);
    if (sides & BF_LEFT)
        FillRect(hdc, &left, light);
    if (sides & BF_BOTTOM)
        FillRect(hdc, &bottom, dark);
    if (sides & BF_RIGHT)
        FillRect(hdc, &right, dark);
}

void Shrink(RECT& r, UINT sides)
{
    if (sides & BF_LEFT)
        ++r.left;
    if (sides & BF_TOP)
        ++r.top;
    if (sides & BF_RIGHT)
        --r.right;
    if (sides & BF_BOTTOM)
        --r.bottom;
}

} // namespace

extern "C" {

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    if (!thinwin::LookupDC(hdc)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!qrc)
        return FALSE;
    RECT r = *qrc;
    const UINT sides = grfFlags & BF_RECT;
    const bool soft = (grfFlags & BF_SOFT) != 0;
    const bool mono = (grfFlags & (BF_MONO | BF_FLAT)) != 0;
    const UINT outer = edge & BDR_OUTER;
    const UINT inner = edge & BDR_INNER;
    if (outer) {
        Ring(hdc, r, ColorsOf(outer == BDR_OUTER ? BDR_RAISEDOUTER : outer, soft), sides, mono);
        Shrink(r, sides);
    }
    if (inner) {
        Ring(hdc, r, ColorsOf(inner == BDR_INNER ? BDR_RAISEDINNER : inner, soft), sides, mono && !(grfFlags & BF_FLAT));
        Shrink(r, sides);
    }
    if ((grfFlags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top)
        FillRect(hdc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (grfFlags & BF_ADJUST)
        *qrc = r;
    return TRUE;
}

} // extern "C"

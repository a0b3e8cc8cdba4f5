// Edges: DrawEdge, the three-dimensional borders that frames, buttons and menus are drawn with.
#include "core/RectArithmetic.h"
#include "gdi/DeviceContext.h"

#include <windows.h>

namespace thinwin {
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
    case BDR_RAISEDOUTER:
        return soft ? RingColors{COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW} : RingColors{COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    case BDR_SUNKENOUTER:
        return soft ? RingColors{COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT}
                    : RingColors{COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
    case BDR_RAISEDINNER:
        return soft ? RingColors{COLOR_3DLIGHT, COLOR_BTNSHADOW} : RingColors{COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
    default: return soft ? RingColors{COLOR_BTNSHADOW, COLOR_3DLIGHT} : RingColors{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    }
}

// One ring a pixel wide on the sides asked for; the bottom-right colour owns both far corners.
void Ring(HDC hdc, const RECT& r, RingColors colors, UINT sides, bool mono)
{
    const HBRUSH light = GetSysColorBrush(mono ? COLOR_WINDOWFRAME : colors.topLeft);
    const HBRUSH dark = GetSysColorBrush(mono ? COLOR_WINDOWFRAME : colors.bottomRight);
    // Each ring is a pixel inside the rectangle; the edges are taken in 64 bits and held to the coordinate range,
    // so that a rectangle reaching the ends of the range draws the part that can show.
    const long long x0 = r.left;
    const long long y0 = r.top;
    const long long x1 = r.right;
    const long long y1 = r.bottom;
    const RECT top = SaturatedRect(x0, y0, x1 - 1, y0 + 1);
    const RECT left = SaturatedRect(x0, y0, x0 + 1, y1 - 1);
    const RECT bottom = SaturatedRect(x0, y1 - 1, x1, y1);
    const RECT right = SaturatedRect(x1 - 1, y0, x1, y1);
    if (sides & BF_TOP) {
        FillRect(hdc, &top, light);
    }
    if (sides & BF_LEFT) {
        FillRect(hdc, &left, light);
    }
    if (sides & BF_BOTTOM) {
        FillRect(hdc, &bottom, dark);
    }
    if (sides & BF_RIGHT) {
        FillRect(hdc, &right, dark);
    }
}

void Shrink(RECT& r, UINT sides)
{
    if (sides & BF_LEFT) {
        r.left = Saturate(static_cast<long long>(r.left) + 1);
    }
    if (sides & BF_TOP) {
        r.top = Saturate(static_cast<long long>(r.top) + 1);
    }
    if (sides & BF_RIGHT) {
        r.right = Saturate(static_cast<long long>(r.right) - 1);
    }
    if (sides & BF_BOTTOM) {
        r.bottom = Saturate(static_cast<long long>(r.bottom) - 1);
    }
}

} // namespace
} // namespace thinwin

using thinwin::ColorsOf;
using thinwin::LookupDrawingDC;
using thinwin::Ring;
using thinwin::Shrink;
using thinwin::Surface;

extern "C" {

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags)
{
    Surface* surface;
    if (!LookupDrawingDC(hdc, surface) || !qrc) {
        return FALSE;
    }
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
        Ring(hdc, r, ColorsOf(inner == BDR_INNER ? BDR_RAISEDINNER : inner, soft), sides,
             mono && !(grfFlags & BF_FLAT));
        Shrink(r, sides);
    }
    if ((grfFlags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top) {
        FillRect(hdc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    if (grfFlags & BF_ADJUST) {
        *qrc = r;
    }
    return TRUE;
}

} // extern "C"

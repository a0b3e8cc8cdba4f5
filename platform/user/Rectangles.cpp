// Rectangles: the rectangle helpers of the user services.
#include "core/RectArithmetic.h"

#include <windows.h>

using thinwin::Intersect;
using thinwin::IsEmpty;
using thinwin::Union;
using thinwin::Wrap;

extern "C" {

BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    if (!lprc) {
        return FALSE;
    }
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT lprc)
{
    // A null pointer is turned away by SetRect, whose FALSE is passed on.
    return SetRect(lprc, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT* lprcSrc)
{
    if (!lprcDst || !lprcSrc) {
        return FALSE;
    }
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* lprc)
{
    // Null counts as empty and gives TRUE, where the other helpers here answer FALSE for it.
    return !lprc || IsEmpty(*lprc);
}

BOOL WINAPI PtInRect(const RECT* lprc, POINT pt)
{
    // The left and top edges are inside, the right and bottom ones outside: {0, 0, 10, 10} holds
    // (9, 9) but not (10, 9).
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc) {
        return FALSE;
    }
    // Widening before the addition keeps a sum past the int range from being signed overflow,
    // which is undefined.
    lprc->left = Wrap(static_cast<long long>(lprc->left) + dx);
    lprc->right = Wrap(static_cast<long long>(lprc->right) + dx);
    lprc->top = Wrap(static_cast<long long>(lprc->top) + dy);
    lprc->bottom = Wrap(static_cast<long long>(lprc->bottom) + dy);
    return TRUE;
}

BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc) {
        return FALSE;
    }
    // Opposite edges move apart, so the width grows by twice dx: 10 and 20 with dx 3 become 7 and
    // 23. With dx -6 they cross, 16 and 14, and are stored so.
    lprc->left = Wrap(static_cast<long long>(lprc->left) - dx);
    lprc->right = Wrap(static_cast<long long>(lprc->right) + dx);
    lprc->top = Wrap(static_cast<long long>(lprc->top) - dy);
    lprc->bottom = Wrap(static_cast<long long>(lprc->bottom) + dy);
    return TRUE;
}

BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    if (!lprcDst || !lprcSrc1 || !lprcSrc2) {
        return FALSE;
    }
    *lprcDst = Intersect(*lprcSrc1, *lprcSrc2);
    // FALSE for an empty result comes after the destination is written; FALSE for a null pointer
    // leaves it untouched.
    return !IsEmpty(*lprcDst);
}

BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    if (!lprcDst || !lprcSrc1 || !lprcSrc2) {
        return FALSE;
    }
    *lprcDst = Union(*lprcSrc1, *lprcSrc2);
    return !IsEmpty(*lprcDst);
}

BOOL WINAPI EqualRect(const RECT* lprc1, const RECT* lprc2)
{
    // Edges are compared, not emptiness, so {0, 0, 0, 0} and {5, 5, 5, 5} differ; two null
    // pointers are unequal too.
    return lprc1 && lprc2 && lprc1->left == lprc2->left && lprc1->top == lprc2->top && lprc1->right == lprc2->right &&
           lprc1->bottom == lprc2->bottom;
}

} // extern "C"

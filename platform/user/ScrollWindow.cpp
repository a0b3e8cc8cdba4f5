// ScrollWindow: ScrollWindow, ScrollWindowEx and ScrollDC move pixels on a window's surface and name what they
// uncovered.
#include "core/RectArithmetic.h"
#include "core/Region.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiObjects.h"
#include "user/Caret.h"
#include "user/Painting.h"
#include "user/Window.h"

#include <algorithm>
#include <vector>

namespace thinwin {
namespace {

// Moves the pixels of the scroll rectangle by the offset, writing only inside the clip and where the context can
// draw, and answers the part of scroll within clip that no pixel could be moved into: its uncovered part, along with
// what came from outside the scroll rectangle or from where the context cannot draw. All in surface coordinates.
Region MovePixels(DeviceContext& dc, Surface& surface, const RECT& scroll, const RECT& clip, int dx, int dy)
{
    const Region visible = Region::Combine(VisibleClip(dc), Region(surface.Bounds()), Region::Op::And);
    const Region area = Region::Combine(Region(Intersect(scroll, clip)), visible, Region::Op::And);
    const Region sources = Region::Combine(Region(scroll), visible, Region::Op::And);
    const Region moved = Region::Combine(sources.Offset(dx, dy), area, Region::Op::And);
    if (!moved.IsEmpty() && (dx != 0 || dy != 0)) {
        // The sources are read as they were before any of them moved: they overlap where they land.
        const RECT box = moved.Box();
        const RECT from = Offset(box, -dx, -dy);
        Surface snapshot(box.right - box.left, box.bottom - box.top);
        snapshot.Copy(surface, from, 0, 0);
        for (const RECT& r : moved.Rects()) {
            surface.Copy(snapshot, Offset(r, -box.left, -box.top), r.left, r.top);
        }
        MarkDrawn(dc, box);
    }
    return Region::Combine(area, moved, Region::Op::Diff);
}

// Hands the uncovered area to the caller's region and rectangle, in the coordinates it asked in; answers the
// region's complexity, or ERROR for a bad region handle.
int Report(const Region& uncovered, HRGN hrgnUpdate, LPRECT prcUpdate)
{
    if (hrgnUpdate) {
        Region* target = LookupRegion(hrgnUpdate);
        if (!target) {
            SetLastError(ERROR_INVALID_HANDLE);
            return ERROR;
        }
        *target = uncovered;
    }
    if (prcUpdate) {
        *prcUpdate = uncovered.IsEmpty() ? RECT{} : uncovered.Box();
    }
    return uncovered.Complexity();
}

// Children the scroll rectangle touches move with the content; each hears WM_MOVE, even one the offset leaves in place.
void MoveChildren(Window& w, const RECT& scroll, int dx, int dy)
{
    const std::vector<HWND> children = w.children;
    for (HWND child : children) {
        const Window* c = PeekWindowRecord(child);
        if (!c || IsEmpty(Intersect(c->rect, scroll))) {
            continue;
        }
        SetWindowPos(child, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int ScrollClient(HWND hwnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                 LPRECT prcUpdate, UINT flags)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w) {
        return ERROR;
    }
    const RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    const RECT scroll = prcScroll ? Intersect(*prcScroll, client) : client;
    const RECT clip = prcClip ? Intersect(*prcClip, client) : client;
    Region uncovered;
    // The caret is taken off while the pixels move, so it is neither moved as a picture nor left behind, and put
    // back moved with the content when it lay in what moved.
    const bool caretOff = HideCaretForMove(hwnd);
    // What waited to be painted inside the moved area moves with its pixels: its new place waits too, or the stale
    // pixels carried there would never be painted over.
    const Region area(Intersect(scroll, clip));
    const Region carried =
        Region::Combine(Region::Combine(w->update, area, Region::Op::And).Offset(dx, dy), area, Region::Op::And);
    if (IsShowing(*w)) {
        const HDC hdc = WindowDC(*w, DCArea::Client);
        Surface* surface = nullptr;
        if (DeviceContext* dc = LookupDrawingDC(hdc, surface)) {
            const POINT o = dc->origin;
            uncovered =
                MovePixels(*dc, *surface, Offset(scroll, o.x, o.y), Offset(clip, o.x, o.y), dx, dy).Offset(-o.x, -o.y);
        }
        ReleaseDC(hwnd, hdc);
    } else {
        // Nothing shows, so nothing moves: all of it waits to be painted.
        uncovered = Region(Intersect(scroll, clip));
    }
    if (!carried.IsEmpty() && (w = PeekWindowRecord(hwnd))) {
        InvalidateWindow(*w, carried, w->eraseNeeded ? Erase::Yes : Erase::No, Children::Excluded);
    }
    if (flags & (SW_INVALIDATE | SW_ERASE)) {
        if ((w = PeekWindowRecord(hwnd))) {
            InvalidateWindow(*w, uncovered, (flags & SW_ERASE) ? Erase::Yes : Erase::No, Children::Included);
        }
    }
    if ((flags & SW_SCROLLCHILDREN) && (w = PeekWindowRecord(hwnd))) {
        MoveChildren(*w, prcScroll ? *prcScroll : client, dx, dy);
    }
    if (caretOff) {
        POINT caret{};
        const bool moved = GetCaretPos(&caret) && PtInRect(&scroll, caret);
        ShowCaretAfterMove(hwnd, moved ? dx : 0, moved ? dy : 0);
    }
    return Report(uncovered, hrgnUpdate, prcUpdate);
}

// A logical rectangle of the context in surface coordinates, its edges put in order.
RECT SurfaceRect(const DeviceContext& dc, const RECT& logical)
{
    const long long x0 = SurfaceX(dc, logical.left);
    const long long x1 = SurfaceX(dc, logical.right);
    const long long y0 = SurfaceY(dc, logical.top);
    const long long y1 = SurfaceY(dc, logical.bottom);
    return SaturatedRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

} // namespace
} // namespace thinwin

using thinwin::DeviceContext;
using thinwin::LookupDrawingDC;
using thinwin::MovePixels;
using thinwin::Region;
using thinwin::Report;
using thinwin::ScrollClient;
using thinwin::Surface;
using thinwin::SurfaceRect;

extern "C" {

int WINAPI ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                          LPRECT prcUpdate, UINT flags)
{
    return ScrollClient(hWnd, dx, dy, prcScroll, prcClip, hrgnUpdate, prcUpdate, flags);
}

BOOL WINAPI ScrollWindow(HWND hWnd, int dx, int dy, const RECT* lpRect, const RECT* lpClipRect)
{
    // Scrolling the whole client area takes the children along; a part of it leaves them where they are.
    const UINT flags = SW_INVALIDATE | SW_ERASE | (lpRect ? 0 : SW_SCROLLCHILDREN);
    return ScrollClient(hWnd, dx, dy, lpRect, lpClipRect, nullptr, nullptr, flags) != ERROR;
}

BOOL WINAPI ScrollDC(HDC hDC, int dx, int dy, const RECT* lprcScroll, const RECT* lprcClip, HRGN hrgnUpdate,
                     LPRECT lprcUpdate)
{
    Surface* surface = nullptr;
    DeviceContext* dc = LookupDrawingDC(hDC, surface);
    if (!dc) {
        return FALSE;
    }
    // Without a scroll rectangle the whole of what the context can draw on moves; the offset is in device units.
    const RECT scroll = lprcScroll ? SurfaceRect(*dc, *lprcScroll) : dc->clip;
    const RECT clip = lprcClip ? SurfaceRect(*dc, *lprcClip) : dc->clip;
    // The uncovered region is in device units from the context's origin, its bounding rectangle in logical units.
    const Region uncovered = MovePixels(*dc, *surface, scroll, clip, dx, dy).Offset(-dc->origin.x, -dc->origin.y);
    RECT box{};
    if (Report(uncovered, hrgnUpdate, lprcUpdate ? &box : nullptr) == ERROR) {
        return FALSE;
    }
    if (lprcUpdate) {
        POINT corners[2] = {{box.left, box.top}, {box.right, box.bottom}};
        DPtoLP(hDC, corners, 2);
        *lprcUpdate = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    return TRUE;
}

} // extern "C"

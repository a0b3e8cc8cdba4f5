// DeviceContext: the drawing state behind an HDC: target surface, origin, clip, colours and selected objects.
#pragma once

#include "core/Region.h"
#include "core/Surface.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace thinwin {

struct DeviceContext {
    POINT origin{};   // surface position of the logical point (0, 0) with the viewport origin at (0, 0)
    POINT viewport{}; // the viewport origin a program set, added to origin on every call
    RECT clip{};      // surface coordinates; drawing never touches a pixel outside it
    // Surface rectangles inside the clip that drawing leaves alone as well: the children of a window with
    // WS_CLIPCHILDREN, the siblings above one with WS_CLIPSIBLINGS, and in a context for painting the parts of the
    // update region's box outside the region. Empty for most contexts.
    std::vector<RECT> excluded;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    HFONT font = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    // The window the context belongs to and the top-level window whose surface holds its pixels; both null for
    // the screen. The context keeps handles rather than the surface itself, since either window may be destroyed
    // while a program still holds the context.
    HWND window = nullptr;
    HWND topLevel = nullptr;
    bool forPaint = false;  // made by BeginPaint, released by EndPaint
    bool nonClient = false; // origin at the window's outer corner rather than its client area
    RECT drawn{};           // surface rectangle touched since the context was made, to be presented
    // The clip region a program selected, in device units (from the context's origin, before the viewport origin);
    // none until it selects one. Drawing keeps inside it as well as inside the clip.
    std::optional<Region> clipRegion;
};

// Makes a handle for a new context (given its default objects) and counts it as a live GDI object.
HDC CreateDeviceContext(DeviceContext context);

// Ends a context's handle and gives back its record, so the caller can present what it drew.
DeviceContext ReleaseDeviceContext(HDC hdc);

// The context behind a handle, or null (with ERROR_INVALID_HANDLE) for a stale or forged one.
DeviceContext* LookupDC(HDC hdc);

// The surface a context draws on, found again through its window handles on every call: the screen's for a
// screen context, null once the context's window or its top-level window is gone. The window manager owns the
// surfaces, so it answers this (user/Painting.cpp).
Surface* TargetSurface(const DeviceContext& dc);

// The context behind a handle and the surface it draws on, for the drawing calls: null, with
// ERROR_INVALID_HANDLE, for a stale or forged handle and for a context whose window was destroyed, which draws
// nothing but can still be released.
DeviceContext* LookupDrawingDC(HDC hdc, Surface*& surface);

// Records that a surface rectangle was drawn, so that it is presented when the context is released.
void MarkDrawn(DeviceContext& dc, const RECT& surfaceRect);

// Surface position of a logical coordinate, in 64 bits: the point and the viewport origin may each be anywhere in
// the coordinate range.
long long SurfaceX(const DeviceContext& dc, long long x);
long long SurfaceY(const DeviceContext& dc, long long y);

// Logical rectangle to surface rectangle, clipped to the context's clip.
RECT ToSurface(const DeviceContext& dc, const RECT& logical);

// Whether a surface point is inside the clip and the clip region and outside every excluded rectangle.
bool InsideClip(const DeviceContext& dc, long long sx, long long sy);

// Where drawing can reach, in surface coordinates: the clip, within the clip region, less the excluded rectangles.
Region VisibleClip(const DeviceContext& dc);

// The parts of the clip that the clip region and the excluded rectangles leave, none overlapping another.
std::vector<RECT> ClipParts(const DeviceContext& dc);

// Runs a drawing once for each part of the clip the clip region and the excluded rectangles leave, with the clip
// narrowed to that part, so every drawing call honours them while knowing only the one clip rectangle. The parts do not
// overlap, so no pixel is drawn twice and an inverting drawing stays right. With everything excluded it runs once on an
// empty clip, for its answer. Answers what the last run answered.
template <typename Draw>
auto DrawInClip(DeviceContext& dc, Draw&& draw)
{
    if (dc.excluded.empty() && !dc.clipRegion) {
        return draw();
    }
    const RECT whole = dc.clip;
    std::vector<RECT> parts = ClipParts(dc);
    if (parts.empty()) {
        parts.push_back(RECT{});
    }
    const auto answer = [&] {
        dc.clip = parts.front();
        auto first = draw();
        for (std::size_t i = 1; i < parts.size(); ++i) {
            dc.clip = parts[i];
            first = draw();
        }
        return first;
    }();
    dc.clip = whole;
    return answer;
}

} // namespace thinwin

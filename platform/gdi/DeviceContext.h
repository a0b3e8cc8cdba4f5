// DeviceContext: the drawing state behind an HDC: target surface, origin, clip, colours and selected objects.
#pragma once

#include "core/Region.h"
#include "core/Surface.h"

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

namespace thinwin {

// What ClipParts last worked out for a context, and from what, so that a context drawing many times through one
// ragged clip (a paint through an update region of many bands) splits it once rather than on every call.
struct ClipPartsMemo {
    bool valid = false;
    RECT clip{};
    POINT origin{};
    std::vector<RECT> excluded;
    std::optional<Region> clipRegion;
    std::vector<RECT> parts;
};

struct DeviceContext {
    POINT origin{};   // surface position of the logical point (0, 0) with the viewport origin at (0, 0)
    POINT viewport{}; // the viewport origin a program set, added to origin on every call
    RECT clip{};      // surface coordinates; drawing never touches a pixel outside it
    // Surface rectangles inside the clip that drawing leaves alone as well: the children of a window with
    // WS_CLIPCHILDREN and the siblings above one with WS_CLIPSIBLINGS. Empty for most contexts.
    std::vector<RECT> excluded;
    // In a context for painting, the update region in surface coordinates: drawing keeps inside it as well, so a
    // ragged region clips by its bands. The clip is its box.
    std::optional<Region> paintArea;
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
    POINT position{};       // the current position, in logical coordinates, that LineTo draws from
    int rop2 = R2_COPYPEN;  // how pens and brushes mix with the pixels they cover
    int polyFillMode = ALTERNATE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    POINT brushOrigin{}; // device position of a hatch or pattern brush's first pixel
    COLORREF dcPenColor = RGB(0, 0, 0);
    COLORREF dcBrushColor = RGB(255, 255, 255);
    // The mapping from logical to device coordinates, device (0, 0) being origin on the surface:
    // device = (logical - windowOrg) * viewportExt / windowExt + viewport. MM_TEXT keeps both extents 1 by 1.
    int mapMode = MM_TEXT;
    POINT windowOrg{};
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    // The states SaveDC pushed, the oldest first. Each holds its selected objects as the context itself does, so
    // none of them is deleted while a state could bring it back.
    std::vector<DeviceContext> saved;
    // A memory context draws on the bitmap selected into it rather than on a window's surface; it always holds one.
    bool memory = false;
    HBITMAP bitmap = nullptr;
    int stretchMode = BLACKONWHITE;
    // The space SetTextCharacterExtra adds after every character.
    int textCharacterExtra = 0;
    // The clip region a program selected, in device units (from the context's origin, before the viewport origin);
    // none until it selects one. Drawing keeps inside it as well as inside the clip.
    std::optional<Region> clipRegion;
    mutable ClipPartsMemo clipParts;
};

// Makes a handle for a new context (given its default objects) and counts it as a live GDI object.
HDC CreateDeviceContext(DeviceContext context);

// Ends a context's handle and gives back its record, so the caller can present what it drew.
DeviceContext ReleaseDeviceContext(HDC hdc);

// The context behind a handle, or null (with ERROR_INVALID_HANDLE) for a stale or forged one.
DeviceContext* LookupDC(HDC hdc);

// The surface a context draws on: its bitmap's pixels for a memory context, otherwise its window's surface.
Surface* TargetSurface(const DeviceContext& dc);

// The surface a window or screen context draws on, found again through its window handles on every call: the
// screen's for a screen context, null once the context's window or its top-level window is gone. The window manager
// owns the surfaces, so it answers this (user/Painting.cpp).
Surface* WindowSurface(const DeviceContext& dc);

// The context behind a handle and the surface it draws on, for the drawing calls: null, with
// ERROR_INVALID_HANDLE, for a stale or forged handle and for a context whose window was destroyed, which draws
// nothing but can still be released.
DeviceContext* LookupDrawingDC(HDC hdc, Surface*& surface);

// Records that a surface rectangle was drawn, so that it is presented when the context is released.
void MarkDrawn(DeviceContext& dc, const RECT& surfaceRect);

// Surface position of a logical coordinate through the context's mapping, in 64 bits: the point, the origins and
// the extents may each be anywhere in the coordinate range.
long long SurfaceX(const DeviceContext& dc, long long x);
long long SurfaceY(const DeviceContext& dc, long long y);

// Device position of a logical coordinate (relative to the context's device origin, as LPtoDP answers), rounded to
// the nearest unit, halves away from the origin; and back (DPtoLP).
long long DeviceX(const DeviceContext& dc, long long x);
long long DeviceY(const DeviceContext& dc, long long y);
long long LogicalX(const DeviceContext& dc, long long x);
long long LogicalY(const DeviceContext& dc, long long y);

// Sizes, not positions, through the mapping's scale alone, rounded to the nearest and their signs kept: a vertical
// size in logical units (a font's height) as device pixels, a horizontal one (a font's width, a character's advance),
// and back. 0 stays 0.
long long DeviceHeight(const DeviceContext& dc, long long height);
long long DeviceWidth(const DeviceContext& dc, long long width);
long long LogicalHeight(const DeviceContext& dc, long long height);
long long LogicalWidth(const DeviceContext& dc, long long width);

// Whether the mapping turns an axis round: device x grows as logical x shrinks, or device y as logical y (y up).
bool TurnsX(const DeviceContext& dc);
bool TurnsY(const DeviceContext& dc);

// Logical rectangle to the device rectangle spanning its mapped corners. Along an axis the mapping turns round (y up),
// the edges are put in order after mapping, so such a rectangle covers the same pixels whichever way round it is given.
RECT DeviceRect(const DeviceContext& dc, const RECT& logical);

// Device rectangle to logical, corner by corner: along an axis the mapping turns round the logical edges come out
// the other way round (under MM_LOMETRIC top is above bottom, so greater), as DPtoLP of the two corners answers.
RECT LogicalRect(const DeviceContext& dc, const RECT& device);

// Logical rectangle to surface rectangle, clipped to the context's clip. Along an axis the mapping turns round
// (y up), the edges are put in order after mapping, so such a rectangle draws whichever way round it is given.
RECT ToSurface(const DeviceContext& dc, const RECT& logical);

// Puts a state SaveDC saved back in place: everything but what says where the context draws (its window, origin,
// clip, what it drew, its saved states), which stays the context's own.
void AdoptDrawingState(DeviceContext& dc, DeviceContext state);

// Counts a state's selected objects as held (delta 1) or let go (delta -1), so DeleteObject leaves them alone.
// Every kind of object a context can select is counted here, once for the context and once for each saved state.
void HoldSelections(const DeviceContext& state, int delta);

// Whether a surface point is inside the clip, the clip region and the paint area and outside every excluded rectangle.
bool InsideClip(const DeviceContext& dc, long long sx, long long sy);

// Where drawing can reach, in surface coordinates: the clip, within the clip region and the paint area, less the
// excluded rectangles.
Region VisibleClip(const DeviceContext& dc);

// The parts of the clip that the clip region, the paint area and the excluded rectangles leave, none overlapping
// another, top band first. Worked out once for as long as the context's clip stays as it is; the answer is good
// until the next call.
const std::vector<RECT>& ClipParts(const DeviceContext& dc);

// Runs a drawing once for each part of the clip the clip region and the excluded rectangles leave, with the clip
// narrowed to that part, so every drawing call honours them while knowing only the one clip rectangle. The parts do not
// overlap, so no pixel is drawn twice and an inverting drawing stays right. With everything excluded it runs once on an
// empty clip, for its answer. Answers what the last run answered.
// reach is the surface rectangle the drawing can touch at most: parts outside it are passed over, so a small drawing
// through a ragged clip of many bands (a paint through an elliptic update region) costs only the bands it meets.
template <typename Draw>
auto DrawInClip(DeviceContext& dc, const RECT& reach, Draw&& draw)
{
    if (dc.excluded.empty() && !dc.clipRegion && !dc.paintArea) {
        return draw();
    }
    const RECT whole = dc.clip;
    // Taken apart from the memo before any drawing, which may work out parts of its own.
    std::vector<RECT> parts;
    for (const RECT& part : ClipParts(dc)) {
        if (part.right > reach.left && part.left < reach.right && part.bottom > reach.top && part.top < reach.bottom) {
            parts.push_back(part);
        }
    }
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

// A drawing that may touch anywhere within the clip.
template <typename Draw>
auto DrawInClip(DeviceContext& dc, Draw&& draw)
{
    const RECT anywhere = dc.clip;
    return DrawInClip(dc, anywhere, std::forward<Draw>(draw));
}

} // namespace thinwin

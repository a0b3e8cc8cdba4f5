// DeviceContext: the drawing state behind an HDC: target surface, origin, clip, colours and selected objects.
#pragma once

#include "gdi/Surface.h"

#include <windows.h>

namespace thinwin {

struct DeviceContext {
    Surface* surface = nullptr; // the top-level window's surface, or the screen's
    POINT origin{};             // surface position of the logical point (0, 0)
    POINT viewport{};           // the viewport origin a program set, already counted in origin
    RECT clip{};                // surface coordinates; drawing never touches a pixel outside it
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP;
    HFONT font = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HWND window = nullptr;      // the window the context belongs to; null for the screen
    bool forPaint = false;      // made by BeginPaint, released by EndPaint
    bool nonClient = false;     // origin at the window's outer corner rather than its client area
    RECT drawn{};               // surface rectangle touched since the context was made, to be presented
};

// Makes a handle for a new context (given its default objects) and counts it as a live GDI object.
HDC CreateDeviceContext(DeviceContext context);

// Ends a context's handle and gives back its record, so the caller can present what it drew.
DeviceContext ReleaseDeviceContext(HDC hdc);

// The context behind a handle, or null (with ERROR_INVALID_HANDLE) for a stale or forged one.
DeviceContext* LookupDC(HDC hdc);

// Records that a surface rectangle was drawn, so that it is presented when the context is released.
void MarkDrawn(DeviceContext& dc, const RECT& surfaceRect);

// Logical rectangle to surface rectangle, clipped to the context's clip.
RECT ToSurface(const DeviceContext& dc, const RECT& logical);

} // namespace thinwin

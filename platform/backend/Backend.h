// Backend: the seam between the stand-in and a display: screen, host windows, cursor, bell and waiting.
#pragma once

#include "gdi/Surface.h"

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace thinwin {

// The backend's side of one top-level window.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetBounds(const RECT& screenRect) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Shows the given rectangle of the window's surface; the rest of the surface is what was shown before.
    virtual void Present(const Surface& surface, const RECT& dirty) = 0;
};

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

// A pop-up without a caption (a menu, a tip) is shown as it is, even where a window manager frames the other
// top-level windows: the stand-in draws whatever border it has.
bool IsBareTopLevelStyle(DWORD style);

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    virtual SIZE ScreenSize() const = 0;
    // True when the stand-in draws caption and frame itself; false when a window manager draws them.
    virtual bool DrawsFrames() const = 0;
    // The widths of the window manager's frame on each side of a top-level window of this style. The window's
    // outer rectangle includes them and the host window shows the rest of its surface; all 0 where the stand-in
    // draws the frame.
    virtual RECT FrameInsets(DWORD) const { return RECT{}; }
    virtual std::unique_ptr<HostWindow> CreateHostWindow(HWND window) = 0;
    // Shows the standard cursor of that resource number (32512 for the arrow), or none for 0.
    virtual void ShowCursorShape(int cursorId) = 0;
    virtual void Beep() = 0;
    // Takes host events that are already there, without waiting, and turns them into input.
    virtual void PollEvents() = 0;
    // Waits until something may have arrived for the queue, or the deadline passes.
    virtual void WaitForEvents(Deadline deadline) = 0;
};

// The backend in use, started on first use as the selection says; a backend that cannot start ends the program
// with a line on stderr.
Backend& CurrentBackend();

} // namespace thinwin

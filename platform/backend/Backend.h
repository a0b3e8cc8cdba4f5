// Backend: the seam between the stand-in and a display: screen, host windows, cursor, bell, the desktop's clipboard
// and waiting.
#pragma once

#include "backend/BackendEvents.h"
#include "core/Surface.h"

#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace thinwin {

// What a host window is told of its window when it is made; SetStyle, SetOwner and SetBounds keep it up to date.
// The style's WS_VISIBLE and WS_DISABLED bits are not followed: SetVisible says the one, and a backend asks
// BackendEvents::IsEnabled for the other when it needs it.
struct HostWindowDescription {
    HWND window = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string className;
    HWND owner = nullptr;
    RECT outer{}; // in screen coordinates
};

// The backend's side of one top-level window.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    virtual void SetVisible(bool visible) = 0;
    // The window's outer rectangle, in screen coordinates, whenever it moves or changes size.
    virtual void SetBounds(const RECT& screenRect) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The style changed; the host shows it at the next SetVisible or SetBounds, as the platform shows a change of
    // frame only once the window is moved or its frame recalculated.
    virtual void SetStyle(DWORD style, DWORD exStyle) = 0;
    virtual void SetOwner(HWND owner) = 0;
    // The picture the host shows for the window (in a task bar or a window list): 0xAARRGGBB pixels.
    virtual void SetIcon(const Surface& argb) = 0;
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
    virtual std::unique_ptr<HostWindow> CreateHostWindow(const HostWindowDescription& description) = 0;
    // Shows the standard cursor of that resource number (32512 for the arrow), or none for 0.
    virtual void ShowCursorShape(int cursorId) = 0;
    virtual void Beep() = 0;
    // The desktop's clipboard, for text; the program's own clipboard is kept by the window services. They offer it
    // each time a program fills it anew, and the backend then answers other programs through
    // BackendEvents::ClipboardText, until it reports through BackendEvents::ClipboardTaken that one has taken it.
    virtual void OfferClipboard() = 0;
    // The text another program holds on the desktop's clipboard, as UTF-8; nullopt when none does, or when it does
    // not answer within a bounded wait.
    virtual std::optional<std::string> DesktopClipboardText() = 0;
    // Takes host events that are already there, without waiting, and reports them.
    virtual void PollEvents(BackendEvents& events) = 0;
    // Waits until something may have arrived for the queue, or the deadline passes; what the services changed since
    // the last wait (the active window, the capture) reaches the display first.
    virtual void WaitForEvents(Deadline deadline, BackendEvents& events) = 0;
    // False where time passes only while the program waits for it, since a wait there goes straight to its
    // deadline: one that brings no message (the caret's next blink) would then keep a stuck program turning for
    // ever.
    virtual bool TimePassesByItself() const { return true; }
};

// The backend in use, started on first use as the selection says; a backend that cannot start ends the program
// with a line on stderr.
Backend& CurrentBackend();

} // namespace thinwin

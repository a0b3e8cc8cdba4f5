// BackendEvents: what a backend reports to the window services while they take its events, and the little it asks.
#pragma once

#include "core/RawInput.h"

#include <windows.h>

#include <optional>
#include <string>

namespace thinwin {

// The states a window manager can put a window in.
enum class ManagerState { Normal, Minimized, Maximized };

// A backend calls these only from PollEvents and WaitForEvents, so what the display did reaches the windows at the
// points where the services look for input, never from under a call the services made for their own reasons.
class BackendEvents {
public:
    // Input the user gave, in screen coordinates.
    virtual void InputArrived(const RawInput& input) = 0;
    // The window manager or the user moved or sized the window: its outer rectangle is now this.
    virtual void MovedByManager(HWND window, const RECT& outer) = 0;
    // The window manager's frame around the window changed width: the same place, with the frame recalculated.
    virtual void FrameChanged(HWND window, const RECT& outer) = 0;
    // The keyboard came to the window, which is to become the active window.
    virtual void FocusGained(HWND window) = 0;
    // The keyboard went to another program.
    virtual void FocusLost() = 0;
    // The close box of the window manager's frame was clicked.
    virtual void CloseRequested(HWND window) = 0;
    // The window manager (or the user through it) minimised, maximised or restored the window; its new place comes
    // as a move of its own.
    virtual void StateChangedByManager(HWND window, ManagerState state) = 0;
    // Another program asks for the text on the clipboard the program offered: UTF-8, or nullopt when it holds none.
    virtual std::optional<std::string> ClipboardText() = 0;
    // Another program took the desktop's clipboard: what the program held there is gone.
    virtual void ClipboardTaken() = 0;

    virtual HWND ActiveWindow() const = 0;
    // The top-level window of the window that has the mouse captured, or null.
    virtual HWND CaptureTopLevel() const = 0;
    virtual bool IsEnabled(HWND window) const = 0;

    virtual ~BackendEvents() = default;
};

} // namespace thinwin

// X11Backend: the stand-in on an X display: each top-level window an X window, X events as input and messages.
// This header names no X type, so that the backend's selection stays free of Xlib's macros.
#pragma once

#include "backend/Backend.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

union _XEvent;

namespace thinwin {

class X11Clipboard;
class X11Display;
class X11HostWindow;

class X11Backend final : public Backend {
public:
    // Connects to the display DISPLAY names; null, with the reason in `why`, when it cannot.
    static std::unique_ptr<X11Backend> Open(std::string& why);
    explicit X11Backend(std::shared_ptr<X11Display> display);
    ~X11Backend() override;

    const char* Name() const override { return "x11"; }
    SIZE ScreenSize() const override;
    bool DrawsFrames() const override { return false; }
    RECT FrameInsets(DWORD style) const override;
    std::unique_ptr<HostWindow> CreateHostWindow(const HostWindowDescription& description) override;
    void ShowCursorShape(int cursorId) override;
    void Beep() override;
    void PollEvents(BackendEvents& events) override;
    void WaitForEvents(Deadline deadline, BackendEvents& events) override;
    void OfferClipboard() override;
    std::optional<std::string> DesktopClipboardText() override;

private:
    void LearnFrameBeforehand();
    void Handle(_XEvent& event, BackendEvents& events);
    void OnConfigure(X11HostWindow& host, _XEvent& event, BackendEvents& events);
    void Place(X11HostWindow& host, const std::optional<RECT>& outer, BackendEvents& events);
    void OnFrameExtents(X11HostWindow& host, BackendEvents& events);
    void OnClientMessage(X11HostWindow& host, _XEvent& event, BackendEvents& events);
    void OnFocusIn(X11HostWindow& host, _XEvent& event, BackendEvents& events);
    void OnFocusOut(_XEvent& event, BackendEvents& events);
    void FocusActiveWindow(BackendEvents& events);
    void FollowCapture(BackendEvents& events);

    std::shared_ptr<X11Display> m_display;
    std::unique_ptr<X11Clipboard> m_clipboard;
    // The active window the X focus was last given to, or taken from.
    HWND m_focused = nullptr;
    // The server time of the last input, which the window manager wants with a request to activate a window.
    unsigned long m_lastInputTime = 0;
    // The X window holding the pointer for a menu, or 0.
    unsigned long m_pointerHolder = 0;
    // The pointer buttons X last reported held, as its state mask.
    unsigned m_buttonsHeld = 0;
    // When a look at the queue next reads the connection itself; until then, with nothing read already waiting,
    // it reads nothing, as a read is a system call and a program may look thousands of times a millisecond.
    std::chrono::steady_clock::time_point m_nextConnectionRead{};
};

} // namespace thinwin

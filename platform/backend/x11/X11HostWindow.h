// X11HostWindow: the X window that shows one top-level window: its place, title, hints and pixels.
#pragma once

#include "backend/Backend.h"
#include "backend/x11/X11Display.h"
#include "backend/x11/X11Image.h"
#include "backend/x11/X11ManagerHints.h"

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <string>

namespace thinwin {

class X11HostWindow final : public HostWindow {
public:
    X11HostWindow(std::shared_ptr<X11Display> display, const HostWindowDescription& description);
    ~X11HostWindow() override;

    void SetVisible(bool visible) override;
    void SetBounds(const RECT& screenRect) override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const Surface& argb) override;
    void SetStyle(DWORD style, DWORD exStyle) override;
    void SetOwner(HWND owner) override;
    void Present(const Surface& surface, const RECT& dirty) override;

    HWND Window() const { return m_window; }
    ::Window XWindow() const { return m_xWindow; }
    // A bare pop-up, shown without the window manager (override-redirect).
    bool IsBare() const { return m_bare; }
    bool IsShown() const { return m_mapped; }

    // Shows the exposed part again from the surface last presented, without asking the program to paint. The events
    // here are the server's, in device pixels; what they answer is in logical pixels.
    void OnExpose(const XExposeEvent& event);
    // The window's outer rectangle as the X window now stands, when that differs from the window's record: the
    // window manager or the user moved or sized it. Nothing is read while the X window is off the screen, where a
    // window manager may hold it anywhere while it builds its frame.
    std::optional<RECT> OnConfigure(const XConfigureEvent& event);
    std::optional<RECT> OnMapped(const XMapEvent& event);
    void OnUnmapped() { m_onScreen = false; }
    // The window manager changed the window's state; one the user could not have minimised on the platform comes
    // straight back from being iconified.
    void OnManagerState(BackendEvents& events);
    // The window manager maximised the window or took that back (_NET_WM_STATE).
    void OnNetState(BackendEvents& events);
    // The outer rectangle around the X window as it stands, with the window manager's frame as it is now.
    RECT OuterRect() const;
    // Resizable windows have a sizing frame, which window managers often draw wider.
    bool IsResizable() const;
    void TakeFocus(Time time);
    void ShowCursor(Cursor cursor);

private:
    RECT Insets() const;
    // The X window's place and size in device pixels for m_geometry, within what X can hold.
    RECT DeviceGeometry() const;
    std::optional<RECT> Placement(unsigned long serial, int width, int height);
    void SetSizeHints(bool fixed);
    // The window manager's WM_STATE says the window is iconic.
    bool IsIconified() const;
    // _NET_WM_STATE holds both maximised states.
    bool IsMaximizedByManager() const;
    // Asks the window manager for the state the window's style names, when that is not the state last asked for;
    // answers whether the X window is to stay where the manager puts it rather than go where the services say.
    bool FollowStateOfStyle();
    void AskMaximized(bool maximized);
    // What the services' record says of the window once the manager has changed its state: the new state, then
    // the place the X window has.
    void ReportState(ManagerState state, BackendEvents& events);
    // Tells the window manager what kind of window this is, whose it is and which parts of a frame it has, when
    // that has changed since it was last told.
    void DeclareToManager();

    std::shared_ptr<X11Display> m_display;
    HWND m_window;
    DWORD m_style;
    DWORD m_exStyle;
    HWND m_owner;
    // The window's outer rectangle as the services last gave it.
    RECT m_recorded;
    ::Window m_xWindow = 0;
    GC m_gc = nullptr;
    X11Image m_image;
    bool m_bare = false;
    bool m_dialogClass = false;
    std::optional<X11ManagerHints> m_declared;
    ::Window m_declaredOwner = 0;
    bool m_fixedHint = false; // the size hints hold the window at its size
    bool m_mapped = false;    // asked to show
    bool m_onScreen = false;  // shown, as the server reports it
    bool m_askedBack = false; // asked the window manager to undo an iconify it has not yet undone
    // The state last asked of the window manager or reported by it, as WS_MINIMIZE and WS_MAXIMIZE bits.
    DWORD m_state = 0;
    // Where the X window is, as last asked for or last reported, in logical pixels: a report of this geometry
    // changes nothing.
    RECT m_geometry{};
    // Reports made before the server handled our last move are out of date.
    unsigned long m_moveSerial = 0;
    const Surface* m_surface = nullptr;
    RECT m_exposed{};
};

} // namespace thinwin

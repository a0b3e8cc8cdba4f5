// X11Display: the one connection to the X server, shared by the backend and its host windows, with what they
// all need of it: atoms, the visual, pixel conversion, cursors and the window manager's frame.
#pragma once

#include "backend/x11/X11Scale.h"
#include "core/Surface.h"

#include <windows.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace thinwin {

class X11HostWindow;

struct X11Atoms {
    Atom wmProtocols;
    Atom wmDeleteWindow;
    Atom wmState;
    Atom netWmPing;
    Atom netWmName;
    Atom netWmIconName;
    Atom utf8String;
    Atom netWmPid;
    Atom netWmIcon;
    Atom netWmWindowType;
    Atom netWmWindowTypeNormal;
    Atom netWmWindowTypeDialog;
    Atom motifWmHints;
    Atom netFrameExtents;
    Atom netRequestFrameExtents;
    Atom netActiveWindow;
    Atom netSupported;
    Atom netSupportingWmCheck;
    Atom netWmState;
    Atom netWmStateMaximizedVert;
    Atom netWmStateMaximizedHorz;
};

class X11Display {
public:
    // Opens the display that DISPLAY names; null, with a sentence saying why in `why`, when it cannot.
    static std::shared_ptr<X11Display> Open(std::string& why);

    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;
    ~X11Display();

    Display* Handle() const { return m_display; }
    int ScreenNumber() const { return m_screen; }
    ::Window Root() const { return m_root; }
    Visual* TrueColorVisual() const { return m_visual.visual; }
    int Depth() const { return m_visual.depth; }
    Colormap WindowColormap() const { return m_colormap; }
    const X11Atoms& Atoms() const { return m_atoms; }
    const std::string& Name() const { return m_name; }
    // Device pixels per logical pixel, chosen once when the display opens.
    const X11Scale& Scale() const { return m_scale; }

    // The X pixel value of one of our pixels in the visual's layout.
    unsigned long XPixelOf(Pixel pixel) const;
    // True when a row of our pixels can be copied into an image byte for byte.
    bool PixelsMatchImages() const { return m_directPixels; }

    // MIT-SHM, when the server offers it and lets us attach; switched off for good after the first refusal.
    bool SharedMemoryUsable() const { return m_sharedMemory; }
    void GiveUpSharedMemory() { m_sharedMemory = false; }

    // A window manager that speaks the extended hints, and whether it supports one of them.
    bool HasWindowManager() const { return m_windowManager; }
    bool WindowManagerSupports(Atom hint) const;

    // The window manager's frame around the windows it manages, as it last reported it (0 without one), for a
    // resizable window or a fixed one: many window managers frame the two differently. In logical pixels.
    const RECT& ManagedFrame(bool resizable) const { return m_managedFrames[resizable ? 1 : 0]; }
    void SetManagedFrame(bool resizable, const RECT& frame) { m_managedFrames[resizable ? 1 : 0] = frame; }

    // Host windows by their X window and by the window they show.
    void Register(X11HostWindow* host);
    void Unregister(X11HostWindow* host);
    X11HostWindow* HostOf(::Window xWindow) const;
    X11HostWindow* HostOf(HWND window) const;
    std::vector<HWND> HostedWindows() const;

    // The X cursor for a standard cursor's resource number, a blank one for 0; made once, kept until the end.
    Cursor CursorFor(int cursorId);
    int CursorId() const { return m_cursorId; }
    void SetCursorId(int cursorId) { m_cursorId = cursorId; }

    // Runs requests that may fail without ending the program; answers the first X error code they caused, or 0.
    template <typename Requests>
    int Trapped(Requests&& requests)
    {
        XSync(m_display, False);
        BeginTrap();
        requests();
        XSync(m_display, False);
        return EndTrap();
    }

private:
    explicit X11Display(Display* display);
    bool ChooseVisual();
    void ReadWindowManager();
    void BeginTrap();
    int EndTrap();

    Display* m_display;
    int m_screen;
    ::Window m_root;
    XVisualInfo m_visual{};
    Colormap m_colormap = 0;
    bool m_ownColormap = false;
    int m_shifts[3]{};
    int m_bits[3]{};
    bool m_directPixels = false;
    bool m_sharedMemory = false;
    bool m_windowManager = false;
    std::vector<Atom> m_supported;
    RECT m_managedFrames[2]{};
    X11Atoms m_atoms{};
    X11Scale m_scale;
    std::string m_name;
    std::unordered_map<::Window, X11HostWindow*> m_byXWindow;
    std::unordered_map<HWND, X11HostWindow*> m_byWindow;
    std::unordered_map<int, Cursor> m_cursors;
    int m_cursorId = 0;
};

} // namespace thinwin

// X11Display: opening the connection, choosing a true-colour visual, the error handlers, atoms and cursors.
#include "backend/x11/X11Display.h"

#include "backend/x11/X11HostWindow.h"

#include <X11/Xatom.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XShm.h>

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace thinwin {
namespace {

// Ends the process once the connection is gone. Xlib forbids any further call on it, and the stand-in's exit path
// would destroy host windows through it, so this leaves without running destructors.
constexpr int kLostConnectionExitCode = 2;

std::string g_displayName;
bool g_trapping = false;
int g_trappedError = 0;

int OnIoError(Display*)
{
    std::fprintf(stderr, "thinwin: lost the connection to the X display \"%s\"\n", g_displayName.c_str());
    std::fflush(nullptr);
    std::_Exit(kLostConnectionExitCode);
}

// Protocol errors come from races the program cannot see (a window the window manager has just unmapped, say);
// they are dropped, except while a caller traps them to learn whether a request worked.
int OnError(Display*, XErrorEvent* error)
{
    if (g_trapping && !g_trappedError) {
        g_trappedError = error->error_code;
    }
    return 0;
}

// The font cursor closest to each of the platform's standard cursors; the arrow for anything else.
unsigned FontCursorShape(int cursorId)
{
    static const std::pair<LPCSTR, unsigned> kShapes[] = {
        {IDC_IBEAM, XC_xterm},
        {IDC_WAIT, XC_watch},
        {IDC_CROSS, XC_crosshair},
        {IDC_UPARROW, XC_center_ptr},
        {IDC_SIZENWSE, XC_bottom_right_corner},
        {IDC_SIZENESW, XC_bottom_left_corner},
        {IDC_SIZEWE, XC_sb_h_double_arrow},
        {IDC_SIZENS, XC_sb_v_double_arrow},
        {IDC_SIZEALL, XC_fleur},
        {IDC_NO, XC_X_cursor},
        {IDC_HAND, XC_hand2},
        {IDC_APPSTARTING, XC_watch},
        {IDC_HELP, XC_question_arrow},
    };
    for (const auto& [resource, shape] : kShapes) {
        if (static_cast<int>(reinterpret_cast<ULONG_PTR>(resource)) == cursorId) {
            return shape;
        }
    }
    return XC_left_ptr;
}

} // namespace

std::shared_ptr<X11Display> X11Display::Open(std::string& why)
{
    const char* requested = std::getenv("DISPLAY");
    g_displayName = requested ? requested : "";
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        why = g_displayName.empty() ? "cannot open an X display: DISPLAY is not set"
                                    : "cannot open the X display \"" + g_displayName + "\"";
        return nullptr;
    }
    XSetIOErrorHandler(OnIoError);
    XSetErrorHandler(OnError);
    std::shared_ptr<X11Display> opened(new X11Display(display));
    if (!opened->ChooseVisual()) {
        why = "the X display \"" + g_displayName + "\" offers no true-colour visual";
        return nullptr;
    }
    return opened;
}

X11Display::X11Display(Display* display)
    : m_display(display)
    , m_screen(DefaultScreen(display))
    , m_root(RootWindow(display, m_screen))
    , m_name(g_displayName)
{
    const std::pair<Atom*, const char*> names[] = {
        {&m_atoms.wmProtocols, "WM_PROTOCOLS"},
        {&m_atoms.wmDeleteWindow, "WM_DELETE_WINDOW"},
        {&m_atoms.wmState, "WM_STATE"},
        {&m_atoms.netWmPing, "_NET_WM_PING"},
        {&m_atoms.netWmName, "_NET_WM_NAME"},
        {&m_atoms.netWmIconName, "_NET_WM_ICON_NAME"},
        {&m_atoms.utf8String, "UTF8_STRING"},
        {&m_atoms.netWmPid, "_NET_WM_PID"},
        {&m_atoms.netWmIcon, "_NET_WM_ICON"},
        {&m_atoms.netWmWindowType, "_NET_WM_WINDOW_TYPE"},
        {&m_atoms.netWmWindowTypeNormal, "_NET_WM_WINDOW_TYPE_NORMAL"},
        {&m_atoms.netWmWindowTypeDialog, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {&m_atoms.motifWmHints, "_MOTIF_WM_HINTS"},
        {&m_atoms.netFrameExtents, "_NET_FRAME_EXTENTS"},
        {&m_atoms.netRequestFrameExtents, "_NET_REQUEST_FRAME_EXTENTS"},
        {&m_atoms.netActiveWindow, "_NET_ACTIVE_WINDOW"},
        {&m_atoms.netSupported, "_NET_SUPPORTED"},
        {&m_atoms.netSupportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
        {&m_atoms.netWmState, "_NET_WM_STATE"},
        {&m_atoms.netWmStateMaximizedVert, "_NET_WM_STATE_MAXIMIZED_VERT"},
        {&m_atoms.netWmStateMaximizedHorz, "_NET_WM_STATE_MAXIMIZED_HORZ"},
    };
    std::vector<char*> atomNames;
    for (const auto& [atom, name] : names) {
        atomNames.push_back(const_cast<char*>(name));
    }
    std::vector<Atom> atoms(atomNames.size());
    XInternAtoms(m_display, atomNames.data(), static_cast<int>(atomNames.size()), False, atoms.data());
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        *names[i].first = atoms[i];
    }

    m_sharedMemory = XShmQueryExtension(m_display) != False;
    m_scale = X11Scale::ForDisplay(m_display, m_screen);
    ReadWindowManager();
}

X11Display::~X11Display()
{
    for (const auto& [id, cursor] : m_cursors) {
        XFreeCursor(m_display, cursor);
    }
    if (m_ownColormap) {
        XFreeColormap(m_display, m_colormap);
    }
    XCloseDisplay(m_display);
}

bool X11Display::ChooseVisual()
{
    Visual* standard = DefaultVisual(m_display, m_screen);
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(standard);
    int count = 0;
    XVisualInfo* found = XGetVisualInfo(m_display, VisualIDMask, &wanted, &count);
    const bool standardFits = found && count > 0 && found->c_class == TrueColor && found->depth >= 15;
    if (standardFits) {
        m_visual = *found;
    }
    if (found) {
        XFree(found);
    }
    if (standardFits) {
        m_colormap = DefaultColormap(m_display, m_screen);
    } else {
        if (!XMatchVisualInfo(m_display, m_screen, 24, TrueColor, &m_visual)) {
            return false;
        }
        m_colormap = XCreateColormap(m_display, m_root, m_visual.visual, AllocNone);
        m_ownColormap = true;
    }
    const unsigned long masks[3] = {m_visual.red_mask, m_visual.green_mask, m_visual.blue_mask};
    for (int i = 0; i < 3; ++i) {
        m_shifts[i] = std::countr_zero(masks[i]);
        m_bits[i] = std::popcount(masks[i]);
    }
    // Our pixels are 0x00RRGGBB in the machine's own order, which is how a 32-bit image of that layout holds them
    // when the server reads images in the same byte order.
    const bool littleEndian = std::endian::native == std::endian::little;
    m_directPixels = m_visual.red_mask == 0xFF0000 && m_visual.green_mask == 0xFF00 && m_visual.blue_mask == 0xFF &&
                     (ImageByteOrder(m_display) == LSBFirst) == littleEndian;
    return true;
}

void X11Display::ReadWindowManager()
{
    auto readWindow = [&](::Window from, ::Window& out) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const bool read = XGetWindowProperty(m_display, from, m_atoms.netSupportingWmCheck, 0, 1, False, XA_WINDOW,
                                             &type, &format, &count, &after, &data) == Success &&
                          type == XA_WINDOW && format == 32 && count == 1;
        if (read) {
            out = static_cast<::Window>(reinterpret_cast<unsigned long*>(data)[0]);
        }
        if (data) {
            XFree(data);
        }
        return read;
    };
    // The check window names itself too, unless it is a leftover of a window manager that has gone.
    ::Window check = None;
    ::Window self = None;
    const bool present =
        readWindow(m_root, check) && Trapped([&] { readWindow(check, self); }) == 0 && self == check && check != None;
    m_windowManager = present;
    if (!present) {
        return;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, m_root, m_atoms.netSupported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        m_supported.assign(atoms, atoms + count);
    }
    if (data) {
        XFree(data);
    }
}

bool X11Display::WindowManagerSupports(Atom hint) const
{
    for (Atom supported : m_supported) {
        if (supported == hint) {
            return true;
        }
    }
    return false;
}

unsigned long X11Display::XPixelOf(Pixel pixel) const
{
    const unsigned channels[3] = {(pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu, pixel & 0xFFu};
    unsigned long value = 0;
    for (int i = 0; i < 3; ++i) {
        const unsigned scaled = m_bits[i] >= 8 ? channels[i] << (m_bits[i] - 8) : channels[i] >> (8 - m_bits[i]);
        value |= static_cast<unsigned long>(scaled) << m_shifts[i];
    }
    return value;
}

void X11Display::Register(X11HostWindow* host)
{
    m_byXWindow[host->XWindow()] = host;
    m_byWindow[host->Window()] = host;
}

void X11Display::Unregister(X11HostWindow* host)
{
    m_byXWindow.erase(host->XWindow());
    m_byWindow.erase(host->Window());
}

X11HostWindow* X11Display::HostOf(::Window xWindow) const
{
    const auto found = m_byXWindow.find(xWindow);
    return found == m_byXWindow.end() ? nullptr : found->second;
}

X11HostWindow* X11Display::HostOf(HWND window) const
{
    const auto found = m_byWindow.find(window);
    return found == m_byWindow.end() ? nullptr : found->second;
}

std::vector<HWND> X11Display::HostedWindows() const
{
    std::vector<HWND> windows;
    windows.reserve(m_byWindow.size());
    for (const auto& [window, host] : m_byWindow) {
        windows.push_back(window);
    }
    return windows;
}

Cursor X11Display::CursorFor(int cursorId)
{
    if (const auto found = m_cursors.find(cursorId); found != m_cursors.end()) {
        return found->second;
    }
    Cursor cursor = None;
    if (cursorId == 0) {
        // No cursor is an empty bitmap cursor: every pixel of it is masked out.
        static const char kEmpty[1] = {0};
        const Pixmap blank = XCreateBitmapFromData(m_display, m_root, kEmpty, 1, 1);
        XColor black{};
        cursor = XCreatePixmapCursor(m_display, blank, blank, &black, &black, 0, 0);
        XFreePixmap(m_display, blank);
    } else {
        cursor = XCreateFontCursor(m_display, FontCursorShape(cursorId));
    }
    m_cursors[cursorId] = cursor;
    return cursor;
}

void X11Display::BeginTrap()
{
    g_trapping = true;
    g_trappedError = 0;
}

int X11Display::EndTrap()
{
    g_trapping = false;
    return g_trappedError;
}

} // namespace thinwin

// X11HostWindow: creating the X window with the hints a window manager reads, keeping its place in step with the
// window's, and putting the window's pixels on it.
#include "backend/x11/X11HostWindow.h"

#include "core/CodePage.h"
#include "core/RectArithmetic.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cerrno>
#include <strings.h>
#include <unistd.h>
#include <vector>

namespace thinwin {
namespace {

constexpr long kAllEvents = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | EnterWindowMask | FocusChangeMask |
                            PropertyChangeMask;

// The platform's dialog class, whose windows are dialogs whatever their style.
constexpr char kDialogClass[] = "#32770";

// Who asks the window manager to activate a window: an application, not a pager or the user.
constexpr long kRequestFromApplication = 1;

// The most of a window's text given to the window manager as its title.
constexpr std::size_t kMaxTitleChars = 4096;

// A window's 32-bit property of the given type as it is now, or nothing when it is absent or of another type.
std::vector<unsigned long> ReadLongs(::Display* display, ::Window window, Atom property, long most, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, most, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        actualType == type && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

// The older name properties are Latin-1, which has no printable characters where code page 1252 puts its own.
std::string Latin1FromAnsi(std::string text)
{
    for (char& c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0) {
            c = '?';
        }
    }
    return text;
}

void SetTextProperty(Display* display, ::Window window, Atom property, Atom type, const std::string& text)
{
    XChangeProperty(display, window, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

RECT Inside(const RECT& outer, const RECT& insets)
{
    RECT r{outer.left + insets.left, outer.top + insets.top, outer.right - insets.right, outer.bottom - insets.bottom};
    // X has no empty windows; the smallest is one pixel.
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
    return r;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// X holds a window's place in 16 signed bits and its size in 15: a window larger than that gets X's largest,
// which shows its top-left part, more than any screen holds. Logical values are held to the same range first,
// so that scaling them cannot overflow.
constexpr LONG kXLimit = 32767;

RECT WithinX(const RECT& r)
{
    const LONG left = std::clamp<LONG>(r.left, -kXLimit, kXLimit);
    const LONG top = std::clamp<LONG>(r.top, -kXLimit, kXLimit);
    const long long width = std::clamp<long long>(static_cast<long long>(r.right) - r.left, 1, kXLimit);
    const long long height = std::clamp<long long>(static_cast<long long>(r.bottom) - r.top, 1, kXLimit);
    return RECT{left, top, static_cast<LONG>(left + width), static_cast<LONG>(top + height)};
}

} // namespace

X11HostWindow::X11HostWindow(std::shared_ptr<X11Display> display, const HostWindowDescription& description)
    : m_display(std::move(display))
    , m_window(description.window)
    , m_style(description.style)
    , m_exStyle(description.exStyle)
    , m_owner(description.owner)
    , m_recorded(description.outer)
    , m_image(m_display)
{
    Display* d = m_display->Handle();
    m_bare = IsBareTopLevelStyle(m_style);
    m_geometry = Inside(m_recorded, Insets());

    // No background: the server leaves what it uncovers for the surface to fill, rather than flashing a colour
    // before the window's own pixels arrive.
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    attributes.border_pixel = 0;
    attributes.colormap = m_display->WindowColormap();
    attributes.bit_gravity = NorthWestGravity;
    attributes.override_redirect = m_bare ? True : False;
    attributes.event_mask = kAllEvents;
    attributes.cursor = m_display->CursorFor(m_display->CursorId());
    const RECT device = DeviceGeometry();
    m_xWindow = XCreateWindow(
        d, m_display->Root(), device.left, device.top, static_cast<unsigned>(device.right - device.left),
        static_cast<unsigned>(device.bottom - device.top), 0, m_display->Depth(), InputOutput,
        m_display->TrueColorVisual(),
        CWBackPixmap | CWBorderPixel | CWColormap | CWBitGravity | CWOverrideRedirect | CWEventMask | CWCursor,
        &attributes);
    m_gc = XCreateGC(d, m_xWindow, 0, nullptr);

    if (!m_bare) {
        XWMHints* hints = XAllocWMHints();
        hints->flags = InputHint | StateHint;
        hints->input = True;
        hints->initial_state = NormalState;
        std::string className = description.className;
        XClassHint* classHint = XAllocClassHint();
        classHint->res_name = program_invocation_short_name;
        classHint->res_class = className.data();
        XSetWMProperties(d, m_xWindow, nullptr, nullptr, nullptr, 0, nullptr, hints, classHint);
        XFree(classHint);
        XFree(hints);
        SetSizeHints(!IsResizable());

        const X11Atoms& atoms = m_display->Atoms();
        Atom protocols[] = {atoms.wmDeleteWindow, atoms.netWmPing};
        XSetWMProtocols(d, m_xWindow, protocols, 2);
        const unsigned long pid = static_cast<unsigned long>(getpid());
        XChangeProperty(d, m_xWindow, atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        m_dialogClass = strcasecmp(className.c_str(), kDialogClass) == 0;
        DeclareToManager();
    }
    m_display->Register(this);
}

X11HostWindow::~X11HostWindow()
{
    m_display->Unregister(this);
    Display* d = m_display->Handle();
    XFreeGC(d, m_gc);
    XDestroyWindow(d, m_xWindow);
}

void X11HostWindow::SetVisible(bool visible)
{
    Display* d = m_display->Handle();
    m_mapped = visible;
    // Window managers read what a window is when it is mapped; its style may have changed since it was made.
    if (visible && !m_bare) {
        DeclareToManager();
    }
    if (visible) {
        XMapRaised(d, m_xWindow);
    } else if (m_bare) {
        XUnmapWindow(d, m_xWindow);
    } else {
        XWithdrawWindow(d, m_xWindow, m_display->ScreenNumber());
    }
}

void X11HostWindow::SetBounds(const RECT& screenRect)
{
    m_recorded = screenRect;
    // A change of style or owner after the window shows reaches the host through the move that recalculates the
    // frame.
    if (!m_bare) {
        DeclareToManager();
    }
    // A minimised or maximised window is where the window manager keeps it.
    if (!m_bare && FollowStateOfStyle()) {
        return;
    }
    const RECT geometry = Inside(screenRect, Insets());
    if (SameRect(geometry, m_geometry)) {
        return;
    }
    const bool resized = geometry.right - geometry.left != m_geometry.right - m_geometry.left ||
                         geometry.bottom - geometry.top != m_geometry.bottom - m_geometry.top;
    m_geometry = geometry;
    Display* d = m_display->Handle();
    // A fixed window's hints name its size, so they follow it; a change of style can make it fixed or free it.
    const bool fixed = !IsResizable();
    if (!m_bare && ((resized && fixed) || fixed != m_fixedHint)) {
        SetSizeHints(fixed);
    }
    const RECT device = DeviceGeometry();
    m_moveSerial = NextRequest(d);
    XMoveResizeWindow(d, m_xWindow, device.left, device.top, static_cast<unsigned>(device.right - device.left),
                      static_cast<unsigned>(device.bottom - device.top));
}

// The property is the width, the height and the pixels, each a CARDINAL, which Xlib takes as a long.
void X11HostWindow::SetIcon(const Surface& argb)
{
    if (m_bare || argb.Width() <= 0 || argb.Height() <= 0) {
        return;
    }
    std::vector<unsigned long> cardinals;
    cardinals.reserve(2 + static_cast<std::size_t>(argb.Width()) * argb.Height());
    cardinals.push_back(static_cast<unsigned long>(argb.Width()));
    cardinals.push_back(static_cast<unsigned long>(argb.Height()));
    for (int y = 0; y < argb.Height(); ++y) {
        cardinals.insert(cardinals.end(), argb.Row(y), argb.Row(y) + argb.Width());
    }
    XChangeProperty(m_display->Handle(), m_xWindow, m_display->Atoms().netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(cardinals.data()), static_cast<int>(cardinals.size()));
}

void X11HostWindow::SetTitle(const std::string& title)
{
    Display* d = m_display->Handle();
    const X11Atoms& atoms = m_display->Atoms();
    // No caption shows more than a screen's width of characters; a longer text would only make the window manager
    // lay out what it must cut, on every change of title.
    const std::string shown = title.substr(0, kMaxTitleChars);
    const std::string latin1 = Latin1FromAnsi(shown);
    const std::string utf8 = Utf8FromAnsi(shown);
    SetTextProperty(d, m_xWindow, XA_WM_NAME, XA_STRING, latin1);
    SetTextProperty(d, m_xWindow, XA_WM_ICON_NAME, XA_STRING, latin1);
    SetTextProperty(d, m_xWindow, atoms.netWmName, atoms.utf8String, utf8);
    SetTextProperty(d, m_xWindow, atoms.netWmIconName, atoms.utf8String, utf8);
}

void X11HostWindow::SetStyle(DWORD style, DWORD exStyle)
{
    m_style = style;
    m_exStyle = exStyle;
}

void X11HostWindow::SetOwner(HWND owner)
{
    m_owner = owner;
}

void X11HostWindow::Present(const Surface& surface, const RECT& dirty)
{
    m_surface = &surface;
    const RECT insets = Insets();
    const RECT shown{insets.left, insets.top, surface.Width() - insets.right, surface.Height() - insets.bottom};
    const RECT area = Intersect(dirty, shown);
    if (IsEmpty(area)) {
        return;
    }
    const X11Scale& scale = m_display->Scale();
    m_image.Put(m_xWindow, m_gc, surface, POINT{insets.left, insets.top},
                scale.ToDevice(Offset(area, -insets.left, -insets.top)), scale);
}

void X11HostWindow::OnExpose(const XExposeEvent& event)
{
    m_exposed = Union(m_exposed, RECT{event.x, event.y, event.x + event.width, event.y + event.height});
    // The server says how many more rectangles of the same exposure follow; they are shown together.
    if (event.count > 0 || !m_surface) {
        return;
    }
    const RECT insets = Insets();
    Present(*m_surface, Offset(m_display->Scale().CoverOf(m_exposed), insets.left, insets.top));
    m_exposed = RECT{};
}

std::optional<RECT> X11HostWindow::OnConfigure(const XConfigureEvent& event)
{
    if (!m_onScreen) {
        return std::nullopt;
    }
    return Placement(event.serial, event.width, event.height);
}

std::optional<RECT> X11HostWindow::OnMapped(const XMapEvent& event)
{
    m_onScreen = true;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(m_display->Handle(), m_xWindow, &root, &x, &y, &width, &height, &border, &depth)) {
        return std::nullopt;
    }
    return Placement(event.serial, static_cast<int>(width), static_cast<int>(height));
}

void X11HostWindow::OnManagerState(BackendEvents& events)
{
    if (!m_mapped || !IsIconified()) {
        m_askedBack = false;
        // Opened again by the manager (from a taskbar, say), the window leaves the minimised state it was told of.
        if (m_mapped && !m_bare && (m_state & WS_MINIMIZE) && !IsIconified()) {
            ReportState(IsMaximizedByManager() ? ManagerState::Maximized : ManagerState::Normal, events);
        }
        return;
    }
    // On the platform the user minimises a window only through its minimise box or the window menu that follows
    // it, and a disabled window, such as the owner of a modal box, takes no clicks on its frame. A window manager
    // may iconify any window all the same, and with a transient window the one it is transient for: mapping an
    // iconic window asks for it back.
    // It is asked once: a window manager that answers by writing the state again would otherwise be asked forever.
    // Minimised by the program, it stays so.
    if (m_askedBack || (m_state & WS_MINIMIZE)) {
        return;
    }
    if (X11ManagerHints::HasMinimizeBox(m_style) && events.IsEnabled(m_window)) {
        // A window the user could minimise is minimised, and hears so as on the platform.
        if (!(m_state & WS_MINIMIZE)) {
            ReportState(ManagerState::Minimized, events);
        }
        return;
    }
    m_askedBack = true;
    XMapWindow(m_display->Handle(), m_xWindow);
}

bool X11HostWindow::FollowStateOfStyle()
{
    const DWORD wanted = m_style & (WS_MINIMIZE | WS_MAXIMIZE);
    if (wanted != m_state) {
        const DWORD was = m_state;
        m_state = wanted;
        Display* d = m_display->Handle();
        if ((was & WS_MAXIMIZE) != (wanted & WS_MAXIMIZE)) {
            AskMaximized((wanted & WS_MAXIMIZE) != 0);
        }
        if (wanted & WS_MINIMIZE) {
            XIconifyWindow(d, m_xWindow, m_display->ScreenNumber());
        } else if (was & WS_MINIMIZE) {
            // Mapping an iconic window is the way back from the iconic state.
            XMapWindow(d, m_xWindow);
        }
    }
    // Without a manager that maximises, the X window goes where the services place it.
    const bool managed = m_display->WindowManagerSupports(m_display->Atoms().netWmState);
    return (wanted & WS_MINIMIZE) || (managed && (wanted & WS_MAXIMIZE));
}

void X11HostWindow::AskMaximized(bool maximized)
{
    const X11Atoms& atoms = m_display->Atoms();
    constexpr long kRemove = 0;
    constexpr long kAdd = 1;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = m_xWindow;
    request.xclient.message_type = atoms.netWmState;
    request.xclient.format = 32;
    request.xclient.data.l[0] = maximized ? kAdd : kRemove;
    request.xclient.data.l[1] = static_cast<long>(atoms.netWmStateMaximizedVert);
    request.xclient.data.l[2] = static_cast<long>(atoms.netWmStateMaximizedHorz);
    request.xclient.data.l[3] = kRequestFromApplication;
    XSendEvent(m_display->Handle(), m_display->Root(), False, SubstructureNotifyMask | SubstructureRedirectMask,
               &request);
}

void X11HostWindow::ReportState(ManagerState state, BackendEvents& events)
{
    m_state = state == ManagerState::Minimized ? WS_MINIMIZE : state == ManagerState::Maximized ? WS_MAXIMIZE : 0;
    events.StateChangedByManager(m_window, state);
    // The services placed the window as its new state does on the platform; it is where the manager put it. An
    // iconic window keeps the place the services give it, off the screen.
    if (state != ManagerState::Minimized && m_onScreen && !SameRect(OuterRect(), m_recorded)) {
        events.MovedByManager(m_window, OuterRect());
    }
}

void X11HostWindow::OnNetState(BackendEvents& events)
{
    if (!m_mapped || m_bare || (m_state & WS_MINIMIZE)) {
        return;
    }
    const bool maximized = IsMaximizedByManager();
    if (maximized != ((m_state & WS_MAXIMIZE) != 0)) {
        ReportState(maximized ? ManagerState::Maximized : ManagerState::Normal, events);
    }
}

bool X11HostWindow::IsMaximizedByManager() const
{
    const X11Atoms& atoms = m_display->Atoms();
    bool vertical = false;
    bool horizontal = false;
    for (const unsigned long state : ReadLongs(m_display->Handle(), m_xWindow, atoms.netWmState, 64, XA_ATOM)) {
        vertical = vertical || state == atoms.netWmStateMaximizedVert;
        horizontal = horizontal || state == atoms.netWmStateMaximizedHorz;
    }
    return vertical && horizontal;
}

bool X11HostWindow::IsIconified() const
{
    const X11Atoms& atoms = m_display->Atoms();
    // The property's first value is the state; it is read as it is now, as a later change may have undone it.
    const std::vector<unsigned long> state = ReadLongs(m_display->Handle(), m_xWindow, atoms.wmState, 1, atoms.wmState);
    return state.size() == 1 && state[0] == IconicState;
}

std::optional<RECT> X11HostWindow::Placement(unsigned long serial, int width, int height)
{
    // What the server reported before it handled our last move is out of date.
    if (serial < m_moveSerial) {
        return std::nullopt;
    }
    // Under a window manager the X window's parent is the frame, so its place on the screen is asked for.
    int x = 0;
    int y = 0;
    ::Window child = 0;
    XTranslateCoordinates(m_display->Handle(), m_xWindow, m_display->Root(), 0, 0, &x, &y, &child);
    // What X holds as asked stands for what was asked, so a window larger than X can hold keeps its own size.
    const RECT asked = DeviceGeometry();
    RECT reported = m_display->Scale().WindowToLogical(RECT{x, y, x + width, y + height});
    if (x == asked.left && width == asked.right - asked.left) {
        reported.left = m_geometry.left;
        reported.right = m_geometry.right;
    }
    if (y == asked.top && height == asked.bottom - asked.top) {
        reported.top = m_geometry.top;
        reported.bottom = m_geometry.bottom;
    }
    m_geometry = reported;
    const RECT outer = OuterRect();
    if (SameRect(outer, m_recorded)) {
        return std::nullopt;
    }
    return outer;
}

RECT X11HostWindow::DeviceGeometry() const
{
    return WithinX(m_display->Scale().WindowToDevice(WithinX(m_geometry)));
}

RECT X11HostWindow::OuterRect() const
{
    const RECT insets = Insets();
    return RECT{m_geometry.left - insets.left, m_geometry.top - insets.top, m_geometry.right + insets.right,
                m_geometry.bottom + insets.bottom};
}

void X11HostWindow::TakeFocus(Time time)
{
    if (m_bare || !m_mapped) {
        return;
    }
    Display* d = m_display->Handle();
    const X11Atoms& atoms = m_display->Atoms();
    if (m_display->WindowManagerSupports(atoms.netActiveWindow)) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = m_xWindow;
        request.xclient.message_type = atoms.netActiveWindow;
        request.xclient.format = 32;
        request.xclient.data.l[0] = kRequestFromApplication;
        request.xclient.data.l[1] = static_cast<long>(time);
        XSendEvent(d, m_display->Root(), False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
        return;
    }
    XRaiseWindow(d, m_xWindow);
    XSetInputFocus(d, m_xWindow, RevertToParent, time);
}

void X11HostWindow::ShowCursor(Cursor cursor)
{
    XDefineCursor(m_display->Handle(), m_xWindow, cursor);
}

bool X11HostWindow::IsResizable() const
{
    return (m_style & WS_THICKFRAME) != 0;
}

void X11HostWindow::DeclareToManager()
{
    const X11HostWindow* ownerHost = m_owner ? m_display->HostOf(m_owner) : nullptr;
    const ::Window ownerWindow = ownerHost ? ownerHost->XWindow() : 0;
    const X11ManagerHints hints = X11ManagerHints::For(
        m_style, m_exStyle, m_dialogClass ? X11ManagerHints::ClassKind::Dialog : X11ManagerHints::ClassKind::Other,
        m_owner ? X11ManagerHints::Owner::Owned : X11ManagerHints::Owner::Unowned);
    if (m_declared && *m_declared == hints && m_declaredOwner == ownerWindow) {
        return;
    }
    m_declared = hints;
    m_declaredOwner = ownerWindow;

    Display* d = m_display->Handle();
    const X11Atoms& atoms = m_display->Atoms();
    const Atom type = hints.dialog ? atoms.netWmWindowTypeDialog : atoms.netWmWindowTypeNormal;
    XChangeProperty(d, m_xWindow, atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // The window manager keeps an owned window above its owner.
    if (ownerWindow) {
        XSetTransientForHint(d, m_xWindow, ownerWindow);
    } else {
        XDeleteProperty(d, m_xWindow, XA_WM_TRANSIENT_FOR);
    }
    // The functions and decorations are listed, not the ones left out: the "all" bit would turn the list around.
    const long motif[X11ManagerHints::kMotifHintsLength] = {
        static_cast<long>(X11ManagerHints::kFunctionsGiven | X11ManagerHints::kDecorationsGiven),
        static_cast<long>(hints.functions), static_cast<long>(hints.decorations), 0, 0};
    XChangeProperty(d, m_xWindow, atoms.motifWmHints, atoms.motifWmHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), X11ManagerHints::kMotifHintsLength);
}

RECT X11HostWindow::Insets() const
{
    // The style is the one the window has now, as the stand-in's frame layout reads it.
    return m_bare ? RECT{} : m_display->ManagedFrame(IsResizable());
}

void X11HostWindow::SetSizeHints(bool fixed)
{
    m_fixedHint = fixed;
    const RECT device = DeviceGeometry();
    const int width = device.right - device.left;
    const int height = device.bottom - device.top;
    XSizeHints* size = XAllocSizeHints();
    // Static gravity: the X window itself goes where it is put, and the window manager's frame around it.
    size->flags = PPosition | PSize | PWinGravity;
    size->win_gravity = StaticGravity;
    // Window managers older than the current hints read the place and size from here.
    size->x = device.left;
    size->y = device.top;
    size->width = width;
    size->height = height;
    if (fixed) {
        size->flags |= PMinSize | PMaxSize;
        size->min_width = size->max_width = width;
        size->min_height = size->max_height = height;
    }
    XSetWMNormalHints(m_display->Handle(), m_xWindow, size);
    XFree(size);
}

} // namespace thinwin

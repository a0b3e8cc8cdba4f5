// X11Backend: opening the display, reading its events into input and window messages, and waiting on it.
#include "backend/x11/X11Backend.h"

#include "backend/x11/X11Clipboard.h"
#include "backend/x11/X11Display.h"
#include "backend/x11/X11HostWindow.h"
#include "backend/x11/X11Input.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <chrono>

namespace thinwin {
namespace {

// How long the start waits for the window manager to say how wide its frames are.
constexpr std::chrono::milliseconds kFrameAnswerWait{250};
constexpr unsigned kProbeSize = 100;

constexpr unsigned kButtonMasks = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;

// The buttons held once a press or release has happened: the event's state is the one before it.
unsigned ButtonsAfter(const XButtonEvent& event)
{
    const unsigned mask =
        event.button >= Button1 && event.button <= Button5 ? Button1Mask << (event.button - Button1) : 0;
    const unsigned before = event.state & kButtonMasks;
    return event.type == ButtonPress ? before | mask : before & ~mask;
}

// The frame the window manager reports around a window of ours, as left, top, right and bottom widths in logical
// pixels that cover its device pixels.
bool ReadFrameExtents(const X11Display& display, ::Window window, RECT& frame)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display.Handle(), window, display.Atoms().netFrameExtents, 0, 4, False,
                                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
                      type == XA_CARDINAL && format == 32 && count == 4;
    if (read) {
        // The property lists left, right, top and bottom.
        const auto* widths = reinterpret_cast<const unsigned long*>(data);
        const auto width = [&](int side) { return display.Scale().LengthToLogical(static_cast<LONG>(widths[side])); };
        frame = RECT{width(0), width(2), width(1), width(3)};
    }
    if (data) {
        XFree(data);
    }
    return read;
}

int MillisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30));
}

} // namespace

std::unique_ptr<X11Backend> X11Backend::Open(std::string& why)
{
    std::shared_ptr<X11Display> display = X11Display::Open(why);
    if (!display) {
        return nullptr;
    }
    return std::make_unique<X11Backend>(std::move(display));
}

X11Backend::X11Backend(std::shared_ptr<X11Display> display)
    : m_display(std::move(display))
    , m_clipboard(std::make_unique<X11Clipboard>(m_display))
{
    // Held keys then repeat as presses alone, which is how the platform reports them.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(m_display->Handle(), True, &supported);
    LearnFrameBeforehand();
}

X11Backend::~X11Backend() = default;

SIZE X11Backend::ScreenSize() const
{
    Display* d = m_display->Handle();
    return m_display->Scale().AreaToLogical(DisplayWidth(d, m_display->ScreenNumber()),
                                            DisplayHeight(d, m_display->ScreenNumber()));
}

RECT X11Backend::FrameInsets(DWORD style) const
{
    return IsBareTopLevelStyle(style) ? RECT{} : m_display->ManagedFrame((style & WS_THICKFRAME) != 0);
}

std::unique_ptr<HostWindow> X11Backend::CreateHostWindow(const HostWindowDescription& description)
{
    return std::make_unique<X11HostWindow>(m_display, description);
}

void X11Backend::ShowCursorShape(int cursorId)
{
    m_display->SetCursorId(cursorId);
    const Cursor cursor = m_display->CursorFor(cursorId);
    for (HWND window : m_display->HostedWindows()) {
        if (X11HostWindow* host = m_display->HostOf(window)) {
            host->ShowCursor(cursor);
        }
    }
}

void X11Backend::Beep()
{
    XBell(m_display->Handle(), 0);
    XFlush(m_display->Handle());
}

void X11Backend::OfferClipboard()
{
    m_clipboard->Offer();
}

std::optional<std::string> X11Backend::DesktopClipboardText()
{
    return m_clipboard->OwnerText();
}

void X11Backend::PollEvents(BackendEvents& events)
{
    Display* d = m_display->Handle();
    // Events already read come at once. Otherwise the connection is read at most once a millisecond: what the
    // server sent in between is taken at the next look after it, sooner than any program or person can tell.
    // Requests still go out at every look, which makes no system call when none are waiting.
    if (XEventsQueued(d, QueuedAlready) == 0) {
        const auto now = std::chrono::steady_clock::now();
        if (now < m_nextConnectionRead) {
            XFlush(d);
            return;
        }
        m_nextConnectionRead = now + std::chrono::milliseconds(1);
    }
    // A handler may run the program, which may look for messages again: each event is taken before it is handled,
    // so a nested call simply goes on with the next.
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        Handle(event, events);
    }
}

void X11Backend::WaitForEvents(Deadline deadline, BackendEvents& events)
{
    FocusActiveWindow(events);
    FollowCapture(events);
    Display* d = m_display->Handle();
    XFlush(d);
    if (XEventsQueued(d, QueuedAlready) > 0) {
        return;
    }
    pollfd connection{ConnectionNumber(d), POLLIN, 0};
    // A lost connection wakes the wait too; reading from it then ends the program through the I/O error handler.
    poll(&connection, 1, deadline ? MillisecondsUntil(*deadline) : -1);
    // Whatever woke the wait is read at the look that follows it.
    m_nextConnectionRead = {};
}

void X11Backend::LearnFrameBeforehand()
{
    // Programs size their windows from the frame's widths before the first window shows, so the window manager is
    // asked now, for windows it never sees, rather than when it frames the first ones. One probe can be resized,
    // the other cannot, as window managers frame those two differently.
    const X11Atoms& atoms = m_display->Atoms();
    if (!m_display->HasWindowManager() || !m_display->WindowManagerSupports(atoms.netRequestFrameExtents)) {
        return;
    }
    Display* d = m_display->Handle();
    struct Probe {
        ::Window window;
        bool resizable;
        bool answered;
    };
    Probe probes[] = {{None, true, false}, {None, false, false}};
    for (Probe& probe : probes) {
        XSetWindowAttributes attributes{};
        attributes.event_mask = PropertyChangeMask;
        probe.window = XCreateWindow(d, m_display->Root(), 0, 0, kProbeSize, kProbeSize, 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWEventMask, &attributes);
        if (!probe.resizable) {
            XSizeHints* size = XAllocSizeHints();
            size->flags = PMinSize | PMaxSize;
            size->min_width = size->max_width = size->min_height = size->max_height = kProbeSize;
            XSetWMNormalHints(d, probe.window, size);
            XFree(size);
        }
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = probe.window;
        request.xclient.message_type = atoms.netRequestFrameExtents;
        request.xclient.format = 32;
        XSendEvent(d, m_display->Root(), False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
    }
    XFlush(d);
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerWait;
    int waiting = 2;
    while (waiting > 0) {
        bool progressed = false;
        for (Probe& probe : probes) {
            XEvent event;
            while (!probe.answered && XCheckTypedWindowEvent(d, probe.window, PropertyNotify, &event)) {
                if (event.xproperty.atom != atoms.netFrameExtents) {
                    continue;
                }
                RECT frame{};
                if (ReadFrameExtents(*m_display, probe.window, frame)) {
                    m_display->SetManagedFrame(probe.resizable, frame);
                }
                probe.answered = true;
                progressed = true;
                --waiting;
            }
        }
        const int wait = MillisecondsUntil(deadline);
        if (waiting == 0 || wait <= 0) {
            break;
        }
        if (!progressed) {
            pollfd connection{ConnectionNumber(d), POLLIN, 0};
            poll(&connection, 1, wait);
            XEventsQueued(d, QueuedAfterReading);
        }
    }
    // A window manager that answered for one kind only frames both alike.
    if (probes[0].answered != probes[1].answered) {
        m_display->SetManagedFrame(!probes[0].answered, m_display->ManagedFrame(probes[0].answered));
    }
    for (const Probe& probe : probes) {
        XDestroyWindow(d, probe.window);
    }
}

void X11Backend::Handle(XEvent& event, BackendEvents& events)
{
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        return;
    }
    if (m_clipboard->Handle(event, events)) {
        return;
    }
    X11HostWindow* host = m_display->HostOf(event.xany.window);
    if (!host) {
        return;
    }
    switch (event.type) {
    case KeyPress:
    case KeyRelease:
        m_lastInputTime = event.xkey.time;
        ReportKeyInput(event.xkey, events);
        break;
    case ButtonPress:
    case ButtonRelease:
        m_lastInputTime = event.xbutton.time;
        m_buttonsHeld = ButtonsAfter(event.xbutton);
        ReportButtonInput(event.xbutton, m_display->Scale(), events);
        break;
    case MotionNotify:
        // Only where the pointer ended up matters of a run of moves already waiting.
        while (XCheckTypedWindowEvent(m_display->Handle(), event.xany.window, MotionNotify, &event)) {
        }
        m_buttonsHeld = event.xmotion.state & kButtonMasks;
        ReportPointerMove(m_display->Scale().PointToLogical(event.xmotion.x_root, event.xmotion.y_root, event.xmotion.x,
                                                            event.xmotion.y),
                          events);
        break;
    case EnterNotify:
        // A grab beginning or ending reports the pointer where it rests; only the pointer itself entering is a move.
        if (event.xcrossing.mode == NotifyNormal) {
            ReportPointerMove(m_display->Scale().PointToLogical(event.xcrossing.x_root, event.xcrossing.y_root,
                                                                event.xcrossing.x, event.xcrossing.y),
                              events);
        }
        break;
    case Expose: host->OnExpose(event.xexpose); break;
    case ConfigureNotify: OnConfigure(*host, event, events); break;
    case MapNotify: Place(*host, host->OnMapped(event.xmap), events); break;
    case UnmapNotify: host->OnUnmapped(); break;
    case PropertyNotify:
        if (event.xproperty.atom == m_display->Atoms().netFrameExtents) {
            OnFrameExtents(*host, events);
        } else if (event.xproperty.atom == m_display->Atoms().wmState) {
            host->OnManagerState(events);
        } else if (event.xproperty.atom == m_display->Atoms().netWmState) {
            host->OnNetState(events);
        }
        break;
    case ClientMessage: OnClientMessage(*host, event, events); break;
    case FocusIn: OnFocusIn(*host, event, events); break;
    case FocusOut: OnFocusOut(event, events); break;
    default: break;
    }
}

void X11Backend::OnConfigure(X11HostWindow& host, XEvent& event, BackendEvents& events)
{
    // Only the last of the changes already waiting matters.
    while (XCheckTypedWindowEvent(m_display->Handle(), event.xany.window, ConfigureNotify, &event)) {
    }
    Place(host, host.OnConfigure(event.xconfigure), events);
}

void X11Backend::Place(X11HostWindow& host, const std::optional<RECT>& outer, BackendEvents& events)
{
    if (!outer) {
        return;
    }
    // The window hears of it as of any move: the host then finds its X window already there and asks nothing more.
    events.MovedByManager(host.Window(), *outer);
}

void X11Backend::OnFrameExtents(X11HostWindow& host, BackendEvents& events)
{
    RECT frame{};
    if (host.IsBare() || !ReadFrameExtents(*m_display, host.XWindow(), frame)) {
        return;
    }
    const bool resizable = host.IsResizable();
    const RECT known = m_display->ManagedFrame(resizable);
    if (frame.left == known.left && frame.top == known.top && frame.right == known.right &&
        frame.bottom == known.bottom) {
        return;
    }
    m_display->SetManagedFrame(resizable, frame);
    // The X windows stay as they are; each managed window's outer rectangle grows or shrinks around its own.
    for (HWND window : m_display->HostedWindows()) {
        const X11HostWindow* each = m_display->HostOf(window);
        if (!each || each->IsBare() || each->IsResizable() != resizable) {
            continue;
        }
        events.FrameChanged(window, each->OuterRect());
    }
}

void X11Backend::OnClientMessage(X11HostWindow& host, XEvent& event, BackendEvents& events)
{
    const X11Atoms& atoms = m_display->Atoms();
    const XClientMessageEvent& message = event.xclient;
    if (message.message_type != atoms.wmProtocols || message.format != 32) {
        return;
    }
    const auto protocol = static_cast<Atom>(message.data.l[0]);
    if (protocol == atoms.netWmPing) {
        // The window manager checks that the program still answers: the message goes back to the root window.
        XEvent reply = event;
        reply.xclient.window = m_display->Root();
        XSendEvent(m_display->Handle(), m_display->Root(), False, SubstructureNotifyMask | SubstructureRedirectMask,
                   &reply);
        return;
    }
    if (protocol == atoms.wmDeleteWindow) {
        events.CloseRequested(host.Window());
    }
}

void X11Backend::OnFocusIn(X11HostWindow& host, XEvent& event, BackendEvents& events)
{
    const XFocusChangeEvent& focus = event.xfocus;
    if ((focus.mode != NotifyNormal && focus.mode != NotifyWhileGrabbed) || focus.detail == NotifyPointer ||
        focus.detail == NotifyInferior) {
        return;
    }
    const HWND window = host.Window();
    if (events.ActiveWindow() == window) {
        m_focused = window;
        return;
    }
    // A disabled window, such as the owner of a modal box, does not become active: the focus goes back to the
    // active window at the next wait.
    if (host.IsBare() || !events.IsEnabled(window)) {
        m_focused = nullptr;
        return;
    }
    m_focused = window;
    events.FocusGained(window);
}

void X11Backend::OnFocusOut(XEvent& event, BackendEvents& events)
{
    const XFocusChangeEvent& focus = event.xfocus;
    if ((focus.mode != NotifyNormal && focus.mode != NotifyWhileGrabbed) || focus.detail == NotifyPointer ||
        focus.detail == NotifyInferior) {
        return;
    }
    // Whatever is held now is released where the keyboard goes next, so it must not stay down here; the window
    // stays active, and gets the focus back when the user comes back to it.
    events.FocusLost();
}

void X11Backend::FocusActiveWindow(BackendEvents& events)
{
    const HWND active = events.ActiveWindow();
    if (active == m_focused) {
        return;
    }
    m_focused = active;
    if (X11HostWindow* host = m_display->HostOf(active)) {
        host->TakeFocus(m_lastInputTime);
    }
}

void X11Backend::FollowCapture(BackendEvents& events)
{
    // A menu captures the mouse while its pop-up shows, and closes on a click anywhere, outside the program's own
    // windows too; X reports such a click only to a client that holds the pointer.
    const HWND captureTop = events.CaptureTopLevel();
    X11HostWindow* holder = captureTop ? m_display->HostOf(captureTop) : nullptr;
    bool popupShown = false;
    for (HWND window : m_display->HostedWindows()) {
        if (const X11HostWindow* host = m_display->HostOf(window); host && host->IsBare() && host->IsShown()) {
            popupShown = true;
        }
    }
    unsigned long wanted = holder && popupShown ? holder->XWindow() : 0;
    // A press gives its window the pointer until the buttons come up, and ungrabbing ends that too: the release and
    // the moves until then would go to whatever lies below, and a button would stay down here. So the grab stays
    // with its window, while that is still ours, as long as a button is held.
    if (!wanted && m_pointerHolder && m_buttonsHeld != 0 && m_display->HostOf(m_pointerHolder)) {
        wanted = m_pointerHolder;
    }
    if (wanted == m_pointerHolder) {
        return;
    }
    Display* d = m_display->Handle();
    m_pointerHolder = 0;
    if (!wanted) {
        XUngrabPointer(d, CurrentTime);
        return;
    }
    if (XGrabPointer(d, wanted, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                     GrabModeAsync, None, None, CurrentTime) == GrabSuccess) {
        m_pointerHolder = wanted;
    }
}

} // namespace thinwin

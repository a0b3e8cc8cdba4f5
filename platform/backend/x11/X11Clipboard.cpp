// X11Clipboard: owning the CLIPBOARD selection and answering its requests, and converting another owner's.
#include "backend/x11/X11Clipboard.h"

#include "core/CodePage.h"

#include <X11/Xatom.h>

#include <poll.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace thinwin {
namespace {

// How long the owner of the selection has to answer, for each part of what it sends: a client that has hung must
// not hang the program with it.
constexpr std::chrono::milliseconds kOwnerAnswerWait{2000};

// What a property holds, read whole; the data is freed with it.
struct PropertyValue {
    Atom type = None;
    int format = 0;
    std::string bytes;
};

std::optional<PropertyValue> ReadProperty(Display* d, ::Window window, Atom property)
{
    PropertyValue value;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &value.type, &value.format,
                           &count, &after, &data) != Success) {
        return std::nullopt;
    }
    if (data && value.format == 8) {
        value.bytes.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data) {
        XFree(data);
    }
    return value;
}

// Text as the STRING target carries it, in Latin-1, '?' for what Latin-1 lacks.
std::string Latin1FromUtf8(std::string_view utf8)
{
    std::string text;
    for (const char32_t c : UnicodeFromUtf8(utf8)) {
        text.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return text;
}

std::string Utf8FromLatin1(std::string_view latin1)
{
    std::u32string characters;
    for (const char c : latin1) {
        characters.push_back(static_cast<unsigned char>(c));
    }
    return Utf8FromUnicode(characters);
}

int MillisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30));
}

} // namespace

X11Clipboard::X11Clipboard(std::shared_ptr<X11Display> display)
    : m_display(std::move(display))
{
    Display* d = m_display->Handle();
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    m_window = XCreateWindow(d, m_display->Root(), 0, 0, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                             CWEventMask, &attributes);
    m_clipboard = XInternAtom(d, "CLIPBOARD", False);
    m_targets = XInternAtom(d, "TARGETS", False);
    m_text = XInternAtom(d, "TEXT", False);
    m_timestamp = XInternAtom(d, "TIMESTAMP", False);
    m_incr = XInternAtom(d, "INCR", False);
    m_utf8 = m_display->Atoms().utf8String;
    m_property = XInternAtom(d, "THINWIN_SELECTION", False);
}

X11Clipboard::~X11Clipboard()
{
    XDestroyWindow(m_display->Handle(), m_window);
}

void X11Clipboard::Offer()
{
    Display* d = m_display->Handle();
    // Owners are to name the time they took the selection, so that a request from before then is refused.
    const Time now = ServerTime();
    XSetSelectionOwner(d, m_clipboard, m_window, now);
    m_owned = XGetSelectionOwner(d, m_clipboard) == m_window;
    m_ownedSince = now;
}

std::optional<std::string> X11Clipboard::OwnerText()
{
    const ::Window owner = XGetSelectionOwner(m_display->Handle(), m_clipboard);
    if (owner == None || owner == m_window || owner == m_silentOwner) {
        return std::nullopt;
    }
    bool answered = false;
    if (std::optional<std::string> text = Convert(m_utf8, answered)) {
        return text;
    }
    // An owner that refused UTF-8 may still give Latin-1; one that did not answer is not asked again.
    if (!answered) {
        m_silentOwner = owner;
        return std::nullopt;
    }
    if (std::optional<std::string> latin1 = Convert(XA_STRING, answered)) {
        return Utf8FromLatin1(*latin1);
    }
    return std::nullopt;
}

bool X11Clipboard::Handle(XEvent& event, BackendEvents& events)
{
    switch (event.type) {
    case SelectionRequest:
        if (event.xselectionrequest.owner != m_window) {
            return false;
        }
        Answer(event.xselectionrequest, events);
        return true;
    case SelectionClear:
        if (event.xselectionclear.window != m_window) {
            return false;
        }
        // A clear from before the program last took the selection is about an ownership already over.
        if (event.xselectionclear.selection == m_clipboard && m_owned &&
            (event.xselectionclear.time == CurrentTime || event.xselectionclear.time >= m_ownedSince)) {
            m_owned = false;
            events.ClipboardTaken();
        }
        return true;
    default:
        // Late answers to a conversion that was given up on.
        return event.xany.window == m_window;
    }
}

void X11Clipboard::Answer(const XSelectionRequestEvent& request, BackendEvents& events)
{
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    // A requestor of the old protocol names no property: the target is then the property too.
    const Atom property = request.property != None ? request.property : request.target;
    const bool current = request.time == CurrentTime || request.time >= m_ownedSince;
    // The requestor may be gone already, which must not end the program.
    m_display->Trapped([&] {
        if (request.selection == m_clipboard && m_owned && current && Write(request, property, events)) {
            reply.xselection.property = property;
        }
        XSendEvent(m_display->Handle(), request.requestor, False, NoEventMask, &reply);
    });
}

bool X11Clipboard::Write(const XSelectionRequestEvent& request, Atom property, BackendEvents& events)
{
    Display* d = m_display->Handle();
    if (request.target == m_targets) {
        const Atom targets[] = {m_targets, m_timestamp, m_utf8, XA_STRING, m_text};
        XChangeProperty(d, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets), std::size(targets));
        return true;
    }
    if (request.target == m_timestamp) {
        const long time = static_cast<long>(m_ownedSince);
        XChangeProperty(d, request.requestor, property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
        return true;
    }
    if (request.target != m_utf8 && request.target != XA_STRING && request.target != m_text) {
        return false;
    }
    const std::optional<std::string> utf8 = events.ClipboardText();
    if (!utf8) {
        return false;
    }
    // TEXT lets the owner choose the encoding, and UTF-8 holds every character.
    const bool latin1 = request.target == XA_STRING;
    const std::string bytes = latin1 ? Latin1FromUtf8(*utf8) : *utf8;
    // Text too long for one request is refused rather than sent in parts.
    const long maxRequest = std::max(XExtendedMaxRequestSize(d), XMaxRequestSize(d));
    if (bytes.size() + 64 > static_cast<std::size_t>(maxRequest) * 4) {
        return false;
    }
    XChangeProperty(d, request.requestor, property, latin1 ? XA_STRING : m_utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return true;
}

std::optional<std::string> X11Clipboard::Convert(Atom target, bool& answered)
{
    answered = false;
    Display* d = m_display->Handle();
    XDeleteProperty(d, m_window, m_property);
    XConvertSelection(d, m_clipboard, target, m_property, m_window, CurrentTime);
    XFlush(d);
    XEvent event;
    if (!WaitFor(SelectionNotify, event, std::chrono::steady_clock::now() + kOwnerAnswerWait)) {
        return std::nullopt;
    }
    answered = true;
    if (event.xselection.property == None) {
        return std::nullopt;
    }
    const std::optional<PropertyValue> value = ReadProperty(d, m_window, m_property);
    if (!value) {
        return std::nullopt;
    }
    if (value->type == m_incr) {
        return ReadIncrementally();
    }
    if (value->type != target || value->format != 8) {
        return std::nullopt;
    }
    return value->bytes;
}

std::optional<std::string> X11Clipboard::ReadIncrementally()
{
    // Reading the INCR property deleted it, which asks the owner for the first part; each part comes as a new
    // value of the property, and an empty one ends the text.
    Display* d = m_display->Handle();
    std::string text;
    for (;;) {
        XEvent event;
        const auto deadline = std::chrono::steady_clock::now() + kOwnerAnswerWait;
        bool arrived = false;
        while (WaitFor(PropertyNotify, event, deadline)) {
            if (event.xproperty.atom == m_property && event.xproperty.state == PropertyNewValue) {
                arrived = true;
                break;
            }
        }
        if (!arrived) {
            return std::nullopt;
        }
        const std::optional<PropertyValue> part = ReadProperty(d, m_window, m_property);
        if (!part) {
            return std::nullopt;
        }
        // The notice of the INCR property itself may still have been waiting, for a value already read.
        if (part->type == None) {
            continue;
        }
        if (part->format != 8) {
            return std::nullopt;
        }
        if (part->bytes.empty()) {
            return text;
        }
        text += part->bytes;
    }
}

bool X11Clipboard::WaitFor(int type, XEvent& event, std::chrono::steady_clock::time_point deadline)
{
    Display* d = m_display->Handle();
    for (;;) {
        if (XCheckTypedWindowEvent(d, m_window, type, &event)) {
            return true;
        }
        const int wait = MillisecondsUntil(deadline);
        if (wait <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(d), POLLIN, 0};
        poll(&connection, 1, wait);
    }
}

Time X11Clipboard::ServerTime()
{
    // A change to a property is stamped with the server's time, and the notice of it carries the stamp.
    Display* d = m_display->Handle();
    XEvent event;
    // Notices still waiting from earlier conversions carry earlier times.
    while (XCheckTypedWindowEvent(d, m_window, PropertyNotify, &event)) {
    }
    XChangeProperty(d, m_window, m_property, XA_STRING, 8, PropModeAppend, nullptr, 0);
    for (;;) {
        XWindowEvent(d, m_window, PropertyChangeMask, &event);
        if (event.xproperty.atom == m_property && event.xproperty.state == PropertyNewValue) {
            return event.xproperty.time;
        }
    }
}

} // namespace thinwin

// X11Clipboard: the program's clipboard as the desktop's CLIPBOARD selection: served to other clients while the
// program holds it, asked of its owner while another client does.
#pragma once

#include "backend/BackendEvents.h"
#include "backend/x11/X11Display.h"

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace thinwin {

class X11Clipboard {
public:
    explicit X11Clipboard(std::shared_ptr<X11Display> display);
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;
    ~X11Clipboard();

    // Takes the CLIPBOARD selection for the program, whose text BackendEvents::ClipboardText then gives.
    void Offer();
    // The text the selection's owner gives as UTF-8 (or Latin-1, converted), within a bounded wait; nullopt when no
    // other client owns the selection, it refuses, or it does not answer in time.
    std::optional<std::string> OwnerText();
    // Takes an event meant for the clipboard's window: true when it was one.
    bool Handle(XEvent& event, BackendEvents& events);

private:
    void Answer(const XSelectionRequestEvent& request, BackendEvents& events);
    // Whether the requested target could be written to the requestor's property.
    bool Write(const XSelectionRequestEvent& request, Atom property, BackendEvents& events);
    // The owner's text in that target; `answered` says whether it answered at all within the wait.
    std::optional<std::string> Convert(Atom target, bool& answered);
    std::optional<std::string> ReadIncrementally();
    // Waits, up to the deadline, for an event of that type on the clipboard's window; other events stay queued.
    bool WaitFor(int type, XEvent& event, std::chrono::steady_clock::time_point deadline);
    Time ServerTime();

    std::shared_ptr<X11Display> m_display;
    ::Window m_window = 0;
    Atom m_clipboard = None;
    Atom m_targets = None;
    Atom m_text = None;
    Atom m_timestamp = None;
    Atom m_incr = None;
    Atom m_utf8 = None;
    Atom m_property = None;
    // An owner that let a wait run out, not waited for again while it owns the selection: a client that has hung
    // would otherwise cost the wait at every look at the clipboard.
    ::Window m_silentOwner = None;
    // While the program holds the selection: the server time it took it at.
    bool m_owned = false;
    Time m_ownedSince = CurrentTime;
};

} // namespace thinwin

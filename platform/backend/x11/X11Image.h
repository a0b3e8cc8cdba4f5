// X11Image: the client-side image through which a host window's pixels reach the server, in shared memory
// when the server allows it.
#pragma once

#include "backend/x11/X11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <memory>
#include <vector>

namespace thinwin {

class X11Image {
public:
    explicit X11Image(std::shared_ptr<X11Display> display);
    X11Image(const X11Image&) = delete;
    X11Image& operator=(const X11Image&) = delete;
    ~X11Image();

    // Puts the pixels the surface shows in the rectangle `device` of the drawable, whose (0, 0) shows the surface's
    // point `origin`, each logical pixel as many device pixels as the scale gives it.
    void Put(Drawable target, GC gc, const Surface& surface, POINT origin, const RECT& device, const X11Scale& scale);

private:
    bool Fit(int width, int height);
    bool CreateShared(int width, int height);
    bool CreatePlain(int width, int height);
    void Release();
    void Fill(const Surface& surface, POINT origin, const RECT& device, const X11Scale& scale);

    std::shared_ptr<X11Display> m_display;
    XImage* m_image = nullptr;
    XShmSegmentInfo m_segment{};
    bool m_shared = false;
    // The server may still be reading a shared image it was told to put; it must not change until then.
    bool m_inFlight = false;
    // The surface column each device column of the image shows, kept to spare an allocation per put.
    std::vector<int> m_columns;
};

} // namespace thinwin

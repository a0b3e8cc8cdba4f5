// WindowLayout: where each window lies on the screen and in its surface, and whether it shows, kept until a change.
#include "user/Window.h"

#include "core/RectArithmetic.h"

namespace thinwin {
namespace {

// The stamp that marks a stored layout as current. Raising it makes every window's stored layout
// stale at once, without walking the tree.
std::uint64_t g_layoutEpoch = 1;

// Recomputes on demand, going up through the parents until one has a current layout, and stores
// each result on the way back.
const Window::Layout& LayoutOf(const Window& w)
{
    if (w.layout.epoch == g_layoutEpoch) {
        return w.layout;
    }
    Window::Layout layout;
    layout.epoch = g_layoutEpoch;
    if (const Window* parent = PeekWindowRecord(w.parent)) {
        const Window::Layout& above = LayoutOf(*parent);
        layout.topLevel = above.topLevel;
        // A child's rect is measured from its parent's client corner. With the parent at screen x
        // 100, client.left 4 and rect.left 10, the child's x is 114.
        layout.screenOrigin = POINT{above.screenOrigin.x + parent->client.left + w.rect.left,
                                    above.screenOrigin.y + parent->client.top + w.rect.top};
        layout.surfaceOrigin = POINT{above.surfaceOrigin.x + parent->client.left + w.rect.left,
                                     above.surfaceOrigin.y + parent->client.top + w.rect.top};
        const RECT parentClient = Offset(parent->client, above.surfaceOrigin.x, above.surfaceOrigin.y);
        // A top-level window's ancestorsClip is not filled in below, so its direct child starts
        // from the client area alone; deeper windows narrow what their parent got.
        layout.ancestorsClip =
            above.topLevel == parent->handle ? parentClient : Intersect(above.ancestorsClip, parentClient);
        // A hidden ancestor hides the whole subtree, even where the children keep WS_VISIBLE.
        layout.showing = above.showing && (w.style & WS_VISIBLE);
    } else {
        layout.showing = (w.style & WS_VISIBLE) != 0;
        layout.topLevel = w.handle;
        layout.screenOrigin = POINT{w.rect.left, w.rect.top};
    }
    w.layout = layout;
    return w.layout;
}

// A rectangle in the window's own coordinates, moved into its top-level window's surface and cut by the client
// area of every ancestor.
RECT VisibleInSurface(const Window& w, RECT visible)
{
    const Window::Layout& layout = LayoutOf(w);
    if (layout.topLevel == w.handle) {
        return visible;
    }
    return Intersect(Offset(visible, layout.surfaceOrigin.x, layout.surfaceOrigin.y), layout.ancestorsClip);
}

} // namespace

bool IsShowing(const Window& w)
{
    return LayoutOf(w).showing;
}

// Must follow a change to a window's rect, client area, parent or WS_VISIBLE, or the functions
// here keep answering from the old layout.
void WindowLayoutChanged()
{
    ++g_layoutEpoch;
}

std::uint64_t WindowLayoutEpoch()
{
    return g_layoutEpoch;
}

Window* TopLevelOf(Window& w)
{
    Window* top = PeekWindowRecord(LayoutOf(w).topLevel);
    // Falls back to the window itself when the top-level record can't be found.
    return top ? top : &w;
}

POINT WindowOrigin(const Window& w)
{
    return LayoutOf(w).screenOrigin;
}

POINT ClientOrigin(const Window& w)
{
    const POINT origin = WindowOrigin(w);
    return POINT{origin.x + w.client.left, origin.y + w.client.top};
}

RECT ScreenRect(const Window& w)
{
    const POINT o = WindowOrigin(w);
    return RECT{o.x, o.y, o.x + (w.rect.right - w.rect.left), o.y + (w.rect.bottom - w.rect.top)};
}

RECT ScreenClientRect(const Window& w)
{
    const POINT o = ClientOrigin(w);
    return RECT{o.x, o.y, o.x + (w.client.right - w.client.left), o.y + (w.client.bottom - w.client.top)};
}

POINT SurfaceOrigin(const Window& w)
{
    return LayoutOf(w).surfaceOrigin;
}

RECT VisibleClientInSurface(const Window& w)
{
    // The client rectangle is already in the window's own coordinates, while rect is not, so the
    // whole window is rebuilt from 0,0 below.
    return VisibleInSurface(w, w.client);
}

RECT VisibleWindowInSurface(const Window& w)
{
    return VisibleInSurface(w, RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top});
}

} // namespace thinwin

using thinwin::IsShowing;
using thinwin::PeekWindowRecord;
using thinwin::Window;

extern "C" {

BOOL WINAPI IsWindowVisible(HWND hWnd)
{
    const Window* w = PeekWindowRecord(hWnd);
    return w && IsShowing(*w);
}

} // extern "C"

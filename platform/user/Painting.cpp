// Painting: update regions, device contexts for windows and the screen, the paint cycle, and presenting.
#include "core/RectArithmetic.h"
#include "gdi/ColorRef.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiObjects.h"
#include "user/Caret.h"
#include "user/Painting.h"
#include "user/Resources.h"
#include "user/Window.h"
#include "user/WindowClass.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace thinwin {
namespace {

RECT ClientBounds(const Window& w)
{
    return RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

bool HasFrame(const Window& w)
{
    const int width = w.rect.right - w.rect.left;
    const int height = w.rect.bottom - w.rect.top;
    return w.client.left != 0 || w.client.top != 0 || w.client.right != width || w.client.bottom != height;
}

// Painting order: a window before its children, and among siblings the lowest first, so that what is on top
// is drawn last.
template <typename Visit>
bool InPaintOrder(HWND hwnd, Visit&& visit)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w || !(w->style & WS_VISIBLE)) {
        return false;
    }
    if (visit(*w)) {
        return true;
    }
    if (!(w = PeekWindowRecord(hwnd))) {
        return false;
    }
    const std::vector<HWND> children(w->children.rbegin(), w->children.rend());
    for (HWND child : children) {
        if (InPaintOrder(child, visit)) {
            return true;
        }
    }
    return false;
}

// The same order over every window on the screen, for a look that changes nothing: no window can come or go
// during it, so the lists are walked as they are, without a copy of each.
template <typename Look>
bool LookInPaintOrder(const Window& w, Look&& look)
{
    if (!(w.style & WS_VISIBLE)) {
        return false;
    }
    if (look(w)) {
        return true;
    }
    for (const HWND child : std::views::reverse(w.children)) {
        if (const Window* c = PeekWindowRecord(child); c && LookInPaintOrder(*c, look)) {
            return true;
        }
    }
    return false;
}

template <typename Look>
void LookAtAllInPaintOrder(Look&& look)
{
    const WindowManager& m = Manager();
    for (const HWND top : std::views::reverse(m.topLevels)) {
        if (const Window* w = PeekWindowRecord(top); w && LookInPaintOrder(*w, look)) {
            return;
        }
    }
}

// How many windows have a frame marked for drawing, hidden ones too, so that a look at the queue walks the windows
// for pending frames only while there are some.
std::size_t g_framesNeeded = 0;

// Where the last search for a window to paint found one: no window before it in painting order waited then, and
// none has begun to wait since as long as the hint stands. The next search looks below it first, which is where a
// window that has just begun to paint marks its children. Any change of the tree, the z-order, places or styles
// takes the hint away, as does a window starting to wait that may lie before it.
HWND g_paintHint = nullptr;
std::uint64_t g_paintHintEpoch = 0;

// How far up a newly waiting window is followed to find the hint among its ancestors; a window further below it
// simply takes the hint away, which costs the next search a walk from the top and nothing else.
constexpr int kHintSearchDepth = 8;

// How many windows have an update region or wait for an internal paint, shown or not: while none does, a look at
// the queue finds nothing to paint without walking the windows.
std::size_t g_windowsWaiting = 0;

// Whether any top-level window has drawn since it was last shown on the screen.
bool g_anyUnpresented = false;

// Brings the count up to date after the window's update region or internal paint may have changed.
void CountWaiting(Window& w)
{
    const bool waits = !w.update.IsEmpty() || w.internalPaint;
    if (waits != w.countedWaiting) {
        w.countedWaiting = waits;
        waits ? ++g_windowsWaiting : --g_windowsWaiting;
    }
}

void NoteWaiting(const Window& w)
{
    if (!g_paintHint || w.handle == g_paintHint) {
        return;
    }
    const Window* p = PeekWindowRecord(w.parent);
    for (int up = 0; p && up < kHintSearchDepth; ++up, p = PeekWindowRecord(p->parent)) {
        if (p->handle == g_paintHint) {
            return;
        }
    }
    g_paintHint = nullptr;
}

void MarkFrameNeeded(Window& w)
{
    if (!w.frameNeeded) {
        ++g_framesNeeded;
    }
    w.frameNeeded = true;
}

void SendFrameIfPending(HWND hwnd)
{
    Window* w = PeekWindowRecord(hwnd);
    if (w && w->frameNeeded) {
        ForgetFrameNeeded(*w);
        Send(hwnd, WM_NCPAINT, 1, 0);
    }
}

// What a window's drawing leaves to other windows, in surface coordinates: with WS_CLIPCHILDREN its visible
// children, and with WS_CLIPSIBLINGS the visible siblings above it. A sibling above an ancestor that clips its
// siblings is left alone as well, since the ancestor's area ends there and the window lies inside it.
std::vector<RECT> ClippedOut(const Window& w)
{
    std::vector<RECT> out;
    const auto addChildrenOf = [&out](const Window& parent, HWND until) {
        const POINT o = SurfaceOrigin(parent);
        for (HWND child : parent.children) {
            if (child == until) {
                return;
            }
            const Window* c = PeekWindowRecord(child);
            if (c && (c->style & WS_VISIBLE)) {
                out.push_back(Offset(c->rect, o.x + parent.client.left, o.y + parent.client.top));
            }
        }
    };
    if (w.style & WS_CLIPCHILDREN) {
        addChildrenOf(w, nullptr);
    }
    for (const Window* each = &w; each->style & WS_CHILD;) {
        const Window* parent = PeekWindowRecord(each->parent);
        if (!parent) {
            break;
        }
        if (each->style & WS_CLIPSIBLINGS) {
            addChildrenOf(*parent, each->handle);
        }
        each = parent;
    }
    return out;
}

Surface& ScreenSurface()
{
    static Surface screen;
    return screen;
}

void Validate(Window& w, const Region* area)
{
    if (!area) {
        w.update = Region();
        w.eraseNeeded = false;
        w.internalPaint = false;
        CountWaiting(w);
        return;
    }
    w.update = Region::Combine(w.update, *area, Region::Op::Diff);
    if (w.update.IsEmpty()) {
        w.eraseNeeded = false;
    }
    CountWaiting(w);
}

void Validate(Window& w, const RECT* rect)
{
    if (!rect) {
        Validate(w, static_cast<const Region*>(nullptr));
        return;
    }
    const Region area(*rect);
    Validate(w, &area);
}

// A context for painting draws inside the update region alone, kept in surface coordinates beside its clip.
void ClipToUpdate(DeviceContext& dc, const Region& update)
{
    dc.paintArea = update.Offset(dc.origin.x, dc.origin.y);
}

// A window keeps the size its program gave it, but its surface holds only the part that can show: from the
// window's top-left corner, no more than the largest window the user can size on this screen (the screen with
// the frame around it). Beyond this many pixels a surface cannot be served at all.
constexpr long long kMaxSurfacePixels = 8192LL * 8192;

SIZE BoundedSurfaceSize(const RECT& windowRect)
{
    const long long width = std::max(0LL, static_cast<long long>(windowRect.right) - windowRect.left);
    const long long height = std::max(0LL, static_cast<long long>(windowRect.bottom) - windowRect.top);
    return SIZE{static_cast<LONG>(std::min<long long>(width, GetSystemMetrics(SM_CXMAXTRACK))),
                static_cast<LONG>(std::min<long long>(height, GetSystemMetrics(SM_CYMAXTRACK)))};
}

} // namespace

bool SurfaceCanBeServed(const RECT& windowRect)
{
    const SIZE size = BoundedSurfaceSize(windowRect);
    return static_cast<long long>(size.cx) * size.cy <= kMaxSurfacePixels;
}

void CreateTopLevelSurface(Window& w)
{
    const SIZE size = BoundedSurfaceSize(w.rect);
    w.top = std::make_unique<TopLevelSurface>();
    w.top->surface = Surface(size.cx, size.cy, PixelFromColor(GetSysColor(COLOR_BTNFACE)));
    HostWindowDescription description;
    description.window = w.handle;
    description.style = w.style;
    description.exStyle = w.exStyle;
    description.className = w.windowClass->name;
    description.owner = w.owner;
    description.outer = ScreenRect(w);
    w.top->host = CurrentBackend().CreateHostWindow(description);
    w.top->host->SetBounds(ScreenRect(w));
    if (Surface icon; WindowIconPixels(w, icon)) {
        w.top->host->SetIcon(icon);
    }
}

void ResizeTopLevelSurface(Window& w)
{
    SIZE size = BoundedSurfaceSize(w.rect);
    // Creation refused what cannot be served; a window sized later on a screen that large keeps fewer rows.
    if (static_cast<long long>(size.cx) * size.cy > kMaxSurfacePixels) {
        size.cy = static_cast<LONG>(kMaxSurfacePixels / std::max<LONG>(size.cx, 1));
    }
    w.top->surface.Resize(size.cx, size.cy, PixelFromColor(GetSysColor(COLOR_BTNFACE)));
}

void InvalidateWindow(Window& w, const RECT* clientRect, Erase erase, Children children)
{
    InvalidateWindow(w, clientRect ? Region(*clientRect) : Region(ClientBounds(w)), erase, children);
}

void InvalidateWindow(Window& w, const Region& clientArea, Erase erase, Children children)
{
    const Region r = Region::Combine(clientArea, Region(ClientBounds(w)), Region::Op::And);
    if (r.IsEmpty()) {
        return;
    }
    w.update = Region::Combine(w.update, r, Region::Op::Or);
    CountWaiting(w);
    NoteWaiting(w);
    if (erase == Erase::Yes) {
        w.eraseNeeded = true;
    }
    // Without WS_CLIPCHILDREN the parent paints over its children, so they must paint again after it.
    if (children == Children::Excluded || (children == Children::Included && (w.style & WS_CLIPCHILDREN))) {
        return;
    }
    // A parent may hold thousands of children and the area touch few of them: the boxes are compared first, so a
    // child the area does not reach costs no region.
    const RECT box = r.Box();
    for (HWND child : w.children) {
        Window* c = PeekWindowRecord(child);
        if (!c || !(c->style & WS_VISIBLE) || IsEmpty(Intersect(box, c->rect))) {
            continue;
        }
        const Region overlap = Region::Combine(r, Region(c->rect), Region::Op::And);
        if (overlap.IsEmpty()) {
            continue;
        }
        if (HasFrame(*c)) {
            MarkFrameNeeded(*c);
        }
        InvalidateWindow(*c, overlap.Offset(-(c->rect.left + c->client.left), -(c->rect.top + c->client.top)), erase,
                         children);
    }
}

namespace {

void CoverChildren(Window& w, const Region& area)
{
    // Without WS_CLIPCHILDREN, drawing over the area covers the children under it, even one that painted since the
    // area was invalidated, so they paint again after it. Only the children are marked: each of them that covers
    // its own children in turn marks those when it paints, so a deep tree is marked once, not once per level.
    if ((w.style & WS_CLIPCHILDREN) || area.IsEmpty()) {
        return;
    }
    const RECT box = area.Box();
    for (HWND child : w.children) {
        Window* c = PeekWindowRecord(child);
        if (!c || !(c->style & WS_VISIBLE) || IsEmpty(Intersect(box, c->rect))) {
            continue;
        }
        const Region overlap = Region::Combine(area, Region(c->rect), Region::Op::And);
        if (overlap.IsEmpty()) {
            continue;
        }
        if (HasFrame(*c)) {
            MarkFrameNeeded(*c);
        }
        InvalidateWindow(*c, overlap.Offset(-(c->rect.left + c->client.left), -(c->rect.top + c->client.top)),
                         Erase::Yes, Children::Excluded);
    }
}

void EraseNow(HWND hwnd)
{
    SendFrameIfPending(hwnd);
    Window* w = PeekWindowRecord(hwnd);
    if (!w || !w->eraseNeeded || w->update.IsEmpty() || !IsShowing(*w)) {
        return;
    }
    // The erasing is done, the painting still waits: WM_PAINT's BeginPaint then finds nothing to erase.
    w->eraseNeeded = false;
    CoverChildren(*w, w->update);
    DeviceContext dc;
    dc.window = hwnd;
    dc.topLevel = TopLevelOf(*w)->handle;
    const POINT o = SurfaceOrigin(*w);
    dc.origin = POINT{o.x + w->client.left, o.y + w->client.top};
    dc.clip = Intersect(VisibleClientInSurface(*w), Offset(w->update.Box(), dc.origin.x, dc.origin.y));
    dc.excluded = ClippedOut(*w);
    ClipToUpdate(dc, w->update);
    const HDC hdc = CreateDeviceContext(dc);
    if (!hdc) {
        return;
    }
    const bool caretHidden = HideCaretForDraw(hwnd);
    Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
    const DeviceContext released = ReleaseDeviceContext(hdc);
    if (caretHidden) {
        ShowCaretAfterDraw();
    }
    if (Window* still = PeekWindowRecord(released.window)) {
        NoteDrawn(*still, released.drawn);
    }
}

} // namespace

void InvalidateFrame(Window& w)
{
    if (HasFrame(w)) {
        MarkFrameNeeded(w);
    }
}

void InvalidateUncovered(Window& parent, const RECT& rectInParentClient)
{
    InvalidateWindow(parent, &rectInParentClient, Erase::Yes, Children::Included);
}

void NoteDrawn(Window& w, const RECT& surfaceRect)
{
    Window* top = TopLevelOf(w);
    if (top->top) {
        top->top->unpresented = Union(top->top->unpresented, surfaceRect);
        g_anyUnpresented = true;
    }
}

void PresentAll()
{
    if (!g_anyUnpresented) {
        return;
    }
    g_anyUnpresented = false;
    for (HWND hwnd : Manager().topLevels) {
        Window* w = PeekWindowRecord(hwnd);
        if (!w || !w->top || IsEmpty(w->top->unpresented)) {
            continue;
        }
        if (w->style & WS_VISIBLE) {
            w->top->host->Present(w->top->surface, w->top->unpresented);
        }
        w->top->unpresented = RECT{};
    }
}

HWND FindWindowToPaint(HWND filter)
{
    if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) {
        return nullptr;
    }
    const auto waits = [](const Window& w) { return !w.update.IsEmpty() || w.internalPaint; };
    if (filter) {
        const Window* w = PeekWindowRecord(filter);
        return w && IsShowing(*w) && waits(*w) ? filter : nullptr;
    }
    if (g_windowsWaiting == 0) {
        return nullptr;
    }
    HWND found = nullptr;
    const auto look = [&](const Window& w) {
        if (waits(w)) {
            found = w.handle;
            return true;
        }
        return false;
    };
    // The walks enter only visible windows from visible top-level ones, so every window they meet is showing.
    const Window* hint = g_paintHintEpoch == WindowLayoutEpoch() ? PeekWindowRecord(g_paintHint) : nullptr;
    if (!hint || !IsShowing(*hint) || !LookInPaintOrder(*hint, look)) {
        LookAtAllInPaintOrder(look);
    }
    g_paintHint = found;
    g_paintHintEpoch = WindowLayoutEpoch();
    return found;
}

void ForgetWaiting(Window& w)
{
    if (w.countedWaiting) {
        --g_windowsWaiting;
    }
    w.countedWaiting = false;
}

void ForgetFrameNeeded(Window& w)
{
    if (w.frameNeeded) {
        --g_framesNeeded;
    }
    w.frameNeeded = false;
}

void PaintPendingFrames()
{
    if (g_framesNeeded == 0) {
        return;
    }
    std::vector<HWND> pending;
    LookAtAllInPaintOrder([&](const Window& w) {
        if (w.frameNeeded && w.update.IsEmpty()) {
            pending.push_back(w.handle);
        }
        return false;
    });
    for (HWND hwnd : pending) {
        SendFrameIfPending(hwnd);
    }
}

void ComposeScreen(Surface& screen)
{
    const SIZE size = CurrentBackend().ScreenSize();
    screen.Resize(size.cx, size.cy);
    screen.Fill(screen.Bounds(), screen.Bounds(), PixelFromColor(GetSysColor(COLOR_BACKGROUND)));
    const std::vector<HWND> bottomFirst(Manager().topLevels.rbegin(), Manager().topLevels.rend());
    for (HWND hwnd : bottomFirst) {
        const Window* w = PeekWindowRecord(hwnd);
        if (w && w->top && (w->style & WS_VISIBLE)) {
            screen.Copy(w->top->surface, w->top->surface.Bounds(), w->rect.left, w->rect.top);
        }
    }
}

Surface* WindowSurface(const DeviceContext& dc)
{
    if (!dc.window) {
        return &ScreenSurface();
    }
    // A child lives no longer than its top-level window, but both are asked: the context must not draw for a
    // window that is gone, even where its top-level window's pixels are still there.
    Window* top = PeekWindowRecord(dc.topLevel);
    if (!PeekWindowRecord(dc.window) || !top || !top->top) {
        return nullptr;
    }
    return &top->top->surface;
}

HDC WindowDC(Window& w, DCArea area)
{
    DeviceContext dc;
    dc.window = w.handle;
    dc.topLevel = TopLevelOf(w)->handle;
    const POINT o = SurfaceOrigin(w);
    if (area == DCArea::WholeWindow) {
        dc.origin = o;
        dc.clip = VisibleWindowInSurface(w);
        dc.nonClient = true;
    } else {
        dc.origin = POINT{o.x + w.client.left, o.y + w.client.top};
        dc.clip = VisibleClientInSurface(w);
    }
    dc.excluded = ClippedOut(w);
    return CreateDeviceContext(dc);
}

} // namespace thinwin

using thinwin::Children;
using thinwin::ClippedOut;
using thinwin::ClipToUpdate;
using thinwin::ComposeScreen;
using thinwin::CountWaiting;
using thinwin::CoverChildren;
using thinwin::CreateDeviceContext;
using thinwin::DCArea;
using thinwin::DeviceContext;
using thinwin::Erase;
using thinwin::EraseNow;
using thinwin::FindWindowRecord;
using thinwin::ForgetFrameNeeded;
using thinwin::HideCaretForPaint;
using thinwin::InPaintOrder;
using thinwin::Intersect;
using thinwin::InvalidateFrame;
using thinwin::InvalidateWindow;
using thinwin::IsDesktop;
using thinwin::IsShowing;
using thinwin::LookupDC;
using thinwin::LookupRegion;
using thinwin::Manager;
using thinwin::NoteDrawn;
using thinwin::NoteWaiting;
using thinwin::Offset;
using thinwin::PeekWindowRecord;
using thinwin::Region;
using thinwin::ReleaseDeviceContext;
using thinwin::ScreenSurface;
using thinwin::Send;
using thinwin::SendFrameIfPending;
using thinwin::ShowCaretAfterPaint;
using thinwin::Surface;
using thinwin::SurfaceOrigin;
using thinwin::TopLevelOf;
using thinwin::Validate;
using thinwin::VisibleClientInSurface;
using thinwin::Window;
using thinwin::WindowDC;

extern "C" {

HDC WINAPI GetDC(HWND hWnd)
{
    // The desktop covers the screen: its context is the screen's.
    if (!hWnd || IsDesktop(hWnd)) {
        Surface& screen = ScreenSurface();
        ComposeScreen(screen);
        DeviceContext dc;
        dc.clip = screen.Bounds();
        return CreateDeviceContext(dc);
    }
    Window* w = FindWindowRecord(hWnd);
    return w ? WindowDC(*w, DCArea::Client) : nullptr;
}

HDC WINAPI GetWindowDC(HWND hWnd)
{
    if (!hWnd || IsDesktop(hWnd)) {
        return GetDC(nullptr);
    }
    Window* w = FindWindowRecord(hWnd);
    return w ? WindowDC(*w, DCArea::WholeWindow) : nullptr;
}

int WINAPI ReleaseDC(HWND, HDC hDC)
{
    const DeviceContext* dc = LookupDC(hDC);
    // A memory context is ended by DeleteDC; ReleaseDC leaves it alone.
    if (!dc || dc->forPaint || dc->memory) {
        return 0;
    }
    const DeviceContext released = ReleaseDeviceContext(hDC);
    if (Window* w = PeekWindowRecord(released.window)) {
        NoteDrawn(*w, released.drawn);
    }
    return 1;
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    if (!FindWindowRecord(hWnd) || !lpPaint) {
        return nullptr;
    }
    SendFrameIfPending(hWnd);
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    const Region update = w->update;
    const bool erase = w->eraseNeeded;
    CoverChildren(*w, update);
    // The window counts as validated from here on: what it invalidates while painting makes a new WM_PAINT.
    w->update = Region();
    w->eraseNeeded = false;
    w->internalPaint = false;
    CountWaiting(*w);

    DeviceContext dc;
    dc.window = hWnd;
    dc.topLevel = TopLevelOf(*w)->handle;
    dc.forPaint = true;
    const POINT o = SurfaceOrigin(*w);
    dc.origin = POINT{o.x + w->client.left, o.y + w->client.top};
    // The context draws inside the update region alone; rcPaint is the region's box.
    dc.clip = Intersect(VisibleClientInSurface(*w), Offset(update.Box(), dc.origin.x, dc.origin.y));
    dc.excluded = ClippedOut(*w);
    ClipToUpdate(dc, update);
    const HDC hdc = CreateDeviceContext(dc);
    if (hdc) {
        // Before anything paints over it, so no part of the inverted caret is left under the new pixels.
        HideCaretForPaint(hWnd, hdc);
    }

    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = hdc;
    lpPaint->rcPaint = update.Box();
    lpPaint->fErase = FALSE;
    if (erase && hdc) {
        lpPaint->fErase = Send(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    }
    return hdc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* lpPaint)
{
    if (!lpPaint) {
        return FALSE;
    }
    const DeviceContext* dc = LookupDC(lpPaint->hdc);
    if (!dc || !dc->forPaint) {
        return TRUE;
    }
    const DeviceContext released = ReleaseDeviceContext(lpPaint->hdc);
    if (Window* w = PeekWindowRecord(released.window)) {
        NoteDrawn(*w, released.drawn);
    }
    ShowCaretAfterPaint(lpPaint->hdc);
    return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd)
{
    if (!FindWindowRecord(hWnd)) {
        return FALSE;
    }
    std::vector<HWND> order;
    InPaintOrder(hWnd, [&](Window& w) {
        order.push_back(w.handle);
        return false;
    });
    // WM_PAINT goes straight to the window procedure, bypassing the queue, and only where something waits.
    for (HWND each : order) {
        Window* w = PeekWindowRecord(each);
        if (!w || !IsShowing(*w)) {
            continue;
        }
        if (w->update.IsEmpty() && !w->internalPaint) {
            SendFrameIfPending(each);
            continue;
        }
        Send(each, WM_PAINT, 0, 0);
    }
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase)
{
    if (!hWnd) {
        for (HWND top : Manager().topLevels) {
            if (Window* w = PeekWindowRecord(top)) {
                InvalidateFrame(*w);
                InvalidateWindow(*w, nullptr, Erase::Yes, Children::Included);
            }
        }
        return TRUE;
    }
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    InvalidateWindow(*w, lpRect, bErase != FALSE ? Erase::Yes : Erase::No, Children::Included);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    Validate(*w, lpRect);
    return TRUE;
}

BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    const Erase erase = bErase != FALSE ? Erase::Yes : Erase::No;
    if (!hRgn) {
        InvalidateWindow(*w, nullptr, erase, Children::Included);
        return TRUE;
    }
    const Region* region = LookupRegion(hRgn);
    if (!region) {
        return FALSE;
    }
    InvalidateWindow(*w, *region, erase, Children::Included);
    return TRUE;
}

BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (!hRgn) {
        Validate(*w, static_cast<const Region*>(nullptr));
        return TRUE;
    }
    const Region* region = LookupRegion(hRgn);
    if (!region) {
        return FALSE;
    }
    Validate(*w, region);
    return TRUE;
}

int WINAPI GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    Window* w = FindWindowRecord(hWnd);
    Region* region = w ? LookupRegion(hRgn) : nullptr;
    if (!region) {
        return ERROR;
    }
    *region = w->update;
    const int kind = region->Complexity();
    if (kind != NULLREGION && bErase) {
        EraseNow(hWnd);
    }
    return kind;
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (lpRect) {
        *lpRect = w->update.Box();
    }
    const bool pending = !w->update.IsEmpty();
    if (pending && bErase) {
        EraseNow(hWnd);
    }
    return pending;
}

BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags)
{
    // A region, when given, is the area and the rectangle is not looked at; neither means the whole client area.
    std::optional<Region> area;
    if (hrgnUpdate) {
        const Region* region = LookupRegion(hrgnUpdate);
        if (!region) {
            return FALSE;
        }
        area = *region;
    } else if (lprcUpdate) {
        area = Region(*lprcUpdate);
    }
    std::vector<HWND> targets;
    if (hWnd) {
        if (!FindWindowRecord(hWnd)) {
            return FALSE;
        }
        targets.push_back(hWnd);
    } else {
        targets = Manager().topLevels;
    }
    // The windows a call affects: the one named, then, lowest first, the children of each affected window that
    // RDW_ALLCHILDREN takes in, or by default those of a window without WS_CLIPCHILDREN.
    const auto takesChildren = [flags](const Window& w) {
        return (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w.style & WS_CLIPCHILDREN));
    };
    for (HWND target : targets) {
        Window* w = PeekWindowRecord(target);
        if (!w) {
            continue;
        }
        const Children children = (flags & RDW_ALLCHILDREN)  ? Children::All
                                  : (flags & RDW_NOCHILDREN) ? Children::Excluded
                                                             : Children::Included;
        if (flags & RDW_INVALIDATE) {
            const Erase erase = (flags & RDW_ERASE) ? Erase::Yes : Erase::No;
            if (area) {
                InvalidateWindow(*w, *area, erase, children);
            } else {
                InvalidateWindow(*w, nullptr, erase, children);
            }
        }
        if (flags & RDW_INTERNALPAINT) {
            w->internalPaint = true;
            CountWaiting(*w);
            NoteWaiting(*w);
        }
        if (flags & RDW_FRAME) {
            InvalidateFrame(*w);
        }
        if (flags & RDW_VALIDATE) {
            Validate(*w, area ? &*area : nullptr);
        }
        if (flags & RDW_NOFRAME) {
            ForgetFrameNeeded(*w);
        }
        if (flags & RDW_NOINTERNALPAINT) {
            w->internalPaint = false;
            CountWaiting(*w);
        }
        if (!(flags & (RDW_UPDATENOW | RDW_ERASENOW))) {
            continue;
        }
        std::vector<HWND> affected;
        InPaintOrder(target, [&](Window& each) {
            affected.push_back(each.handle);
            return false;
        });
        // Only the descendants reached through windows that take their children in are affected.
        std::erase_if(affected, [&](HWND each) {
            for (const Window* a = PeekWindowRecord(each); a && a->handle != target;) {
                const Window* parent = PeekWindowRecord(a->parent);
                if (!parent || !takesChildren(*parent)) {
                    return true;
                }
                a = parent;
            }
            return false;
        });
        for (HWND each : affected) {
            const Window* now = PeekWindowRecord(each);
            if (!now || !IsShowing(*now)) {
                continue;
            }
            // RDW_UPDATENOW alone paints as UpdateWindow does, BeginPaint erasing; RDW_ERASENOW erases first.
            if (flags & RDW_ERASENOW) {
                EraseNow(each);
            } else {
                SendFrameIfPending(each);
            }
            now = PeekWindowRecord(each);
            if ((flags & RDW_UPDATENOW) && now && (!now->update.IsEmpty() || now->internalPaint)) {
                Send(each, WM_PAINT, 0, 0);
            }
        }
    }
    return TRUE;
}

} // extern "C"

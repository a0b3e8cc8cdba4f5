// Window: the window table, the tree helpers, and creating and destroying windows in the platform's order.
#include "user/Window.h"

#include "core/HandleTable.h"
#include "core/RectArithmetic.h"
#include "user/Internal.h"
#include "user/Menu.h"
#include "user/WindowClass.h"

#include <algorithm>
#include <cstring>

namespace thinwin {
namespace {

using WindowTable = HandleTable<Window, HandleKind::Window>;

WindowTable& Table()
{
    static WindowTable table;
    return table;
}

std::uintptr_t ValueOf(HWND hwnd)
{
    return reinterpret_cast<std::uintptr_t>(hwnd);
}

std::uint64_t g_layoutEpoch = 1;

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
        layout.screenOrigin = POINT{above.screenOrigin.x + parent->client.left + w.rect.left,
                                    above.screenOrigin.y + parent->client.top + w.rect.top};
        layout.surfaceOrigin = POINT{above.surfaceOrigin.x + parent->client.left + w.rect.left,
                                     above.surfaceOrigin.y + parent->client.top + w.rect.top};
        const RECT parentClient = Offset(parent->client, above.surfaceOrigin.x, above.surfaceOrigin.y);
        layout.ancestorsClip =
            above.topLevel == parent->handle ? parentClient : Intersect(above.ancestorsClip, parentClient);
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

void PreOrder(HWND hwnd, std::vector<HWND>& out)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return;
    }
    out.push_back(hwnd);
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        PreOrder(child, out);
    }
}

} // namespace

WindowManager& Manager()
{
    static WindowManager manager;
    return manager;
}

Window* PeekWindowRecord(HWND hwnd)
{
    return Table().Find(ValueOf(hwnd));
}

Window* FindWindowRecord(HWND hwnd)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

HWND InsertWindowRecord(std::unique_ptr<Window> window)
{
    Window* record = window.get();
    const HWND hwnd = reinterpret_cast<HWND>(Table().Insert(std::move(window)));
    if (hwnd) {
        record->handle = hwnd;
    }
    return hwnd;
}

void RemoveWindowRecord(HWND hwnd)
{
    Table().Remove(ValueOf(hwnd));
}

std::size_t LiveWindowCount()
{
    return Table().LiveCount();
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || !w->proc) {
        return 0;
    }
    return w->proc(hwnd, msg, wParam, lParam);
}

bool IsChildStyle(const Window& w)
{
    return (w.style & WS_CHILD) != 0;
}

bool IsTopLevel(const Window& w)
{
    return w.parent == nullptr;
}

bool IsShowing(const Window& w)
{
    return LayoutOf(w).showing;
}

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
    return VisibleInSurface(w, w.client);
}

RECT VisibleWindowInSurface(const Window& w)
{
    return VisibleInSurface(w, RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top});
}

void SetOwner(Window& w, HWND owner)
{
    if (Window* previous = PeekWindowRecord(w.owner)) {
        previous->ownedWindows--;
    }
    w.owner = owner;
    if (Window* next = PeekWindowRecord(owner)) {
        next->ownedWindows++;
    }
}

std::vector<HWND> SubtreePreOrder(HWND hwnd)
{
    std::vector<HWND> out;
    PreOrder(hwnd, out);
    return out;
}

} // namespace thinwin

using namespace thinwin;

namespace {

// Where an overlapped window goes when the program lets the system choose: each new window a caption's height
// below and right of the one before, at three quarters of the screen, starting again near the corner.
RECT DefaultPlacement(int x, int y, int cx, int cy, bool defaultPosition, bool defaultSize)
{
    const SIZE screen = CurrentBackend().ScreenSize();
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    if (defaultPosition) {
        const int n = Manager().defaultPlacements++ % 8;
        x = step * (n + 1) / 2;
        y = step * (n + 1) / 2;
    }
    if (defaultSize) {
        cx = screen.cx * 3 / 4;
        cy = screen.cy * 3 / 4;
    }
    return PlacedRect(x, y, cx, cy);
}

void LinkIntoParent(Window& w)
{
    if (Window* parent = PeekWindowRecord(w.parent)) {
        // A new child goes to the bottom of its siblings, a new top-level window to the top of the screen.
        parent->children.push_back(w.handle);
    } else {
        auto& tops = Manager().topLevels;
        tops.insert(tops.begin(), w.handle);
    }
    WindowLayoutChanged();
}

void Unlink(Window& w)
{
    WindowList* list = &Manager().topLevels;
    if (Window* parent = PeekWindowRecord(w.parent)) {
        list = &parent->children;
    }
    list->Remove(w.handle);
    WindowLayoutChanged();
}

void NotifyParents(HWND child, UINT event)
{
    // The notice climbs from parent to parent until a window that asked not to pass it on.
    HWND current = child;
    while (Window* w = PeekWindowRecord(current)) {
        if (!IsChildStyle(*w) || (w->exStyle & WS_EX_NOPARENTNOTIFY) || !w->parent) {
            break;
        }
        const HWND parent = w->parent;
        const WORD id = static_cast<WORD>(PeekWindowRecord(child)->id);
        Send(parent, WM_PARENTNOTIFY, MAKEWPARAM(event, id), reinterpret_cast<LPARAM>(child));
        if (!PeekWindowRecord(child)) {
            break;
        }
        current = parent;
    }
}

// Frees what the record still holds after WM_NCDESTROY: the handle ends here, and properties a program left
// behind go with it.
void FreeWindow(HWND hwnd)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return;
    }
    Unlink(*w);
    SetOwner(*w, nullptr);
    ForgetFrameNeeded(*w);
    w->windowClass->windowCount--;
    w->properties.clear();
    if (w->menu && !IsChildStyle(*w)) {
        DestroyMenuOf(*w);
    }
    WindowManager& m = Manager();
    if (m.focus == hwnd) {
        m.focus = nullptr;
    }
    if (m.active == hwnd) {
        m.active = nullptr;
    }
    if (m.capture == hwnd) {
        m.capture = nullptr;
    }
    ForgetInputFor(hwnd);
    RemoveWindowRecord(hwnd);
    WindowLayoutChanged();
}

// A window that is already in its own WM_NCDESTROY (it destroyed an ancestor from there) is only freed: its
// message has come, and the nested call must not send it again.
void SendNcDestroyPostOrder(HWND hwnd)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return;
    }
    const std::vector<HWND> children = w->children;
    for (HWND child : children) {
        SendNcDestroyPostOrder(child);
    }
    if (!(w = PeekWindowRecord(hwnd))) {
        return;
    }
    if (!w->destroySent) {
        // Created below a window whose WM_DESTROY had already run: it still gets both messages, in their order.
        w->destroySent = true;
        Send(hwnd, WM_DESTROY);
        if (!(w = PeekWindowRecord(hwnd))) {
            return;
        }
    }
    if (!w->ncDestroySent) {
        w->ncDestroySent = true;
        Send(hwnd, WM_NCDESTROY);
    }
    FreeWindow(hwnd);
}

} // namespace

extern "C" {

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam)
{
    WindowClass* windowClass = FindClassForCreate(lpClassName, hInstance);
    if (!windowClass) {
        return nullptr;
    }

    const bool isChild = (dwStyle & WS_CHILD) != 0;
    Window* parent = nullptr;
    if (hWndParent && hWndParent != HWND_MESSAGE) {
        parent = FindWindowRecord(hWndParent);
        if (!parent) {
            return nullptr;
        }
    }
    if (isChild && !parent) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    if (!isChild && hMenu && !FindMenuRecord(hMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }

    auto record = std::make_unique<Window>();
    Window& w = *record;
    w.windowClass = windowClass;
    w.proc = windowClass->info.lpfnWndProc;
    w.instance = hInstance;
    w.exStyle = dwExStyle;
    // The window exists hidden until creation is over; WS_VISIBLE is then honoured by showing it.
    w.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    const bool overlapped = !isChild && !(dwStyle & WS_POPUP);
    if (overlapped) {
        // An overlapped window always has a caption and clips its siblings.
        w.style |= WS_CAPTION | WS_CLIPSIBLINGS;
        w.exStyle |= WS_EX_WINDOWEDGE;
    }
    if (isChild) {
        w.parent = hWndParent;
        w.id = reinterpret_cast<LONG_PTR>(hMenu);
    } else {
        if (parent) {
            w.owner = TopLevelOf(*parent)->handle;
        }
        w.menu = hMenu;
    }
    w.extraBytes.assign(static_cast<std::size_t>(windowClass->info.cbWndExtra), 0);

    int showCommand = SW_SHOW;
    if (overlapped) {
        const bool defaultPosition = X == CW_USEDEFAULT;
        const bool defaultSize = nWidth == CW_USEDEFAULT;
        // With a default position, y is the show command; 0 and CW_USEDEFAULT both leave the normal showing.
        if (defaultPosition && Y != CW_USEDEFAULT && Y != 0) {
            showCommand = Y;
        }
        w.rect = DefaultPlacement(X, defaultPosition ? 0 : Y, nWidth, nHeight, defaultPosition, defaultSize);
    } else {
        // Outside overlapped windows the default means 0.
        const int x = X == CW_USEDEFAULT ? 0 : X;
        const int y = X == CW_USEDEFAULT ? 0 : Y;
        const int cx = nWidth == CW_USEDEFAULT ? 0 : nWidth;
        const int cy = nWidth == CW_USEDEFAULT ? 0 : nHeight;
        w.rect = PlacedRect(x, y, cx, cy);
    }

    if (!isChild && !SurfaceCanBeServed(w.rect)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const HWND hwnd = InsertWindowRecord(std::move(record));
    if (!hwnd) {
        // The process holds as many windows as the platform's default quota allows.
        SetLastError(ERROR_NOT_ENOUGH_QUOTA);
        return nullptr;
    }
    if (Menu* menu = FindMenuRecord(w.menu)) {
        menu->window = hwnd;
    }
    windowClass->windowCount++;
    if (Window* owner = PeekWindowRecord(w.owner)) {
        owner->ownedWindows++;
    }

    if (overlapped) {
        MINMAXINFO info = DefaultMinMaxInfo(w);
        Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        if (Window* still = PeekWindowRecord(hwnd)) {
            RECT& r = still->rect;
            r.right = r.left + std::min<LONG>(r.right - r.left, info.ptMaxTrackSize.x);
            r.bottom = r.top + std::min<LONG>(r.bottom - r.top, info.ptMaxTrackSize.y);
            WindowLayoutChanged();
        }
    }
    if (!isChild) {
        if (Window* still = PeekWindowRecord(hwnd)) {
            CreateTopLevelSurface(*still);
        } else {
            return nullptr;
        }
    }

    CREATESTRUCTA cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hWndParent;
    cs.x = w.rect.left;
    cs.y = w.rect.top;
    cs.cx = w.rect.right - w.rect.left;
    cs.cy = w.rect.bottom - w.rect.top;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;

    if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        // A window that never came into being gets WM_NCDESTROY alone.
        if (Window* refused = PeekWindowRecord(hwnd)) {
            refused->destroying = true;
            refused->destroySent = true;
            SendNcDestroyPostOrder(hwnd);
        }
        return nullptr;
    }
    Window* created = PeekWindowRecord(hwnd);
    if (!created) {
        return nullptr;
    }
    LinkIntoParent(*created);

    RECT proposed = created->rect;
    Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&proposed));
    if (!(created = PeekWindowRecord(hwnd))) {
        return nullptr;
    }
    created->client = Offset(proposed, -created->rect.left, -created->rect.top);
    WindowLayoutChanged();

    if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (PeekWindowRecord(hwnd)) {
            DestroyWindow(hwnd);
        }
        return nullptr;
    }
    if (!(created = PeekWindowRecord(hwnd))) {
        return nullptr;
    }

    created->created = true;
    // Children and pop-ups hear their size and place at once; overlapped windows at their first showing.
    if (!overlapped) {
        SendFirstSizeAndMove(hwnd);
    }
    if (isChild && PeekWindowRecord(hwnd)) {
        NotifyParents(hwnd, WM_CREATE);
    }
    if ((dwStyle & WS_VISIBLE) && PeekWindowRecord(hwnd)) {
        ShowWindow(hwnd, showCommand);
    }
    return PeekWindowRecord(hwnd) ? hwnd : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hWnd)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (w->destroying) {
        return TRUE;
    }
    w->destroying = true;

    // Owned windows go completely before their owner hears anything.
    if (IsTopLevel(*w) && w->ownedWindows > 0) {
        const std::vector<HWND> tops = Manager().topLevels;
        for (HWND other : tops) {
            if (Window* o = PeekWindowRecord(other); o && o->owner == hWnd) {
                DestroyWindow(other);
            }
        }
    }

    if ((w = PeekWindowRecord(hWnd)) && IsChildStyle(*w) && w->created) {
        NotifyParents(hWnd, WM_DESTROY);
    }

    if ((w = PeekWindowRecord(hWnd)) && (w->style & WS_VISIBLE)) {
        if (IsChildStyle(*w)) {
            Send(hWnd, WM_SHOWWINDOW, FALSE, 0);
        }
        // A window that is not on the screen just loses its WS_VISIBLE; one that is leaves it first.
        if ((w = PeekWindowRecord(hWnd)) && IsShowing(*w)) {
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
        } else if (w) {
            w->style &= ~static_cast<DWORD>(WS_VISIBLE);
            WindowLayoutChanged();
        }
    }
    if (PeekWindowRecord(hWnd)) {
        LeaveFocusAndCapture(hWnd);
    }
    if (!PeekWindowRecord(hWnd)) {
        return TRUE;
    }

    PurgePostedMessages(hWnd);

    // WM_DESTROY runs parents before children, while every child still exists. A window that heard it already
    // (its own WM_DESTROY destroyed this ancestor) is passed over.
    for (HWND each : SubtreePreOrder(hWnd)) {
        if (Window* e = PeekWindowRecord(each); e && !e->destroySent) {
            e->destroying = true;
            e->destroySent = true;
            Send(each, WM_DESTROY);
        }
    }
    SendNcDestroyPostOrder(hWnd);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND hWnd)
{
    return PeekWindowRecord(hWnd) != nullptr;
}

BOOL WINAPI IsWindowVisible(HWND hWnd)
{
    const Window* w = PeekWindowRecord(hWnd);
    return w && IsShowing(*w);
}

BOOL WINAPI IsWindowEnabled(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    const BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if (bEnable && wasDisabled) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
        Send(hWnd, WM_ENABLE, TRUE, 0);
    } else if (!bEnable && !wasDisabled) {
        // A window loses the focus and the capture before it is disabled.
        w->style |= WS_DISABLED;
        WindowManager& m = Manager();
        if (m.focus && (m.focus == hWnd || IsChild(hWnd, m.focus))) {
            SetFocus(nullptr);
        }
        if (m.capture == hWnd) {
            ReleaseCapture();
        }
        Send(hWnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd)
{
    const Window* w = PeekWindowRecord(hWnd);
    while (w && IsChildStyle(*w)) {
        if (w->parent == hWndParent) {
            return TRUE;
        }
        w = PeekWindowRecord(w->parent);
    }
    return FALSE;
}

HWND WINAPI GetParent(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    // A child answers its parent; of top-level windows only a pop-up answers its owner.
    if (IsChildStyle(*w)) {
        return w->parent;
    }
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w) {
        return nullptr;
    }
    switch (gaFlags) {
    case GA_PARENT: return w->parent ? w->parent : GetDesktopWindow();
    case GA_ROOT: return TopLevelOf(*w)->handle;
    case GA_ROOTOWNER: {
        Window* root = TopLevelOf(*w);
        while (Window* owner = PeekWindowRecord(root->owner)) {
            root = owner;
        }
        return root->handle;
    }
    default: return nullptr;
    }
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    if (uCmd == GW_CHILD) {
        return w->children.empty() ? nullptr : w->children.front();
    }
    if (uCmd == GW_OWNER) {
        return w->owner;
    }
    const WindowList& siblings = w->parent ? PeekWindowRecord(w->parent)->children : Manager().topLevels;
    const auto at = std::find(siblings.begin(), siblings.end(), hWnd);
    if (at == siblings.end()) {
        return nullptr;
    }
    switch (uCmd) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV: return at == siblings.begin() ? nullptr : *(at - 1);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HWND WINAPI GetDesktopWindow(void)
{
    // The desktop is the screen itself; it has no record, so this value is only ever compared.
    return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x00010010));
}

HWND WINAPI FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName)
{
    for (HWND top : Manager().topLevels) {
        const Window* w = PeekWindowRecord(top);
        if (!w || w->destroying) {
            continue;
        }
        if (lpClassName) {
            if (IS_INTRESOURCE(lpClassName)
                    ? w->windowClass->atom != static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(lpClassName))
                    : strcasecmp(w->windowClass->name.c_str(), lpClassName) != 0) {
                continue;
            }
        }
        if (lpWindowName && w->text != lpWindowName) {
            continue;
        }
        return top;
    }
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && IsChildStyle(*w) ? static_cast<int>(w->id) : 0;
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    const Window* w = FindWindowRecord(hDlg);
    if (!w) {
        return nullptr;
    }
    for (HWND child : w->children) {
        if (const Window* c = PeekWindowRecord(child); c && static_cast<int>(c->id) == nIDDlgItem) {
            return child;
        }
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

} // extern "C"

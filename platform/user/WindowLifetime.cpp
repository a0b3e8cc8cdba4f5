// WindowLifetime: creating and destroying windows, with their messages in the platform's order.
#include "user/Window.h"

#include "core/HandleTable.h"
#include "core/RectArithmetic.h"
#include "user/Activation.h"
#include "user/Caret.h"
#include "user/Clipboard.h"
#include "user/Geometry.h"
#include "user/InputQueue.h"
#include "user/Menu.h"
#include "user/MessageQueue.h"
#include "user/Painting.h"
#include "user/Timers.h"
#include "user/WindowClass.h"
#include "user/WindowStates.h"

#include <algorithm>
#include <type_traits>

namespace thinwin {
namespace {

// Whether the program gave an overlapped window's position and size, or left them to the system (CW_USEDEFAULT).
enum class Position { Given, Default };
enum class Size { Given, Default };

// Where an overlapped window goes when the program lets the system choose: each new window a caption's height
// below and right of the one before, at three quarters of the screen, starting again near the corner.
RECT DefaultPlacement(int x, int y, int cx, int cy, Position position, Size size)
{
    const SIZE screen = CurrentBackend().ScreenSize();
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    if (position == Position::Default) {
        const int n = Manager().defaultPlacements++ % 8;
        x = step * (n + 1) / 2;
        y = step * (n + 1) / 2;
    }
    if (size == Size::Default) {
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
    ForgetWaiting(*w);
    w->windowClass->windowCount--;
    DropProperties(*w);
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
    KillWindowTimers(hwnd);
    Clipboard::Instance().ForgetWindow(hwnd);
    DestroyWindowCaret(hwnd);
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

// Both forms make a window the same way; the names and the CREATESTRUCT its procedure is given stay in the
// caller's form, and reach a procedure of the other form converted.
template <typename Char>
HWND CreateInForm(DWORD dwExStyle, const Char* lpClassName, const Char* lpWindowName, DWORD dwStyle, int X, int Y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam)
{
    constexpr bool kUnicode = sizeof(Char) > 1;
    WindowClass* windowClass = FindClassForCreate(lpClassName, hInstance);
    if (!windowClass) {
        return nullptr;
    }

    const bool isChild = (dwStyle & WS_CHILD) != 0;
    // A window made below the desktop is one of the top-level windows, owned by nobody; with WS_CHILD it is the
    // desktop's child, placed in screen coordinates.
    const bool onDesktop = IsDesktop(hWndParent);
    Window* parent = nullptr;
    if (hWndParent && hWndParent != HWND_MESSAGE && !onDesktop) {
        parent = FindWindowRecord(hWndParent);
        if (!parent) {
            return nullptr;
        }
    }
    const bool topLevel = !isChild || !parent;
    if (isChild && !parent && !onDesktop) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    if (!isChild && hMenu && !FindMenuRecord(hMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    // A top-level window made without a menu takes its class's, loaded afresh for it; one the module lacks leaves
    // the window without a menu, and a window never made frees the one loaded for it.
    HMENU classMenu = nullptr;
    if (!isChild && !hMenu && windowClass->info.lpszMenuName) {
        const DWORD error = GetLastError();
        classMenu = LoadMenuW(windowClass->info.hInstance,
                              windowClass->menuIsOrdinal ? reinterpret_cast<LPCWSTR>(windowClass->info.lpszMenuName)
                                                         : windowClass->wideMenuName.c_str());
        SetLastError(error);
        hMenu = classMenu;
    }
    struct UnusedMenu {
        HMENU menu;
        ~UnusedMenu()
        {
            if (menu) {
                DestroyMenu(menu);
            }
        }
    } unusedMenu{classMenu};

    auto record = std::make_unique<Window>();
    Window& w = *record;
    w.windowClass = windowClass;
    // A system class has a procedure for each form and the window takes the caller's; any other class's windows
    // take the form the class was registered in.
    w.proc = windowClass->info.lpfnWndProc;
    w.unicode = windowClass->unicode;
    if (windowClass->unicodeProc) {
        w.unicode = kUnicode;
        w.proc = kUnicode ? windowClass->unicodeProc : windowClass->info.lpfnWndProc;
    }
    w.instance = hInstance;
    w.exStyle = dwExStyle;
    // The window exists hidden until creation is over; WS_VISIBLE is then honoured by showing it.
    w.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    // A top-level window takes the state its style asks for once it is made, as a change from the normal state.
    if (!isChild) {
        w.style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
    }
    const bool overlapped = !isChild && !(dwStyle & WS_POPUP);
    if (overlapped) {
        // An overlapped window always has a caption and clips its siblings.
        w.style |= WS_CAPTION | WS_CLIPSIBLINGS;
        w.exStyle |= WS_EX_WINDOWEDGE;
    }
    if (isChild) {
        w.parent = parent ? hWndParent : nullptr;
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
        w.rect = DefaultPlacement(X, defaultPosition ? 0 : Y, nWidth, nHeight,
                                  defaultPosition ? Position::Default : Position::Given,
                                  defaultSize ? Size::Default : Size::Given);
    } else {
        // Outside overlapped windows the default means 0.
        const int x = X == CW_USEDEFAULT ? 0 : X;
        const int y = X == CW_USEDEFAULT ? 0 : Y;
        const int cx = nWidth == CW_USEDEFAULT ? 0 : nWidth;
        const int cy = nWidth == CW_USEDEFAULT ? 0 : nHeight;
        w.rect = PlacedRect(x, y, cx, cy);
    }

    if (topLevel && !SurfaceCanBeServed(w.rect)) {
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
    unusedMenu.menu = nullptr;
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
    if (topLevel) {
        if (Window* still = PeekWindowRecord(hwnd)) {
            CreateTopLevelSurface(*still);
        } else {
            return nullptr;
        }
    }

    std::conditional_t<kUnicode, CREATESTRUCTW, CREATESTRUCTA> cs{};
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

    if (!SendInForm(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs), kUnicode)) {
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

    if (SendInForm(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), kUnicode) == -1) {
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
    if (!isChild && PeekWindowRecord(hwnd)) {
        EnterStateAtCreation(hwnd, dwStyle);
    }
    if ((dwStyle & WS_VISIBLE) && PeekWindowRecord(hwnd)) {
        ShowWindow(hwnd, showCommand);
    }
    return PeekWindowRecord(hwnd) ? hwnd : nullptr;
}

} // namespace
} // namespace thinwin

using thinwin::Clipboard;
using thinwin::CreateInForm;
using thinwin::FindProgramWindow;
using thinwin::IsChildStyle;
using thinwin::IsShowing;
using thinwin::IsTopLevel;
using thinwin::LeaveFocusAndCapture;
using thinwin::Manager;
using thinwin::NotifyParents;
using thinwin::PeekWindowRecord;
using thinwin::PurgePostedMessages;
using thinwin::Send;
using thinwin::SendNcDestroyPostOrder;
using thinwin::SubtreePreOrder;
using thinwin::Window;
using thinwin::WindowLayoutChanged;

extern "C" {

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam)
{
    return CreateInForm(dwExStyle, lpClassName, lpWindowName, dwStyle, X, Y, nWidth, nHeight, hWndParent, hMenu,
                        hInstance, lpParam);
}

HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, int X, int Y,
                            int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam)
{
    return CreateInForm(dwExStyle, lpClassName, lpWindowName, dwStyle, X, Y, nWidth, nHeight, hWndParent, hMenu,
                        hInstance, lpParam);
}

BOOL WINAPI DestroyWindow(HWND hWnd)
{
    // The desktop is the system's window, and a program destroys only windows of its own thread.
    Window* w = FindProgramWindow(hWnd);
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

    // A clipboard owner renders what it delayed while it can still answer, before it hears WM_DESTROY.
    Clipboard::Instance().BeforeWindowsGo(SubtreePreOrder(hWnd));
    if (!PeekWindowRecord(hWnd)) {
        return TRUE;
    }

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

} // extern "C"

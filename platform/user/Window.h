// Window: the stand-in's record of one window, the window manager's shared state, and the helpers every
// part of the user services uses to find windows, walk the tree and send messages.
#pragma once

#include "backend/Backend.h"
#include "controls/ScrollBarModel.h"
#include "core/Region.h"
#include "core/Surface.h"
#include "user/PropertyList.h"
#include "user/WindowList.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace thinwin {

struct WindowClass;

// What a top-level window owns beyond the record: the pixels it and its children draw into, and the
// backend's window that shows them.
struct TopLevelSurface {
    Surface surface;
    std::unique_ptr<HostWindow> host;
    RECT unpresented{}; // surface rectangle drawn since the host last showed it
};

struct Window {
    HWND handle = nullptr;
    WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    bool unicode = false; // proc takes its messages' text in Unicode
    DWORD style = 0;
    DWORD exStyle = 0;
    HINSTANCE instance = nullptr;
    LONG_PTR id = 0;            // a child's identifier
    HMENU menu = nullptr;       // a top-level window's menu bar
    HMENU windowMenu = nullptr; // the window's own copy of the window menu, made when first asked for
    LONG_PTR userData = 0;      // GWLP_USERDATA
    std::vector<BYTE> extraBytes;
    std::wstring text;     // Unicode, so that A and W reads each give what the platform gives
    HWND parent = nullptr; // null for a top-level window
    HWND owner = nullptr;
    WindowList children; // z-order, topmost first
    RECT rect{};         // window rectangle in the parent's client coordinates (the screen's for top-level)
    RECT client{};       // client rectangle relative to the window rectangle's top-left corner
    // The styles the frame was last laid out for: a style change shows only once WM_NCCALCSIZE lays it out again.
    DWORD frameStyle = 0;
    DWORD frameExStyle = 0;
    bool frameHasMenu = false;
    bool frameLaidOut = false;
    PropertyList properties; // by atom, a string name being the global atom of that name

    Region update; // client coordinates; empty when nothing waits to be painted
    bool eraseNeeded = false;
    bool frameNeeded = false;
    bool internalPaint = false;
    bool countedWaiting = false; // counted among the windows with something to paint

    bool activeCaption = false;     // how the frame was last told to draw its caption
    LRESULT pressedBox = HTNOWHERE; // the caption box drawn pressed while the mouse holds it (HTCLOSE and others)
    // The window's own scroll bars by SB_HORZ and SB_VERT, made at WM_NCCREATE for a window with either style or by
    // the first call that sets one; whether each shows is its style bit. The part a press holds is drawn pressed.
    std::array<ScrollBarState, 2> scrollBars{};
    std::array<ScrollPart, 2> scrollPressed{ScrollPart::None, ScrollPart::None};
    bool scrollBarsMade = false;
    // Where the window goes back to when it leaves the minimised or maximised state, in the parent's coordinates,
    // and whether leaving the minimised state maximises it again, as it was before.
    RECT normalRect{};
    bool restoreToMaximized = false;
    // A show command changed WS_MINIMIZE or WS_MAXIMIZE: the move it makes reports WM_SIZE with the new kind even
    // where the client size stays.
    bool stateChanging = false;
    bool sizeAndMoveSent = false; // the first WM_SIZE and WM_MOVE, which a top-level window gets at its first showing
    bool created = false;         // WM_CREATE has succeeded; a window that never got this far notifies no parent
    bool destroying = false;      // DestroyWindow has begun for it or for an ancestor
    // Each window hears WM_DESTROY and WM_NCDESTROY once, however a program nests DestroyWindow inside them.
    bool destroySent = false;
    bool ncDestroySent = false;
    std::size_t ownedWindows = 0; // how many windows name this one as their owner

    // Where the window lies and whether it shows, worked out from its ancestors and kept until any window moves,
    // changes size or style, shows, hides or leaves the tree (WindowLayoutChanged): a window deep in the tree then
    // costs its depth once, not at every call.
    struct Layout {
        std::uint64_t epoch = 0; // the layout this was worked out in; 0 is never current
        HWND topLevel = nullptr; // the top-level window whose surface it draws into
        POINT screenOrigin{};    // the window rectangle's top-left corner on the screen
        POINT surfaceOrigin{};   // the same corner in the top-level window's surface
        RECT ancestorsClip{};    // every ancestor's client area, in surface coordinates, cut by each other
        bool showing = false;    // it and all its ancestors have WS_VISIBLE
    };
    mutable Layout layout;

    std::unique_ptr<TopLevelSurface> top; // top-level windows only
};

// The shared state of the window manager: everything here lives on the one GUI thread.
struct WindowManager {
    WindowList topLevels; // z-order, topmost first
    HWND active = nullptr;
    HWND focus = nullptr;
    HWND capture = nullptr;
    bool appActive = false;
    bool firstShowDone = false; // the process's first ShowWindow may take the launcher's show command
    int defaultPlacements = 0;  // how many windows took a default position, for the cascade
};

WindowManager& Manager();

// The record behind a handle, or null. FindWindowRecord also sets ERROR_INVALID_WINDOW_HANDLE for a bad handle;
// PeekWindowRecord changes nothing, for internal checks after a message may have destroyed the window.
Window* FindWindowRecord(HWND hwnd);
Window* PeekWindowRecord(HWND hwnd);
// One of the program's own windows, for the calls that change a window: null for a bad handle as FindWindowRecord,
// and null with ERROR_ACCESS_DENIED for the desktop, which is the system's.
Window* FindProgramWindow(HWND hwnd);

HWND InsertWindowRecord(std::unique_ptr<Window> window);
void RemoveWindowRecord(HWND hwnd);
std::size_t LiveWindowCount();

// Calls a window's procedure. Invalid handles answer 0 with ERROR_INVALID_WINDOW_HANDLE. Send is the ANSI form, the
// stand-in's own; SendInForm converts what carries text from the sender's form to the window's.
LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT SendInForm(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool senderUnicode);

// The desktop window covers the screen and belongs to the system, not to the program. Its record answers the
// queries, but it is in no window list: nothing that walks the program's top-level windows meets it.
bool IsDesktop(HWND hwnd);
Window& DesktopRecord();

bool IsChildStyle(const Window& w);
// One of the program's windows without a parent; the desktop, which has none either, is not one of them.
bool IsTopLevel(const Window& w);
// Visible itself and all its ancestors visible: the window can show on the screen.
bool IsShowing(const Window& w);
// The top-level window whose surface this window draws into.
Window* TopLevelOf(Window& w);

// Screen position of the window rectangle's top-left corner, and of the client area's.
POINT WindowOrigin(const Window& w);
POINT ClientOrigin(const Window& w);
RECT ScreenRect(const Window& w);
RECT ScreenClientRect(const Window& w);
// The window's position inside its top-level window's surface.
POINT SurfaceOrigin(const Window& w);
// The part of the surface where the window's client area can show: its client rectangle cut by every ancestor's.
RECT VisibleClientInSurface(const Window& w);
RECT VisibleWindowInSurface(const Window& w);

// Every window's place is worked out again on its next use: called wherever a window's rectangle, client area,
// parent, style or place in the z-order changes, or a window joins or leaves the tree.
void WindowLayoutChanged();
// Counts the changes above, and changes of the z-order too: equal answers mean nothing of the kind happened between.
std::uint64_t WindowLayoutEpoch();

// Names the window's owner, keeping each window's count of the windows it owns.
void SetOwner(Window& w, HWND owner);

// Drops every property the window still holds, and the atom references its string names took.
void DropProperties(Window& w);

// Every window of the tree below hwnd, parents before children (a snapshot, so windows may die during a walk).
std::vector<HWND> SubtreePreOrder(HWND hwnd);

} // namespace thinwin

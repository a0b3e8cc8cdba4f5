// DefWindowProc: the default answer to every message a window procedure passes on.
#include "core/CodePage.h"
#include "gdi/DeviceContext.h"
#include "gdi/GdiObjects.h"
#include "user/Geometry.h"
#include "user/Menu.h"
#include "user/MessageForms.h"
#include "user/NonClient.h"
#include "user/ScrollBars.h"
#include "user/Window.h"
#include "user/WindowClass.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

namespace thinwin {
namespace {

void SetText(Window& w, std::wstring text)
{
    w.text = std::move(text);
    if (w.top) {
        w.top->host->SetTitle(AnsiFromWide(w.text));
    }
}

std::wstring WideOf(LPCSTR text)
{
    return text ? WideFromAnsi(text) : std::wstring();
}

std::wstring WideOf(LPCWSTR text)
{
    return text ? std::wstring(text) : std::wstring();
}

LRESULT OnSetCursor(HWND hwnd, Window& w, WPARAM wParam, LPARAM lParam)
{
    // A child first asks its parent, which may set a cursor for the whole of it.
    if (IsChildStyle(w) && w.parent) {
        if (Send(w.parent, WM_SETCURSOR, wParam, lParam)) {
            return TRUE;
        }
        if (!PeekWindowRecord(hwnd)) {
            return FALSE;
        }
    }
    const int hit = static_cast<SHORT>(LOWORD(lParam));
    const WORD mouseMessage = HIWORD(lParam);
    if (hit == HTERROR) {
        if (mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN || mouseMessage == WM_MBUTTONDOWN) {
            MessageBeep(0);
        }
        return FALSE;
    }
    // A parent asked on a child's behalf sets nothing itself: the child's own default then picks the cursor.
    if (reinterpret_cast<HWND>(wParam) != hwnd) {
        return FALSE;
    }
    LPCSTR shape = IDC_ARROW;
    switch (hit) {
    case HTCLIENT: {
        const HCURSOR classCursor = w.windowClass->info.hCursor;
        if (!classCursor) {
            return FALSE;
        }
        SetCursor(classCursor);
        return TRUE;
    }
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    default: break;
    }
    SetCursor(LoadCursorA(nullptr, shape));
    return TRUE;
}

LRESULT OnEraseBackground(HWND hwnd, Window& w, HDC hdc)
{
    const HBRUSH brush = ClassBrush(w);
    COLORREF color;
    if (!brush || !BrushColor(brush, color)) {
        return 0;
    }
    // The context is clipped to what needs erasing, so filling the whole client fills just that.
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, brush);
    return 1;
}

LRESULT OnCtlColor(UINT msg, HDC hdc)
{
    const bool editLike = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(editLike ? COLOR_WINDOW : COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(editLike ? COLOR_WINDOW : COLOR_BTNFACE));
}

// Alt pressed and released with no other key between enters the menu bar; so does F10.
bool g_menuKeyAlone = false;

HWND RootOf(HWND hwnd)
{
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    return root ? root : hwnd;
}

// A context menu asked for from the keyboard names no point: its place is the program's to choose.
constexpr LPARAM kKeyboardContextMenu = -1;

bool ShiftDown()
{
    return GetKeyState(VK_SHIFT) < 0;
}

LRESULT OnSysKey(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const bool repeat = (lParam & (LPARAM{1} << 30)) != 0;
    if (msg == WM_SYSKEYDOWN) {
        if (wParam == VK_F4 && (HIWORD(lParam) & KF_ALTDOWN)) {
            Send(RootOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        // Shift with F10 asks for the context menu, and so does not enter the menu bar.
        if (wParam == VK_F10 && ShiftDown() && !(HIWORD(lParam) & KF_ALTDOWN)) {
            g_menuKeyAlone = false;
            Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), kKeyboardContextMenu);
            return 0;
        }
        if (!repeat) {
            g_menuKeyAlone = wParam == VK_MENU || wParam == VK_F10;
        }
        return 0;
    }
    if ((wParam == VK_MENU || wParam == VK_F10) && g_menuKeyAlone) {
        g_menuKeyAlone = false;
        // The menu belongs to the top-level window, whichever child has the focus.
        Send(RootOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
    return 0;
}

LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The low four bits are the system's own.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE: Send(hwnd, WM_CLOSE); return 0;
    case SC_MOUSEMENU: TrackMenuBarByMouse(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case SC_KEYMENU: TrackMenuBarByKey(hwnd, static_cast<char>(lParam)); return 0;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return 0;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
    default: return 0;
    }
}

// A child passes the request on to its parent, naming itself still; a top-level window right-clicked on its caption
// shows its window menu there.
LRESULT OnContextMenu(HWND hwnd, const Window& w, WPARAM wParam, LPARAM lParam)
{
    if (IsChildStyle(w) && w.parent) {
        Send(w.parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    }
    if (lParam == kKeyboardContextMenu) {
        return 0;
    }
    const LRESULT hit = Send(hwnd, WM_NCHITTEST, 0, lParam);
    if (hit == HTCAPTION || hit == HTSYSMENU) {
        TrackWindowMenuAt(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, true);
    }
    return 0;
}

LRESULT OnRightButtonUp(HWND hwnd, LPARAM lParam)
{
    POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(hwnd, &screen);
    Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(screen.x, screen.y));
    return 0;
}

LRESULT OnWindowPosChanging(HWND hwnd, Window& w, WINDOWPOS* wp)
{
    const bool overlapped = !IsChildStyle(w) && !(w.style & WS_POPUP);
    if (!wp || (wp->flags & SWP_NOSIZE) || !overlapped || !(w.style & (WS_THICKFRAME | WS_CAPTION))) {
        return 0;
    }
    // Sizing an overlapped window asks for its limits and keeps the new size inside them; a minimised or maximised
    // window has the size its state gives it.
    const bool inState = (w.style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0;
    MINMAXINFO info = DefaultMinMaxInfo(w);
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (inState) {
        return 0;
    }
    wp->cx = std::clamp<int>(wp->cx, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    wp->cy = std::clamp<int>(wp->cy, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
    return 0;
}

WPARAM SizeKind(const Window& w)
{
    if (w.style & WS_MINIMIZE) {
        return SIZE_MINIMIZED;
    }
    return (w.style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

LRESULT OnWindowPosChanged(HWND hwnd, const WINDOWPOS* wp)
{
    if (!wp) {
        return 0;
    }
    if (!(wp->flags & SWP_NOCLIENTMOVE)) {
        Window* w = PeekWindowRecord(hwnd);
        if (!w) {
            return 0;
        }
        Send(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
    }
    Window* w = PeekWindowRecord(hwnd);
    // A change of state is reported as a size of its own kind, even where the client keeps its size.
    if (w && (!(wp->flags & SWP_NOCLIENTSIZE) || w->stateChanging)) {
        const WPARAM kind = SizeKind(*w);
        Send(hwnd, WM_SIZE, kind, MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    }
    return 0;
}

LRESULT OnNcCalcSize(Window& w, WPARAM wParam, LPARAM lParam)
{
    RECT* proposed = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    if (!proposed) {
        return 0;
    }
    if (w.style & WS_MINIMIZE) {
        // An iconic window shows its caption alone: it has no client area.
        *proposed = RECT{proposed->left, proposed->top, proposed->left, proposed->top};
    } else {
        *proposed = ClientRectForStyle(*proposed, w.style, w.exStyle, w.menu ? MenuRow::Shown : MenuRow::None,
                                       IsChildStyle(w) ? Nesting::Child : Nesting::TopLevel);
    }
    // The frame is drawn and hit-tested as laid out here until the next time, as the platform caches it.
    w.frameStyle = w.style;
    w.frameExStyle = w.exStyle;
    w.frameHasMenu = w.menu != nullptr;
    w.frameLaidOut = true;
    return 0;
}

// The text in the caller's form: an ANSI caller gets '?' for each character the code page lacks.
template <typename Char>
LRESULT OnGetText(const Window& w, WPARAM size, Char* buffer)
{
    if (!buffer || size == 0) {
        return 0;
    }
    const std::size_t n = std::min<std::size_t>(w.text.size(), size - 1);
    if constexpr (sizeof(Char) == 1) {
        const std::string ansi = AnsiFromWide(std::wstring_view(w.text).substr(0, n));
        std::copy_n(ansi.data(), n, buffer);
    } else {
        std::copy_n(w.text.data(), n, buffer);
    }
    buffer[n] = Char{};
    return static_cast<LRESULT>(n);
}

template <typename CreateStruct>
void OnNcCreate(Window& w, const CreateStruct* cs)
{
    if (w.style & (WS_HSCROLL | WS_VSCROLL)) {
        MakeWindowScrollBars(w);
    }
    // A window name that is a resource ordinal names no text.
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
        SetText(w, WideOf(cs->lpszName));
    }
}

template <typename Char>
LRESULT OnSetText(HWND hwnd, Window& w, const Char* text)
{
    SetText(w, WideOf(text));
    // The caption shows the new text at once.
    if (!IsChildStyle(w)) {
        PaintFrame(hwnd);
    }
    return TRUE;
}

} // namespace
} // namespace thinwin

using thinwin::CharacterToAnsi;
using thinwin::DefaultHitTest;
using thinwin::FindWindowRecord;
using thinwin::g_menuKeyAlone;
using thinwin::IsChildStyle;
using thinwin::kKeyboardContextMenu;
using thinwin::OnContextMenu;
using thinwin::OnCtlColor;
using thinwin::OnEraseBackground;
using thinwin::OnGetText;
using thinwin::OnNcCalcSize;
using thinwin::OnNcCreate;
using thinwin::OnRightButtonUp;
using thinwin::OnSetCursor;
using thinwin::OnSetText;
using thinwin::OnSysCommand;
using thinwin::OnSysKey;
using thinwin::OnWindowPosChanged;
using thinwin::OnWindowPosChanging;
using thinwin::PaintFrame;
using thinwin::RootOf;
using thinwin::Send;
using thinwin::TrackCaptionBox;
using thinwin::TrackWindowScrollBar;
using thinwin::Window;

extern "C" {

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return 0;
    }
    switch (Msg) {
    case WM_NCCREATE: OnNcCreate(*w, reinterpret_cast<const CREATESTRUCTA*>(lParam)); return TRUE;
    case WM_NCCALCSIZE: return OnNcCalcSize(*w, wParam, lParam);
    case WM_NCHITTEST: return DefaultHitTest(*w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT: PaintFrame(hWnd); return 0;
    case WM_NCACTIVATE:
        w->activeCaption = wParam != FALSE;
        PaintFrame(hWnd);
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) {
            SetFocus(hWnd);
        }
        return 0;
    case WM_MOUSEACTIVATE:
        if (IsChildStyle(*w) && w->parent) {
            if (const LRESULT parentAnswer = Send(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) {
                return parentAnswer;
            }
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR: return OnSetCursor(hWnd, *w, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        if (wParam == HTHSCROLL || wParam == HTVSCROLL) {
            TrackWindowScrollBar(hWnd, static_cast<LRESULT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        } else if (wParam == HTCLOSE || wParam == HTMINBUTTON || wParam == HTMAXBUTTON) {
            TrackCaptionBox(hWnd, static_cast<LRESULT>(wParam));
        } else if (wParam == HTSYSMENU || wParam == HTMENU) {
            // One command opens either menu: the point says whether the window menu or the bar was clicked.
            Send(hWnd, WM_SYSCOMMAND, SC_MOUSEMENU, lParam);
        }
        return 0;
    case WM_NCLBUTTONDBLCLK:
        // A quick second press on a scroll bar scrolls again, as the first did.
        if (wParam == HTHSCROLL || wParam == HTVSCROLL) {
            TrackWindowScrollBar(hWnd, static_cast<LRESULT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        }
        // A double click on the caption maximises a window that has the maximise box, and restores it again.
        if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
            Send(hWnd, WM_SYSCOMMAND, (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        }
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == hWnd) {
            ReleaseCapture();
        }
        return 0;
    case WM_SYSCOMMAND: return OnSysCommand(hWnd, wParam, lParam);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return OnSysKey(hWnd, Msg, wParam, lParam);
    case WM_KEYDOWN: g_menuKeyAlone = false; return 0;
    case WM_KEYUP:
        // The menu key asks for the context menu when it comes up.
        if (wParam == VK_APPS) {
            Send(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), kKeyboardContextMenu);
        }
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        // A child that does not take the wheel hands it to its parent, and so up the chain; nothing scrolls by itself.
        if (IsChildStyle(*w) && w->parent) {
            return Send(w->parent, Msg, wParam, lParam);
        }
        return 0;
    case WM_RBUTTONUP: return OnRightButtonUp(hWnd, lParam);
    // A release in the frame names its screen point already.
    case WM_NCRBUTTONUP: Send(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), lParam); return 0;
    case WM_CONTEXTMENU: return OnContextMenu(hWnd, *w, wParam, lParam);
    case WM_SYSCHAR:
        // Alt with a letter opens the menu bar item of that mnemonic, Alt with Space the window menu.
        Send(RootOf(hWnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
        return 0;
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_QUERYOPEN: return TRUE;
    case WM_ERASEBKGND: return OnEraseBackground(hWnd, *w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(hWnd, *w, reinterpret_cast<WINDOWPOS*>(lParam));
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(hWnd, reinterpret_cast<const WINDOWPOS*>(lParam));
    case WM_GETTEXT: return OnGetText(*w, wParam, reinterpret_cast<LPSTR>(lParam));
    // One ANSI character for each Unicode one: the count is the same in both forms.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETTEXT: return OnSetText(hWnd, *w, reinterpret_cast<LPCSTR>(lParam));
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return OnCtlColor(Msg, reinterpret_cast<HDC>(wParam));
    default: return 0;
    }
}

// The messages that carry text are answered here in Unicode; every other one is the same in both forms, and a
// character is the ANSI one the menu bar's mnemonics are matched against.
LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return 0;
    }
    switch (Msg) {
    case WM_NCCREATE: OnNcCreate(*w, reinterpret_cast<const CREATESTRUCTW*>(lParam)); return TRUE;
    case WM_GETTEXT: return OnGetText(*w, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETTEXT: return OnSetText(hWnd, *w, reinterpret_cast<LPCWSTR>(lParam));
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
    case WM_MENUCHAR: return DefWindowProcA(hWnd, Msg, CharacterToAnsi(Msg, wParam), lParam);
    default: return DefWindowProcA(hWnd, Msg, wParam, lParam);
    }
}

} // extern "C"

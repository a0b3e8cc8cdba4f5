// ScrollBarApi: the scroll bar calls, for a window's own bars (SB_HORZ, SB_VERT) and the control (SB_CTL).
#include "controls/ScrollBarModel.h"
#include "user/ScrollBars.h"
#include "user/Window.h"

#include <limits>

namespace thinwin {
namespace {

bool IsWindowBar(int bar)
{
    return bar == SB_HORZ || bar == SB_VERT;
}

// A record from before SCROLLINFO had nTrackPos is still taken.
bool ValidInfoSize(UINT size)
{
    return size == sizeof(SCROLLINFO) || size == sizeof(SCROLLINFO) - sizeof(int);
}

DWORD StyleBit(int bar)
{
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// A bar that appears or goes takes its width from the client area or gives it back: the frame is laid out again,
// which sends WM_NCCALCSIZE and, where the client changed size, WM_SIZE.
void ShowBars(HWND hwnd, Window& w, DWORD bits, bool show)
{
    const DWORD style = show ? (w.style | bits) : (w.style & ~bits);
    if (style == w.style) {
        return;
    }
    w.style = style;
    WindowLayoutChanged();
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Shows a bar that now has something to scroll and hides one that has nothing, or with SIF_DISABLENOSCROLL keeps
// it showing with its arrows disabled (and enabled again once it has something).
void FollowNeed(HWND hwnd, Window& w, int bar, UINT mask)
{
    ScrollBarState& s = w.scrollBars[bar];
    const bool unneeded = ScrollBarUnneeded(s);
    if (mask & SIF_DISABLENOSCROLL) {
        s.disabledArrows = unneeded ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH;
        ShowBars(hwnd, w, StyleBit(bar), true);
        return;
    }
    ShowBars(hwnd, w, StyleBit(bar), !unneeded);
}

int SetWindowBarInfo(HWND hwnd, int bar, const SCROLLINFO& info, BOOL redraw)
{
    Window* w = FindProgramWindow(hwnd);
    if (!w) {
        return 0;
    }
    MakeWindowScrollBars(*w);
    ApplyScrollInfo(w->scrollBars[bar], info);
    const int position = w->scrollBars[bar].pos;
    if (info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
        FollowNeed(hwnd, *w, bar, info.fMask);
    }
    if (redraw) {
        RedrawScrollBar(hwnd, bar);
    }
    return position;
}

// The window's bar, or null with ERROR_NO_SCROLLBARS for a window that has never had one.
ScrollBarState* ExistingWindowBar(HWND hwnd, int bar)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w) {
        return nullptr;
    }
    if (!w->scrollBarsMade) {
        SetLastError(ERROR_NO_SCROLLBARS);
        return nullptr;
    }
    return &w->scrollBars[bar];
}

} // namespace
} // namespace thinwin

using thinwin::ExistingWindowBar;
using thinwin::FillWindowScrollBarInfo;
using thinwin::FindProgramWindow;
using thinwin::IsWindowBar;
using thinwin::MakeWindowScrollBars;
using thinwin::ReadScrollInfo;
using thinwin::RedrawScrollBar;
using thinwin::ScrollBarState;
using thinwin::SetWindowBarInfo;
using thinwin::ShowBars;
using thinwin::StyleBit;
using thinwin::ValidInfoSize;
using thinwin::Window;

extern "C" {

int WINAPI SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw)
{
    if (!lpsi || !ValidInfoSize(lpsi->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (nBar == SB_CTL) {
        return static_cast<int>(
            SendMessageA(hwnd, SBM_SETSCROLLINFO, static_cast<WPARAM>(redraw), reinterpret_cast<LPARAM>(lpsi)));
    }
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return SetWindowBarInfo(hwnd, nBar, *lpsi, redraw);
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi)
{
    if (!lpsi || !ValidInfoSize(lpsi->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nBar == SB_CTL) {
        return static_cast<BOOL>(SendMessageA(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpsi)));
    }
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const ScrollBarState* s = ExistingWindowBar(hwnd, nBar);
    if (!s || !(lpsi->fMask & SIF_ALL)) {
        return FALSE;
    }
    ReadScrollInfo(*s, *lpsi);
    return TRUE;
}

int WINAPI SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw)
{
    if (nBar == SB_CTL) {
        // The control answers zero where the position stays; the call answers the previous position always.
        const int previous = static_cast<int>(SendMessageA(hWnd, SBM_GETPOS, 0, 0));
        SendMessageA(hWnd, SBM_SETPOS, static_cast<WPARAM>(nPos), bRedraw);
        return previous;
    }
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Window* w = FindProgramWindow(hWnd);
    if (!w) {
        return 0;
    }
    MakeWindowScrollBars(*w);
    const int previous = w->scrollBars[nBar].pos;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetWindowBarInfo(hWnd, nBar, info, bRedraw);
    return previous;
}

int WINAPI GetScrollPos(HWND hWnd, int nBar)
{
    if (nBar == SB_CTL) {
        return static_cast<int>(SendMessageA(hWnd, SBM_GETPOS, 0, 0));
    }
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const ScrollBarState* s = ExistingWindowBar(hWnd, nBar);
    return s ? s->pos : 0;
}

BOOL WINAPI SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    if (static_cast<long long>(nMaxPos) - nMinPos > std::numeric_limits<LONG>::max()) {
        SetLastError(ERROR_INVALID_SCROLLBAR_RANGE);
        return FALSE;
    }
    if (nBar == SB_CTL) {
        SendMessageA(hWnd, bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(nMinPos), nMaxPos);
        return IsWindow(hWnd);
    }
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!FindProgramWindow(hWnd)) {
        return FALSE;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetWindowBarInfo(hWnd, nBar, info, bRedraw);
    return TRUE;
}

BOOL WINAPI GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos)
{
    if (!lpMinPos || !lpMaxPos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpMinPos = 0;
    *lpMaxPos = 0;
    if (nBar == SB_CTL) {
        SendMessageA(hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos), reinterpret_cast<LPARAM>(lpMaxPos));
        return IsWindow(hWnd);
    }
    if (!IsWindowBar(nBar)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Window* w = thinwin::FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    // A window without bars answers an empty range, as the platform documents.
    if (w->scrollBarsMade) {
        *lpMinPos = w->scrollBars[nBar].min;
        *lpMaxPos = w->scrollBars[nBar].max;
    }
    return TRUE;
}

BOOL WINAPI ShowScrollBar(HWND hWnd, int wBar, BOOL bShow)
{
    if (wBar == SB_CTL) {
        if (!IsWindow(hWnd)) {
            return FALSE;
        }
        ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    if (!IsWindowBar(wBar) && wBar != SB_BOTH) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Window* w = FindProgramWindow(hWnd);
    if (!w) {
        return FALSE;
    }
    MakeWindowScrollBars(*w);
    const DWORD bits = wBar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : StyleBit(wBar);
    ShowBars(hWnd, *w, bits, bShow != FALSE);
    return TRUE;
}

BOOL WINAPI EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows)
{
    if (wArrows & ~static_cast<UINT>(ESB_DISABLE_BOTH)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (wSBflags == SB_CTL) {
        return static_cast<BOOL>(SendMessageA(hWnd, SBM_ENABLE_ARROWS, wArrows, 0));
    }
    const int bar = static_cast<int>(wSBflags);
    if (!IsWindowBar(bar) && bar != SB_BOTH) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Window* w = FindProgramWindow(hWnd);
    if (!w) {
        return FALSE;
    }
    MakeWindowScrollBars(*w);
    // Nonzero only where some arrow changed: arrows already as asked answer zero.
    BOOL changed = FALSE;
    for (const int each : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && bar != each) {
            continue;
        }
        ScrollBarState& s = w->scrollBars[each];
        if (s.disabledArrows != wArrows) {
            s.disabledArrows = wArrows;
            changed = TRUE;
            RedrawScrollBar(hWnd, each);
        }
    }
    return changed;
}

BOOL WINAPI GetScrollBarInfo(HWND hwnd, LONG idObject, PSCROLLBARINFO psbi)
{
    if (!psbi || psbi->cbSize != sizeof(SCROLLBARINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (idObject == OBJID_CLIENT) {
        return static_cast<BOOL>(SendMessageA(hwnd, SBM_GETSCROLLBARINFO, 0, reinterpret_cast<LPARAM>(psbi)));
    }
    if (idObject != OBJID_HSCROLL && idObject != OBJID_VSCROLL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Window* w = thinwin::FindWindowRecord(hwnd);
    if (!w) {
        return FALSE;
    }
    MakeWindowScrollBars(*w);
    FillWindowScrollBarInfo(hwnd, idObject == OBJID_VSCROLL ? SB_VERT : SB_HORZ, *psbi);
    return TRUE;
}

} // extern "C"

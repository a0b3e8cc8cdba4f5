// WindowApi: window words, window text, and sending a message to a window procedure.
#include "user/Window.h"

#include <cstring>

namespace thinwin {
namespace {

// Word-sized values kept in the window's extra bytes, as the class asked for them.
bool ExtraSlot(Window& w, int index, std::size_t size, BYTE*& slot)
{
    if (index < 0 || static_cast<std::size_t>(index) + size > w.extraBytes.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    slot = w.extraBytes.data() + index;
    return true;
}

bool GetWord(Window& w, int index, LONG_PTR& value)
{
    switch (index) {
    case GWLP_WNDPROC: value = reinterpret_cast<LONG_PTR>(w.proc); return true;
    case GWLP_HINSTANCE: value = reinterpret_cast<LONG_PTR>(w.instance); return true;
    case GWLP_HWNDPARENT: value = reinterpret_cast<LONG_PTR>(IsChildStyle(w) ? w.parent : w.owner); return true;
    case GWLP_ID: value = IsChildStyle(w) ? w.id : reinterpret_cast<LONG_PTR>(w.menu); return true;
    case GWLP_USERDATA: value = w.userData; return true;
    case GWL_STYLE: value = static_cast<LONG>(w.style); return true;
    case GWL_EXSTYLE: value = static_cast<LONG>(w.exStyle); return true;
    default: {
        BYTE* slot = nullptr;
        if (!ExtraSlot(w, index, sizeof(LONG_PTR), slot)) {
            return false;
        }
        std::memcpy(&value, slot, sizeof(value));
        return true;
    }
    }
}

void ChangeStyle(HWND hwnd, int index, DWORD newStyle)
{
    Window* w = PeekWindowRecord(hwnd);
    STYLESTRUCT change{index == GWL_STYLE ? w->style : w->exStyle, newStyle};
    Send(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    if (!(w = PeekWindowRecord(hwnd))) {
        return;
    }
    // The frame keeps its old size until it is next recalculated, as the platform caches it.
    (index == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
    if (w->top) {
        w->top->host->SetStyle(w->style, w->exStyle);
    }
    WindowLayoutChanged();
    Send(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
}

bool SetWord(HWND hwnd, Window& w, int index, LONG_PTR value, LONG_PTR& previous)
{
    if (!GetWord(w, index, previous)) {
        return false;
    }
    if (IsDesktop(hwnd)) {
        // The desktop is a window of the system's, and a program changes only words of its own windows.
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    switch (index) {
    case GWLP_WNDPROC: w.proc = reinterpret_cast<WNDPROC>(value); return true;
    case GWLP_HINSTANCE: w.instance = reinterpret_cast<HINSTANCE>(value); return true;
    case GWLP_HWNDPARENT:
        if (IsChildStyle(w)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        SetOwner(w, reinterpret_cast<HWND>(value));
        if (w.top) {
            w.top->host->SetOwner(w.owner);
        }
        return true;
    case GWLP_ID:
        if (IsChildStyle(w)) {
            w.id = value;
        } else {
            w.menu = reinterpret_cast<HMENU>(value);
        }
        return true;
    case GWLP_USERDATA: w.userData = value; return true;
    case GWL_STYLE:
    case GWL_EXSTYLE: ChangeStyle(hwnd, index, static_cast<DWORD>(value)); return true;
    default: {
        BYTE* slot = nullptr;
        if (!ExtraSlot(w, index, sizeof(LONG_PTR), slot)) {
            return false;
        }
        std::memcpy(slot, &value, sizeof(value));
        return true;
    }
    }
}

// Procedures, module handles and owners are pointers: their 32-bit forms would cut them on a 64-bit build, so
// those indices fail there, as on the platform's 64-bit systems.
bool IsPointerIndex(int index)
{
    return sizeof(LONG_PTR) > sizeof(LONG) &&
           (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT);
}

} // namespace
} // namespace thinwin

using thinwin::ExtraSlot;
using thinwin::FindWindowRecord;
using thinwin::GetWord;
using thinwin::IsPointerIndex;
using thinwin::Manager;
using thinwin::PeekWindowRecord;
using thinwin::Send;
using thinwin::SetWord;
using thinwin::Window;

extern "C" {

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex)
{
    Window* w = FindWindowRecord(hWnd);
    LONG_PTR value = 0;
    if (!w || !GetWord(*w, nIndex, value)) {
        return 0;
    }
    return value;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    Window* w = FindWindowRecord(hWnd);
    LONG_PTR previous = 0;
    if (!w || !SetWord(hWnd, *w, nIndex, dwNewLong, previous)) {
        return 0;
    }
    return previous;
}

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return 0;
    }
    if (IsPointerIndex(nIndex)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    if (nIndex >= 0) {
        BYTE* slot = nullptr;
        if (!ExtraSlot(*w, nIndex, sizeof(LONG), slot)) {
            return 0;
        }
        LONG value;
        std::memcpy(&value, slot, sizeof(value));
        return value;
    }
    LONG_PTR value = 0;
    if (!GetWord(*w, nIndex, value)) {
        return 0;
    }
    return static_cast<LONG>(value);
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return 0;
    }
    if (IsPointerIndex(nIndex)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    if (nIndex >= 0) {
        BYTE* slot = nullptr;
        if (!ExtraSlot(*w, nIndex, sizeof(LONG), slot)) {
            return 0;
        }
        LONG previous;
        std::memcpy(&previous, slot, sizeof(previous));
        std::memcpy(slot, &dwNewLong, sizeof(dwNewLong));
        return previous;
    }
    // Styles are 32-bit words: a negative LONG such as 0x80000000 must not spread into the high bits.
    const LONG_PTR value = (nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE)
                               ? static_cast<LONG_PTR>(static_cast<DWORD>(dwNewLong))
                               : static_cast<LONG_PTR>(dwNewLong);
    LONG_PTR previous = 0;
    if (!SetWord(hWnd, *w, nIndex, value, previous)) {
        return 0;
    }
    return static_cast<LONG>(previous);
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    if (!FindWindowRecord(hWnd)) {
        return 0;
    }
    if (!lpString || nMaxCount <= 0) {
        return 0;
    }
    lpString[0] = '\0';
    return static_cast<int>(Send(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString)
{
    if (!FindWindowRecord(hWnd)) {
        return FALSE;
    }
    return Send(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int WINAPI GetWindowTextLengthA(HWND hWnd)
{
    if (!FindWindowRecord(hWnd)) {
        return 0;
    }
    return static_cast<int>(Send(hWnd, WM_GETTEXTLENGTH));
}

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (hWnd == HWND_BROADCAST) {
        const std::vector<HWND> tops = Manager().topLevels;
        for (HWND top : tops) {
            if (PeekWindowRecord(top)) {
                Send(top, Msg, wParam, lParam);
            }
        }
        return 1;
    }
    return Send(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (!lpPrevWndFunc) {
        return 0;
    }
    return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

} // extern "C"

// WindowApi: window words, window text, and sending a message to a window procedure, in both forms.
#include "user/MessageForms.h"
#include "user/ProcForms.h"
#include "user/Window.h"

#include <cstring>

namespace thinwin {
namespace {

// Word-sized values kept in the window's extra bytes, as the class asked for them.
bool ExtraSlot(Window& w, int index, std::size_t size, BYTE*& slot)
{
    // The negative test comes first because the cast to size_t would turn -1 into a huge offset.
    // The whole value must fit, not just its first byte: with 12 extra bytes, an 8-byte value is
    // accepted at indices 0 to 4 and refused at 5.
    if (index < 0 || static_cast<std::size_t>(index) + size > w.extraBytes.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    // The slot points into the vector's own storage, so it is good only until the extra bytes are
    // resized or the window's record goes.
    slot = w.extraBytes.data() + index;
    return true;
}

// The caller's form matters only for the procedure, which a caller of the other form is given converting.
bool GetWord(Window& w, int index, LONG_PTR& value, bool unicode)
{
    // The named words have negative indices. Everything else falls to the default case, where an
    // unknown negative index is refused by the same check as an offset past the end.
    switch (index) {
    case GWLP_WNDPROC: value = reinterpret_cast<LONG_PTR>(ProcForCaller(w.proc, w.unicode, unicode)); return true;
    case GWLP_HINSTANCE: value = reinterpret_cast<LONG_PTR>(w.instance); return true;
    case GWLP_HWNDPARENT: value = reinterpret_cast<LONG_PTR>(IsChildStyle(w) ? w.parent : w.owner); return true;
    case GWLP_ID: value = IsChildStyle(w) ? w.id : reinterpret_cast<LONG_PTR>(w.menu); return true;
    case GWLP_USERDATA: value = w.userData; return true;
    // Going through LONG spreads the top bit on a 64-bit build: WS_POPUP, 0x80000000, reads as
    // 0xFFFFFFFF80000000. The 32-bit form cuts that back to the same style bits.
    case GWL_STYLE: value = static_cast<LONG>(w.style); return true;
    case GWL_EXSTYLE: value = static_cast<LONG>(w.exStyle); return true;
    default: {
        BYTE* slot = nullptr;
        if (!ExtraSlot(w, index, sizeof(LONG_PTR), slot)) {
            return false;
        }
        // An index is any byte offset, so the slot may not be aligned for a LONG_PTR; memcpy reads
        // it without needing alignment.
        std::memcpy(&value, slot, sizeof(value));
        return true;
    }
    }
}

// Announces the change, stores it, then reports it. The procedure may edit styleNew during
// WM_STYLECHANGING, and the record takes whatever it leaves there. The handle must name a live
// window on entry, as the first lookup is used unchecked.
void ChangeStyle(HWND hwnd, int index, DWORD newStyle)
{
    Window* w = PeekWindowRecord(hwnd);
    STYLESTRUCT change{index == GWL_STYLE ? w->style : w->exStyle, newStyle};
    Send(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    // The handler may have destroyed the window, which leaves the earlier pointer dangling, so the
    // record is looked up afresh before anything is written.
    if (!(w = PeekWindowRecord(hwnd))) {
        return;
    }
    // The frame keeps its old size until it is next recalculated, as the platform caches it.
    (index == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
    if (w->top) {
        w->top->host->SetStyle(w->style, w->exStyle);
    }
    // The cached layout holds whether the window shows, which depends on WS_VISIBLE. It is dropped
    // before WM_STYLECHANGED so that a handler asking about the window gets an answer for the new
    // style.
    WindowLayoutChanged();
    // This message too may destroy the window, so the record is not touched after it.
    Send(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
}

// Stores one word and hands back the old one. A style change sends messages, so the handle comes
// along with the record to find it again.
bool SetWord(HWND hwnd, Window& w, int index, LONG_PTR value, LONG_PTR& previous, bool unicode)
{
    // Reading the old value first also checks the index, so a bad one fails before anything
    // changes.
    if (!GetWord(w, index, previous, unicode)) {
        return false;
    }
    if (IsDesktop(hwnd)) {
        // The desktop is a window of the system's, and a program changes only words of its own windows.
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    switch (index) {
    case GWLP_WNDPROC: {
        // A procedure set through one form takes that form, unless it is what the window gave a caller of the
        // other: setting that back restores the procedure behind it, in its own form.
        const FormedProc proc = ResolveProc(reinterpret_cast<WNDPROC>(value), unicode);
        // The procedure and its form change together: messages are converted by the form, and a
        // mismatch would give the procedure text in the wrong encoding.
        w.proc = proc.proc;
        w.unicode = proc.unicode;
        return true;
    }
    case GWLP_HINSTANCE: w.instance = reinterpret_cast<HINSTANCE>(value); return true;
    case GWLP_HWNDPARENT:
        // For a child this index reads as its parent, but the parent cannot be changed through it.
        if (IsChildStyle(w)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        // The owner goes through SetOwner, not a plain assignment, so that both the old and the
        // new owner's count of owned windows stay right.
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
    // The record behind w may be gone when this returns, so nothing here or in the callers uses it
    // afterwards. The call succeeds even if the window died on the way.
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
    // On a 32-bit build the two sizes are equal and no index is refused.
    return sizeof(LONG_PTR) > sizeof(LONG) &&
           (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT);
}

// A result of 0 may be a stored value or a failure; a caller that must tell them apart clears the
// last error beforehand and checks it afterwards.
LONG_PTR GetWindowLongPtrInForm(HWND hWnd, int nIndex, bool unicode)
{
    Window* w = FindWindowRecord(hWnd);
    LONG_PTR value = 0;
    if (!w || !GetWord(*w, nIndex, value, unicode)) {
        return 0;
    }
    return value;
}

LONG_PTR SetWindowLongPtrInForm(HWND hWnd, int nIndex, LONG_PTR dwNewLong, bool unicode)
{
    Window* w = FindWindowRecord(hWnd);
    LONG_PTR previous = 0;
    if (!w || !SetWord(hWnd, *w, nIndex, dwNewLong, previous, unicode)) {
        return 0;
    }
    return previous;
}

LONG GetWindowLongInForm(HWND hWnd, int nIndex, bool unicode)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return 0;
    }
    if (IsPointerIndex(nIndex)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // Extra bytes are read here and not through GetWord, which takes a full LONG_PTR. On a 64-bit
    // build with 8 extra bytes, a LONG at index 4 is valid, yet GetWord would refuse it for
    // running to byte 12.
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
    if (!GetWord(*w, nIndex, value, unicode)) {
        return 0;
    }
    return static_cast<LONG>(value);
}

LONG SetWindowLongInForm(HWND hWnd, int nIndex, LONG dwNewLong, bool unicode)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return 0;
    }
    if (IsPointerIndex(nIndex)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // Only four bytes are replaced, so on a 64-bit build a neighbouring LONG in the next four
    // keeps its value.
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
    // Words other than the styles arrive widened with their sign, so user data set to -1 here also
    // reads as -1 through GetWindowLongPtr.
    if (!SetWord(hWnd, *w, nIndex, value, previous, unicode)) {
        return 0;
    }
    return static_cast<LONG>(previous);
}

// The text is asked of the window procedure and not taken from the record, so a procedure that
// answers WM_GETTEXT itself is heard. The character type decides the form: wchar_t is wider than
// one byte and means Unicode.
template <typename Char>
int GetTextInForm(HWND hWnd, Char* lpString, int nMaxCount)
{
    if (!FindWindowRecord(hWnd)) {
        return 0;
    }
    if (!lpString || nMaxCount <= 0) {
        return 0;
    }
    // The buffer holds an empty string even if the procedure writes nothing.
    lpString[0] = Char{};
    return static_cast<int>(SendInForm(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                       reinterpret_cast<LPARAM>(lpString), sizeof(Char) > 1));
}

template <typename Char>
BOOL SetTextInForm(HWND hWnd, const Char* lpString)
{
    if (!FindWindowRecord(hWnd)) {
        return FALSE;
    }
    // Comparing with 0 keeps any nonzero answer TRUE; a plain cast to the 32-bit BOOL could lose
    // one whose set bits are all in the high half.
    return SendInForm(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString), sizeof(Char) > 1) != 0;
}

int GetTextLengthInForm(HWND hWnd, bool unicode)
{
    if (!FindWindowRecord(hWnd)) {
        return 0;
    }
    return static_cast<int>(SendInForm(hWnd, WM_GETTEXTLENGTH, 0, 0, unicode));
}

LRESULT SendMessageInForm(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, bool unicode)
{
    if (hWnd == HWND_BROADCAST) {
        // The list is copied because a handler may create, destroy or reorder top-level windows
        // during the walk. A window created meanwhile does not get the message.
        const std::vector<HWND> tops = Manager().topLevels;
        for (HWND top : tops) {
            // An earlier handler may have destroyed this one; the peek skips it without setting
            // the last error.
            if (PeekWindowRecord(top)) {
                SendInForm(top, Msg, wParam, lParam, unicode);
            }
        }
        // The windows' own answers are dropped.
        return 1;
    }
    return SendInForm(hWnd, Msg, wParam, lParam, unicode);
}

// A procedure value from GetWindowLongPtr may stand for a procedure of the other form; the message is converted
// to whichever form the procedure behind it takes.
LRESULT CallProcInForm(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, bool unicode)
{
    if (!lpPrevWndFunc) {
        return 0;
    }
    // The form comes from the procedure value, not from the window's record, so a chain of
    // subclass procedures can mix both forms.
    const FormedProc proc = ResolveProc(lpPrevWndFunc, unicode);
    return CallInForm(proc.proc, proc.unicode, hWnd, Msg, wParam, lParam, unicode);
}

} // namespace
} // namespace thinwin

using thinwin::CallProcInForm;
using thinwin::FindWindowRecord;
using thinwin::GetTextInForm;
using thinwin::GetTextLengthInForm;
using thinwin::GetWindowLongInForm;
using thinwin::GetWindowLongPtrInForm;
using thinwin::SendMessageInForm;
using thinwin::SetTextInForm;
using thinwin::SetWindowLongInForm;
using thinwin::SetWindowLongPtrInForm;
using thinwin::Window;

extern "C" {

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex)
{
    return GetWindowLongPtrInForm(hWnd, nIndex, false);
}

LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex)
{
    return GetWindowLongPtrInForm(hWnd, nIndex, true);
}

// The previous procedure is returned in a form for ANSI callers, which suits a later
// CallWindowProcA.
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    return SetWindowLongPtrInForm(hWnd, nIndex, dwNewLong, false);
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    return SetWindowLongPtrInForm(hWnd, nIndex, dwNewLong, true);
}

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex)
{
    return GetWindowLongInForm(hWnd, nIndex, false);
}

LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex)
{
    return GetWindowLongInForm(hWnd, nIndex, true);
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong)
{
    return SetWindowLongInForm(hWnd, nIndex, dwNewLong, false);
}

LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong)
{
    return SetWindowLongInForm(hWnd, nIndex, dwNewLong, true);
}

// The answer follows the current procedure, not the class: replacing the procedure through the
// other form can change it. A bad handle answers FALSE.
BOOL WINAPI IsWindowUnicode(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && w->unicode;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    return GetTextInForm(hWnd, lpString, nMaxCount);
}

int WINAPI GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount)
{
    return GetTextInForm(hWnd, lpString, nMaxCount);
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString)
{
    return SetTextInForm(hWnd, lpString);
}

BOOL WINAPI SetWindowTextW(HWND hWnd, LPCWSTR lpString)
{
    return SetTextInForm(hWnd, lpString);
}

// With no text pointer to deduce the form from, the length calls name it outright.
int WINAPI GetWindowTextLengthA(HWND hWnd)
{
    return GetTextLengthInForm(hWnd, false);
}

int WINAPI GetWindowTextLengthW(HWND hWnd)
{
    return GetTextLengthInForm(hWnd, true);
}

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessageInForm(hWnd, Msg, wParam, lParam, false);
}

LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessageInForm(hWnd, Msg, wParam, lParam, true);
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return CallProcInForm(lpPrevWndFunc, hWnd, Msg, wParam, lParam, false);
}

LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return CallProcInForm(lpPrevWndFunc, hWnd, Msg, wParam, lParam, true);
}

} // extern "C"

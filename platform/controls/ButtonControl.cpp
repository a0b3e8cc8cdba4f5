// ButtonControl: the predefined "BUTTON" window class, a window procedure over the public Win32 API.
//
// Sections: per-window state; drawing; pressing and clicking; the window procedure; registration.
#include "controls/ButtonControl.h"

#include "controls/ButtonPainter.h"
#include "controls/DefaultProcInForm.h"

#include <windows.h>
#include <windowsx.h>

#include <string>

namespace thinwin {

namespace {

// Which input started the current press: only that input can finish it with a click.
enum class Press { None, Mouse, Key };

// Kept behind the window's only extra word from WM_NCCREATE to WM_NCDESTROY.
struct ButtonState {
    HFONT font = nullptr;
    UINT state = 0; // BST_PUSHED, BST_FOCUS
    Press press = Press::None;
};

// Null before WM_NCCREATE, after WM_NCDESTROY, and once the window is gone: every step that sends a message
// fetches the state again, since whoever receives the message may have destroyed the button.
ButtonState* StateOf(HWND hwnd)
{
    return reinterpret_cast<ButtonState*>(GetWindowLongPtrA(hwnd, 0));
}

bool IsDefaultStyle(HWND hwnd)
{
    return (static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void Draw(HWND hwnd, HDC dc)
{
    // The parent hears of every paint, as on the platform; a push button draws in the system colours whatever
    // brush or colours the parent answers with.
    if (const HWND parent = GetParent(hwnd)) {
        SendMessageA(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
    }
    const ButtonState* s = StateOf(hwnd);
    if (!s) {
        return;
    }
    ButtonLook look;
    look.pushed = (s->state & BST_PUSHED) != 0;
    look.focused = (s->state & BST_FOCUS) != 0;
    look.isDefault = IsDefaultStyle(hwnd);
    look.enabled = IsWindowEnabled(hwnd) != FALSE;
    look.font = s->font;
    // The caption is read and drawn in Unicode, so a character outside the ANSI code page shows as itself.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, caption.data(), static_cast<int>(caption.size()))));
    RECT client;
    GetClientRect(hwnd, &client);
    PaintPushButton(dc, client, look, caption.c_str());
}

// A change of state shows at once, inside the message that made it, as the platform's button draws it.
void RedrawNow(HWND hwnd)
{
    if (!IsWindowVisible(hwnd)) {
        return;
    }
    const HDC dc = GetDC(hwnd);
    Draw(hwnd, dc);
    ReleaseDC(hwnd, dc);
}

bool Inside(HWND hwnd, LPARAM point)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(point), GET_Y_LPARAM(point)}) != FALSE;
}

void SetPushed(HWND hwnd, bool pushed)
{
    SendMessageA(hwnd, BM_SETSTATE, pushed ? TRUE : FALSE, 0);
}

void NotifyClicked(HWND hwnd)
{
    if (const HWND parent = GetParent(hwnd)) {
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
    }
}

// Ends the press in progress. The face comes up before the capture goes and the parent hears of the click
// last, the platform's order, so the parent's handler finds the button up and the mouse free.
void EndPress(HWND hwnd, bool click)
{
    ButtonState* s = StateOf(hwnd);
    if (!s || s->press == Press::None) {
        return;
    }
    // Cleared first: releasing the capture sends WM_CAPTURECHANGED, which must not end the press a second time.
    s->press = Press::None;
    SetPushed(hwnd, false);
    if (!StateOf(hwnd)) {
        return;
    }
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
    if (click && StateOf(hwnd) && IsWindowEnabled(hwnd)) {
        NotifyClicked(hwnd);
    }
}

// The mouse press: the button takes the focus, then the capture, then pushes while the pointer is on it.
void OnButtonDown(HWND hwnd, LPARAM point)
{
    if (!IsWindowEnabled(hwnd)) {
        return;
    }
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
    }
    ButtonState* s = StateOf(hwnd);
    if (!s) {
        return;
    }
    s->press = Press::Mouse;
    SetCapture(hwnd);
    s = StateOf(hwnd);
    if (!s || s->press != Press::Mouse) {
        return;
    }
    SetPushed(hwnd, Inside(hwnd, point));
}

// While the capture holds, the face follows the pointer: up when it leaves the button, down when it comes back.
void OnMouseMove(HWND hwnd, const ButtonState& s, LPARAM point)
{
    if (s.press != Press::Mouse) {
        return;
    }
    const bool inside = Inside(hwnd, point);
    if (inside != ((s.state & BST_PUSHED) != 0)) {
        SetPushed(hwnd, inside);
    }
}

void OnButtonUp(HWND hwnd, const ButtonState& s, LPARAM point)
{
    if (s.press == Press::Mouse) {
        EndPress(hwnd, Inside(hwnd, point));
    }
}

void OnKeyDown(HWND hwnd, ButtonState& s, WPARAM key)
{
    // The key repeats while held; only its first stroke starts a press.
    if (key != VK_SPACE || s.press != Press::None || !IsWindowEnabled(hwnd)) {
        return;
    }
    s.press = Press::Key;
    SetCapture(hwnd);
    const ButtonState* now = StateOf(hwnd);
    if (now && now->press == Press::Key) {
        SetPushed(hwnd, true);
    }
}

// Any key coming up ends a press, Tab excepted; only Space ending its own press clicks.
void OnKeyUp(HWND hwnd, const ButtonState& s, UINT message, WPARAM key)
{
    if (s.press == Press::None || key == VK_TAB) {
        return;
    }
    EndPress(hwnd, message == WM_KEYUP && key == VK_SPACE && s.press == Press::Key);
}

void OnClickMessage(HWND hwnd)
{
    if (!IsWindowEnabled(hwnd)) {
        return;
    }
    // The platform plays a press and release at the button's centre, so a subclass sees them as from a mouse.
    RECT client;
    GetClientRect(hwnd, &client);
    const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    if (StateOf(hwnd)) {
        SendMessageA(hwnd, WM_LBUTTONUP, 0, centre);
    }
}

void OnFocus(HWND hwnd, ButtonState& s, bool gained)
{
    if (gained) {
        s.state |= BST_FOCUS;
    } else {
        s.state &= ~static_cast<UINT>(BST_FOCUS);
        // Losing the focus in the middle of a press cancels it: no click.
        if (s.press != Press::None) {
            EndPress(hwnd, false);
        }
    }
    if (StateOf(hwnd)) {
        RedrawNow(hwnd);
    }
}

void OnSetStyle(HWND hwnd, WPARAM style, LPARAM redraw)
{
    const DWORD old = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
    const DWORD typeBits = static_cast<DWORD>(style) & BS_TYPEMASK;
    SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>((old & ~static_cast<DWORD>(BS_TYPEMASK)) | typeBits));
    if (LOWORD(redraw)) {
        RedrawNow(hwnd);
    }
}

template <bool kUnicode>
LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ButtonState* s = StateOf(hwnd);
    if (!s) {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(new ButtonState));
        }
        return DefaultProcInForm<kUnicode>(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, 0, 0);
        delete s;
        return DefaultProcInForm<kUnicode>(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
        // WM_PAINT covers every pixel, so erasing first would only make the button flicker.
        return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // Given a device context, the button paints into it, as the common controls do.
        if (wParam) {
            Draw(hwnd, reinterpret_cast<HDC>(wParam));
        } else {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            Draw(hwnd, dc);
            EndPaint(hwnd, &ps);
        }
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = DefaultProcInForm<kUnicode>(hwnd, message, wParam, lParam);
        RedrawNow(hwnd);
        return result;
    }
    case WM_ENABLE: RedrawNow(hwnd); return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) {
            RedrawNow(hwnd);
        }
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_GETDLGCODE: return DLGC_BUTTON | (IsDefaultStyle(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_SETFOCUS: OnFocus(hwnd, *s, true); return 0;
    case WM_KILLFOCUS: OnFocus(hwnd, *s, false); return 0;
    case WM_LBUTTONDOWN:
    // A second click soon after the first arrives as a double click; a push button takes it as another press.
    case WM_LBUTTONDBLCLK: OnButtonDown(hwnd, lParam); return 0;
    case WM_MOUSEMOVE: OnMouseMove(hwnd, *s, lParam); return 0;
    case WM_LBUTTONUP: OnButtonUp(hwnd, *s, lParam); return 0;
    case WM_CAPTURECHANGED:
        // Someone else took the mouse: the press is lost without a click.
        if (s->press != Press::None) {
            EndPress(hwnd, false);
        }
        return 0;
    case WM_KEYDOWN: OnKeyDown(hwnd, *s, wParam); return DefaultProcInForm<kUnicode>(hwnd, message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        OnKeyUp(hwnd, *s, message, wParam);
        // The default procedure still sees system keys: F10 and Alt open the menu bar from a focused button.
        return StateOf(hwnd) ? DefaultProcInForm<kUnicode>(hwnd, message, wParam, lParam) : 0;
    case BM_CLICK: OnClickMessage(hwnd); return 0;
    case BM_GETSTATE: return static_cast<LRESULT>(s->state);
    case BM_SETSTATE: {
        const UINT before = s->state;
        s->state = wParam ? (s->state | BST_PUSHED) : (s->state & ~static_cast<UINT>(BST_PUSHED));
        if (s->state != before) {
            RedrawNow(hwnd);
        }
        return 0;
    }
    case BM_SETSTYLE: OnSetStyle(hwnd, wParam, lParam); return 0;
    default: return DefaultProcInForm<kUnicode>(hwnd, message, wParam, lParam);
    }
}

} // namespace

WNDCLASSA ButtonClassInfo()
{
    WNDCLASSA info{};
    // Whole repaints on resizing keep the centred caption and the bevel in place.
    info.style = CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW;
    info.lpfnWndProc = ButtonProc<false>;
    info.cbWndExtra = sizeof(LONG_PTR);
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.lpszClassName = "BUTTON";
    return info;
}

WNDPROC ButtonUnicodeProc()
{
    return ButtonProc<true>;
}

} // namespace thinwin

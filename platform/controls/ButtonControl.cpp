// ButtonControl: the predefined "BUTTON" window class, a window procedure over the public Win32 API.
//
// Sections: per-window state and kinds; drawing; checking; pressing and clicking; the window procedure;
// registration.
#include "controls/ButtonControl.h"

#include "controls/ButtonPainter.h"
#include "controls/DefaultProcInForm.h"

#include <windows.h>
#include <windowsx.h>

#include <string>
#include <vector>

namespace thinwin {

namespace {

// Which input started the current press: only that input can finish it with a click.
enum class Press { None, Mouse, Key };

// Kept behind the window's only extra word from WM_NCCREATE to WM_NCDESTROY.
struct ButtonState {
    HFONT font = nullptr;
    UINT state = 0;             // BST_PUSHED, BST_FOCUS
    UINT check = BST_UNCHECKED; // BST_CHECKED, BST_INDETERMINATE
    Press press = Press::None;
};

// Null before WM_NCCREATE, after WM_NCDESTROY, and once the window is gone: every step that sends a message
// fetches the state again, since whoever receives the message may have destroyed the button.
ButtonState* StateOf(HWND hwnd)
{
    return reinterpret_cast<ButtonState*>(GetWindowLongPtrA(hwnd, 0));
}

DWORD StyleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
}

DWORD TypeOf(HWND hwnd)
{
    return StyleOf(hwnd) & BS_TYPEMASK;
}

// What a button is, which decides how it draws and answers; a type the class does not know acts as a push button.
enum class Kind { Push, CheckBox, Radio, GroupBox, OwnerDraw };

Kind KindOf(DWORD style)
{
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return Kind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return Kind::Radio;
    case BS_GROUPBOX: return Kind::GroupBox;
    case BS_OWNERDRAW: return Kind::OwnerDraw;
    default: return Kind::Push;
    }
}

// The highest check state the type holds: none for the kinds that cannot be checked.
UINT MostCheckOf(DWORD style)
{
    switch (style & BS_TYPEMASK) {
    case BS_3STATE:
    case BS_AUTO3STATE: return BST_INDETERMINATE;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return BST_CHECKED;
    default: return BST_UNCHECKED;
    }
}

// Check boxes and radio buttons sit on the parent's background, so they ask for it as static text does; the
// kinds drawn as push buttons ask as buttons and keep the system colours.
bool AsksAsStatic(DWORD style)
{
    const Kind kind = KindOf(style);
    return kind == Kind::GroupBox || ((kind == Kind::CheckBox || kind == Kind::Radio) && !(style & BS_PUSHLIKE));
}

UINT DialogCodeOf(DWORD style)
{
    switch (KindOf(style)) {
    case Kind::CheckBox:
    case Kind::OwnerDraw: return DLGC_BUTTON;
    case Kind::Radio: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case Kind::GroupBox: return DLGC_STATIC;
    case Kind::Push: break;
    }
    return DLGC_BUTTON | ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

// Radio buttons and owner-drawn buttons always tell the parent of a double click; the others only when asked to.
bool ReportsDoubleClicks(DWORD style)
{
    const DWORD type = style & BS_TYPEMASK;
    return (style & BS_NOTIFY) || type == BS_RADIOBUTTON || type == BS_OWNERDRAW;
}

void Notify(HWND hwnd, WORD code)
{
    if (const HWND parent = GetParent(hwnd)) {
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
    }
}

// The brush a check box, radio button or group box paints its background with. A parent that answers with no
// brush gets the default procedure's colours, as the platform gives them.
HBRUSH StaticBackground(HWND hwnd, HDC dc)
{
    const HWND parent = GetParent(hwnd);
    const HWND asked = parent ? parent : hwnd;
    const auto dcParam = reinterpret_cast<WPARAM>(dc);
    const auto self = reinterpret_cast<LPARAM>(hwnd);
    if (parent) {
        if (const LRESULT brush = SendMessageA(parent, WM_CTLCOLORSTATIC, dcParam, self)) {
            return reinterpret_cast<HBRUSH>(brush);
        }
    }
    return reinterpret_cast<HBRUSH>(DefWindowProcA(asked, WM_CTLCOLORSTATIC, dcParam, self));
}

// An owner-drawn button leaves every pixel to its parent and tells it what changed.
void AskOwnerToDraw(HWND hwnd, HDC dc, UINT action, const ButtonState& s)
{
    const HWND parent = GetParent(hwnd);
    if (!parent) {
        return;
    }
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = action;
    item.itemState = ((s.state & BST_PUSHED) ? ODS_SELECTED : 0U) | ((s.state & BST_FOCUS) ? ODS_FOCUS : 0U) |
                     (IsWindowEnabled(hwnd) ? 0U : ODS_DISABLED);
    item.hwndItem = hwnd;
    item.hDC = dc;
    GetClientRect(hwnd, &item.rcItem);
    SendMessageA(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

// action is what an owner-drawn button tells its parent changed (ODA_); the other kinds repaint whole.
void Draw(HWND hwnd, HDC dc, UINT action = ODA_DRAWENTIRE)
{
    const DWORD style = StyleOf(hwnd);
    const Kind kind = KindOf(style);
    // The parent hears of every paint, as on the platform. The kinds drawn as push buttons keep the system colours
    // whatever brush or colours it answers with; the others paint with its brush and its text colour.
    HBRUSH background = nullptr;
    if (AsksAsStatic(style)) {
        background = StaticBackground(hwnd, dc);
    } else if (const HWND parent = GetParent(hwnd)) {
        SendMessageA(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd));
    }
    const ButtonState* s = StateOf(hwnd);
    if (!s) {
        return;
    }
    if (kind == Kind::OwnerDraw) {
        AskOwnerToDraw(hwnd, dc, action, *s);
        return;
    }
    ButtonLook look;
    look.pushed = (s->state & BST_PUSHED) != 0;
    look.focused = (s->state & BST_FOCUS) != 0;
    look.isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    look.enabled = IsWindowEnabled(hwnd) != FALSE;
    look.check = s->check;
    look.style = style;
    look.font = s->font;
    // The caption is read and drawn in Unicode, so a character outside the ANSI code page shows as itself.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, caption.data(), static_cast<int>(caption.size()))));
    RECT client;
    GetClientRect(hwnd, &client);
    switch (kind) {
    case Kind::CheckBox:
    case Kind::Radio:
        if (style & BS_PUSHLIKE) {
            PaintPushButton(dc, client, look, caption.c_str());
        } else {
            PaintCheckBox(dc, client, look, caption.c_str(), background, kind == Kind::Radio);
        }
        break;
    case Kind::GroupBox: PaintGroupBox(dc, client, look, caption.c_str(), background); break;
    case Kind::Push:
    case Kind::OwnerDraw: PaintPushButton(dc, client, look, caption.c_str()); break;
    }
}

// A change of state shows at once, inside the message that made it, as the platform's button draws it.
void RedrawNow(HWND hwnd, UINT action = ODA_DRAWENTIRE)
{
    if (!IsWindowVisible(hwnd)) {
        return;
    }
    const HDC dc = GetDC(hwnd);
    Draw(hwnd, dc, action);
    ReleaseDC(hwnd, dc);
}

void RedrawUnderneath(HWND hwnd)
{
    const HWND parent = GetParent(hwnd);
    if (!parent || !IsWindowVisible(hwnd)) {
        return;
    }
    RECT area;
    GetClientRect(hwnd, &area);
    MapWindowPoints(hwnd, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void OnSetCheck(HWND hwnd, ButtonState& s, WPARAM requested)
{
    // Push buttons and group boxes hold no check; a state a two-state button lacks counts as checked.
    const UINT most = MostCheckOf(StyleOf(hwnd));
    if (most == BST_UNCHECKED) {
        return;
    }
    const UINT check = requested > most ? most : static_cast<UINT>(requested);
    if (check != s.check) {
        s.check = check;
        RedrawNow(hwnd);
    }
}

// The auto radio buttons that share hwnd's group: the siblings from the nearest WS_GROUP at or before it up to the
// next WS_GROUP, in the parent's order.
std::vector<HWND> GroupOf(HWND hwnd)
{
    HWND first = hwnd;
    while (!(StyleOf(first) & WS_GROUP)) {
        const HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) {
            break;
        }
        first = previous;
    }
    std::vector<HWND> group;
    for (HWND w = first; w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w != first && (StyleOf(w) & WS_GROUP)) {
            break;
        }
        group.push_back(w);
    }
    return group;
}

// A click on an auto radio button checks it and clears every other auto radio button of its group.
void CheckOnlyInGroup(HWND hwnd)
{
    SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    for (const HWND w : GroupOf(hwnd)) {
        if (w == hwnd || !IsWindow(w) || TypeOf(w) != BS_AUTORADIOBUTTON) {
            continue;
        }
        // Only a button answers as a radio button; another class's window with the same style bits is left alone.
        if (SendMessageA(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

// The automatic kinds move their own check before the parent hears of the click, so its handler reads the new one.
void CheckOnClick(HWND hwnd, const ButtonState& s)
{
    switch (TypeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessageA(hwnd, BM_SETCHECK, s.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case BS_AUTO3STATE: {
        const UINT next = s.check == BST_UNCHECKED ? BST_CHECKED
                          : s.check == BST_CHECKED ? BST_INDETERMINATE
                                                   : BST_UNCHECKED;
        SendMessageA(hwnd, BM_SETCHECK, next, 0);
        break;
    }
    case BS_AUTORADIOBUTTON: CheckOnlyInGroup(hwnd); break;
    default: break;
    }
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
    if (!click || !IsWindowEnabled(hwnd)) {
        return;
    }
    if (const ButtonState* now = StateOf(hwnd)) {
        CheckOnClick(hwnd, *now);
    }
    if (StateOf(hwnd)) {
        Notify(hwnd, BN_CLICKED);
    }
}

// The mouse press: the button takes the focus, then the capture, then pushes while the pointer is on it.
void OnButtonDown(HWND hwnd, LPARAM point)
{
    // A group box is only a frame: it takes no press.
    if (!IsWindowEnabled(hwnd) || KindOf(StyleOf(hwnd)) == Kind::GroupBox) {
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
    if (key != VK_SPACE || s.press != Press::None || !IsWindowEnabled(hwnd) ||
        KindOf(StyleOf(hwnd)) == Kind::GroupBox) {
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
    if (!StateOf(hwnd)) {
        return;
    }
    RedrawNow(hwnd, ODA_FOCUS);
    if (StateOf(hwnd) && (StyleOf(hwnd) & BS_NOTIFY)) {
        Notify(hwnd, gained ? BN_SETFOCUS : BN_KILLFOCUS);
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
        // A group box paints only its frame and caption, so the parent repaints what a longer caption covered.
        if (KindOf(StyleOf(hwnd)) == Kind::GroupBox) {
            RedrawUnderneath(hwnd);
        }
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
    case WM_GETDLGCODE: return DialogCodeOf(StyleOf(hwnd));
    case WM_NCHITTEST:
        // The mouse passes through a group box to the controls it frames and the parent under it.
        if (KindOf(StyleOf(hwnd)) == Kind::GroupBox) {
            return HTTRANSPARENT;
        }
        return DefaultProcInForm<kUnicode>(hwnd, message, wParam, lParam);
    case WM_SETFOCUS: OnFocus(hwnd, *s, true); return 0;
    case WM_KILLFOCUS: OnFocus(hwnd, *s, false); return 0;
    case WM_LBUTTONDBLCLK:
        // A second click soon after the first arrives as a double click: a button that reports double clicks
        // tells its parent, any other takes it as another press.
        if (ReportsDoubleClicks(StyleOf(hwnd))) {
            Notify(hwnd, BN_DBLCLK);
            return 0;
        }
        OnButtonDown(hwnd, lParam);
        return 0;
    case WM_LBUTTONDOWN: OnButtonDown(hwnd, lParam); return 0;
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
    case BM_GETCHECK: return static_cast<LRESULT>(s->check);
    case BM_SETCHECK: OnSetCheck(hwnd, *s, wParam); return 0;
    case BM_GETSTATE: return static_cast<LRESULT>(s->state | s->check);
    case BM_SETSTATE: {
        const UINT before = s->state;
        s->state = wParam ? (s->state | BST_PUSHED) : (s->state & ~static_cast<UINT>(BST_PUSHED));
        if (s->state != before) {
            RedrawNow(hwnd, ODA_SELECT);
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

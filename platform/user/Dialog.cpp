// Dialog: the dialog class and DefDlgProcA/W: the dialog procedure's answer, the default push button, the
// background, the font, and the focus kept across deactivation.
#include "user/Dialog.h"

#include "user/DialogNavigation.h"
#include "user/Window.h"

#include <cstring>
#include <memory>
#include <unordered_map>

namespace thinwin {
namespace {

// Messages whose answer is the dialog procedure's return value itself rather than DWLP_MSGRESULT; these three have
// no names here yet, as nothing of the stand-in sends them.
constexpr UINT kCompareItem = 0x0039;   // WM_COMPAREITEM
constexpr UINT kQueryDragIcon = 0x0037; // WM_QUERYDRAGICON
constexpr UINT kCharToItem = 0x002F;    // WM_CHARTOITEM

// Window handles carry a generation, so a record left by a window that never reached WM_NCDESTROY through
// DefDlgProc can never be found for a later window.
std::unordered_map<HWND, std::unique_ptr<Dialog>>& Dialogs()
{
    static std::unordered_map<HWND, std::unique_ptr<Dialog>> dialogs;
    return dialogs;
}

bool AnswersDirectly(UINT msg)
{
    switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case kCompareItem:
    case WM_VKEYTOITEM:
    case kCharToItem:
    case kQueryDragIcon:
    case WM_INITDIALOG: return true;
    default: return false;
    }
}

// The dialog's window words are read from the record, not through GetWindowLongPtr, so that a private class
// registered with too few extra bytes reads as having no dialog procedure instead of setting the last error at
// every message.
LONG_PTR ReadWord(HWND hwnd, std::size_t offset)
{
    const Window* w = PeekWindowRecord(hwnd);
    LONG_PTR value = 0;
    if (w && w->extraBytes.size() >= offset + sizeof value) {
        std::memcpy(&value, w->extraBytes.data() + offset, sizeof value);
    }
    return value;
}

void WriteWord(HWND hwnd, std::size_t offset, LONG_PTR value)
{
    Window* w = PeekWindowRecord(hwnd);
    if (w && w->extraBytes.size() >= offset + sizeof value) {
        std::memcpy(w->extraBytes.data() + offset, &value, sizeof value);
    }
}

// The first child with that identifier, without GetDlgItem's last error for a dialog that has none.
HWND ChildWithId(HWND dialog, int id)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id) {
            return child;
        }
    }
    return nullptr;
}

bool IsControlOf(HWND dialog, HWND control)
{
    return control && IsWindow(control) && IsChild(dialog, control);
}

// DM_SETDEFID: the frame of the default push button moves with the identifier; other kinds of control keep their
// look.
void SetDefaultId(HWND hwnd, Dialog& dialog, WORD id)
{
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LRESULT code = SendMessageA(child, WM_GETDLGCODE, 0, 0);
        const bool wanted = GetDlgCtrlID(child) == id;
        if (!wanted && (code & DLGC_DEFPUSHBUTTON)) {
            SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        } else if (wanted && (code & DLGC_UNDEFPUSHBUTTON)) {
            SendMessageA(child, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
    }
    dialog.defaultId = id;
    dialog.hasDefaultId = true;
}

// DM_REPOSITION and a new top-level dialog: the window is moved, as little as it takes, to lie on the screen.
void KeepOnScreen(HWND hwnd)
{
    if (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) {
        return;
    }
    RECT r;
    GetWindowRect(hwnd, &r);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int x = r.left;
    int y = r.top;
    if (r.right > screenWidth) {
        x -= r.right - screenWidth;
    }
    if (r.bottom > screenHeight) {
        y -= r.bottom - screenHeight;
    }
    x = x < 0 ? 0 : x;
    y = y < 0 ? 0 : y;
    if (x != r.left || y != r.top) {
        SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT EraseBackground(HWND hwnd, HDC hdc, bool unicode)
{
    const auto brush = reinterpret_cast<HBRUSH>(
        unicode ? SendMessageW(hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd))
                : SendMessageA(hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
    if (!brush || !IsWindow(hwnd)) {
        return 0;
    }
    // The context is clipped to what needs erasing, so filling the whole client fills just that.
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, brush);
    return 1;
}

// The dialog manager gives the focus back as the keyboard gives it: an edit's whole text selected.
void RestoreFocus(HWND hwnd, Dialog& dialog)
{
    if (IsControlOf(hwnd, dialog.focusSave)) {
        FocusByKeyboard(hwnd, dialog.focusSave);
    } else if (const HWND first = FirstTabStop(hwnd)) {
        FocusByKeyboard(hwnd, first);
    }
}

template <bool kUnicode>
LRESULT DefaultProcessing(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto passOn = kUnicode ? DefWindowProcW : DefWindowProcA;
    Dialog* dialog = FindDialog(hwnd);
    if (!dialog) {
        return passOn(hwnd, msg, wParam, lParam);
    }
    switch (msg) {
    case WM_ERASEBKGND:
        if (EraseBackground(hwnd, reinterpret_cast<HDC>(wParam), kUnicode)) {
            return 1;
        }
        return passOn(hwnd, msg, wParam, lParam);
    case WM_CLOSE: {
        // Closing is choosing Cancel, unless the dialog shows a Cancel button that cannot be pressed now.
        const HWND cancel = ChildWithId(hwnd, IDCANCEL);
        if (!cancel || IsWindowEnabled(cancel)) {
            PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        }
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (IsControlOf(hwnd, GetFocus())) {
                dialog->focusSave = GetFocus();
            }
            return 0;
        }
        if (IsControlOf(hwnd, dialog->focusSave)) {
            FocusDialogControl(dialog->focusSave);
            return 0;
        }
        return passOn(hwnd, msg, wParam, lParam);
    case WM_SETFOCUS: RestoreFocus(hwnd, *dialog); return 0;
    case WM_SETFONT: dialog->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(dialog->font);
    case DM_GETDEFID: return dialog->hasDefaultId ? MAKELRESULT(dialog->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID: SetDefaultId(hwnd, *dialog, LOWORD(wParam)); return TRUE;
    case DM_REPOSITION: KeepOnScreen(hwnd); return 0;
    case WM_NEXTDLGCTL: NextDialogControl(hwnd, wParam, lParam); return 0;
    case WM_INITDIALOG: return FALSE;
    default: return passOn(hwnd, msg, wParam, lParam);
    }
}

void Forget(HWND hwnd)
{
    const auto at = Dialogs().find(hwnd);
    if (at == Dialogs().end()) {
        return;
    }
    if (at->second->ownsFont && at->second->font) {
        DeleteObject(at->second->font);
    }
    Dialogs().erase(at);
}

template <bool kUnicode>
LRESULT DefDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!FindWindowRecord(hwnd)) {
        return 0;
    }
    if (msg == WM_NCCREATE) {
        Dialogs().try_emplace(hwnd, std::make_unique<Dialog>());
    }
    LRESULT answer = 0;
    bool handled = false;
    if (const auto proc = reinterpret_cast<DLGPROC>(ReadWord(hwnd, DWLP_DLGPROC))) {
        // A result the procedure leaves unset reads as 0, not as what an earlier message left.
        WriteWord(hwnd, DWLP_MSGRESULT, 0);
        const INT_PTR said = proc(hwnd, msg, wParam, lParam);
        if (said) {
            handled = true;
            answer = AnswersDirectly(msg) ? said : ReadWord(hwnd, DWLP_MSGRESULT);
        } else if (!PeekWindowRecord(hwnd)) {
            return 0;
        }
    }
    if (!handled) {
        answer = DefaultProcessing<kUnicode>(hwnd, msg, wParam, lParam);
    }
    if (msg == WM_NCDESTROY) {
        Forget(hwnd);
    }
    return answer;
}

constexpr char kDialogClass[] = "#32770";

} // namespace

Dialog* FindDialog(HWND hwnd)
{
    const auto at = Dialogs().find(hwnd);
    return at == Dialogs().end() ? nullptr : at->second.get();
}

WNDCLASSA DialogClassInfo()
{
    WNDCLASSA info{};
    info.style = CS_DBLCLKS | CS_SAVEBITS;
    info.lpfnWndProc = DefDlgProcA;
    info.cbWndExtra = DLGWINDOWEXTRA;
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // DefDlgProc erases with the WM_CTLCOLORDLG brush; the class brush serves a subclass that passes erasing on
    // to DefWindowProc.
    info.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1));
    info.lpszClassName = kDialogClass;
    return info;
}

WNDPROC DialogUnicodeProc()
{
    return DefDlgProcW;
}

SIZE FontBaseUnits(HFONT font)
{
    const HDC hdc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(hdc, font ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(hdc, &metrics);
    static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE letters{};
    GetTextExtentPoint32W(hdc, kLetters, 52, &letters);
    SelectObject(hdc, previous);
    ReleaseDC(nullptr, hdc);
    // The width of the 52 letters over 52, rounded to the nearest pixel.
    return SIZE{(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

HWND FirstTabStop(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) {
            return child;
        }
    }
    return nullptr;
}

void FocusDialogControl(HWND control)
{
    SetFocus(control);
    // The default push button's frame follows the focus, whichever way the dialog manager moved it.
    if (const HWND dialog = KeyboardDialogOf(control); dialog && IsWindow(control)) {
        ShowDefaultFrame(dialog);
    }
}

} // namespace thinwin

using thinwin::DefDialogProc;

extern "C" {

LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return DefDialogProc<false>(hDlg, Msg, wParam, lParam);
}

LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return DefDialogProc<true>(hDlg, Msg, wParam, lParam);
}

} // extern "C"

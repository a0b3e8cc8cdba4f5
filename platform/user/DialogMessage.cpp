// DialogMessage: IsDialogMessage, the keyboard of any window that holds controls: Tab, the arrows, Enter, Escape
// and mnemonics, each asked of the focused control's WM_GETDLGCODE first.
#include "core/CaseFolding.h"
#include "user/Dialog.h"
#include "user/DialogNavigation.h"
#include "user/MessageForms.h"

#include <string>

namespace thinwin {
namespace {

// The character after the text's first '&' that is not doubled ("&&" shows one '&'), or 0.
wchar_t MnemonicOf(const std::wstring& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') {
            continue;
        }
        if (text[i + 1] != L'&') {
            return text[i + 1];
        }
        ++i;
    }
    return 0;
}

bool IsStaticClass(HWND control)
{
    wchar_t name[16] = {};
    GetClassNameW(control, name, static_cast<int>(sizeof(name) / sizeof(name[0])));
    return FoldCase(name) == L"static";
}

// What a control's mnemonic does: a label (a static text, a group box) leads to the control after it, a button is
// clicked; any other control's text names nothing.
enum class MnemonicRole { None, Label, Button };

MnemonicRole RoleOf(HWND control)
{
    const UINT code = DialogCodeOf(control);
    if (code & DLGC_STATIC) {
        if (IsStaticClass(control)) {
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
            const DWORD type = style & SS_TYPEMASK;
            // Pictures, frames and rectangles have no text to mark, and SS_NOPREFIX shows its '&' as it is.
            const bool text = type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
            if (!text || (style & SS_NOPREFIX)) {
                return MnemonicRole::None;
            }
        }
        return MnemonicRole::Label;
    }
    return (code & DLGC_BUTTON) ? MnemonicRole::Button : MnemonicRole::None;
}

bool Reachable(HWND control)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The control a label leads to: the first one after it that the keyboard can reach and that is no label itself.
HWND AfterLabel(const std::vector<HWND>& items, std::size_t label)
{
    for (std::size_t i = label + 1; i < items.size(); ++i) {
        if (Reachable(items[i]) && !(DialogCodeOf(items[i]) & DLGC_STATIC)) {
            return items[i];
        }
    }
    return nullptr;
}

// Finds the control marked with the character and acts on it. The search starts after the focused control and
// wraps, so pressing a mnemonic again reaches the next control that shares it.
bool TakeMnemonic(HWND dialog, wchar_t character)
{
    const std::wstring wanted = FoldCase(std::wstring(1, character));
    const std::vector<HWND> items = DialogItems(dialog);
    const HWND focus = DialogItemOf(dialog, GetFocus());
    std::size_t start = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == focus) {
            start = i + 1;
        }
    }
    for (std::size_t n = 0; n < items.size(); ++n) {
        const std::size_t at = (start + n) % items.size();
        const HWND control = items[at];
        if (!Reachable(control)) {
            continue;
        }
        const MnemonicRole role = RoleOf(control);
        if (role == MnemonicRole::None) {
            continue;
        }
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
        const wchar_t mark = MnemonicOf(text);
        if (!mark || FoldCase(std::wstring(1, mark)) != wanted) {
            continue;
        }
        if (role == MnemonicRole::Label) {
            if (const HWND next = AfterLabel(items, at)) {
                FocusByKeyboard(dialog, next);
            }
            return true;
        }
        // A button takes the focus as a click would give it, then the click: an auto check box toggles, an auto
        // radio button is checked, and the parent hears BN_CLICKED.
        FocusByKeyboard(dialog, control);
        if (IsWindow(control)) {
            SendMessageW(control, BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
}

bool IsPushButton(HWND control)
{
    return (DialogCodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// Sends the command a button would, unless the button is there and disabled: a dialog without the button still
// hears the command, with no window in lParam.
void SendButtonCommand(HWND dialog, int id, HWND button)
{
    if (button && !IsWindowEnabled(button)) {
        return;
    }
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void TakeEnter(HWND dialog)
{
    const HWND focus = DialogItemOf(dialog, GetFocus());
    if (focus && IsPushButton(focus)) {
        SendButtonCommand(dialog, GetDlgCtrlID(focus), focus);
        return;
    }
    const int id = DefaultCommandId(dialog);
    SendButtonCommand(dialog, id, GetDlgItem(dialog, id));
}

void TakeArrow(HWND dialog, bool previous)
{
    const HWND from = DialogItemOf(dialog, GetFocus());
    const HWND target = NextGroupItem(dialog, from, previous);
    if (!target || target == from) {
        return;
    }
    FocusByKeyboard(dialog, target);
    // A radio button reached by the keyboard is chosen as a click would choose it: an auto one is checked, and the
    // parent hears BN_CLICKED either way.
    if (IsWindow(target) && (DialogCodeOf(target) & DLGC_RADIOBUTTON) &&
        SendMessageW(target, BM_GETCHECK, 0, 0) != BST_CHECKED) {
        SendMessageW(target, BM_CLICK, 0, 0);
    }
}

void TakeTab(HWND dialog)
{
    // A dialog hears the move as WM_NEXTDLGCTL, which DefDlgProc carries out; any other window has it done here.
    const WPARAM previous = GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE;
    if (FindDialog(dialog)) {
        SendMessageW(dialog, WM_NEXTDLGCTL, previous, 0);
    } else {
        NextDialogControl(dialog, previous, 0);
    }
}

// The keys the dialog manager takes before the control sees them: true when the message was one of them.
bool TakeKey(HWND dialog, const MSG& msg, UINT code)
{
    switch (msg.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) {
            return false;
        }
        TakeTab(dialog);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) {
            return false;
        }
        TakeArrow(dialog, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
        return true;
    case VK_RETURN: TakeEnter(dialog); return true;
    case VK_ESCAPE: SendButtonCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return true;
    default: return false;
    }
}

bool IsPress(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
           message == WM_MBUTTONDOWN;
}

BOOL IsDialogMessageInForm(HWND dialog, const MSG* msg, bool unicode)
{
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!IsWindow(dialog)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) {
        return FALSE;
    }
    if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR || msg->message == WM_SYSCHAR) {
        const auto query = reinterpret_cast<LPARAM>(msg);
        const auto code = static_cast<UINT>(unicode ? SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, query)
                                                    : SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, query));
        // DLGC_WANTMESSAGE (the same bit as DLGC_WANTALLKEYS) leaves every key of this message to the control.
        if (!(code & DLGC_WANTMESSAGE)) {
            if (msg->message == WM_KEYDOWN && TakeKey(dialog, *msg, code)) {
                return TRUE;
            }
            // A character is a mnemonic with Alt, or alone where the focused control wants no characters.
            const bool mnemonic = msg->message == WM_SYSCHAR || (msg->message == WM_CHAR && !(code & DLGC_WANTCHARS));
            const WPARAM character = unicode ? msg->wParam : CharacterToUnicode(msg->message, msg->wParam);
            if (mnemonic && TakeMnemonic(dialog, static_cast<wchar_t>(character))) {
                return TRUE;
            }
        }
    }
    // Everything else for the window goes on as a message loop would take it, the dialog manager's own loop being
    // the only one these messages see.
    const HWND focusBefore = GetFocus();
    TranslateMessage(msg);
    if (unicode) {
        DispatchMessageW(msg);
    } else {
        DispatchMessageA(msg);
    }
    // A click that moved the focus moves the default push button's frame as the keyboard would.
    if (IsPress(msg->message) && GetFocus() != focusBefore && IsWindow(dialog)) {
        ShowDefaultFrame(dialog);
    }
    return TRUE;
}

} // namespace
} // namespace thinwin

using thinwin::IsDialogMessageInForm;

extern "C" {

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg)
{
    return IsDialogMessageInForm(hDlg, lpMsg, false);
}

BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg)
{
    return IsDialogMessageInForm(hDlg, lpMsg, true);
}

} // extern "C"

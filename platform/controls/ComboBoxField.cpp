// ComboBoxField: the combo box's "EDIT" child: making it, the keys it passes on, and what its notifications become.
#include "controls/ComboBoxField.h"

#include "controls/ComboBox.h"
#include "controls/ComboBoxDropDown.h"
#include "controls/EditControl.h"

#include <windows.h>

#include <string>
#include <vector>

namespace thinwin {
namespace {

// Yields null when the parent has no live combo box state, and FieldProc then hands the message
// straight to the edit control's procedure.
ComboBox* ComboOf(HWND edit)
{
    const HWND combo = GetParent(edit);
    return combo && ComboBox::Lives(combo) ? ComboBox::Of(combo) : nullptr;
}

// Page Up, Page Down, Enter and Escape go to the combo box only while the list is dropped; with it
// closed they stay with the edit control.
bool BelongsToList(WPARAM key, bool dropped)
{
    switch (key) {
    case VK_F4:
    case VK_UP:
    case VK_DOWN: return true;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_RETURN:
    case VK_ESCAPE: return dropped;
    default: return false;
    }
}

// The edit control's own procedure below, with the keys of the list taken to the combo box first.
LRESULT CALLBACK FieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ComboBox* box = ComboOf(hwnd);
    if (box) {
        const HWND combo = box->Window();
        switch (message) {
        case WM_KEYDOWN:
            if (BelongsToList(wParam, box->dropped)) {
                return SendMessageW(combo, message, wParam, lParam);
            }
            break;
        case WM_SYSKEYDOWN:
            // Alt with an arrow arrives as WM_SYSKEYDOWN, so the WM_KEYDOWN case never sees it.
            if (wParam == VK_UP || wParam == VK_DOWN) {
                return SendMessageW(combo, message, wParam, lParam);
            }
            break;
        // A single line takes neither; the keys' presses closed the list.
        case WM_CHAR:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
                return 0;
            }
            break;
        case WM_GETDLGCODE:
            if (box->dropped) {
                // In a dialog, Enter and Escape would otherwise go to the default and cancel
                // buttons; claiming the message brings them here while the list is dropped.
                return CallWindowProcW(EditUnicodeProc(), hwnd, message, wParam, lParam) | DLGC_WANTMESSAGE;
            }
            break;
        // EN_KILLFOCUS doesn't say where the focus goes, so the window is noted before the edit
        // control's procedure runs, for OnFieldCommand to read.
        case WM_KILLFOCUS: box->focusGoingTo = reinterpret_cast<HWND>(wParam); break;
        default: break;
        }
    }
    return CallWindowProcW(EditUnicodeProc(), hwnd, message, wParam, lParam);
}

std::wstring TextOf(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One more for the terminator: a length of 3 takes 4 characters, and an empty text still has
    // 1.
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    return std::wstring(text.data());
}

// Typing leads the list: while it is dropped, to the first item the text begins; while it is closed the selection
// is cleared, since the text is no longer an item's.
void FollowTyping(ComboBox& box)
{
    // LB_ERR is -1, which LB_SETCURSEL takes as no selection, so a closed list, an empty text and
    // a failed search all clear it.
    LRESULT found = LB_ERR;
    if (box.dropped) {
        const std::wstring text = TextOf(box.Edit());
        if (!text.empty()) {
            found = SendMessageW(box.List(), LB_FINDSTRING, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    SendMessageW(box.List(), LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    // Typing counts as already told: if it moves the selection from 2 to 5, a later CloseDropDown
    // without a choice finds 5 in both, and neither puts 2 back nor overwrites the typed text.
    box.toldSelection = box.Selection();
}

} // namespace

HWND CreateComboField(HWND combo, const wchar_t* text)
{
    const ComboBox* box = ComboBox::Of(combo);
    const DWORD comboStyle = box->Style();
    DWORD style = WS_CHILD | WS_VISIBLE | ES_LEFT;
    if (comboStyle & CBS_AUTOHSCROLL) {
        style |= ES_AUTOHSCROLL;
    }
    if (comboStyle & CBS_UPPERCASE) {
        style |= ES_UPPERCASE;
    } else if (comboStyle & CBS_LOWERCASE) {
        style |= ES_LOWERCASE;
    }
    if (comboStyle & WS_DISABLED) {
        style |= WS_DISABLED;
    }
    const RECT item = box->ItemRect();
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(combo, GWLP_HINSTANCE));
    const HWND edit = CreateWindowExW(0, L"EDIT", text ? text : L"", style, item.left, item.top, item.right - item.left,
                                      item.bottom - item.top, combo,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboEditId)), instance, nullptr);
    if (edit) {
        // Replaced only once the window exists, so the messages of its creation go to the class's
        // own procedure.
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc));
    }
    return edit;
}

// While settingText is set, OnFieldCommand ignores EN_UPDATE and EN_CHANGE, so text set here
// neither moves the list's selection nor reaches the parent as typing. Answers CB_ERR when there
// is no field.
LRESULT SetFieldText(HWND combo, const wchar_t* text)
{
    ComboBox* box = ComboBox::Of(combo);
    if (!box || !box->Edit()) {
        return CB_ERR;
    }
    box->settingText = true;
    const LRESULT answer = SendMessageW(box->Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // The state is fetched again because the combo box may have been destroyed during the send.
    if ((box = ComboBox::Of(combo)) != nullptr) {
        box->settingText = false;
    }
    return answer;
}

void OnFieldCommand(HWND combo, WORD code)
{
    ComboBox* box = ComboBox::Of(combo);
    switch (code) {
    case EN_UPDATE:
        if (!box->settingText) {
            box->Notify(CBN_EDITUPDATE);
        }
        break;
    case EN_CHANGE:
        if (!box->settingText) {
            // The list follows first, so a parent handling CBN_EDITCHANGE finds the selection
            // already matching the text.
            FollowTyping(*box);
            box->Notify(CBN_EDITCHANGE);
        }
        break;
    case EN_ERRSPACE: box->Notify(CBN_ERRSPACE); break;
    // The focus moving between the combo box's own windows is no news to the parent.
    case EN_SETFOCUS:
        if (!box->focused) {
            box->focused = true;
            SendMessageW(box->Edit(), EM_SETSEL, 0, -1);
            box->Notify(CBN_SETFOCUS);
        }
        break;
    case EN_KILLFOCUS: {
        const HWND to = box->focusGoingTo;
        // A null window, as when another program takes the focus, counts as leaving; the extra
        // test keeps it from matching a null list.
        if (!box->focused || to == combo || (to && to == box->List())) {
            break;
        }
        // Cleared before the notifications below, which can run the parent's code. The parent
        // hears of the list closing before CBN_KILLFOCUS.
        box->focused = false;
        CloseDropDown(combo, false);
        box = ComboBox::Of(combo);
        if (box) {
            box->Notify(CBN_KILLFOCUS);
        }
        break;
    }
    default: break;
    }
}

} // namespace thinwin

// DialogNavigation: the tab and group order of a window's controls, GetNextDlgTabItem and GetNextDlgGroupItem, the
// focus moves of WM_NEXTDLGCTL and the default push button's frame.
#include "user/DialogNavigation.h"

#include <algorithm>
#include <cstddef>

namespace thinwin {
namespace {

DWORD StyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
}

bool IsControlParent(HWND window)
{
    return (static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)) & WS_EX_CONTROLPARENT) != 0;
}

void AppendItems(HWND parent, std::vector<HWND>& items)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsControlParent(child)) {
            AppendItems(child, items);
        } else {
            items.push_back(child);
        }
    }
}

// The keyboard reaches a control only while it and every control parent around it inside the dialog are visible
// and enabled. The style bits are read rather than IsWindowVisible, so a dialog still hidden while it sets its
// first focus finds its controls.
bool Reachable(HWND dialog, HWND item)
{
    for (HWND w = item; w && w != dialog; w = GetParent(w)) {
        const DWORD style = StyleOf(w);
        if (!(style & WS_VISIBLE) || (style & WS_DISABLED)) {
            return false;
        }
    }
    return true;
}

// A group never reaches across the edge of a control parent: its first control, and the first one after it, start
// groups of their own, so the arrows stay among the controls of one page.
bool StartsGroup(const std::vector<HWND>& items, std::size_t at)
{
    return at == 0 || (StyleOf(items[at]) & WS_GROUP) || GetParent(items[at]) != GetParent(items[at - 1]);
}

std::ptrdiff_t IndexOf(const std::vector<HWND>& items, HWND item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : found - items.begin();
}

// Checks the handles of the exported calls: a control that is not the dialog's is refused rather than searched from.
bool CheckedStart(HWND hDlg, HWND hCtl, HWND& item)
{
    item = nullptr;
    if (!IsWindow(hDlg) || (hCtl && !IsWindow(hCtl))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (!hCtl || hCtl == hDlg) {
        return true;
    }
    item = DialogItemOf(hDlg, hCtl);
    if (!item) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

bool IsPushButton(UINT code)
{
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void SetButtonType(HWND button, DWORD type)
{
    const DWORD style = StyleOf(button);
    SendMessageW(button, BM_SETSTYLE, (style & ~static_cast<DWORD>(BS_TYPEMASK)) | type, TRUE);
}

} // namespace

std::vector<HWND> DialogItems(HWND dialog)
{
    std::vector<HWND> items;
    if (IsWindow(dialog)) {
        AppendItems(dialog, items);
    }
    return items;
}

HWND DialogItemOf(HWND dialog, HWND window)
{
    if (!window || window == dialog || !IsChild(dialog, window)) {
        return nullptr;
    }
    const std::vector<HWND> items = DialogItems(dialog);
    for (HWND w = window; w && w != dialog; w = GetParent(w)) {
        if (IndexOf(items, w) >= 0) {
            return w;
        }
    }
    return nullptr;
}

HWND NextTabItem(HWND dialog, HWND item, bool previous)
{
    const std::vector<HWND> items = DialogItems(dialog);
    const auto count = static_cast<std::ptrdiff_t>(items.size());
    if (count == 0) {
        return item;
    }
    const std::ptrdiff_t at = IndexOf(items, item);
    // Without a control the walk starts just outside the list, so it meets every control once.
    const std::ptrdiff_t start = at >= 0 ? at : (previous ? count : -1);
    const std::ptrdiff_t step = previous ? -1 : 1;
    for (std::ptrdiff_t n = 1; n <= count; ++n) {
        const HWND candidate = items[static_cast<std::size_t>(((start + step * n) % count + count) % count)];
        if ((StyleOf(candidate) & WS_TABSTOP) && Reachable(dialog, candidate)) {
            return candidate;
        }
    }
    return item;
}

HWND NextGroupItem(HWND dialog, HWND item, bool previous)
{
    const std::vector<HWND> items = DialogItems(dialog);
    if (items.empty()) {
        return item;
    }
    const std::ptrdiff_t found = IndexOf(items, item);
    // Without a control the search comes from outside the list: into the first group going forward, into the last
    // going back.
    const std::size_t at = found >= 0 ? static_cast<std::size_t>(found) : (previous ? items.size() - 1 : 0);
    std::size_t first = at;
    while (!StartsGroup(items, first)) {
        --first;
    }
    std::size_t end = at + 1;
    while (end < items.size() && !StartsGroup(items, end)) {
        ++end;
    }
    const auto size = static_cast<std::ptrdiff_t>(end - first);
    const std::ptrdiff_t offset = found >= 0 ? found - static_cast<std::ptrdiff_t>(first) : (previous ? size : -1);
    const std::ptrdiff_t step = previous ? -1 : 1;
    for (std::ptrdiff_t n = 1; n <= size; ++n) {
        const HWND candidate = items[first + static_cast<std::size_t>(((offset + step * n) % size + size) % size)];
        if (Reachable(dialog, candidate)) {
            return candidate;
        }
    }
    return item;
}

UINT DialogCodeOf(HWND control)
{
    return static_cast<UINT>(SendMessageW(control, WM_GETDLGCODE, 0, 0));
}

int DefaultCommandId(HWND dialog)
{
    const auto answer = static_cast<DWORD>(SendMessageW(dialog, DM_GETDEFID, 0, 0));
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : IDOK;
}

void ShowDefaultFrame(HWND dialog)
{
    const HWND focus = DialogItemOf(dialog, GetFocus());
    HWND target = focus && IsPushButton(DialogCodeOf(focus)) ? focus : nullptr;
    if (!target) {
        // Asked only with no push button focused: a dialog procedure may answer DM_GETDEFID by looking at the focus.
        const HWND byId = GetDlgItem(dialog, DefaultCommandId(dialog));
        target = byId && IsPushButton(DialogCodeOf(byId)) ? byId : nullptr;
    }
    for (HWND item : DialogItems(dialog)) {
        if (item != target && IsWindow(item) && (DialogCodeOf(item) & DLGC_DEFPUSHBUTTON)) {
            SetButtonType(item, BS_PUSHBUTTON);
        }
    }
    if (target && IsWindow(target) && (DialogCodeOf(target) & DLGC_UNDEFPUSHBUTTON)) {
        SetButtonType(target, BS_DEFPUSHBUTTON);
    }
}

void FocusByKeyboard(HWND dialog, HWND control)
{
    SetFocus(control);
    if (!IsWindow(control)) {
        return;
    }
    if (DialogCodeOf(control) & DLGC_HASSETSEL) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
    if (IsWindow(dialog)) {
        ShowDefaultFrame(dialog);
    }
}

HWND KeyboardDialogOf(HWND control)
{
    HWND dialog = GetParent(control);
    while (dialog && (StyleOf(dialog) & WS_CHILD) && IsControlParent(dialog) && GetParent(dialog)) {
        dialog = GetParent(dialog);
    }
    return dialog;
}

void NextDialogControl(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    HWND target = nullptr;
    if (LOWORD(lParam)) {
        target = DialogItemOf(dialog, reinterpret_cast<HWND>(wParam));
    } else {
        target = NextTabItem(dialog, DialogItemOf(dialog, GetFocus()), wParam != 0);
    }
    if (target) {
        FocusByKeyboard(dialog, target);
    }
}

} // namespace thinwin

using thinwin::CheckedStart;
using thinwin::NextGroupItem;
using thinwin::NextTabItem;

extern "C" {

HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    HWND item = nullptr;
    if (!CheckedStart(hDlg, hCtl, item)) {
        return nullptr;
    }
    const HWND found = NextTabItem(hDlg, item, bPrevious != FALSE);
    return found == item ? (item ? hCtl : nullptr) : found;
}

HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    HWND item = nullptr;
    if (!CheckedStart(hDlg, hCtl, item)) {
        return nullptr;
    }
    const HWND found = NextGroupItem(hDlg, item, bPrevious != FALSE);
    return found == item ? (item ? hCtl : nullptr) : found;
}

} // extern "C"

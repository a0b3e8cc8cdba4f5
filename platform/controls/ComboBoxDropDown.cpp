// ComboBoxDropDown: the "ComboLBox" class over the list box's procedure, and the drop-down list's life while it shows.
//
// Sections: the list's class and making it; opening and closing; the mouse while the list is dropped.
#include "controls/ComboBoxDropDown.h"

#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "controls/ListBoxControl.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>

namespace thinwin {
namespace {

LRESULT CALLBACK ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click on the dropped list must leave the activation, and with it the focus, where the combo box has it.
    if (message == WM_MOUSEACTIVATE) {
        return MA_NOACTIVATE;
    }
    return CallWindowProcW(ListBoxUnicodeProc(), hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ComboListAnsiProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(ComboListProc, hwnd, message, wParam, lParam);
}

POINT ScreenPointOf(HWND combo, LPARAM point)
{
    POINT p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    ClientToScreen(combo, &p);
    return p;
}

// The list's item under a screen point within its client area, or -1.
int ItemAt(HWND list, POINT screen)
{
    POINT p = screen;
    ScreenToClient(list, &p);
    RECT client{};
    GetClientRect(list, &client);
    if (!PtInRect(&client, p)) {
        return -1;
    }
    const LRESULT found = SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x, p.y));
    return HIWORD(found) ? -1 : static_cast<int>(LOWORD(found));
}

// A held press dragged above or below the list, off the combo box, takes the selection to the item just beyond the
// shown ones, which scrolls it into view: the list scrolls a line at each move. -1 beside the list or in an empty
// one.
int ItemBeyond(HWND list, POINT screen)
{
    POINT p = screen;
    ScreenToClient(list, &p);
    RECT client{};
    GetClientRect(list, &client);
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    if (count == 0 || (p.y >= 0 && p.y < client.bottom)) {
        return -1;
    }
    const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    const int itemHeight = std::max(static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0)), 1);
    const int shown = std::max(static_cast<int>(client.bottom) / itemHeight, 1);
    return p.y < 0 ? std::max(top - 1, 0) : std::min(top + shown, count - 1);
}

// The list's scroll bar runs a press in a loop of its own, with the mouse its own; the combo box takes the mouse
// back when the press is over, if the list is still dropped.
void LendCaptureToScrollBar(HWND combo, HWND list, POINT screen, LRESULT hit)
{
    ComboBox* box = ComboBox::Of(combo);
    box->lendingCapture = true;
    SendMessageW(list, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), MAKELPARAM(screen.x, screen.y));
    box = ComboBox::Of(combo);
    if (!box) {
        return;
    }
    box->lendingCapture = false;
    if (box->dropped) {
        SetCapture(combo);
    }
}

} // namespace

WNDCLASSA ComboListClassInfo()
{
    WNDCLASSA info = ListBoxClassInfo();
    info.style |= CS_SAVEBITS;
    info.lpfnWndProc = ComboListAnsiProc;
    info.lpszClassName = "ComboLBox";
    return info;
}

WNDPROC ComboListUnicodeProc()
{
    return ComboListProc;
}

HWND CreateComboList(HWND combo)
{
    const ComboBox* box = ComboBox::Of(combo);
    const DWORD comboStyle = box->Style();
    DWORD style = WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_HASSTRINGS;
    if (comboStyle & CBS_SORT) {
        style |= LBS_SORT;
    }
    if (comboStyle & CBS_NOINTEGRALHEIGHT) {
        style |= LBS_NOINTEGRALHEIGHT;
    }
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(combo, GWLP_HINSTANCE));
    HWND list = nullptr;
    if (box->Simple()) {
        list = CreateWindowExW(0, L"ComboLBox", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, combo,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboListId)), instance, nullptr);
    } else {
        // A pop-up made with a child for its parent is owned by the child's top-level window.
        list = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"ComboLBox", L"", WS_POPUP | style, 0, 0, 0, 0, combo,
                               nullptr, instance, nullptr);
    }
    if (ListBox* state = list ? ListBox::Of(list) : nullptr) {
        state->SetOwner(combo);
    }
    return list;
}

void OpenDropDown(HWND combo)
{
    ComboBox* box = ComboBox::Of(combo);
    if (!box || box->Simple() || box->dropped) {
        return;
    }
    box->Notify(CBN_DROPDOWN);
    box = ComboBox::Of(combo);
    if (!box || box->dropped || !IsWindow(box->List())) {
        return;
    }
    const HWND list = box->List();
    RECT window{};
    GetWindowRect(combo, &window);
    const int width = window.right - window.left;
    // At least one item shows, however low the program made the combo box.
    const int itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const int border = 2 * GetSystemMetrics(SM_CYBORDER);
    const int asked = std::max(box->GivenHeight() - box->ClosedHeight(), itemHeight + border);
    SetWindowPos(list, nullptr, 0, 0, width, asked, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The list fits itself to whole items; where it then goes depends on the height it kept.
    RECT fitted{};
    GetWindowRect(list, &fitted);
    const int height = fitted.bottom - fitted.top;
    int top = window.bottom;
    if (top + height > GetSystemMetrics(SM_CYSCREEN) && window.top - height >= 0) {
        top = window.top - height;
    }
    // Showing leaves the order as it is, and the owner may have come above the hidden list since it was made: the
    // list is put on top first, then shown.
    SetWindowPos(list, HWND_TOPMOST, window.left, top, width, height, SWP_NOACTIVATE);
    ShowWindow(list, SW_SHOWNA);
    box = ComboBox::Of(combo);
    if (!box) {
        return;
    }
    const int selected = box->Selection();
    box->toldSelection = selected;
    if (selected >= 0) {
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    } else {
        SendMessageW(list, LB_SETTOPINDEX, 0, 0);
    }
    box->dropped = true;
    box->Invalidate();
    SetCapture(combo);
}

void CloseDropDown(HWND combo, bool chosen)
{
    ComboBox* box = ComboBox::Of(combo);
    if (!box || !box->dropped) {
        return;
    }
    box->dropped = false;
    box->buttonPressed = false;
    box->pressInList = false;
    const HWND list = box->List();
    const int selected = box->Selection();
    const bool changed = selected != box->toldSelection;
    if (changed && !chosen) {
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(box->toldSelection), 0);
    }
    if (changed) {
        box->ShowSelectionInField();
    }
    box->Notify(chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    box = ComboBox::Of(combo);
    if (!box) {
        return;
    }
    ShowWindow(list, SW_HIDE);
    if (GetCapture() == combo) {
        box->closing = true;
        ReleaseCapture();
        box = ComboBox::Of(combo);
        if (!box) {
            return;
        }
        box->closing = false;
    }
    box->Invalidate();
    box->Notify(CBN_CLOSEUP);
    box = ComboBox::Of(combo);
    if (box && chosen && changed) {
        box->toldSelection = selected;
        box->Notify(CBN_SELCHANGE);
    }
}

void OnDropDownButtonDown(HWND combo, LPARAM point)
{
    ComboBox* box = ComboBox::Of(combo);
    if (!box || box->Simple()) {
        return;
    }
    if (!box->dropped) {
        POINT p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
        const RECT button = box->ButtonRect();
        if (!box->DropDownList() && !PtInRect(&button, p)) {
            return;
        }
        const HWND focus = box->Edit() ? box->Edit() : combo;
        if (GetFocus() != focus) {
            SetFocus(focus);
        }
        box = ComboBox::Of(combo);
        if (!box) {
            return;
        }
        box->buttonPressed = true;
        box->Invalidate();
        OpenDropDown(combo);
        box = ComboBox::Of(combo);
        if (box && !box->dropped) {
            box->buttonPressed = false;
        }
        return;
    }
    const HWND list = box->List();
    const POINT screen = ScreenPointOf(combo, point);
    RECT listWindow{};
    GetWindowRect(list, &listWindow);
    if (PtInRect(&listWindow, screen)) {
        const LRESULT hit = SendMessageW(list, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        if (hit == HTVSCROLL) {
            LendCaptureToScrollBar(combo, list, screen, hit);
        } else if (hit == HTCLIENT) {
            box->pressInList = true;
            OnDropDownMouseMove(combo, point);
        }
        return;
    }
    // The press that closes the list is the list's: the window under the pointer never hears of it.
    CloseDropDown(combo, false);
}

void OnDropDownMouseMove(HWND combo, LPARAM point)
{
    const ComboBox* box = ComboBox::Of(combo);
    if (!box || !box->dropped) {
        return;
    }
    const HWND list = box->List();
    const POINT screen = ScreenPointOf(combo, point);
    int index = ItemAt(list, screen);
    RECT comboWindow{};
    GetWindowRect(combo, &comboWindow);
    if (index < 0 && (box->buttonPressed || box->pressInList) && !PtInRect(&comboWindow, screen)) {
        index = ItemBeyond(list, screen);
    }
    if (index >= 0 && index != box->Selection()) {
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void OnDropDownButtonUp(HWND combo, LPARAM point)
{
    ComboBox* box = ComboBox::Of(combo);
    if (!box) {
        return;
    }
    const bool pressed = box->buttonPressed || box->pressInList;
    if (box->buttonPressed) {
        box->buttonPressed = false;
        box->Invalidate();
    }
    box->pressInList = false;
    if (!box->dropped || !pressed) {
        return;
    }
    // A release anywhere but on an item leaves the list dropped, for a click to choose.
    const int index = ItemAt(box->List(), ScreenPointOf(combo, point));
    if (index < 0) {
        return;
    }
    if (index != box->Selection()) {
        SendMessageW(box->List(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    CloseDropDown(combo, true);
}

void OnDropDownCaptureLost(HWND combo, HWND taker)
{
    const ComboBox* box = ComboBox::Of(combo);
    if (box && box->dropped && !box->closing && !box->lendingCapture && taker != combo) {
        CloseDropDown(combo, false);
    }
}

} // namespace thinwin

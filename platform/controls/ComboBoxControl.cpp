// ComboBoxControl: the predefined "COMBOBOX" window class: its messages, over its list, its field and the drop-down.
//
// Sections: the selection and what the field shows; the item messages; the field and view messages; the keys;
// painting; making the parts and sizing; the window procedure; registration.
#include "controls/ComboBoxControl.h"

#include "controls/ComboBox.h"
#include "controls/ComboBoxDropDown.h"
#include "controls/ComboBoxField.h"
#include "controls/ComboBoxPainter.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string>

namespace thinwin {
namespace {

// The most an item of the field may be high, as a list box's items.
constexpr int kMostItemHeight = 255;

LRESULT ToList(const ComboBox& box, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendMessageW(box.List(), message, wParam, lParam);
}

int IndexParam(WPARAM wParam)
{
    return static_cast<int>(static_cast<INT_PTR>(wParam));
}

// The item a drop-down list's field shows: while the list is dropped, the one the parent last heard of, since the
// list's own selection follows the pointer until a choice.
int ShownItem(const ComboBox& box)
{
    return box.dropped ? box.toldSelection : box.Selection();
}

std::wstring ShownText(const ComboBox& box)
{
    const int shown = ShownItem(box);
    return shown < 0 ? std::wstring() : box.ItemText(shown);
}

// The user moved the selection: the field follows, and the parent hears of it at once. A simple combo box tells
// CBN_SELENDOK before each CBN_SELCHANGE, as the platform documents.
void SelectAndTell(HWND hwnd, int index)
{
    ComboBox* box = ComboBox::Of(hwnd);
    ToList(*box, LB_SETCURSEL, static_cast<WPARAM>(index));
    box->toldSelection = index;
    box->ShowSelectionInField();
    if (box->Simple()) {
        box->Notify(CBN_SELENDOK);
        box = ComboBox::Of(hwnd);
    }
    if (box) {
        box->Notify(CBN_SELCHANGE);
    }
}

// CBS_UPPERCASE and CBS_LOWERCASE hold for the items as they are added.
std::wstring ItemParam(const ComboBox& box, LPARAM lParam)
{
    std::wstring text = lParam ? std::wstring(reinterpret_cast<const wchar_t*>(lParam)) : std::wstring();
    const DWORD style = box.Style();
    if (style & CBS_UPPERCASE) {
        std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towupper(c); });
    } else if (style & CBS_LOWERCASE) {
        std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    }
    return text;
}

// A selection set by a message moves the field with it but tells the parent nothing; an index outside the list
// clears the selection and answers CB_ERR, as -1 does.
LRESULT SetCurSel(ComboBox& box, int index)
{
    const int count = static_cast<int>(ToList(box, LB_GETCOUNT));
    const int target = index >= 0 && index < count ? index : -1;
    ToList(box, LB_SETCURSEL, static_cast<WPARAM>(target));
    box.toldSelection = target;
    box.ShowSelectionInField();
    return target < 0 ? CB_ERR : target;
}

LRESULT SelectString(ComboBox& box, WPARAM start, LPARAM text)
{
    const LRESULT found = ToList(box, LB_FINDSTRING, start, text);
    return found < 0 ? CB_ERR : SetCurSel(box, static_cast<int>(found));
}

LRESULT ResetContent(ComboBox& box)
{
    ToList(box, LB_RESETCONTENT);
    box.toldSelection = -1;
    box.ShowSelectionInField();
    return CB_OKAY;
}

LRESULT DeleteString(ComboBox& box, WPARAM index)
{
    const LRESULT left = ToList(box, LB_DELETESTRING, index);
    box.toldSelection = box.Selection();
    box.Invalidate();
    return left;
}

// The items' messages, passed to the list; answers false for any other.
bool AnswerItemMessage(ComboBox& box, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    switch (message) {
    case CB_ADDSTRING: {
        const std::wstring text = ItemParam(box, lParam);
        answer = ToList(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        return true;
    }
    case CB_INSERTSTRING: {
        const std::wstring text = ItemParam(box, lParam);
        answer = ToList(box, LB_INSERTSTRING, wParam, reinterpret_cast<LPARAM>(text.c_str()));
        return true;
    }
    case CB_DELETESTRING: answer = DeleteString(box, wParam); return true;
    case CB_RESETCONTENT: answer = ResetContent(box); return true;
    case CB_GETCOUNT: answer = ToList(box, LB_GETCOUNT); return true;
    case CB_GETCURSEL: answer = box.Selection(); return true;
    case CB_SETCURSEL: answer = SetCurSel(box, IndexParam(wParam)); return true;
    case CB_GETLBTEXT: answer = lParam ? ToList(box, LB_GETTEXT, wParam, lParam) : CB_ERR; return true;
    case CB_GETLBTEXTLEN: answer = ToList(box, LB_GETTEXTLEN, wParam); return true;
    case CB_FINDSTRING: answer = ToList(box, LB_FINDSTRING, wParam, lParam); return true;
    case CB_FINDSTRINGEXACT: answer = ToList(box, LB_FINDSTRINGEXACT, wParam, lParam); return true;
    case CB_SELECTSTRING: answer = SelectString(box, wParam, lParam); return true;
    case CB_GETITEMDATA: answer = ToList(box, LB_GETITEMDATA, wParam); return true;
    case CB_SETITEMDATA: answer = ToList(box, LB_SETITEMDATA, wParam, lParam); return true;
    case CB_GETTOPINDEX: answer = ToList(box, LB_GETTOPINDEX); return true;
    case CB_SETTOPINDEX: answer = ToList(box, LB_SETTOPINDEX, wParam); return true;
    default: return false;
    }
}

void ResizeToField(HWND hwnd);

// CB_SETITEMHEIGHT with -1 sets the field's height and makes the combo box fit it; any other index sets the
// list's items' height.
LRESULT SetItemHeight(HWND hwnd, ComboBox& box, WPARAM index, LPARAM height)
{
    const int h = static_cast<short>(LOWORD(height));
    if (h <= 0 || h > kMostItemHeight) {
        return CB_ERR;
    }
    if (IndexParam(index) != -1) {
        return ToList(box, LB_SETITEMHEIGHT, 0, MAKELPARAM(h, 0)) == LB_ERR ? CB_ERR : CB_OKAY;
    }
    box.SetFieldHeight(h);
    ResizeToField(hwnd);
    return CB_OKAY;
}

LRESULT GetDroppedControlRect(const ComboBox& box, LPARAM rect)
{
    if (!rect) {
        return FALSE;
    }
    RECT window{};
    GetWindowRect(box.Window(), &window);
    if (!box.Simple()) {
        window.bottom = window.top + std::max(box.GivenHeight(), box.ClosedHeight());
    }
    *reinterpret_cast<RECT*>(rect) = window;
    return TRUE;
}

LRESULT FillComboBoxInfo(const ComboBox& box, LPARAM lParam)
{
    auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
    if (!info || info->cbSize != sizeof(COMBOBOXINFO)) {
        return FALSE;
    }
    info->rcItem = box.ItemRect();
    info->rcButton = box.ButtonRect();
    info->stateButton = box.Simple() ? STATE_SYSTEM_INVISIBLE : (box.buttonPressed ? STATE_SYSTEM_PRESSED : 0);
    info->hwndCombo = box.Window();
    info->hwndItem = box.Edit() ? box.Edit() : box.Window();
    info->hwndList = box.List();
    return TRUE;
}

// A drop-down list's text is its selected item's: WM_SETTEXT selects the item of that text, or answers CB_ERR and
// keeps the selection when none has it.
LRESULT SetText(ComboBox& box, LPARAM text)
{
    // The program's text is no typing: the parent hears nothing, and the selection stays, as the platform documents.
    if (box.Edit()) {
        return SetFieldText(box.Window(), text ? reinterpret_cast<const wchar_t*>(text) : L"");
    }
    const std::wstring wanted = text ? reinterpret_cast<const wchar_t*>(text) : L"";
    const LRESULT found =
        ToList(box, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(wanted.c_str()));
    if (found < 0) {
        return CB_ERR;
    }
    SetCurSel(box, static_cast<int>(found));
    return TRUE;
}

LRESULT GetText(const ComboBox& box, WPARAM capacity, LPARAM buffer)
{
    if (box.Edit()) {
        return SendMessageW(box.Edit(), WM_GETTEXT, capacity, buffer);
    }
    if (capacity == 0 || !buffer) {
        return 0;
    }
    const std::wstring text = ShownText(box);
    const std::size_t n = std::min<std::size_t>(text.size(), capacity - 1);
    auto* out = reinterpret_cast<wchar_t*>(buffer);
    std::copy_n(text.data(), n, out);
    out[n] = L'\0';
    return static_cast<LRESULT>(n);
}

// The field's messages, its text and the drop-down's state; answers false for any other.
bool AnswerFieldMessage(HWND hwnd, ComboBox& box, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    switch (message) {
    case CB_SHOWDROPDOWN:
        if (wParam) {
            OpenDropDown(hwnd);
        } else {
            CloseDropDown(hwnd, false);
        }
        answer = TRUE;
        return true;
    case CB_GETDROPPEDSTATE: answer = box.dropped ? TRUE : FALSE; return true;
    case CB_GETDROPPEDCONTROLRECT: answer = GetDroppedControlRect(box, lParam); return true;
    case CB_SETITEMHEIGHT: answer = SetItemHeight(hwnd, box, wParam, lParam); return true;
    case CB_GETITEMHEIGHT:
        answer = IndexParam(wParam) == -1 ? box.FieldHeight() : ToList(box, LB_GETITEMHEIGHT);
        return true;
    case CB_SETEXTENDEDUI:
        box.extendedUi = wParam != 0;
        answer = CB_OKAY;
        return true;
    case CB_GETEXTENDEDUI: answer = box.extendedUi ? TRUE : FALSE; return true;
    case CB_GETCOMBOBOXINFO: answer = FillComboBoxInfo(box, lParam); return true;
    // A drop-down list has no field to limit, yet answers as the others do.
    case CB_LIMITTEXT:
        if (box.Edit()) {
            SendMessageW(box.Edit(), EM_LIMITTEXT, wParam, 0);
        }
        answer = TRUE;
        return true;
    case CB_GETEDITSEL: answer = box.Edit() ? SendMessageW(box.Edit(), EM_GETSEL, wParam, lParam) : CB_ERR; return true;
    // The positions are words of lParam; -1 as the start takes the selection away.
    case CB_SETEDITSEL:
        if (box.Edit()) {
            SendMessageW(box.Edit(), EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                         static_cast<short>(HIWORD(lParam)));
            answer = TRUE;
        } else {
            answer = CB_ERR;
        }
        return true;
    case WM_SETTEXT: answer = SetText(box, lParam); return true;
    case WM_GETTEXT: answer = GetText(box, wParam, lParam); return true;
    case WM_GETTEXTLENGTH:
        answer =
            box.Edit() ? SendMessageW(box.Edit(), WM_GETTEXTLENGTH, 0, 0) : static_cast<LRESULT>(ShownText(box).size());
        return true;
    default: return false;
    }
}

// The keys that move the selection, on the dropped list or on a closed drop-down list: the arrows by one, the page
// keys by the list's page, Home and End to the ends. Left and Right move as Up and Down where there is no edit
// field to take them.
bool MoveSelectionByKey(HWND hwnd, WPARAM key)
{
    const ComboBox* box = ComboBox::Of(hwnd);
    const int count = static_cast<int>(ToList(*box, LB_GETCOUNT));
    const int current = box->Selection();
    const int itemHeight = std::max(static_cast<int>(ToList(*box, LB_GETITEMHEIGHT)), 1);
    RECT listClient{};
    GetClientRect(box->List(), &listClient);
    // A closed list pages by what it would show dropped: the given height less the field's and the list's border.
    const int shown =
        box->dropped ? listClient.bottom : box->GivenHeight() - box->ClosedHeight() - 2 * GetSystemMetrics(SM_CYBORDER);
    const int page = std::max(shown / itemHeight - 1, 1);
    int target = 0;
    switch (key) {
    case VK_UP:
    case VK_LEFT: target = current < 0 ? 0 : current - 1; break;
    case VK_DOWN:
    case VK_RIGHT: target = current < 0 ? 0 : current + 1; break;
    case VK_PRIOR: target = current - page; break;
    case VK_NEXT: target = current < 0 ? page : current + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return false;
    }
    if (count == 0) {
        return true;
    }
    target = std::clamp(target, 0, count - 1);
    if (target != current) {
        SelectAndTell(hwnd, target);
    }
    return true;
}

// F4 opens and closes the list, and so does Alt with Up or Down; with the extended interface F4 does nothing and
// Down opens the list.
void OnKeyDown(HWND hwnd, WPARAM key, bool alt)
{
    const ComboBox* box = ComboBox::Of(hwnd);
    const bool toggles = (!alt && key == VK_F4 && !box->extendedUi) || (alt && (key == VK_UP || key == VK_DOWN));
    if (toggles && !box->Simple()) {
        if (box->dropped) {
            CloseDropDown(hwnd, true);
        } else {
            OpenDropDown(hwnd);
        }
        return;
    }
    if (alt) {
        return;
    }
    if (box->dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        CloseDropDown(hwnd, key == VK_RETURN);
        return;
    }
    if (!box->dropped && box->extendedUi && key == VK_DOWN && !box->Simple()) {
        OpenDropDown(hwnd);
        return;
    }
    // A closed edit field keeps the other keys for its text.
    if (box->dropped || !box->Edit() || key == VK_UP || key == VK_DOWN) {
        MoveSelectionByKey(hwnd, key);
    }
}

// A typed character selects the next item it begins, after the selection and round to the first.
void OnChar(HWND hwnd, wchar_t character)
{
    const ComboBox* box = ComboBox::Of(hwnd);
    if (character <= L' ' || box->Edit()) {
        return;
    }
    const wchar_t typed[] = {character, L'\0'};
    const LRESULT found =
        ToList(*box, LB_FINDSTRING, static_cast<WPARAM>(box->Selection()), reinterpret_cast<LPARAM>(typed));
    if (found >= 0 && found != box->Selection()) {
        SelectAndTell(hwnd, static_cast<int>(found));
    }
}

// The parent chooses the field's colours: WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC while the combo box is disabled;
// one that answers nothing gets its default procedure's.
HBRUSH ChooseColors(HWND hwnd, HDC dc)
{
    const UINT message = IsWindowEnabled(hwnd) ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    const HWND parent = GetParent(hwnd);
    const auto dcParam = reinterpret_cast<WPARAM>(dc);
    const auto self = reinterpret_cast<LPARAM>(hwnd);
    if (parent) {
        if (const LRESULT brush = SendMessageW(parent, message, dcParam, self)) {
            return reinterpret_cast<HBRUSH>(brush);
        }
    }
    return reinterpret_cast<HBRUSH>(DefWindowProcW(parent ? parent : hwnd, message, dcParam, self));
}

void Paint(HWND hwnd, HDC dc)
{
    const HBRUSH brush = ChooseColors(hwnd, dc);
    const ComboBox* box = ComboBox::Of(hwnd);
    if (!box) {
        return;
    }
    ComboBoxLook look;
    RECT client{};
    GetClientRect(hwnd, &client);
    look.edge = RECT{0, 0, client.right, std::min<int>(client.bottom, box->ClosedHeight())};
    look.field = box->FieldRect();
    look.item = box->ItemRect();
    look.button = box->ButtonRect();
    look.drawsItem = box->DropDownList();
    if (look.drawsItem) {
        look.text = ShownText(*box);
    }
    look.focused = box->focused;
    look.enabled = IsWindowEnabled(hwnd) != FALSE;
    look.buttonPressed = box->buttonPressed;
    look.background = brush;
    look.font = box->Font();
    PaintComboBox(dc, look);
}

// The drop-down styles keep the window as high as the closed field: the height the program gives is the height
// with the list dropped.
void ResizeToField(HWND hwnd)
{
    ComboBox* box = ComboBox::Of(hwnd);
    if (!box->Simple()) {
        RECT window{};
        GetWindowRect(hwnd, &window);
        box->sizing = true;
        SetWindowPos(hwnd, nullptr, 0, 0, window.right - window.left, box->ClosedHeight(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        box = ComboBox::Of(hwnd);
        if (!box) {
            return;
        }
        box->sizing = false;
    }
    box->Layout();
    box->Invalidate();
}

void OnWindowPosChanging(ComboBox& box, WINDOWPOS& pos)
{
    if (box.Simple() || box.sizing || (pos.flags & SWP_NOSIZE)) {
        return;
    }
    if (pos.cy != box.ClosedHeight()) {
        box.SetGivenHeight(pos.cy);
        pos.cy = box.ClosedHeight();
    }
}

LRESULT OnCreate(HWND hwnd, const CREATESTRUCTW& create)
{
    ComboBox* box = ComboBox::Of(hwnd);
    box->SetGivenHeight(create.cy);
    const HWND list = CreateComboList(hwnd);
    box = ComboBox::Of(hwnd);
    if (!box || !list) {
        return -1;
    }
    box->SetList(list);
    if (!box->DropDownList()) {
        const wchar_t* text = create.lpszName && !IS_INTRESOURCE(create.lpszName) ? create.lpszName : L"";
        const HWND edit = CreateComboField(hwnd, text);
        box = ComboBox::Of(hwnd);
        if (!box || !edit) {
            return -1;
        }
        box->SetEdit(edit);
    }
    ResizeToField(hwnd);
    return 0;
}

void OnDestroy(HWND hwnd, ComboBox& box)
{
    // A combo box going while dropped without the focus (the focus leaving would have closed it) tells nothing
    // more: its list just goes with it, and the mouse is let go.
    box.dropped = false;
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
    // The pop-up list is owned by the top-level window, so it would outlive the combo box.
    const HWND list = box.List();
    box.SetList(nullptr);
    if (list && IsWindow(list)) {
        DestroyWindow(list);
    }
}

void OnSetFont(HWND hwnd, ComboBox& box, WPARAM font, LPARAM redraw)
{
    box.SetFont(reinterpret_cast<HFONT>(font));
    SendMessageW(box.List(), WM_SETFONT, font, redraw);
    if (box.Edit()) {
        SendMessageW(box.Edit(), WM_SETFONT, font, redraw);
    }
    if (!ComboBox::Of(hwnd)) {
        return;
    }
    ResizeToField(hwnd);
    if (LOWORD(redraw)) {
        UpdateWindow(hwnd);
    }
}

void OnFocus(HWND hwnd, bool gained)
{
    ComboBox* box = ComboBox::Of(hwnd);
    // With an edit field the focus is the field's, and the field tells of it.
    if (box->Edit()) {
        if (gained) {
            SetFocus(box->Edit());
        }
        return;
    }
    if (!gained && box->dropped) {
        CloseDropDown(hwnd, false);
        box = ComboBox::Of(hwnd);
        if (!box) {
            return;
        }
    }
    box->focused = gained;
    box->Invalidate();
    box->Notify(gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

// What the list tells the combo box becomes what the combo box tells its parent.
void OnListCommand(HWND hwnd, WPARAM wParam)
{
    ComboBox* box = ComboBox::Of(hwnd);
    switch (static_cast<short>(HIWORD(wParam))) {
    case LBN_ERRSPACE: box->Notify(CBN_ERRSPACE); break;
    case LBN_SELCHANGE:
        if (box->Simple()) {
            SelectAndTell(hwnd, box->Selection());
        }
        break;
    case LBN_DBLCLK:
        if (box->Simple()) {
            box->Notify(CBN_DBLCLK);
        }
        break;
    // A click on a simple combo box's list leaves the focus in the edit field.
    case LBN_SETFOCUS:
        if (box->Simple() && box->Edit()) {
            SetFocus(box->Edit());
        }
        break;
    default: break;
    }
}

bool IsColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// The colour messages of the combo box's own parts go on to its parent, as if the parts were its children.
LRESULT PassColors(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const HWND parent = GetParent(hwnd)) {
        if (const LRESULT brush = SendMessageW(parent, message, wParam, lParam)) {
            return brush;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The combo box keeps its text in Unicode; the messages of an ANSI combo box reach it converted, through
// ComboBoxAnsiProc.
LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ComboBox* box = ComboBox::Of(hwnd);
    if (!box) {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(new ComboBox(hwnd)));
            // The scroll bars a program asks for are the list's, which shows its own as it needs: the combo box
            // keeps none round its field.
            const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
            SetWindowLongPtrW(hwnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VSCROLL | WS_HSCROLL));
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT answer = 0;
    // Before the list is made, and after it is gone, there is nothing for the item messages to reach.
    if (box->List() && (AnswerItemMessage(*box, message, wParam, lParam, answer) ||
                        AnswerFieldMessage(hwnd, *box, message, wParam, lParam, answer))) {
        return answer;
    }
    if (IsColorMessage(message)) {
        return PassColors(hwnd, message, wParam, lParam);
    }
    switch (message) {
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, 0, 0);
        delete box;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_CREATE: return OnCreate(hwnd, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_DESTROY: OnDestroy(hwnd, *box); return 0;
    case WM_WINDOWPOSCHANGING:
        OnWindowPosChanging(*box, *reinterpret_cast<WINDOWPOS*>(lParam));
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SIZE:
        box->Layout();
        box->Invalidate();
        return 0;
    // WM_PAINT covers every pixel of the closed combo box, so erasing first would only make it flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (wParam) {
            Paint(hwnd, reinterpret_cast<HDC>(wParam));
        } else {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            Paint(hwnd, dc);
            EndPaint(hwnd, &ps);
        }
        return 0;
    case WM_SETFONT: OnSetFont(hwnd, *box, wParam, lParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(box->Font());
    case WM_ENABLE:
        if (box->Edit()) {
            EnableWindow(box->Edit(), wParam ? TRUE : FALSE);
        }
        if (!wParam) {
            CloseDropDown(hwnd, false);
        }
        if (ComboBox* still = ComboBox::Of(hwnd)) {
            still->Invalidate();
        }
        return 0;
    // While the list is dropped Enter and Escape are the list's, not the dialog's.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (box->dropped ? DLGC_WANTMESSAGE : 0);
    case WM_SETFOCUS: OnFocus(hwnd, true); return 0;
    case WM_KILLFOCUS: OnFocus(hwnd, false); return 0;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) == box->List()) {
            OnListCommand(hwnd, wParam);
        } else if (lParam && reinterpret_cast<HWND>(lParam) == box->Edit()) {
            OnFieldCommand(hwnd, HIWORD(wParam));
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnDropDownButtonDown(hwnd, lParam); return 0;
    case WM_MOUSEMOVE: OnDropDownMouseMove(hwnd, lParam); return 0;
    case WM_LBUTTONUP: OnDropDownButtonUp(hwnd, lParam); return 0;
    case WM_CAPTURECHANGED: OnDropDownCaptureLost(hwnd, reinterpret_cast<HWND>(lParam)); return 0;
    case WM_CANCELMODE: CloseDropDown(hwnd, false); return 0;
    case WM_MOUSEWHEEL:
        if (box->dropped) {
            return SendMessageW(box->List(), message, wParam, lParam);
        }
        break;
    case WM_KEYDOWN: OnKeyDown(hwnd, wParam, false); return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            OnKeyDown(hwnd, wParam, true);
            return 0;
        }
        break;
    case WM_CHAR: OnChar(hwnd, static_cast<wchar_t>(wParam)); return 0;
    default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ComboBoxAnsiProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(ComboBoxProc, hwnd, message, wParam, lParam);
}

} // namespace

WNDCLASSA ComboBoxClassInfo()
{
    WNDCLASSA info{};
    info.style = CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW;
    info.lpfnWndProc = ComboBoxAnsiProc;
    info.cbWndExtra = sizeof(LONG_PTR);
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.lpszClassName = "ComboBox";
    return info;
}

WNDPROC ComboBoxUnicodeProc()
{
    return ComboBoxProc;
}

bool IsComboBoxWindow(HWND hwnd)
{
    return ComboBox::Lives(hwnd);
}

} // namespace thinwin

using thinwin::IsComboBoxWindow;

extern "C" {

BOOL WINAPI GetComboBoxInfo(HWND hwndCombo, PCOMBOBOXINFO pcbi)
{
    if (!IsComboBoxWindow(hwndCombo)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (!pcbi || pcbi->cbSize != sizeof(COMBOBOXINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SendMessageW(hwndCombo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(pcbi)) ? TRUE : FALSE;
}

} // extern "C"

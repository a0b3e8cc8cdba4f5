// ListBoxControl: the predefined "LISTBOX" window class: its messages, over the items, the view and the input.
//
// Sections: text in the window's form; the item messages; the selection messages; the view messages; painting;
// the window procedure; registration.
#include "controls/ListBoxControl.h"

#include "controls/ListBox.h"
#include "controls/ListBoxInput.h"
#include "controls/ListBoxPainter.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace thinwin {
namespace {

// The text a message points at; a null pointer is no text.
std::wstring TextParam(LPARAM lParam)
{
    return lParam ? std::wstring(reinterpret_cast<const wchar_t*>(lParam)) : std::wstring();
}

// LB_GETTEXT copies the whole text and its terminator: the buffer is the program's to make long enough.
LRESULT CopyText(const std::wstring& text, LPARAM buffer)
{
    std::memcpy(reinterpret_cast<wchar_t*>(buffer), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    return static_cast<LRESULT>(text.size());
}

// An index as the messages carry it, in wParam or a word of lParam, with -1 kept.
int IndexParam(WPARAM wParam)
{
    return static_cast<int>(static_cast<INT_PTR>(wParam));
}

LRESULT Insert(ListBox& box, int index, std::wstring text)
{
    int at = -1;
    try {
        if (index == -1 && (box.Style() & LBS_SORT)) {
            index = box.Items().SortedPlaceOf(text);
        }
        at = box.Items().Insert(index, std::move(text));
    } catch (const std::bad_alloc&) {
        box.Notify(LBN_ERRSPACE);
        return LB_ERRSPACE;
    }
    if (at < 0) {
        return LB_ERR;
    }
    box.Relayout();
    box.Invalidate();
    return at;
}

LRESULT Delete(ListBox& box, int index)
{
    if (!box.Items().Erase(index)) {
        return LB_ERR;
    }
    box.Relayout();
    box.Invalidate();
    return box.Items().Count();
}

void Reset(ListBox& box)
{
    box.Items().Clear();
    box.SetTop(0);
    box.Invalidate();
}

// In a single-selection list the caret goes with the selection; -1 clears it and still answers LB_ERR.
LRESULT SetCurSel(ListBox& box, int index)
{
    ListBoxItems& items = box.Items();
    if (box.AllowsSeveral() || (index != -1 && !items.Valid(index))) {
        return LB_ERR;
    }
    items.SetAllSelected(false);
    box.Invalidate();
    if (index == -1) {
        return LB_ERR;
    }
    items.SetSelected(index, true);
    items.SetCaret(index);
    items.SetAnchor(index);
    box.ScrollIntoView(index);
    return index;
}

LRESULT GetCurSel(const ListBox& box)
{
    if (box.AllowsSeveral()) {
        return box.Items().SelectedCount() == 0 ? 0 : box.Items().Caret();
    }
    const int selected = box.Items().FirstSelected();
    return selected < 0 ? LB_ERR : selected;
}

LRESULT SelectString(ListBox& box, int start, const std::wstring& text)
{
    if (box.AllowsSeveral()) {
        return LB_ERR;
    }
    const int found = box.Items().Find(start, text, false);
    return found < 0 ? LB_ERR : SetCurSel(box, found);
}

LRESULT SetSel(ListBox& box, bool selected, int index)
{
    ListBoxItems& items = box.Items();
    if (!box.AllowsSeveral() || (index != -1 && !items.Valid(index))) {
        return LB_ERR;
    }
    if (index == -1) {
        items.SetAllSelected(selected);
    } else {
        items.SetSelected(index, selected);
    }
    box.Invalidate();
    return LB_OKAY;
}

LRESULT SelectRange(ListBox& box, bool selected, int first, int last)
{
    if (!box.AllowsSeveral() || first < 0 || last < 0) {
        return LB_ERR;
    }
    box.Items().SetRangeSelected(first, last, selected);
    box.Invalidate();
    return LB_OKAY;
}

LRESULT GetSelItems(const ListBox& box, WPARAM most, LPARAM buffer)
{
    if (!box.AllowsSeveral() || !buffer) {
        return LB_ERR;
    }
    const std::vector<int> selected = box.Items().SelectedItems();
    const std::size_t n = std::min<std::size_t>(selected.size(), most);
    std::copy_n(selected.begin(), n, reinterpret_cast<int*>(buffer));
    return static_cast<LRESULT>(n);
}

LRESULT GetCaretIndex(const ListBox& box)
{
    if (!box.AllowsSeveral()) {
        const int selected = box.Items().FirstSelected();
        if (selected >= 0) {
            return selected;
        }
    }
    return box.Items().Caret();
}

LRESULT SetCaretIndex(ListBox& box, int index, bool partlyIsEnough)
{
    if (!box.Items().Valid(index)) {
        return LB_ERR;
    }
    box.Items().SetCaret(index);
    box.ScrollIntoView(index, partlyIsEnough);
    box.Invalidate();
    return LB_OKAY;
}

LRESULT SetTopIndex(ListBox& box, int index)
{
    if (!box.Items().Valid(index) && !(index == 0 && box.Items().Count() == 0)) {
        return LB_ERR;
    }
    box.SetTop(index);
    return LB_OKAY;
}

LRESULT GetItemRect(const ListBox& box, int index, LPARAM rect)
{
    if (!box.Items().Valid(index) || !rect) {
        return LB_ERR;
    }
    *reinterpret_cast<RECT*>(rect) = box.ItemRect(index);
    return TRUE;
}

// The nearest item in the low word; the high word is 1 for a point outside the client area or past the last item.
LRESULT ItemFromPoint(const ListBox& box, LPARAM point)
{
    const POINT p{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    RECT client{};
    GetClientRect(box.Window(), &client);
    const int count = box.Items().Count();
    const int slot = box.SlotAt(p.y);
    const int nearest = std::clamp(slot < 0 ? box.Top() : slot, 0, std::max(count - 1, 0));
    const bool outside = !PtInRect(&client, p) || slot < 0 || slot >= count;
    return MAKELONG(nearest, outside ? 1 : 0);
}

// The height stays within what the platform keeps in a byte; a list's items are all of one height, so the index
// is not looked at.
LRESULT SetItemHeight(ListBox& box, LPARAM height)
{
    const int h = static_cast<short>(LOWORD(height));
    if (h <= 0 || h > 255) {
        return LB_ERR;
    }
    box.SetItemHeight(h);
    return LB_OKAY;
}

void OnVScroll(ListBox& box, WPARAM wParam)
{
    const int page = std::max(box.VisibleCount() - 1, 1);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: box.SetTop(box.Top() - 1); break;
    case SB_LINEDOWN: box.SetTop(box.Top() + 1); break;
    case SB_PAGEUP: box.SetTop(box.Top() - page); break;
    case SB_PAGEDOWN: box.SetTop(box.Top() + page); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: box.SetTop(HIWORD(wParam)); break;
    case SB_TOP: box.SetTop(0); break;
    case SB_BOTTOM: box.SetTop(box.MaxTop()); break;
    default: break;
    }
}

// The parent sets the context's colours and answers the background brush; one that answers nothing gets its
// default procedure's window colours.
HBRUSH ChooseColors(HWND hwnd, HDC dc)
{
    const ListBox* box = ListBox::Of(hwnd);
    const HWND parent = box ? box->Owner() : GetParent(hwnd);
    const HWND asked = parent ? parent : hwnd;
    const auto dcParam = reinterpret_cast<WPARAM>(dc);
    const auto self = reinterpret_cast<LPARAM>(hwnd);
    if (parent) {
        if (const LRESULT brush = SendMessageW(parent, WM_CTLCOLORLISTBOX, dcParam, self)) {
            return reinterpret_cast<HBRUSH>(brush);
        }
    }
    return reinterpret_cast<HBRUSH>(DefWindowProcW(asked, WM_CTLCOLORLISTBOX, dcParam, self));
}

void Paint(HWND hwnd, HDC dc)
{
    const HBRUSH brush = ChooseColors(hwnd, dc);
    // The parent may have destroyed the list while it was asked.
    const ListBox* box = ListBox::Of(hwnd);
    if (!box) {
        return;
    }
    ListBoxLook look;
    look.items = &box->Items();
    GetClientRect(hwnd, &look.client);
    look.top = box->Top();
    look.itemHeight = box->ItemHeight();
    look.focused = box->focused;
    look.enabled = IsWindowEnabled(hwnd) != FALSE;
    look.background = brush;
    look.font = box->Font();
    PaintListBox(dc, look);
}

// The messages about the items and their selection; answers false for any other.
bool AnswerListMessage(ListBox& box, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    ListBoxItems& items = box.Items();
    const int index = IndexParam(wParam);
    switch (message) {
    case LB_ADDSTRING: answer = Insert(box, -1, TextParam(lParam)); return true;
    case LB_INSERTSTRING:
        // An index of -1 appends, even to a sorted list: only LB_ADDSTRING sorts.
        answer = index < -1 ? LB_ERR : Insert(box, index == -1 ? items.Count() : index, TextParam(lParam));
        return true;
    case LB_DELETESTRING: answer = Delete(box, index); return true;
    case LB_RESETCONTENT:
        Reset(box);
        answer = 0;
        return true;
    case LB_GETCOUNT: answer = items.Count(); return true;
    case LB_GETTEXT:
        answer = items.Valid(index) && lParam ? CopyText(items.TextAt(index), lParam) : LB_ERR;
        return true;
    case LB_GETTEXTLEN:
        answer = items.Valid(index) ? static_cast<LRESULT>(items.TextAt(index).size()) : LB_ERR;
        return true;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
        const int found = items.Find(index, TextParam(lParam), message == LB_FINDSTRINGEXACT);
        answer = found < 0 ? LB_ERR : found;
        return true;
    }
    case LB_SELECTSTRING: answer = SelectString(box, index, TextParam(lParam)); return true;
    case LB_GETITEMDATA: answer = items.Valid(index) ? items.DataAt(index) : LB_ERR; return true;
    case LB_SETITEMDATA:
        if (items.Valid(index)) {
            items.SetData(index, lParam);
            answer = TRUE;
        } else {
            answer = LB_ERR;
        }
        return true;
    case LB_GETCURSEL: answer = GetCurSel(box); return true;
    case LB_SETCURSEL: answer = SetCurSel(box, index); return true;
    case LB_GETSEL: answer = items.Valid(index) ? (items.IsSelected(index) ? 1 : 0) : LB_ERR; return true;
    case LB_SETSEL: answer = SetSel(box, wParam != 0, static_cast<int>(lParam)); return true;
    case LB_GETSELCOUNT: answer = box.AllowsSeveral() ? items.SelectedCount() : LB_ERR; return true;
    case LB_GETSELITEMS: answer = GetSelItems(box, wParam, lParam); return true;
    case LB_SELITEMRANGE: answer = SelectRange(box, wParam != 0, LOWORD(lParam), HIWORD(lParam)); return true;
    // A range given last first is taken out of the selection.
    case LB_SELITEMRANGEEX:
        answer = SelectRange(box, static_cast<int>(lParam) >= index, index, static_cast<int>(lParam));
        return true;
    default: return false;
    }
}

// The messages about the caret, the anchor and what the list shows; answers false for any other.
bool AnswerViewMessage(ListBox& box, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    const int index = IndexParam(wParam);
    switch (message) {
    case LB_GETCARETINDEX: answer = GetCaretIndex(box); return true;
    case LB_SETCARETINDEX: answer = SetCaretIndex(box, index, LOWORD(lParam) != 0); return true;
    case LB_GETANCHORINDEX: answer = box.Items().Anchor(); return true;
    case LB_SETANCHORINDEX:
        if (box.Items().Valid(index)) {
            box.Items().SetAnchor(index);
            answer = LB_OKAY;
        } else {
            answer = LB_ERR;
        }
        return true;
    case LB_GETTOPINDEX: answer = box.Top(); return true;
    case LB_SETTOPINDEX: answer = SetTopIndex(box, index); return true;
    case LB_GETITEMRECT: answer = GetItemRect(box, index, lParam); return true;
    case LB_GETITEMHEIGHT: answer = box.ItemHeight(); return true;
    case LB_SETITEMHEIGHT: answer = SetItemHeight(box, lParam); return true;
    case LB_ITEMFROMPOINT: answer = ItemFromPoint(box, lParam); return true;
    case WM_VSCROLL:
        OnVScroll(box, wParam);
        answer = 0;
        return true;
    default: return false;
    }
}

// The list keeps its text in Unicode; the messages of an ANSI list reach it converted, through ListBoxAnsiProc.
LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListBox* box = ListBox::Of(hwnd);
    if (!box) {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(new ListBox(hwnd)));
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT answer = 0;
    if (AnswerListMessage(*box, message, wParam, lParam, answer) ||
        AnswerViewMessage(*box, message, wParam, lParam, answer)) {
        return answer;
    }
    switch (message) {
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, 0, 0);
        delete box;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_CREATE:
        box->FitIntegralHeight();
        box->Relayout();
        return 0;
    // A new size is fitted to whole items too; the fitting's own WM_SIZE finds nothing left to cut.
    case WM_SIZE:
        box->FitIntegralHeight();
        box->Relayout();
        box->Invalidate();
        return 0;
    // WM_PAINT covers every pixel, so erasing first would only make the list flicker.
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
    case WM_SETFONT:
        box->SetFont(reinterpret_cast<HFONT>(wParam));
        if (LOWORD(lParam)) {
            UpdateWindow(hwnd);
        }
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(box->Font());
    case WM_ENABLE: box->Invalidate(); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS: OnListFocus(hwnd, true); return 0;
    case WM_KILLFOCUS: OnListFocus(hwnd, false); return 0;
    case WM_LBUTTONDOWN: OnListButtonDown(hwnd, wParam, lParam, false); return 0;
    case WM_LBUTTONDBLCLK: OnListButtonDown(hwnd, wParam, lParam, true); return 0;
    case WM_MOUSEMOVE: OnListMouseMove(hwnd, lParam); return 0;
    case WM_LBUTTONUP: OnListButtonUp(hwnd); return 0;
    case WM_CAPTURECHANGED: OnListCaptureLost(hwnd); return 0;
    case WM_TIMER:
        if (wParam == kListDragTimer) {
            OnListDragTimer(hwnd);
            return 0;
        }
        break;
    case WM_KEYDOWN: OnListKeyDown(hwnd, wParam); return 0;
    case WM_CHAR: OnListChar(hwnd, static_cast<wchar_t>(wParam)); return 0;
    case WM_MOUSEWHEEL: OnListWheel(hwnd, wParam); return 0;
    default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A list made through an A call: CallWindowProcA converts each message that carries text or a character to the
// Unicode form, and the answer back, as it does for any procedure of the other form.
LRESULT CALLBACK ListBoxAnsiProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(ListBoxProc, hwnd, message, wParam, lParam);
}

} // namespace

WNDCLASSA ListBoxClassInfo()
{
    WNDCLASSA info{};
    info.style = CS_DBLCLKS | CS_PARENTDC;
    info.lpfnWndProc = ListBoxAnsiProc;
    info.cbWndExtra = sizeof(LONG_PTR);
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.lpszClassName = "ListBox";
    return info;
}

WNDPROC ListBoxUnicodeProc()
{
    return ListBoxProc;
}

bool IsListBoxWindow(HWND hwnd)
{
    return ListBox::Lives(hwnd);
}

} // namespace thinwin

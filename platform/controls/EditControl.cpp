// EditControl: the predefined "EDIT" window class: its messages, over the text, the view and the input.
//
// Sections: text; the selection and line messages; the view messages; painting; the window procedure;
// registration.
#include "controls/EditControl.h"

#include "controls/Edit.h"
#include "controls/EditCommands.h"
#include "controls/EditInput.h"
#include "controls/EditPainter.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace thinwin {
namespace {

// A position as the messages carry it, with -1 kept.
long long PositionParam(WPARAM wParam)
{
    return static_cast<long long>(static_cast<int>(static_cast<INT_PTR>(wParam)));
}

// WM_SETTEXT: the text replaced whatever the limit, the view back at its start, nothing to undo and nothing
// modified. Only a single-line control tells its parent: a multi-line one changed by the program says nothing.
LRESULT SetText(HWND hwnd, Edit& edit, LPARAM lParam)
{
    try {
        edit.Text().SetText(lParam ? std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) : std::wstring_view());
    } catch (const std::bad_alloc&) {
        edit.Notify(EN_ERRSPACE);
        return FALSE;
    }
    edit.View().MeasureAllLines();
    edit.View().ScrollBy(-static_cast<long long>(edit.View().FirstLine()), -edit.View().XOffset());
    EditOutcome outcome;
    outcome.changed = true;
    const bool multiLine = edit.MultiLine();
    if (Edit* after = AfterEdit(hwnd, outcome, !multiLine)) {
        after->modified = false;
    }
    return TRUE;
}

LRESULT GetText(const Edit& edit, WPARAM size, LPARAM buffer)
{
    if (size == 0 || !buffer) {
        return 0;
    }
    const EditText& text = edit.Text();
    const std::size_t n = std::min<std::size_t>(text.Length(), size - 1);
    auto* out = reinterpret_cast<wchar_t*>(buffer);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = text.At(i);
    }
    out[n] = L'\0';
    return static_cast<LRESULT>(n);
}

// EM_GETSEL: the ends in order, through the pointers given and packed in the answer, -1 when either is too
// large for a word.
LRESULT GetSel(const Edit& edit, WPARAM startOut, LPARAM endOut)
{
    const std::size_t start = edit.Text().SelectionStart();
    const std::size_t end = edit.Text().SelectionEnd();
    if (startOut) {
        *reinterpret_cast<DWORD*>(startOut) = static_cast<DWORD>(start);
    }
    if (endOut) {
        *reinterpret_cast<DWORD*>(endOut) = static_cast<DWORD>(end);
    }
    return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELONG(start, end);
}

void SetSel(Edit& edit, WPARAM start, LPARAM end)
{
    edit.Text().SetSelection(PositionParam(start), static_cast<long long>(static_cast<int>(end)));
    edit.Invalidate();
    edit.PlaceCaret();
}

// EM_GETLINE: the line's characters without a terminator, as many as the buffer's first word allows.
LRESULT GetLine(const Edit& edit, WPARAM line, LPARAM buffer)
{
    if (!buffer) {
        return 0;
    }
    const EditText& text = edit.Text();
    const long long index = edit.MultiLine() ? static_cast<long long>(line) : 0;
    if (index >= static_cast<long long>(text.LineCount())) {
        return 0;
    }
    const EditLine shown = edit.View().Line(static_cast<std::size_t>(index));
    WORD room = 0;
    std::memcpy(&room, reinterpret_cast<const void*>(buffer), sizeof room);
    const std::size_t n = std::min<std::size_t>(shown.end - shown.start, room);
    auto* out = reinterpret_cast<wchar_t*>(buffer);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = text.At(shown.start + i);
    }
    return static_cast<LRESULT>(n);
}

// EM_GETFIRSTVISIBLELINE: the top line of a multi-line control, the leftmost character shown of a single-line one.
LRESULT FirstVisible(const Edit& edit)
{
    if (edit.MultiLine()) {
        return static_cast<LRESULT>(edit.View().FirstLine());
    }
    const RECT rect = edit.View().FormatRect();
    return static_cast<LRESULT>(edit.View().CharAt(POINT{rect.left, rect.top}));
}

// EM_SCROLL: a line or a page up or down; the high word TRUE and the lines moved in the low word.
LRESULT Scroll(Edit& edit, WPARAM action)
{
    if (!edit.MultiLine()) {
        return FALSE;
    }
    const long long page = edit.View().VisibleLines();
    long long by = 0;
    switch (action) {
    case SB_LINEUP: by = -1; break;
    case SB_LINEDOWN: by = 1; break;
    case SB_PAGEUP: by = -page; break;
    case SB_PAGEDOWN: by = page; break;
    default: return FALSE;
    }
    const auto before = static_cast<long long>(edit.View().FirstLine());
    if (edit.View().ScrollBy(by, 0)) {
        edit.ShowState();
        edit.Invalidate();
        edit.PlaceCaret();
    }
    const auto moved = static_cast<long long>(edit.View().FirstLine()) - before;
    return MAKELRESULT(static_cast<WORD>(static_cast<short>(moved)), TRUE);
}

LRESULT LineScroll(Edit& edit, WPARAM characters, LPARAM lines)
{
    if (!edit.MultiLine()) {
        return FALSE;
    }
    const long long pixels = static_cast<long long>(static_cast<int>(characters)) * edit.View().AverageCharWidth();
    if (edit.View().ScrollBy(static_cast<int>(lines), pixels)) {
        edit.ShowState();
        edit.Invalidate();
        edit.PlaceCaret();
    }
    return TRUE;
}

// The view answers a position's point only for a character there is: the end of the text has none.
LRESULT PosFromChar(const Edit& edit, WPARAM index)
{
    if (index >= edit.Text().Length()) {
        return -1;
    }
    const POINT at = edit.View().PositionOf(index);
    return MAKELONG(static_cast<WORD>(static_cast<short>(at.x)), static_cast<WORD>(static_cast<short>(at.y)));
}

LRESULT CharFromPos(const Edit& edit, LPARAM point)
{
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    const std::size_t index = edit.View().CharAt(at);
    const std::size_t line = edit.Text().LineFromChar(static_cast<long long>(index));
    return MAKELONG(static_cast<WORD>(index), static_cast<WORD>(line));
}

void SetStyleBit(HWND hwnd, DWORD bit, bool on)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
    SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(on ? (style | bit) : (style & ~bit)));
}

// EM_SETPASSWORDCHAR: a character shows the text as that character, 0 shows it as it is; a multi-line control
// has no password.
void SetPasswordChar(HWND hwnd, Edit& edit, WPARAM character)
{
    if (edit.MultiLine()) {
        return;
    }
    if (character) {
        edit.Text().SetPasswordChar(static_cast<WCHAR>(character));
    }
    SetStyleBit(hwnd, ES_PASSWORD, character != 0);
    if (Edit* after = Edit::Of(hwnd)) {
        after->ApplyStyle();
        after->View().MeasureAllLines();
        after->Invalidate();
        after->PlaceCaret();
    }
}

// The messages about the text, its selection and its lines; answers false for any other.
bool AnswerTextMessage(HWND hwnd, Edit& edit, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    EditText& text = edit.Text();
    switch (message) {
    case WM_SETTEXT: answer = SetText(hwnd, edit, lParam); return true;
    case WM_GETTEXT: answer = GetText(edit, wParam, lParam); return true;
    case WM_GETTEXTLENGTH: answer = static_cast<LRESULT>(text.Length()); return true;
    case EM_GETSEL: answer = GetSel(edit, wParam, lParam); return true;
    case EM_SETSEL:
        SetSel(edit, wParam, lParam);
        answer = 0;
        return true;
    case EM_REPLACESEL:
        ReplaceSelectionWith(hwnd, reinterpret_cast<const WCHAR*>(lParam), wParam != 0);
        answer = 0;
        return true;
    case EM_LIMITTEXT:
        text.SetLimit(static_cast<std::size_t>(static_cast<DWORD>(wParam)));
        answer = 0;
        return true;
    case EM_GETLIMITTEXT: answer = static_cast<LRESULT>(text.Limit()); return true;
    case EM_GETLINECOUNT: answer = static_cast<LRESULT>(text.LineCount()); return true;
    case EM_LINEINDEX: answer = static_cast<LRESULT>(text.LineIndex(PositionParam(wParam))); return true;
    case EM_LINELENGTH: {
        const long long index = PositionParam(wParam);
        answer = index > static_cast<long long>(text.Length()) ? 0 : static_cast<LRESULT>(text.LineLength(index));
        return true;
    }
    case EM_LINEFROMCHAR: answer = static_cast<LRESULT>(text.LineFromChar(PositionParam(wParam))); return true;
    case EM_GETLINE: answer = GetLine(edit, wParam, lParam); return true;
    case EM_CANUNDO: answer = text.CanUndo() ? TRUE : FALSE; return true;
    case EM_UNDO:
    case WM_UNDO:
        // A single-line control answers TRUE whether or not there was anything to undo.
        answer = (UndoLastEdit(hwnd) || !edit.MultiLine()) ? TRUE : FALSE;
        return true;
    case EM_EMPTYUNDOBUFFER:
        text.EmptyUndoBuffer();
        answer = 0;
        return true;
    case EM_GETMODIFY: answer = edit.modified ? TRUE : FALSE; return true;
    case EM_SETMODIFY:
        edit.modified = wParam != 0;
        answer = 0;
        return true;
    case EM_SETPASSWORDCHAR:
        SetPasswordChar(hwnd, edit, wParam);
        answer = 0;
        return true;
    case EM_GETPASSWORDCHAR:
        answer = (edit.Style() & ES_PASSWORD) && !edit.MultiLine() ? static_cast<LRESULT>(text.PasswordChar()) : 0;
        return true;
    case EM_SETREADONLY:
        SetStyleBit(hwnd, ES_READONLY, wParam != 0);
        if (Edit* after = Edit::Of(hwnd)) {
            after->Invalidate();
        }
        answer = TRUE;
        return true;
    default: return false;
    }
}

// The messages about where the text lies and what shows of it; answers false for any other.
bool AnswerViewMessage(HWND hwnd, Edit& edit, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    switch (message) {
    case EM_GETFIRSTVISIBLELINE: answer = FirstVisible(edit); return true;
    case EM_SCROLL: answer = Scroll(edit, wParam); return true;
    case EM_LINESCROLL: answer = LineScroll(edit, wParam, lParam); return true;
    case EM_SCROLLCARET:
        AfterMove(edit);
        answer = TRUE;
        return true;
    case EM_POSFROMCHAR: answer = PosFromChar(edit, wParam); return true;
    case EM_CHARFROMPOS: answer = CharFromPos(edit, lParam); return true;
    case EM_GETMARGINS: answer = edit.View().Margins(); return true;
    case EM_SETMARGINS:
        edit.View().SetMargins(wParam, lParam);
        AfterMove(edit);
        answer = 0;
        return true;
    case EM_GETRECT:
        if (lParam) {
            *reinterpret_cast<RECT*>(lParam) = edit.View().FormatRect();
        }
        answer = 0;
        return true;
    case EM_SETRECT:
    case EM_SETRECTNP:
        // Only a multi-line control takes a formatting rectangle of the program's.
        if (edit.MultiLine()) {
            edit.View().SetFormatRect(reinterpret_cast<const RECT*>(lParam));
            edit.ShowState();
            if (message == EM_SETRECT) {
                edit.Invalidate();
            }
            edit.PlaceCaret();
        }
        answer = 0;
        return true;
    case WM_VSCROLL:
    case WM_HSCROLL:
        OnEditScroll(hwnd, message == WM_VSCROLL, wParam);
        answer = 0;
        return true;
    default: return false;
    }
}

// The parent sets the context's colours and answers the background brush: WM_CTLCOLORSTATIC for a control the
// user cannot type into, WM_CTLCOLOREDIT otherwise. One that answers nothing gets its default procedure's colours.
HBRUSH ChooseColors(HWND hwnd, HDC dc, bool editable)
{
    const UINT message = editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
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
    const Edit* before = Edit::Of(hwnd);
    if (!before) {
        return;
    }
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    const HBRUSH brush = ChooseColors(hwnd, dc, enabled && !before->ReadOnly());
    // The parent may have destroyed the control while it was asked.
    const Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    EditLook look;
    look.text = &edit->Text();
    look.view = &edit->View();
    GetClientRect(hwnd, &look.client);
    look.enabled = enabled;
    look.showSelection = edit->focused || (edit->Style() & ES_NOHIDESEL);
    look.background = brush;
    PaintEdit(dc, look);
}

// What a dialog leaves to the control: characters, arrows and its selection always; a multi-line control takes
// every key but Tab and Escape, and Enter only with ES_WANTRETURN, so those still reach the dialog.
LRESULT DialogCode(const Edit& edit, LPARAM lParam)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!edit.MultiLine()) {
        return code;
    }
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)) {
        const WPARAM key = msg->wParam;
        const bool enter = key == VK_RETURN;
        if (key == VK_TAB || key == VK_ESCAPE || (enter && !(edit.Style() & ES_WANTRETURN))) {
            return code;
        }
    }
    return code | DLGC_WANTALLKEYS;
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT Create(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    Edit* edit = nullptr;
    try {
        edit = new Edit(hwnd);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(edit));
    return DefWindowProcW(hwnd, WM_NCCREATE, wParam, lParam);
}

// The control's own messages; answers false for what the default procedure takes.
bool AnswerWindowMessage(HWND hwnd, Edit& edit, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
{
    answer = 0;
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (create && create->lpszName && !IS_INTRESOURCE(create->lpszName)) {
            edit.Text().SetText(create->lpszName);
            edit.View().MeasureAllLines();
        }
        edit.ShowState();
        return true;
    }
    case WM_SIZE:
        edit.View().Relayout();
        AfterMove(edit);
        return true;
    case WM_STYLECHANGED:
        edit.ApplyStyle();
        edit.View().Relayout();
        AfterMove(edit);
        return true;
    // WM_PAINT covers every pixel, so erasing first would only make the text flicker.
    case WM_ERASEBKGND: answer = 1; return true;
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
        return true;
    case WM_SETFONT:
        edit.View().SetFont(reinterpret_cast<HFONT>(wParam));
        if (edit.focused) {
            CreateCaret(hwnd, nullptr, 1, edit.View().LineHeight());
            ShowCaret(hwnd);
        }
        AfterMove(edit);
        if (LOWORD(lParam)) {
            UpdateWindow(hwnd);
        }
        return true;
    case WM_GETFONT: answer = reinterpret_cast<LRESULT>(edit.View().Font()); return true;
    case WM_ENABLE: edit.Invalidate(); return true;
    case WM_GETDLGCODE: answer = DialogCode(edit, lParam); return true;
    case WM_SETFOCUS: OnEditFocus(hwnd, true); return true;
    case WM_KILLFOCUS: OnEditFocus(hwnd, false); return true;
    case WM_LBUTTONDOWN: OnEditButtonDown(hwnd, wParam, lParam, false); return true;
    case WM_LBUTTONDBLCLK: OnEditButtonDown(hwnd, wParam, lParam, true); return true;
    case WM_MOUSEMOVE: OnEditMouseMove(hwnd, lParam); return true;
    case WM_LBUTTONUP: OnEditButtonUp(hwnd); return true;
    case WM_CAPTURECHANGED: OnEditCaptureLost(hwnd); return true;
    case WM_TIMER:
        if (wParam != kEditDragTimer) {
            return false;
        }
        OnEditDragTimer(hwnd);
        return true;
    case WM_KEYDOWN: OnEditKeyDown(hwnd, wParam); return true;
    case WM_CHAR: OnEditChar(hwnd, static_cast<WCHAR>(wParam)); return true;
    case WM_MOUSEWHEEL: return OnEditWheel(hwnd, wParam);
    case WM_CONTEXTMENU: ShowEditContextMenu(hwnd, lParam); return true;
    case WM_CUT: CutSelection(hwnd); return true;
    case WM_COPY: CopySelection(hwnd); return true;
    case WM_PASTE: PasteClipboard(hwnd); return true;
    case WM_CLEAR: ClearSelection(hwnd); return true;
    default: return false;
    }
}

// The control keeps its text in Unicode; the messages of an ANSI control reach it converted, through
// EditAnsiProc.
LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        if (message == WM_NCCREATE && GetWindowLongPtrA(hwnd, 0) == 0) {
            return Create(hwnd, wParam, lParam);
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, 0, 0);
        delete edit;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT answer = 0;
    if (AnswerTextMessage(hwnd, *edit, message, wParam, lParam, answer) ||
        AnswerViewMessage(hwnd, *edit, message, wParam, lParam, answer) ||
        AnswerWindowMessage(hwnd, *edit, message, wParam, lParam, answer)) {
        return answer;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A control made through an A call: CallWindowProcA converts each message that carries text or a character to
// the Unicode form, and the answer back, as it does for any procedure of the other form.
LRESULT CALLBACK EditAnsiProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(EditProc, hwnd, message, wParam, lParam);
}

} // namespace

WNDCLASSA EditClassInfo()
{
    WNDCLASSA info{};
    info.style = CS_DBLCLKS | CS_PARENTDC;
    info.lpfnWndProc = EditAnsiProc;
    info.cbWndExtra = sizeof(LONG_PTR);
    // The I-beam over the text; the default procedure shows it for the client area and the arrow elsewhere.
    info.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
    info.lpszClassName = "Edit";
    return info;
}

WNDPROC EditUnicodeProc()
{
    return EditProc;
}

bool IsEditWindow(HWND hwnd)
{
    return Edit::Lives(hwnd);
}

} // namespace thinwin

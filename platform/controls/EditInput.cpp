// EditInput: focus and the caret, the keys that move and edit, typed characters, presses and drags, the wheel
// and the scroll bars.
//
// Sections: focus; moving the caret; keys; characters; the mouse; scrolling.
#include "controls/EditInput.h"

#include "controls/Edit.h"
#include "controls/EditCommands.h"

#include <windows.h>

#include <algorithm>
#include <new>

namespace thinwin {
namespace {

// How often a press held outside the text scrolls it on.
constexpr UINT kDragInterval = 50;

bool KeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

POINT PointOf(LPARAM point)
{
    return POINT{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
}

} // namespace

void OnEditFocus(HWND hwnd, bool gained)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    edit->focused = gained;
    if (gained) {
        CreateCaret(hwnd, nullptr, 1, edit->View().LineHeight());
        edit->PlaceCaret();
        ShowCaret(hwnd);
    } else {
        DestroyCaret();
        if (edit->tracking) {
            edit->tracking = false;
            KillTimer(hwnd, kEditDragTimer);
        }
    }
    // The selection shows only with the focus, unless ES_NOHIDESEL keeps it.
    if (edit->Text().SelectionStart() != edit->Text().SelectionEnd() && !(edit->Style() & ES_NOHIDESEL)) {
        edit->Invalidate();
    }
    edit->Notify(gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

namespace {

// One character on, a line end's "\r\n" taken whole.
std::size_t NextPosition(const EditText& text, std::size_t at)
{
    if (at >= text.Length()) {
        return text.Length();
    }
    if (text.MultiLine() && text.At(at) == L'\r' && at + 1 < text.Length() && text.At(at + 1) == L'\n') {
        return at + 2;
    }
    return at + 1;
}

std::size_t PreviousPosition(const EditText& text, std::size_t at)
{
    if (at == 0) {
        return 0;
    }
    if (text.MultiLine() && at >= 2 && text.At(at - 2) == L'\r' && text.At(at - 1) == L'\n') {
        return at - 2;
    }
    return at - 1;
}

// The caret goes to the position; with Shift held the anchor stays, so the selection grows or shrinks.
void MoveCaret(Edit& edit, std::size_t to, bool extend)
{
    EditText& text = edit.Text();
    const auto target = static_cast<long long>(to);
    text.SetSelection(extend ? static_cast<long long>(text.Anchor()) : target, target);
    AfterMove(edit);
}

// The position on another line nearest the caret's x, for Up, Down, Page Up and Page Down.
std::size_t OnLine(const Edit& edit, long long line)
{
    const EditView& view = edit.View();
    const long long last = static_cast<long long>(edit.Text().LineCount()) - 1;
    const auto target = static_cast<std::size_t>(std::clamp(line, 0LL, last));
    const POINT caret = view.PositionOf(edit.Text().Caret());
    const int top = view.LineTop(target);
    return view.CharAt(POINT{caret.x, top});
}

bool MoveByKey(Edit& edit, WPARAM key, bool shift, bool control)
{
    const EditText& text = edit.Text();
    const std::size_t caret = text.Caret();
    const bool selected = text.SelectionStart() != text.SelectionEnd();
    const auto caretLine = static_cast<long long>(text.LineFromChar(static_cast<long long>(caret)));
    const EditLine line = edit.View().Line(static_cast<std::size_t>(caretLine));
    const long long page = edit.View().VisibleLines();
    // In a single-line control Up and Down move as Left and Right do.
    if (!edit.MultiLine() && (key == VK_UP || key == VK_DOWN)) {
        key = key == VK_UP ? VK_LEFT : VK_RIGHT;
    }
    std::size_t to = 0;
    switch (key) {
    case VK_LEFT:
        // Without Shift a selection collapses to its start rather than the caret stepping from it.
        to = control                ? text.WordLeft(caret)
             : (selected && !shift) ? text.SelectionStart()
                                    : PreviousPosition(text, caret);
        break;
    case VK_RIGHT:
        to = control ? text.WordRight(caret) : (selected && !shift) ? text.SelectionEnd() : NextPosition(text, caret);
        break;
    case VK_UP: to = OnLine(edit, caretLine - 1); break;
    case VK_DOWN: to = OnLine(edit, caretLine + 1); break;
    case VK_HOME: to = control ? 0 : line.start; break;
    case VK_END: to = control ? text.Length() : line.end; break;
    case VK_PRIOR:
    case VK_NEXT: {
        const long long lines = key == VK_PRIOR ? -page : page;
        to = OnLine(edit, caretLine + lines);
        edit.View().ScrollBy(lines, 0);
        break;
    }
    default: return false;
    }
    MoveCaret(edit, to, shift);
    return true;
}

} // namespace

void OnEditKeyDown(HWND hwnd, WPARAM key)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    const bool shift = KeyDown(VK_SHIFT);
    const bool control = KeyDown(VK_CONTROL);
    if (MoveByKey(*edit, key, shift, control)) {
        return;
    }
    switch (key) {
    case VK_DELETE:
        if (shift) {
            CutSelection(hwnd);
        } else if (!edit->ReadOnly()) {
            try {
                AfterEdit(hwnd, edit->Text().DeleteForward());
            } catch (const std::bad_alloc&) {
                edit->Notify(EN_ERRSPACE);
            }
        }
        break;
    case VK_INSERT:
        if (control) {
            CopySelection(hwnd);
        } else if (shift) {
            PasteClipboard(hwnd);
        }
        break;
    default: break;
    }
}

namespace {

// Without ES_AUTOHSCROLL a single-line control takes only what fits its width.
bool FitsWithout(const Edit& edit, WCHAR c)
{
    if (edit.MultiLine() || (edit.Style() & ES_AUTOHSCROLL)) {
        return true;
    }
    const EditText& text = edit.Text();
    const EditView& view = edit.View();
    const RECT rect = view.FormatRect();
    const int kept =
        view.TextWidth(0, 0, text.Length()) - view.TextWidth(0, text.SelectionStart(), text.SelectionEnd());
    const int added = view.CharWidth(text.Password() ? text.PasswordChar() : c);
    return kept + added <= rect.right - rect.left;
}

void TypeCharacter(HWND hwnd, Edit& edit, WCHAR c)
{
    const bool lineEnd = c == L'\r' || c == L'\n';
    if (edit.ReadOnly() || (lineEnd && !edit.MultiLine())) {
        MessageBeep(MB_OK);
        return;
    }
    if (!lineEnd && !FitsWithout(edit, c)) {
        MessageBeep(MB_OK);
        return;
    }
    EditOutcome outcome;
    try {
        outcome = edit.Text().Type(lineEnd ? L'\r' : c);
    } catch (const std::bad_alloc&) {
        edit.Notify(EN_ERRSPACE);
        return;
    }
    if (outcome.refused) {
        MessageBeep(MB_OK);
    }
    AfterEdit(hwnd, outcome);
}

} // namespace

void OnEditChar(HWND hwnd, WCHAR character)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    // Control+letter arrives as the letter's control character.
    constexpr WCHAR kSelectAll = 0x01;
    constexpr WCHAR kCopy = 0x03;
    constexpr WCHAR kPaste = 0x16;
    constexpr WCHAR kCut = 0x18;
    constexpr WCHAR kUndo = 0x1A;
    switch (character) {
    case kSelectAll: SelectAll(hwnd); return;
    case kCopy: CopySelection(hwnd); return;
    case kPaste: PasteClipboard(hwnd); return;
    case kCut: CutSelection(hwnd); return;
    case kUndo: UndoLastEdit(hwnd); return;
    case L'\b':
        if (edit->ReadOnly()) {
            MessageBeep(MB_OK);
            return;
        }
        try {
            AfterEdit(hwnd, edit->Text().DeleteBack());
        } catch (const std::bad_alloc&) {
            edit->Notify(EN_ERRSPACE);
        }
        return;
    case L'\r':
    case L'\n': TypeCharacter(hwnd, *edit, character); return;
    case L'\t':
        // A tab is text in a multi-line control; a single-line one leaves it to the dialog's navigation.
        if (edit->MultiLine()) {
            TypeCharacter(hwnd, *edit, character);
        }
        return;
    default:
        if (character >= L' ' && character != 0x7F) {
            TypeCharacter(hwnd, *edit, character);
        }
        return;
    }
}

void OnEditButtonDown(HWND hwnd, WPARAM keys, LPARAM point, bool doubleClick)
{
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
    }
    Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    EditText& text = edit->Text();
    const std::size_t at = edit->View().CharAt(PointOf(point));
    edit->byWords = doubleClick;
    if (doubleClick) {
        const auto [start, end] = text.WordAt(at);
        edit->wordStart = start;
        edit->wordEnd = end;
        text.SetSelection(static_cast<long long>(start), static_cast<long long>(end));
    } else if (keys & MK_SHIFT) {
        text.SetSelection(static_cast<long long>(text.Anchor()), static_cast<long long>(at));
    } else {
        text.SetSelection(static_cast<long long>(at), static_cast<long long>(at));
    }
    edit->tracking = true;
    edit->lastPointer = PointOf(point);
    SetCapture(hwnd);
    SetTimer(hwnd, kEditDragTimer, kDragInterval, nullptr);
    AfterMove(*edit);
}

namespace {

void DragTo(Edit& edit, POINT point)
{
    EditText& text = edit.Text();
    std::size_t anchor = text.Anchor();
    std::size_t at = edit.View().CharAt(point);
    if (edit.byWords) {
        // After a double click the selection keeps its first word whole and takes whole words on either side.
        const auto [start, end] = text.WordAt(at);
        anchor = at < edit.wordStart ? edit.wordEnd : edit.wordStart;
        at = at < edit.wordStart ? start : std::max(end, edit.wordEnd);
    }
    if (at != text.Caret() || anchor != text.Anchor()) {
        text.SetSelection(static_cast<long long>(anchor), static_cast<long long>(at));
        AfterMove(edit);
    }
}

} // namespace

void OnEditMouseMove(HWND hwnd, LPARAM point)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit || !edit->tracking) {
        return;
    }
    edit->lastPointer = PointOf(point);
    DragTo(*edit, edit->lastPointer);
}

void OnEditDragTimer(HWND hwnd)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit || !edit->tracking) {
        KillTimer(hwnd, kEditDragTimer);
        return;
    }
    // Held past an edge, the text scrolls on a line or a character a tick, the selection with it.
    const RECT rect = edit->View().FormatRect();
    if (!PtInRect(&rect, edit->lastPointer)) {
        DragTo(*edit, edit->lastPointer);
    }
}

void OnEditButtonUp(HWND hwnd)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit || !edit->tracking) {
        return;
    }
    edit->tracking = false;
    KillTimer(hwnd, kEditDragTimer);
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
}

void OnEditCaptureLost(HWND hwnd)
{
    if (Edit* edit = Edit::Of(hwnd)) {
        edit->tracking = false;
        KillTimer(hwnd, kEditDragTimer);
    }
}

namespace {

// The view moved by the user's scrolling: the parent hears of it before the control is drawn again.
void AfterScroll(HWND hwnd, bool moved, WORD notice)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit || !moved) {
        return;
    }
    edit->Notify(notice);
    edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    edit->ShowState();
    edit->Invalidate();
    edit->PlaceCaret();
}

} // namespace

bool OnEditWheel(HWND hwnd, WPARAM wParam)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit || !edit->MultiLine()) {
        return false;
    }
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    edit->wheelRemainder += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = edit->wheelRemainder / WHEEL_DELTA;
    edit->wheelRemainder -= notches * WHEEL_DELTA;
    if (notches == 0 || lines == 0) {
        return true;
    }
    const long long perNotch = lines == WHEEL_PAGESCROLL ? edit->View().VisibleLines() : static_cast<long long>(lines);
    // A notch away from the user (a positive delta) shows the lines above.
    AfterScroll(hwnd, edit->View().ScrollBy(-notches * perNotch, 0), EN_VSCROLL);
    return true;
}

void OnEditScroll(HWND hwnd, bool vertical, WPARAM wParam)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    EditView& view = edit->View();
    const RECT rect = view.FormatRect();
    const long long page = vertical ? view.VisibleLines() : std::max<long long>(rect.right - rect.left, 1);
    const long long line = vertical ? 1 : view.AverageCharWidth();
    const long long now = vertical ? static_cast<long long>(view.FirstLine()) : view.XOffset();
    const long long end = vertical ? static_cast<long long>(edit->Text().LineCount()) : view.Widest();
    long long by = 0;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: by = -line; break;
    case SB_LINEDOWN: by = line; break;
    case SB_PAGEUP: by = -page; break;
    case SB_PAGEDOWN: by = page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        // The word of wParam holds 16 bits; the bar's own tracking position holds a long text's line.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        const bool known = GetScrollInfo(hwnd, vertical ? SB_VERT : SB_HORZ, &info) != FALSE;
        by = (known ? static_cast<long long>(info.nTrackPos) : static_cast<long long>(HIWORD(wParam))) - now;
        break;
    }
    case SB_TOP: by = -now; break;
    case SB_BOTTOM: by = end - now; break;
    default: return;
    }
    const bool moved = vertical ? view.ScrollBy(by, 0) : view.ScrollBy(0, by);
    AfterScroll(hwnd, moved, vertical ? EN_VSCROLL : EN_HSCROLL);
}

} // namespace thinwin

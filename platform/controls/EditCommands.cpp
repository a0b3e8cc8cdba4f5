// EditCommands: the clipboard's text in and out of an edit control, undo, select all, and the context menu.
#include "controls/EditCommands.h"

#include "controls/Edit.h"

#include <windows.h>

#include <cstring>
#include <new>
#include <string>

namespace thinwin {
namespace {

bool HasSelection(const Edit& edit)
{
    return edit.Text().SelectionStart() != edit.Text().SelectionEnd();
}

// A password stays in the control: neither Copy nor Cut puts it on the clipboard.
bool MayCopy(const Edit& edit)
{
    return HasSelection(edit) && !edit.Text().Password();
}

// CF_TEXT counts as well because Windows converts it to CF_UNICODETEXT on request, the one format
// ClipboardText reads. The clipboard need not be open for this check.
bool ClipboardHasText()
{
    return IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
}

// Answers an empty string when the clipboard cannot be opened or holds no text. The handle stays
// the clipboard's, so it is locked and unlocked here but not freed.
std::wstring ClipboardText(HWND hwnd)
{
    std::wstring text;
    if (!OpenClipboard(hwnd)) {
        return text;
    }
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // A global block can be larger than its text and need not end in a null, so both
            // limits apply: 10 bytes holding "abc" and a null give most = 5 and length = 3.
            const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < most && chars[length] != L'\0') {
                ++length;
            }
            text.assign(chars, length);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace

void CopySelection(HWND hwnd)
{
    const Edit* edit = Edit::Of(hwnd);
    if (!edit || !MayCopy(*edit)) {
        return;
    }
    const EditText& text = edit->Text();
    const std::wstring selected = text.Substring(text.SelectionStart(), text.SelectionEnd() - text.SelectionStart());
    // Room for the terminator too: three characters take 8 bytes. The block is filled before the
    // clipboard is opened, so running out of memory here leaves the old contents in place.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (selected.size() + 1) * sizeof(wchar_t));
    if (!memory) {
        edit->Notify(EN_ERRSPACE);
        return;
    }
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    std::memcpy(chars, selected.c_str(), (selected.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    if (!OpenClipboard(hwnd)) {
        GlobalFree(memory);
        return;
    }
    // Emptying makes this window the clipboard's owner, and must come before the new data is set.
    EmptyClipboard();
    // Once this succeeds the system owns the block, so it is freed only on failure.
    if (!SetClipboardData(CF_UNICODETEXT, memory)) {
        GlobalFree(memory);
    }
    CloseClipboard();
}

void ClearSelection(HWND hwnd)
{
    Edit* edit = Edit::Of(hwnd);
    // With nothing selected DeleteForward is not reached, so the parent hears no notice.
    if (!edit || edit->ReadOnly() || !HasSelection(*edit)) {
        return;
    }
    try {
        AfterEdit(hwnd, edit->Text().DeleteForward());
    } catch (const std::bad_alloc&) {
        edit->Notify(EN_ERRSPACE);
    }
}

// MayCopy refuses a password before anything is cleared, though ClearSelection alone can still
// delete one.
void CutSelection(HWND hwnd)
{
    const Edit* edit = Edit::Of(hwnd);
    if (!edit || edit->ReadOnly() || !MayCopy(*edit)) {
        return;
    }
    CopySelection(hwnd);
    ClearSelection(hwnd);
}

// Does not look at ES_READONLY: EM_REPLACESEL comes straight here, while PasteClipboard checks
// first. Null text counts as empty. The notices may destroy the window even when the answer is
// true.
bool ReplaceSelectionWith(HWND hwnd, const WCHAR* text, bool canUndo)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return false;
    }
    EditOutcome outcome;
    try {
        outcome = edit->Text().ReplaceSelection(text ? std::wstring_view(text) : std::wstring_view(), canUndo);
    } catch (const std::bad_alloc&) {
        edit->Notify(EN_ERRSPACE);
        return false;
    }
    AfterEdit(hwnd, outcome);
    return true;
}

void PasteClipboard(HWND hwnd)
{
    const Edit* edit = Edit::Of(hwnd);
    if (!edit || edit->ReadOnly()) {
        return;
    }
    std::wstring text;
    try {
        text = ClipboardText(hwnd);
    } catch (const std::bad_alloc&) {
        edit->Notify(EN_ERRSPACE);
        return;
    }
    if (!edit->MultiLine()) {
        // Cuts at the first line break: "ab\r\ncd" is resized to 2. Without a break the search
        // gives npos, and the minimum keeps the whole size.
        text.resize(std::min(text.find_first_of(L"\r\n"), text.size()));
    }
    // Empty text, or a first line that is empty, leaves the selection as it was.
    if (!text.empty()) {
        ReplaceSelectionWith(hwnd, text.c_str(), true);
    }
}

bool UndoLastEdit(HWND hwnd)
{
    Edit* edit = Edit::Of(hwnd);
    if (!edit || edit->ReadOnly()) {
        return false;
    }
    bool undone = false;
    try {
        undone = edit->Text().Undo();
    } catch (const std::bad_alloc&) {
        edit->Notify(EN_ERRSPACE);
        return false;
    }
    if (undone) {
        // Undo answers only a bool, so the outcome is made by hand for AfterEdit to send the usual
        // notices.
        EditOutcome outcome;
        outcome.changed = true;
        AfterEdit(hwnd, outcome);
    }
    return undone;
}

// Unlike EM_SETSEL, which the menu sends, this also scrolls to the caret through AfterMove.
void SelectAll(HWND hwnd)
{
    if (Edit* edit = Edit::Of(hwnd)) {
        edit->Text().SetSelection(0, -1);
        AfterMove(*edit);
    }
}

void ShowEditContextMenu(HWND hwnd, LPARAM point)
{
    // Focus messages can run other code, so the state is fetched only afterwards.
    if (GetFocus() != hwnd) {
        SetFocus(hwnd);
    }
    const Edit* edit = Edit::Of(hwnd);
    if (!edit) {
        return;
    }
    const EditText& text = edit->Text();
    const bool writable = !edit->ReadOnly();
    const bool allSelected = text.SelectionStart() == 0 && text.SelectionEnd() == text.Length();
    const auto state = [](bool applies) { return static_cast<UINT>(MF_STRING | (applies ? MF_ENABLED : MF_GRAYED)); };
    const HMENU menu = CreatePopupMenu();
    if (!menu) {
        return;
    }
    // Each item's command is the message that does it, so that a subclass sees the choice as the message.
    AppendMenuW(menu, state(writable && text.CanUndo()), WM_UNDO, L"&Undo");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, state(writable && MayCopy(*edit)), WM_CUT, L"Cu&t");
    AppendMenuW(menu, state(MayCopy(*edit)), WM_COPY, L"&Copy");
    AppendMenuW(menu, state(writable && ClipboardHasText()), WM_PASTE, L"&Paste");
    AppendMenuW(menu, state(writable && HasSelection(*edit)), WM_CLEAR, L"&Delete");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, state(text.Length() > 0 && !allSelected), EM_SETSEL, L"Select &All");
    // The casts to short keep the sign for monitors left of or above the primary: 0xFF9C is -100.
    POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    if (point == -1) {
        at = edit->View().PositionOf(text.Caret());
        at.y += edit->View().LineHeight();
        ClientToScreen(hwnd, &at);
    }
    // TPM_RETURNCMD answers the chosen identifier instead of posting WM_COMMAND, and 0 when the
    // menu is dismissed.
    const auto chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, 0, hwnd, nullptr));
    // Messages were dispatched while the menu was up, so from here only hwnd is used, not edit or
    // text.
    DestroyMenu(menu);
    if (chosen == EM_SETSEL) {
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
    } else if (chosen != 0 && IsWindow(hwnd)) {
        SendMessageW(hwnd, chosen, 0, 0);
    }
}

} // namespace thinwin

// Edit: one edit control window's state: its text, its view, what the user is doing, and the notices to its parent.
#pragma once

#include "controls/EditText.h"
#include "controls/EditView.h"

#include <windows.h>

namespace thinwin {

// Kept behind the window's only extra word from WM_NCCREATE to WM_NCDESTROY. Anything that sends a message may
// destroy the window, so a caller that sent one fetches the state again through Of before touching it.
class Edit {
public:
    explicit Edit(HWND hwnd);
    ~Edit();
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

    // Null before WM_NCCREATE, after WM_NCDESTROY and once the window is gone.
    static Edit* Of(HWND hwnd);
    // Whether an edit control's state lives for the window: from its WM_NCCREATE to its WM_NCDESTROY.
    static bool Lives(HWND hwnd);

    HWND Window() const { return m_hwnd; }
    EditText& Text() { return m_text; }
    const EditText& Text() const { return m_text; }
    EditView& View() { return m_view; }
    const EditView& View() const { return m_view; }

    DWORD Style() const;
    bool MultiLine() const { return m_text.MultiLine(); }
    bool ReadOnly() const { return (Style() & ES_READONLY) != 0; }
    // The styles that filter typing, read again when the program changes them.
    void ApplyStyle();

    // Repaints on the next paint.
    void Invalidate() const;
    // The scroll bars show the view, and the caret sits where the text's caret is.
    void ShowState();
    void PlaceCaret() const;

    // WM_COMMAND to the parent; the caller fetches the state again afterwards.
    void Notify(WORD code) const;

    bool modified = false;
    bool focused = false;
    bool tracking = false; // the left button went down in the text and has not come up
    POINT lastPointer{};   // where the pointer was at the last move of a press, in client coordinates
    // A double click's word, which a drag after it grows from word by word.
    bool byWords = false;
    std::size_t wordStart = 0;
    std::size_t wordEnd = 0;
    int wheelRemainder = 0; // part of a notch left over from the last WM_MOUSEWHEEL

private:
    HWND m_hwnd;
    EditText m_text;
    EditView m_view;
};

// The edit has changed: the view follows, the parent hears EN_UPDATE, the control is drawn, then EN_CHANGE; a limit
// that cut the change is EN_MAXTEXT. `notify` false changes without EN_UPDATE and EN_CHANGE. Answers the state
// again, null when a notice destroyed the window.
Edit* AfterEdit(HWND hwnd, const EditOutcome& outcome, bool notify = true);
// The caret or the selection moved: the view follows and the control is drawn.
void AfterMove(Edit& edit);

} // namespace thinwin

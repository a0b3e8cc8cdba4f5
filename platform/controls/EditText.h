// EditText: the text of an edit control and what the control does with it: selection, lines, wrapping, words,
// undo, the limit and the typing filters. No window: the control draws and sends notifications from its answers.
#pragma once

#include "controls/GapBuffer.h"
#include "controls/PositionTable.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace thinwin {

// What an edit did, for the control to tell its parent: EN_CHANGE when changed, EN_MAXTEXT when the limit cut what
// was put in, and a refused character (ES_NUMBER) to beep or show its tip for.
struct EditOutcome {
    bool changed = false;
    bool cutByLimit = false;
    bool refused = false;
};

class EditText {
public:
    // The width in pixels of a run of characters, as the control's font draws them.
    using Measure = std::function<int(const WCHAR* text, int count)>;

    // The limit before EM_LIMITTEXT, for either kind of control.
    static constexpr std::size_t kDefaultLimit = 32767;

    // A multi-line control holds its line ends as "\r\n" and has lines; a single-line one is one line whatever it
    // holds.
    explicit EditText(bool multiLine);

    // What the control's styles ask of typing: ES_NUMBER takes digits alone, ES_UPPERCASE and ES_LOWERCASE turn
    // what is typed or pasted to one case; ES_PASSWORD shows the password character in place of each character.
    enum class Case { AsTyped, Upper, Lower };
    void SetDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    void SetCase(Case c) { m_case = c; }
    void SetPassword(bool password) { m_password = password; }
    bool Password() const { return m_password; }
    bool MultiLine() const { return m_multiLine; }

    std::size_t Length() const { return m_text.Length(); }
    WCHAR At(std::size_t index) const { return m_text.At(index); }
    std::wstring Text() const { return m_text.Substring(0, Length()); }
    std::wstring Substring(std::size_t start, std::size_t count) const { return m_text.Substring(start, count); }
    // What the control shows of the text: with ES_PASSWORD the password character for each character.
    std::wstring DisplayText(std::size_t start, std::size_t count) const;
    void SetPasswordChar(WCHAR c) { m_passwordChar = c; }
    WCHAR PasswordChar() const { return m_passwordChar; }

    // WM_SETTEXT: all of the text replaced, whatever the limit, the selection at the start and nothing to undo.
    void SetText(std::wstring_view text);

    // The selection runs from its anchor to the caret, either way round; EM_GETSEL answers its ends in order.
    std::size_t Anchor() const { return m_anchor; }
    std::size_t Caret() const { return m_caret; }
    std::size_t SelectionStart() const { return std::min(m_anchor, m_caret); }
    std::size_t SelectionEnd() const { return std::max(m_anchor, m_caret); }
    // EM_SETSEL: positions past the end are the end; a negative start takes the selection away, leaving the caret.
    void SetSelection(long long anchor, long long caret);

    // EM_REPLACESEL and pasting: the selection replaced, undoable if asked, the limit applied.
    EditOutcome ReplaceSelection(std::wstring_view text, bool canUndo = true);
    // WM_CHAR of a character to insert ('\r' being a line end in a multi-line control): the filters and the
    // limit applied; characters typed one after another undo together.
    EditOutcome Type(WCHAR c);
    // Backspace and Delete: the selection, or the character (a line end whole) before or after the caret.
    EditOutcome DeleteBack();
    EditOutcome DeleteForward();

    // EM_CANUNDO, EM_UNDO (undoing the undo does the edit again) and EM_EMPTYUNDOBUFFER.
    bool CanUndo() const { return m_undo.valid; }
    bool Undo();
    void EmptyUndoBuffer() { m_undo = UndoRecord{}; }

    // EM_SETLIMITTEXT: 0 is the largest limit the kind of control takes.
    void SetLimit(std::size_t limit);
    std::size_t Limit() const { return m_limit; }

    // Lines as EM_GETLINECOUNT, EM_LINEINDEX, EM_LINELENGTH and EM_LINEFROMCHAR count them: with wrapping on, each
    // line on the screen. LineIndex answers -1 for a line past the last; -1 asks for the caret's line, and for
    // LineLength the characters left unselected on the selection's lines.
    std::size_t LineCount() const;
    long long LineIndex(long long line) const;
    std::size_t LineLength(long long index) const;
    std::size_t LineFromChar(long long index) const;

    // Wraps lines wider than `width` at the last space that fits (a word wider than the line is cut), measuring
    // with `measure`; a width of 0 or less, or no measure, turns wrapping off.
    void SetWrap(int width, Measure measure);
    bool Wraps() const { return m_wrapWidth > 0 && m_measure; }

    // Words as the default word-break procedure finds them: spaces and tabs between words, a line end a word of
    // its own. WordLeft and WordRight are where Ctrl+Left and Ctrl+Right go (WB_LEFT, WB_RIGHT); WordAt is what a
    // double click selects.
    bool IsDelimiter(std::size_t index) const;
    std::size_t WordLeft(std::size_t index) const;
    std::size_t WordRight(std::size_t index) const;
    std::pair<std::size_t, std::size_t> WordAt(std::size_t index) const;

private:
    enum class UndoKind { Other, Typing, Deleting };
    struct UndoRecord {
        bool valid = false;
        UndoKind kind = UndoKind::Other;
        std::size_t position = 0;
        std::wstring removed; // what the edit took out, to put back
        std::size_t insertedLength = 0;
    };

    // Replaces [position, position + count) with the text, keeping the line tables up to date; the one place the
    // text changes.
    void Splice(std::size_t position, std::size_t count, std::wstring_view text);
    void UpdateHardLines(std::size_t position, std::size_t removed, std::size_t inserted);
    void UpdateWrap(std::size_t position, std::size_t removed, std::size_t inserted);
    void RewrapAll();
    // The start of the screen line after the one starting at `start`, or none (npos) for the last line. `read`,
    // when given, is how far the answer looked: it depends on the text before that position alone.
    std::size_t NextLineStart(std::size_t start, std::size_t* read = nullptr) const;
    const PositionTable& ShownLines() const { return Wraps() ? m_wrapLines : m_hardLines; }
    std::size_t LineStart(std::size_t line) const;
    // How many characters of the text put in fit under the limit.
    std::size_t RoomFor(std::size_t wanted) const;
    EditOutcome Edit(std::size_t start, std::size_t end, std::wstring_view text, UndoKind kind, bool canUndo);
    std::wstring Filtered(std::wstring_view text) const;

    bool m_multiLine;
    bool m_digitsOnly = false;
    Case m_case = Case::AsTyped;
    bool m_password = false;
    WCHAR m_passwordChar = L'*';
    GapBuffer m_text;
    std::size_t m_anchor = 0;
    std::size_t m_caret = 0;
    std::size_t m_limit = kDefaultLimit;
    UndoRecord m_undo;
    // The position after each "\r\n" (line 0 starts at 0 and is not held), and with wrapping each screen line's
    // start, soft breaks and line ends both.
    PositionTable m_hardLines;
    PositionTable m_wrapLines;
    int m_wrapWidth = 0;
    Measure m_measure;
};

} // namespace thinwin

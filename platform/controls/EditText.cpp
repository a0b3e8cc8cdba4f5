// EditText: editing, the selection, line tables kept by each edit, wrapping from the edited line on, words, one level
// of undo, the limit and the typing filters.
//
// Sections: characters and filters; text and selection; editing and undo; line tables and wrapping; line answers;
// words.
#include "controls/EditText.h"

#include <algorithm>
#include <string>

namespace thinwin {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// The largest limits EM_SETLIMITTEXT gives for 0: 0x7FFFFFFE characters for a single-line control, -1 (every
// character it can hold) for a multi-line one.
constexpr std::size_t kSingleLineMaximum = 0x7FFFFFFE;
constexpr std::size_t kMultiLineMaximum = 0xFFFFFFFF;

enum class CharClass { Space, LineEnd, Word };

CharClass ClassOf(WCHAR c)
{
    if (c == L' ' || c == L'\t') {
        return CharClass::Space;
    }
    if (c == L'\r' || c == L'\n') {
        return CharClass::LineEnd;
    }
    return CharClass::Word;
}

// The capitals of the Latin-1, Greek and Cyrillic small letters, and back: the alphabets the stand-in folds case
// in.
WCHAR ToUpper(WCHAR c)
{
    if ((c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F)) {
        return static_cast<WCHAR>(c - 0x20);
    }
    if (c >= 0x450 && c <= 0x45F) {
        return static_cast<WCHAR>(c - 0x50);
    }
    return c;
}

WCHAR ToLower(WCHAR c)
{
    if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F)) {
        return static_cast<WCHAR>(c + 0x20);
    }
    if (c >= 0x400 && c <= 0x40F) {
        return static_cast<WCHAR>(c + 0x50);
    }
    return c;
}

} // namespace

EditText::EditText(bool multiLine)
    : m_multiLine(multiLine)
{
}

std::wstring EditText::Filtered(std::wstring_view text) const
{
    std::wstring out(text);
    if (m_case == Case::Upper) {
        std::transform(out.begin(), out.end(), out.begin(), ToUpper);
    } else if (m_case == Case::Lower) {
        std::transform(out.begin(), out.end(), out.begin(), ToLower);
    }
    return out;
}

std::wstring EditText::DisplayText(std::size_t start, std::size_t count) const
{
    if (m_password) {
        start = std::min(start, Length());
        return std::wstring(std::min(count, Length() - start), m_passwordChar);
    }
    return Substring(start, count);
}

void EditText::SetText(std::wstring_view text)
{
    m_text.Replace(0, Length(), text);
    std::vector<std::size_t> starts;
    if (m_multiLine) {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == L'\r' && text[i + 1] == L'\n') {
                starts.push_back(i + 2);
            }
        }
    }
    m_hardLines.Reset(std::move(starts), text.size());
    RewrapAll();
    m_anchor = m_caret = 0;
    EmptyUndoBuffer();
}

void EditText::SetSelection(long long anchor, long long caret)
{
    const auto clamp = [this](long long at) {
        return at < 0 ? Length() : std::min(static_cast<std::size_t>(at), Length());
    };
    if (anchor < 0) {
        m_anchor = m_caret;
        return;
    }
    m_anchor = clamp(anchor);
    m_caret = clamp(caret);
}

void EditText::SetLimit(std::size_t limit)
{
    m_limit = limit ? limit : (m_multiLine ? kMultiLineMaximum : kSingleLineMaximum);
}

std::size_t EditText::RoomFor(std::size_t wanted) const
{
    const std::size_t kept = Length() - (SelectionEnd() - SelectionStart());
    const std::size_t room = m_limit > kept ? m_limit - kept : 0;
    return std::min(wanted, room);
}

EditOutcome EditText::Edit(std::size_t start, std::size_t end, std::wstring_view text, UndoKind kind, bool canUndo)
{
    EditOutcome out;
    if (start == end && text.empty()) {
        return out;
    }
    std::wstring removed = m_text.Substring(start, end - start);
    Splice(start, end - start, text);
    if (!canUndo) {
        // What cannot be undone leaves nothing older to undo either: its positions would no longer be right.
        EmptyUndoBuffer();
    } else if (kind == UndoKind::Typing && m_undo.valid && m_undo.kind == UndoKind::Typing && start == end &&
               m_undo.position + m_undo.insertedLength == start) {
        m_undo.insertedLength += text.size();
    } else if (kind == UndoKind::Deleting && m_undo.valid && m_undo.kind == UndoKind::Deleting &&
               m_undo.insertedLength == 0 && text.empty() && (end == m_undo.position || start == m_undo.position)) {
        // Backspaces and deletes in a row undo together, whichever way they went.
        if (end == m_undo.position) {
            m_undo.removed.insert(0, removed);
            m_undo.position = start;
        } else {
            m_undo.removed += removed;
        }
    } else {
        m_undo = UndoRecord{true, kind, start, std::move(removed), text.size()};
    }
    m_anchor = m_caret = start + text.size();
    out.changed = true;
    return out;
}

EditOutcome EditText::ReplaceSelection(std::wstring_view text, bool canUndo)
{
    std::wstring put = Filtered(text);
    const std::size_t room = RoomFor(put.size());
    const bool cut = room < put.size();
    if (cut) {
        put.resize(room);
        // A line end is never split: half of one would be a character of its own.
        if (!put.empty() && put.back() == L'\r' && text.size() > room && text[room] == L'\n') {
            put.pop_back();
        }
    }
    EditOutcome out = Edit(SelectionStart(), SelectionEnd(), put, UndoKind::Other, canUndo);
    out.cutByLimit = cut;
    return out;
}

EditOutcome EditText::Type(WCHAR c)
{
    EditOutcome out;
    const bool lineEnd = c == L'\r' || c == L'\n';
    if (lineEnd && !m_multiLine) {
        return out;
    }
    if (!lineEnd && m_digitsOnly && !(c >= L'0' && c <= L'9')) {
        out.refused = true;
        return out;
    }
    const std::wstring put = lineEnd ? std::wstring(L"\r\n") : Filtered(std::wstring_view(&c, 1));
    if (RoomFor(put.size()) < put.size()) {
        out.cutByLimit = true;
        return out;
    }
    return Edit(SelectionStart(), SelectionEnd(), put, UndoKind::Typing, true);
}

EditOutcome EditText::DeleteBack()
{
    if (m_anchor != m_caret) {
        return Edit(SelectionStart(), SelectionEnd(), {}, UndoKind::Deleting, true);
    }
    if (m_caret == 0) {
        return EditOutcome{};
    }
    std::size_t start = m_caret - 1;
    if (m_multiLine && m_caret >= 2 && At(m_caret - 2) == L'\r' && At(m_caret - 1) == L'\n') {
        start = m_caret - 2;
    }
    return Edit(start, m_caret, {}, UndoKind::Deleting, true);
}

EditOutcome EditText::DeleteForward()
{
    if (m_anchor != m_caret) {
        return Edit(SelectionStart(), SelectionEnd(), {}, UndoKind::Deleting, true);
    }
    if (m_caret >= Length()) {
        return EditOutcome{};
    }
    std::size_t end = m_caret + 1;
    if (m_multiLine && end < Length() && At(m_caret) == L'\r' && At(end) == L'\n') {
        end = m_caret + 2;
    }
    return Edit(m_caret, end, {}, UndoKind::Deleting, true);
}

bool EditText::Undo()
{
    if (!m_undo.valid) {
        return false;
    }
    const UndoRecord record = m_undo;
    std::wstring inserted = m_text.Substring(record.position, record.insertedLength);
    Splice(record.position, record.insertedLength, record.removed);
    // The undo is itself the one edit to undo, so undoing again does the edit again. What came back is selected.
    m_undo = UndoRecord{true, UndoKind::Other, record.position, std::move(inserted), record.removed.size()};
    m_anchor = record.position;
    m_caret = record.position + record.removed.size();
    return true;
}

void EditText::Splice(std::size_t position, std::size_t count, std::wstring_view text)
{
    m_text.Replace(position, count, text);
    if (!m_multiLine) {
        return;
    }
    UpdateHardLines(position, count, text.size());
    if (Wraps()) {
        UpdateWrap(position, count, text.size());
    }
}

void EditText::UpdateHardLines(std::size_t position, std::size_t removed, std::size_t inserted)
{
    // A line end is touched when its "\r" sits just before the edit or inside what was taken out: the lines that
    // started after those go, and the ends the new text makes (with the character before it) come in.
    m_hardLines.Remove(position, position + removed + 1,
                       static_cast<std::ptrdiff_t>(inserted) - static_cast<std::ptrdiff_t>(removed));
    const std::size_t length = Length();
    for (std::size_t q = position > 0 ? position - 1 : 0; q < position + inserted && q + 1 < length; ++q) {
        if (At(q) == L'\r' && At(q + 1) == L'\n') {
            m_hardLines.Insert(q + 2);
        }
    }
}

std::size_t EditText::NextLineStart(std::size_t start, std::size_t* read) const
{
    std::size_t ignored = 0;
    std::size_t& looked = read ? *read : ignored;
    const std::size_t index = m_hardLines.CountUpTo(start);
    const std::size_t nextHard = index < m_hardLines.Count() ? m_hardLines.At(index) : kNone;
    // A line that ends with the text depends on all of it; one that ends at a line end, on the text up to it.
    looked = nextHard == kNone ? kNone : nextHard;
    if (!Wraps()) {
        return nextHard;
    }
    const std::size_t end = nextHard == kNone ? Length() : nextHard - 2;
    long long width = 0;
    std::size_t over = start;
    for (; over < end; ++over) {
        const WCHAR c = At(over);
        width += m_measure(&c, 1);
        if (width > m_wrapWidth) {
            break;
        }
    }
    if (over >= end) {
        return nextHard;
    }
    looked = over + 1;
    // Spaces that do not fit stay at the end of the line, out of sight, and the next line starts with the word
    // after them.
    if (ClassOf(At(over)) == CharClass::Space) {
        std::size_t next = over;
        while (next < end && ClassOf(At(next)) == CharClass::Space) {
            ++next;
        }
        if (next == end) {
            looked = nextHard == kNone ? kNone : nextHard;
            return nextHard;
        }
        looked = next + 1;
        return next;
    }
    for (std::size_t q = over; q > start; --q) {
        if (ClassOf(At(q - 1)) == CharClass::Space) {
            return q;
        }
    }
    // A word wider than the line is cut where it stops fitting, keeping at least one character on each line.
    if (over == start) {
        if (start + 1 < end) {
            return start + 1;
        }
        looked = nextHard == kNone ? kNone : nextHard;
        return nextHard;
    }
    return over;
}

void EditText::RewrapAll()
{
    m_wrapLines.Reset({}, Length());
    if (!m_multiLine || !Wraps()) {
        return;
    }
    for (std::size_t start = 0, next; (next = NextLineStart(start)) != kNone; start = next) {
        m_wrapLines.Insert(next);
    }
}

void EditText::SetWrap(int width, Measure measure)
{
    m_wrapWidth = width > 0 ? width : 0;
    m_measure = m_wrapWidth > 0 ? std::move(measure) : Measure{};
    RewrapAll();
}

void EditText::UpdateWrap(std::size_t position, std::size_t removed, std::size_t inserted)
{
    // From the first screen line whose wrapping looked at the edited text: a line looks past its own end, to the
    // character that did not fit, so an edit can let words move up to it. How far a line looks grows from line
    // to line, so the walk back stops at the first line that looked only before the edit. The positions up to
    // the edit are the same in the old text and the new.
    std::size_t line = m_wrapLines.CountUpTo(position);
    while (line > 0) {
        std::size_t read = 0;
        NextLineStart(LineStart(line - 1), &read);
        if (read != kNone && read <= position) {
            break;
        }
        --line;
    }
    const std::size_t from = LineStart(line);
    m_wrapLines.Remove(from, position + removed,
                       static_cast<std::ptrdiff_t>(inserted) - static_cast<std::ptrdiff_t>(removed));
    const std::size_t editEnd = position + inserted;
    for (std::size_t start = from;;) {
        const std::size_t next = NextLineStart(start);
        if (next == kNone) {
            while (m_wrapLines.HasNext()) {
                m_wrapLines.DropNext();
            }
            return;
        }
        while (m_wrapLines.HasNext() && m_wrapLines.Next() < next) {
            m_wrapLines.DropNext();
        }
        if (m_wrapLines.HasNext() && m_wrapLines.Next() == next) {
            // Past the edit, a line that starts where one started before wraps as before, and so does the rest.
            if (next >= editEnd) {
                return;
            }
            m_wrapLines.KeepNext();
        } else {
            m_wrapLines.Insert(next);
        }
        start = next;
    }
}

std::size_t EditText::LineCount() const
{
    return m_multiLine ? ShownLines().Count() + 1 : 1;
}

std::size_t EditText::LineStart(std::size_t line) const
{
    return line == 0 ? 0 : ShownLines().At(line - 1);
}

std::size_t EditText::LineFromChar(long long index) const
{
    if (!m_multiLine) {
        return 0;
    }
    const std::size_t at = index < 0 ? SelectionStart() : std::min(static_cast<std::size_t>(index), Length());
    return ShownLines().CountUpTo(at);
}

long long EditText::LineIndex(long long line) const
{
    const std::size_t wanted =
        line < 0 ? LineFromChar(static_cast<long long>(m_caret)) : static_cast<std::size_t>(line);
    if (wanted >= LineCount()) {
        return -1;
    }
    return static_cast<long long>(LineStart(wanted));
}

std::size_t EditText::LineLength(long long index) const
{
    if (!m_multiLine) {
        return index < 0 ? Length() - (SelectionEnd() - SelectionStart()) : Length();
    }
    // A line ends at the next line's start after a soft break, before the "\r\n" of a line end.
    const auto lineEnd = [this](std::size_t line) {
        if (line + 1 >= LineCount()) {
            return Length();
        }
        const std::size_t next = LineStart(line + 1);
        const std::size_t hard = m_hardLines.CountUpTo(next);
        return hard > 0 && m_hardLines.At(hard - 1) == next ? next - 2 : next;
    };
    if (index < 0) {
        const std::size_t first = LineFromChar(static_cast<long long>(SelectionStart()));
        const std::size_t last = LineFromChar(static_cast<long long>(SelectionEnd()));
        return (SelectionStart() - LineStart(first)) + (lineEnd(last) - std::min(lineEnd(last), SelectionEnd()));
    }
    const std::size_t line = LineFromChar(index);
    return lineEnd(line) - LineStart(line);
}

bool EditText::IsDelimiter(std::size_t index) const
{
    return index < Length() && ClassOf(At(index)) == CharClass::Space;
}

std::size_t EditText::WordRight(std::size_t index) const
{
    const std::size_t length = Length();
    std::size_t i = std::min(index, length);
    if (i == length) {
        return length;
    }
    const CharClass first = ClassOf(At(i));
    if (first == CharClass::LineEnd) {
        i += (At(i) == L'\r' && i + 1 < length && At(i + 1) == L'\n') ? 2 : 1;
    } else if (first == CharClass::Word) {
        while (i < length && ClassOf(At(i)) == CharClass::Word) {
            ++i;
        }
    }
    while (i < length && ClassOf(At(i)) == CharClass::Space) {
        ++i;
    }
    return i;
}

std::size_t EditText::WordLeft(std::size_t index) const
{
    std::size_t i = std::min(index, Length());
    while (i > 0 && ClassOf(At(i - 1)) == CharClass::Space) {
        --i;
    }
    if (i == 0) {
        return 0;
    }
    if (ClassOf(At(i - 1)) == CharClass::LineEnd) {
        return (i >= 2 && At(i - 2) == L'\r' && At(i - 1) == L'\n') ? i - 2 : i - 1;
    }
    while (i > 0 && ClassOf(At(i - 1)) == CharClass::Word) {
        --i;
    }
    return i;
}

std::pair<std::size_t, std::size_t> EditText::WordAt(std::size_t index) const
{
    const std::size_t length = Length();
    if (length == 0) {
        return {0, 0};
    }
    // At the very end the word before is meant.
    const std::size_t at = std::min(index, length - 1);
    const CharClass kind = ClassOf(At(at));
    std::size_t start = at;
    std::size_t end = at + 1;
    if (kind == CharClass::LineEnd) {
        return {at, at};
    }
    while (start > 0 && ClassOf(At(start - 1)) == kind) {
        --start;
    }
    while (end < length && ClassOf(At(end)) == kind) {
        ++end;
    }
    return {start, end};
}

} // namespace thinwin

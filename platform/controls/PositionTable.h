// PositionTable: the rising text positions where lines start, kept up to date by each edit in the time of the edit.
#pragma once

#include <cstddef>
#include <vector>

namespace thinwin {

// The positions sit around a gap at the last edit: those before it are counted from the text's start, those after
// it from the text's end, so an edit leaves every position after it right without touching one of them. Moving the
// gap costs the positions it passes, as a gap buffer's text does.
class PositionTable {
public:
    std::size_t Count() const { return m_entries.size() - GapLength(); }
    std::size_t At(std::size_t index) const
    {
        return index < m_gapStart ? m_entries[index] : m_length - m_entries[index + GapLength()];
    }
    // How many positions are at or before `position`.
    std::size_t CountUpTo(std::size_t position) const;

    // Starts again with the positions given (rising) in a text of that length.
    void Reset(std::vector<std::size_t> positions, std::size_t length);

    // An edit replaced text: the positions in (low, high] of the old text go, those after high move by the change of
    // length, and the gap stands where they were, ready for Insert.
    void Remove(std::size_t low, std::size_t high, std::ptrdiff_t lengthChange);

    // The first position after the gap, which the next Insert must stay below; none when the gap is at the end.
    bool HasNext() const { return m_gapEnd < m_entries.size(); }
    std::size_t Next() const { return m_length - m_entries[m_gapEnd]; }
    // Takes the position after the gap away, or passes over it to keep it.
    void DropNext() { ++m_gapEnd; }
    void KeepNext();
    // Adds a position at the gap, above those before it and below Next().
    void Insert(std::size_t position);

private:
    std::size_t GapLength() const { return m_gapEnd - m_gapStart; }
    void MoveGapTo(std::size_t index);

    std::vector<std::size_t> m_entries;
    std::size_t m_gapStart = 0;
    std::size_t m_gapEnd = 0;
    std::size_t m_length = 0;
};

} // namespace thinwin

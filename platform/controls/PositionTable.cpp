// PositionTable: line starts around a gap, counted from the start before it and from the end after it.
#include "controls/PositionTable.h"

#include <algorithm>

namespace thinwin {
namespace {

constexpr std::size_t kMinimumGap = 256;

} // namespace

std::size_t PositionTable::CountUpTo(std::size_t position) const
{
    // Both halves rise, the one after the gap as its stored distances to the end fall.
    std::size_t low = 0;
    std::size_t high = Count();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (At(middle) <= position) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

void PositionTable::Reset(std::vector<std::size_t> positions, std::size_t length)
{
    m_entries = std::move(positions);
    m_gapStart = m_entries.size();
    m_gapEnd = m_entries.size();
    m_length = length;
}

void PositionTable::MoveGapTo(std::size_t index)
{
    while (m_gapStart > index) {
        --m_gapStart;
        --m_gapEnd;
        m_entries[m_gapEnd] = m_length - m_entries[m_gapStart];
    }
    while (m_gapStart < index) {
        m_entries[m_gapStart] = m_length - m_entries[m_gapEnd];
        ++m_gapStart;
        ++m_gapEnd;
    }
}

void PositionTable::Remove(std::size_t low, std::size_t high, std::ptrdiff_t lengthChange)
{
    MoveGapTo(CountUpTo(low));
    while (HasNext() && Next() <= high) {
        DropNext();
    }
    // The positions after the gap are counted from the end, so they move with it.
    m_length = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(m_length) + lengthChange);
}

void PositionTable::KeepNext()
{
    m_entries[m_gapStart] = Next();
    ++m_gapStart;
    ++m_gapEnd;
}

void PositionTable::Insert(std::size_t position)
{
    if (m_gapStart == m_gapEnd) {
        const std::size_t grow = std::max(kMinimumGap, m_entries.size() / 2);
        const std::size_t after = m_entries.size() - m_gapEnd;
        m_entries.resize(m_entries.size() + grow);
        std::move_backward(m_entries.begin() + static_cast<std::ptrdiff_t>(m_gapEnd),
                           m_entries.begin() + static_cast<std::ptrdiff_t>(m_gapEnd + after), m_entries.end());
        m_gapEnd += grow;
    }
    m_entries[m_gapStart++] = position;
}

} // namespace thinwin

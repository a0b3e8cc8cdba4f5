// GapBuffer: the edit text's characters around a movable gap.
#include "controls/GapBuffer.h"

#include <algorithm>

namespace thinwin {
namespace {

// A new gap is at least this many characters, so a run of typing seldom makes the buffer grow.
constexpr std::size_t kMinimumGap = 4096;

} // namespace

void GapBuffer::MoveGapTo(std::size_t position)
{
    if (position < m_gapStart) {
        // The characters between the position and the gap go to the gap's far side.
        std::move_backward(m_chars.begin() + static_cast<std::ptrdiff_t>(position),
                           m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapStart),
                           m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapEnd));
        m_gapEnd -= m_gapStart - position;
        m_gapStart = position;
    } else if (position > m_gapStart) {
        const std::size_t shift = position - m_gapStart;
        std::move(m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapEnd),
                  m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapEnd + shift),
                  m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapStart));
        m_gapStart += shift;
        m_gapEnd += shift;
    }
}

void GapBuffer::EnsureGap(std::size_t needed)
{
    if (GapLength() >= needed) {
        return;
    }
    // The buffer grows by half its size or what is needed, whichever is more, so filling it costs linear time.
    const std::size_t grow = std::max({needed, kMinimumGap, m_chars.size() / 2});
    const std::size_t after = m_chars.size() - m_gapEnd;
    m_chars.resize(m_chars.size() + grow);
    std::move_backward(m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapEnd),
                       m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapEnd + after), m_chars.end());
    m_gapEnd += grow;
}

void GapBuffer::Replace(std::size_t position, std::size_t count, std::wstring_view text)
{
    position = std::min(position, Length());
    count = std::min(count, Length() - position);
    MoveGapTo(position);
    m_gapEnd += count;
    EnsureGap(text.size());
    std::copy(text.begin(), text.end(), m_chars.begin() + static_cast<std::ptrdiff_t>(m_gapStart));
    m_gapStart += text.size();
}

void GapBuffer::CopyOut(std::size_t position, std::size_t count, WCHAR* out) const
{
    const std::size_t end = position + count;
    const std::size_t before = position < m_gapStart ? std::min(end, m_gapStart) - position : 0;
    std::copy_n(m_chars.begin() + static_cast<std::ptrdiff_t>(position), before, out);
    if (before < count) {
        const std::size_t from = std::max(position, m_gapStart) + GapLength();
        std::copy_n(m_chars.begin() + static_cast<std::ptrdiff_t>(from), count - before, out + before);
    }
}

std::wstring GapBuffer::Substring(std::size_t position, std::size_t count) const
{
    position = std::min(position, Length());
    count = std::min(count, Length() - position);
    std::wstring out(count, L'\0');
    CopyOut(position, count, out.data());
    return out;
}

} // namespace thinwin

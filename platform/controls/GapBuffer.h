// GapBuffer: wide characters with a gap at the last edit, so typing moves only the text between two edits.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace thinwin {

class GapBuffer {
public:
    std::size_t Length() const { return m_chars.size() - GapLength(); }
    WCHAR At(std::size_t index) const { return index < m_gapStart ? m_chars[index] : m_chars[index + GapLength()]; }

    // Takes out `count` characters at `position` and puts `text` there. The gap moves to the end of what was put
    // in, so the next keystroke there moves nothing.
    void Replace(std::size_t position, std::size_t count, std::wstring_view text);

    // The characters of [position, position + count), cut to the text's end.
    std::wstring Substring(std::size_t position, std::size_t count) const;

    // Copies of the characters in [position, position + count) into `out`, which holds count of them.
    void CopyOut(std::size_t position, std::size_t count, WCHAR* out) const;

private:
    std::size_t GapLength() const { return m_gapEnd - m_gapStart; }
    void MoveGapTo(std::size_t position);
    void EnsureGap(std::size_t needed);

    std::vector<WCHAR> m_chars;
    std::size_t m_gapStart = 0;
    std::size_t m_gapEnd = 0;
};

} // namespace thinwin

// ResourceReader: little-endian reads with a bounds check, and UTF-16 units as wide text.
#include "core/ResourceReader.h"

#include <vector>

namespace thinwin {

bool ResourceReader::Take(std::size_t count)
{
    if (m_failed || count > m_size - m_at) {
        m_failed = true;
        m_at = m_size;
        return false;
    }
    m_at += count;
    return true;
}

BYTE ResourceReader::Byte()
{
    return Take(1) ? m_data[m_at - 1] : BYTE{0};
}

WORD ResourceReader::Word()
{
    if (!Take(2)) {
        return 0;
    }
    return static_cast<WORD>(m_data[m_at - 2] | (m_data[m_at - 1] << 8));
}

DWORD ResourceReader::Dword()
{
    const DWORD low = Word();
    const DWORD high = Word();
    return low | (high << 16);
}

void ResourceReader::Skip(std::size_t count)
{
    Take(count);
}

void ResourceReader::Align(std::size_t alignment)
{
    const std::size_t over = m_at % alignment;
    if (over && !m_failed) {
        // The padding after the last item may be missing: the end of the bytes is aligned enough.
        const std::size_t pad = alignment - over;
        m_at = pad > m_size - m_at ? m_size : m_at + pad;
    }
}

std::wstring ResourceReader::Units(std::size_t count)
{
    std::vector<WORD> units;
    units.reserve(count);
    for (std::size_t i = 0; i < count && !m_failed; ++i) {
        units.push_back(Word());
    }
    return m_failed ? std::wstring() : WideFromUtf16(units.data(), units.size());
}

std::wstring ResourceReader::String()
{
    std::vector<WORD> units;
    for (WORD unit = Word(); unit != 0 && !m_failed; unit = Word()) {
        units.push_back(unit);
    }
    return m_failed ? std::wstring() : WideFromUtf16(units.data(), units.size());
}

std::wstring WideFromUtf16(const WORD* units, std::size_t count)
{
    std::wstring text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const WORD unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            const auto high = static_cast<char32_t>(unit - 0xD800);
            const auto low = static_cast<char32_t>(units[i + 1] - 0xDC00);
            text += static_cast<wchar_t>(0x10000 + (high << 10) + low);
            ++i;
        } else {
            text += static_cast<wchar_t>(unit);
        }
    }
    return text;
}

} // namespace thinwin

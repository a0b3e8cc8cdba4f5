// LayoutBytes: the expected bytes of a resource written out field by field, as its documented layout lists them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace thinwin::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

inline Bytes Byte(std::uint8_t value)
{
    return {value};
}

inline Bytes Word(std::uint16_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFFU), static_cast<std::uint8_t>(value >> 8)};
}

inline Bytes Dword(std::uint32_t value)
{
    return Word(static_cast<std::uint16_t>(value & 0xFFFFU)) + Word(static_cast<std::uint16_t>(value >> 16));
}

// UTF-16 units and the terminating zero.
inline Bytes Text(const std::u16string& text)
{
    Bytes out;
    for (const char16_t unit : text) {
        out = out + Word(static_cast<std::uint16_t>(unit));
    }
    return out + Word(0);
}

// UTF-16 units without a terminator, as a string table and a data block hold them.
inline Bytes Units(const std::u16string& text)
{
    Bytes out = Text(text);
    out.resize(out.size() - 2);
    return out;
}

// Zero bytes after what came before, up to the next multiple of four.
inline Bytes PadFrom(std::size_t written)
{
    return Bytes((4 - written % 4) % 4, 0);
}

inline Bytes Raw(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace thinwin::test

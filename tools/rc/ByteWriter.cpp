// ByteWriter: little-endian words, double words and UTF-16 strings.
#include "ByteWriter.h"

namespace thinwin::rc {

// Low byte first: 0x1234 is stored as 34 12.
void ByteWriter::Word(std::uint16_t value)
{
    m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low word first, so 0x12345678 becomes 78 56 34 12.
void ByteWriter::Dword(std::uint32_t value)
{
    Word(static_cast<std::uint16_t>(value & 0xFFFFU));
    Word(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::String(const std::u16string& text)
{
    for (const char16_t unit : text) {
        Word(static_cast<std::uint16_t>(unit));
    }
    Word(0);
}

// Counts from the start of the buffer: 5 bytes grow to 8, while 8 or 0 stay as they are.
void ByteWriter::AlignToDword()
{
    while (m_bytes.size() % 4 != 0) {
        m_bytes.push_back(0);
    }
}

// Both bytes must already be written; the offset is not checked.
void ByteWriter::PatchWord(std::size_t offset, std::uint16_t value)
{
    m_bytes[offset] = static_cast<std::uint8_t>(value & 0xFFU);
    m_bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace thinwin::rc

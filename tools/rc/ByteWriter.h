// ByteWriter: builds a resource's bytes in the platform's little-endian layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace thinwin::rc {

class ByteWriter {
public:
    void Byte(std::uint8_t value) { m_bytes.push_back(value); }
    void Word(std::uint16_t value);
    void Dword(std::uint32_t value);
    // UTF-16 units and a terminating zero.
    void String(const std::u16string& text);
    void Bytes(const std::vector<std::uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    // Zero bytes up to the next multiple of four, where the layouts start their next record.
    void AlignToDword();
    // Writes value as a word over the two bytes at offset, for a length known only once its record is complete.
    void PatchWord(std::size_t offset, std::uint16_t value);

    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace thinwin::rc

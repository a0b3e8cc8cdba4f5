// ResourceBytes: little-endian bytes, UTF-16 text, and tables registered for the whole run.
#include "ResourceBytes.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace thinwin::test {

ResourceBytes& ResourceBytes::Byte(BYTE value)
{
    m_bytes.push_back(value);
    return *this;
}

ResourceBytes& ResourceBytes::Word(WORD value)
{
    // Low byte first whatever the host's order: 0x1234 is stored as 34 12.
    m_bytes.push_back(static_cast<BYTE>(value & 0xFF));
    m_bytes.push_back(static_cast<BYTE>(value >> 8));
    return *this;
}

ResourceBytes& ResourceBytes::Dword(DWORD value)
{
    Word(static_cast<WORD>(value & 0xFFFF));
    return Word(static_cast<WORD>(value >> 16));
}

ResourceBytes& ResourceBytes::Units(std::u32string_view text)
{
    for (char32_t c : text) {
        if (c > 0xFFFF) {
            // U+1D11E less 0x10000 is 0xD11E; its upper bits, 0x34, give 0xD834 and its low ten,
            // 0x11E, give 0xDD1E.
            Word(static_cast<WORD>(0xD800 + ((c - 0x10000) >> 10)));
            Word(static_cast<WORD>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            Word(static_cast<WORD>(c));
        }
    }
    return *this;
}

ResourceBytes& ResourceBytes::String(std::u32string_view text)
{
    return Units(text).Word(0);
}

ResourceBytes& ResourceBytes::Counted(std::u32string_view text)
{
    // The count is in UTF-16 units, not characters, and no terminator is written: the clef and "
    // clef" make 2 + 5 = 7.
    std::size_t units = 0;
    for (char32_t c : text) {
        units += c > 0xFFFF ? 2 : 1;
    }
    return Word(static_cast<WORD>(units)).Units(text);
}

ResourceBytes& ResourceBytes::Align(std::size_t alignment)
{
    // Padding is measured from the start of these bytes, so 10 bytes aligned to 4 become 12. The
    // alignment must not be zero.
    while (m_bytes.size() % alignment) {
        m_bytes.push_back(0);
    }
    return *this;
}

ResourceBytes& ResourceBytes::Append(const std::vector<BYTE>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

void Register(std::vector<TestResource> resources)
{
    // Registered resources are never taken back, so both the entries and the bytes they point at stay here.
    static std::deque<std::vector<TestResource>> kept;
    // Adding to the end of a deque leaves earlier elements in place, so tables from former calls
    // stay valid.
    static std::deque<std::vector<thinwin_resource_entry>> entries;
    // The resources are moved in before their addresses are taken, so the entries point at the
    // kept bytes, not at the argument.
    std::vector<TestResource>& held = kept.emplace_back(std::move(resources));
    std::vector<thinwin_resource_entry>& table = entries.emplace_back();
    for (const TestResource& resource : held) {
        table.push_back({resource.type, resource.name, resource.language, resource.bytes.data(),
                         static_cast<DWORD>(resource.bytes.size())});
    }
    // The table's address is read only after the loop, since push_back may move its storage.
    ASSERT_TRUE(thinwin_register_resources(table.data(), static_cast<UINT>(table.size())));
}

} // namespace thinwin::test

// ByteSource: reading a fuzzer's bytes, or drawing them from a seeded generator.
#include "ByteSource.h"

namespace thinwin::model {

ByteSource::ByteSource(const std::uint8_t* data, std::size_t size)
    : m_data(data)
    , m_size(size)
    , m_exhausted(size == 0)
{
}

ByteSource::ByteSource(std::uint64_t seed)
    : m_generated(true)
    , m_generator(seed)
{
}

std::uint8_t ByteSource::Byte()
{
    if (m_generated) {
        return static_cast<std::uint8_t>(m_generator() >> 56);
    }
    if (m_next >= m_size) {
        m_exhausted = true;
        return 0;
    }
    const std::uint8_t value = m_data[m_next++];
    m_exhausted = m_next >= m_size;
    return value;
}

std::uint16_t ByteSource::Word()
{
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
}

std::uint32_t ByteSource::Dword()
{
    const std::uint32_t low = Word();
    return low | (static_cast<std::uint32_t>(Word()) << 16);
}

std::uint32_t ByteSource::Below(std::uint32_t bound)
{
    if (bound == 0) {
        return 0;
    }
    // One byte for a small choice keeps a fuzzer's input short and each byte meaningful.
    return bound <= 256 ? Byte() % bound : Dword() % bound;
}

} // namespace thinwin::model

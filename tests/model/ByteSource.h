// ByteSource: the bytes an operation sequence is decoded from, either a fuzzer's input or a seeded generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace thinwin::model {

// A fuzzer and a seeded random run decode the same operation language; only where the bytes come from differs.
class ByteSource {
public:
    // Reads the given bytes once; past their end every byte is 0 and Exhausted() is true.
    ByteSource(const std::uint8_t* data, std::size_t size);
    // Bytes from a generator seeded with the seed, never exhausted.
    explicit ByteSource(std::uint64_t seed);

    std::uint8_t Byte();
    std::uint16_t Word();
    std::uint32_t Dword();
    // A value from 0 to bound - 1 (0 for a bound of 0).
    std::uint32_t Below(std::uint32_t bound);
    bool Exhausted() const { return m_exhausted; }

private:
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_next = 0;
    bool m_generated = false;
    bool m_exhausted = false;
    std::mt19937_64 m_generator;
};

} // namespace thinwin::model

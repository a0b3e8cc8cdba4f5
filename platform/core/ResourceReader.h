// ResourceReader: reads a resource's bytes in the platform's layout, little-endian, never past their end.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace thinwin {

// Every read past the end fails and leaves the reader failed, so a parser checks once, after its reads, whether the
// bytes held what it took from them.
class ResourceReader {
public:
    ResourceReader(const void* data, std::size_t size)
        : m_data(static_cast<const BYTE*>(data))
        , m_size(data ? size : 0)
    {
    }

    BYTE Byte();
    WORD Word();
    DWORD Dword();
    // count UTF-16 units as wide text: a surrogate pair is one character here, where WCHAR holds any.
    std::wstring Units(std::size_t count);
    // UTF-16 units up to and past a NUL unit.
    std::wstring String();
    // Skips to the next multiple of the alignment, counted from the start of the bytes.
    void Align(std::size_t alignment);
    void Skip(std::size_t count);

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_at >= m_size; }
    std::size_t Offset() const { return m_at; }
    std::size_t Size() const { return m_size; }
    const BYTE* Here() const { return m_data + m_at; }

private:
    bool Take(std::size_t count);

    const BYTE* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_failed = false;
};

// UTF-16 units as wide text, pairs joined and a lone surrogate kept as itself.
std::wstring WideFromUtf16(const WORD* units, std::size_t count);

} // namespace thinwin

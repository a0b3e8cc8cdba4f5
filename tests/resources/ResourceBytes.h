// ResourceBytes: builds a resource's bytes in the platform's layout, and registers tables that live for the run.
#pragma once

#include <thinwin/resources.h>

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <vector>

namespace thinwin::test {

// Little-endian words and double words, UTF-16 text and padding, appended in order.
class ResourceBytes {
public:
    ResourceBytes& Byte(BYTE value);
    ResourceBytes& Word(WORD value);
    ResourceBytes& Dword(DWORD value);
    // The text's UTF-16 units, a character past U+FFFF as its surrogate pair; no NUL.
    ResourceBytes& Units(std::u32string_view text);
    // The units with a NUL unit after them.
    ResourceBytes& String(std::u32string_view text);
    // A counted string: its length in units, then the units.
    ResourceBytes& Counted(std::u32string_view text);
    // Zero bytes up to the next multiple of the alignment.
    ResourceBytes& Align(std::size_t alignment);
    ResourceBytes& Append(const std::vector<BYTE>& bytes);

    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

// One resource for Register: the type and name as the registration takes them, and its bytes.
struct TestResource {
    LPCWSTR type;
    LPCWSTR name;
    WORD language;
    std::vector<BYTE> bytes;
};

// Registers the resources as the compiled scripts' start-up does, keeping them and their bytes for the whole run, as
// the registration asks. Fails the test when the registration does.
void Register(std::vector<TestResource> resources);

} // namespace thinwin::test

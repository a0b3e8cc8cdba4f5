// GlobalAtoms: the process's global atom table, strings by number with a reference count each, and integer atoms.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace thinwin {

// String atoms are 0xC000 to 0xFFFF; below them every number from 1 is an integer atom, which stands for itself and
// is never stored. Names compare without regard to case and keep the spelling they were first added with.
class GlobalAtoms {
public:
    static constexpr std::uint32_t kFirstStringAtom = 0xC000;
    static constexpr std::uint32_t kLastStringAtom = 0xFFFF;
    static constexpr std::size_t kMaxNameLength = 255;

    static GlobalAtoms& Instance();

    // The atom a name stands for when it is "#" and a decimal number: that number when it is an integer atom's,
    // 0 when it is out of their range; nothing for any other name.
    static std::optional<ATOM> IntegerAtomOf(std::wstring_view name);

    // Adds a reference to the name's atom, adding the name first if it is new. 0, with the error set, for a name
    // that is empty, too long or "#" and a number that is no integer atom, or when every string atom is taken.
    ATOM Add(std::wstring_view name);
    // The name's atom without adding a reference: 0 when it is not in the table, with the error set only if
    // setError.
    ATOM Find(std::wstring_view name, bool setError) const;
    // The same for a name already in its case-blind form, which costs no copy of it.
    ATOM FindFolded(std::wstring_view key) const;
    // Drops one reference; the name goes with the last. An integer atom needs none and is always deleted.
    bool Delete(ATOM atom);
    // The name of an atom in the table as added, or "#" and the number of an integer atom; null for any other.
    std::optional<std::wstring> NameOf(ATOM atom) const;

private:
    struct Entry {
        std::wstring name; // as first added; empty while the atom is free
        std::wstring key;  // the case-blind name
        std::uint32_t references = 0;
    };

    // The index of a string atom in the table, or nothing for one that is not there.
    std::optional<std::size_t> IndexOf(ATOM atom) const;

    struct KeyHash {
        // The standard library's own name, which makes the map look names up without a copy of them.
        using is_transparent = void; // NOLINT(readability-identifier-naming)
        std::size_t operator()(std::wstring_view key) const { return std::hash<std::wstring_view>{}(key); }
    };

    std::unordered_map<std::wstring, ATOM, KeyHash, std::equal_to<>> m_byName;
    std::vector<Entry> m_entries; // by atom - kFirstStringAtom
    // A freed atom comes back only once every other has been given out, as class atoms and handles do.
    std::deque<ATOM> m_freed;
};

} // namespace thinwin

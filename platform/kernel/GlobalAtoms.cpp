// GlobalAtoms: the process's global atom table, strings by number with a reference count each, and integer atoms.
#include "kernel/GlobalAtoms.h"

#include "core/CaseFolding.h"

#include <algorithm>

namespace thinwin {

GlobalAtoms& GlobalAtoms::Instance()
{
    static GlobalAtoms atoms;
    return atoms;
}

std::optional<ATOM> GlobalAtoms::IntegerAtomOf(std::wstring_view name)
{
    if (name.size() < 2 || name.front() != L'#') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const wchar_t c : name.substr(1)) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        // Past the range the digits can only stay out of it.
        value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(c - L'0'), kFirstStringAtom);
    }
    return static_cast<ATOM>(value >= kFirstStringAtom ? 0 : value);
}

ATOM GlobalAtoms::Add(std::wstring_view name)
{
    if (const std::optional<ATOM> integer = IntegerAtomOf(name)) {
        if (*integer == 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
        }
        return *integer;
    }
    if (name.empty() || name.size() > kMaxNameLength) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::wstring key = FoldCase(name);
    if (const auto at = m_byName.find(key); at != m_byName.end()) {
        ++m_entries[at->second - kFirstStringAtom].references;
        return at->second;
    }
    ATOM atom = 0;
    if (m_entries.size() <= kLastStringAtom - kFirstStringAtom) {
        atom = static_cast<ATOM>(kFirstStringAtom + m_entries.size());
        m_entries.emplace_back();
    } else if (!m_freed.empty()) {
        atom = m_freed.front();
        m_freed.pop_front();
    } else {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    Entry& entry = m_entries[atom - kFirstStringAtom];
    entry.name = name;
    entry.key = key;
    entry.references = 1;
    m_byName.emplace(std::move(key), atom);
    return atom;
}

ATOM GlobalAtoms::Find(std::wstring_view name, bool setError) const
{
    if (const std::optional<ATOM> integer = IntegerAtomOf(name)) {
        if (*integer == 0 && setError) {
            SetLastError(ERROR_INVALID_PARAMETER);
        }
        return *integer;
    }
    const auto at = name.empty() || name.size() > kMaxNameLength ? m_byName.end() : m_byName.find(FoldCase(name));
    if (at == m_byName.end()) {
        if (setError) {
            SetLastError(ERROR_FILE_NOT_FOUND);
        }
        return 0;
    }
    return at->second;
}

ATOM GlobalAtoms::FindFolded(std::wstring_view key) const
{
    if (const std::optional<ATOM> integer = IntegerAtomOf(key)) {
        return *integer;
    }
    const auto at = m_byName.find(key);
    return at == m_byName.end() ? 0 : at->second;
}

bool GlobalAtoms::Delete(ATOM atom)
{
    if (atom != 0 && atom < kFirstStringAtom) {
        return true;
    }
    const std::optional<std::size_t> index = IndexOf(atom);
    if (!index) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    Entry& entry = m_entries[*index];
    if (--entry.references == 0) {
        m_byName.erase(entry.key);
        entry = Entry{};
        m_freed.push_back(atom);
    }
    return true;
}

std::optional<std::wstring> GlobalAtoms::NameOf(ATOM atom) const
{
    if (atom != 0 && atom < kFirstStringAtom) {
        return L"#" + std::to_wstring(atom);
    }
    const std::optional<std::size_t> index = IndexOf(atom);
    if (!index) {
        return std::nullopt;
    }
    return m_entries[*index].name;
}

std::optional<std::size_t> GlobalAtoms::IndexOf(ATOM atom) const
{
    if (atom < kFirstStringAtom) {
        return std::nullopt;
    }
    const std::size_t index = atom - kFirstStringAtom;
    if (index >= m_entries.size() || m_entries[index].references == 0) {
        return std::nullopt;
    }
    return index;
}

} // namespace thinwin

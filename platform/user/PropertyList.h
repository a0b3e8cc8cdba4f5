// PropertyList: one window's properties by atom, found by comparing numbers whether the window has one or thousands.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace thinwin {

// One entry. A string name is the global atom of that name, and the entry holds one reference to it for as long
// as it stays.
struct WindowProperty {
    ATOM atom = 0;
    HANDLE data = nullptr;
    bool holdsAtom = false;
};

// A window holds a property or two, and a short list read through is the fastest lookup there is; a long one is
// indexed as well. The entries keep no order: the platform promises none.
class PropertyList {
public:
    WindowProperty* Find(ATOM atom)
    {
        if (m_entries.size() >= kIndexedFrom) {
            return FindIndexed(atom);
        }
        for (WindowProperty& p : m_entries) {
            if (p.atom == atom) {
                return &p;
            }
        }
        return nullptr;
    }
    void Add(const WindowProperty& property);
    std::optional<WindowProperty> Remove(ATOM atom);
    // Empties the list and hands back what it held.
    std::vector<WindowProperty> TakeAll();

private:
    static constexpr std::size_t kIndexedFrom = 16;

    WindowProperty* FindIndexed(ATOM atom);

    std::vector<WindowProperty> m_entries;
    std::unordered_map<ATOM, std::size_t> m_index; // by atom, the entry's place; kept once the list is long
};

} // namespace thinwin

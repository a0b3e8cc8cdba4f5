// PropertyList: one window's properties by atom, found by comparing numbers whether the window has one or thousands.
#include "user/PropertyList.h"

#include <utility>

namespace thinwin {

WindowProperty* PropertyList::FindIndexed(ATOM atom)
{
    const auto at = m_index.find(atom);
    return at == m_index.end() ? nullptr : &m_entries[at->second];
}

void PropertyList::Add(const WindowProperty& property)
{
    m_entries.push_back(property);
    if (m_entries.size() == kIndexedFrom) {
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            m_index[m_entries[i].atom] = i;
        }
    } else if (m_entries.size() > kIndexedFrom) {
        m_index[property.atom] = m_entries.size() - 1;
    }
}

std::optional<WindowProperty> PropertyList::Remove(ATOM atom)
{
    WindowProperty* found = Find(atom);
    if (!found) {
        return std::nullopt;
    }
    const WindowProperty removed = *found;
    const bool indexed = m_entries.size() >= kIndexedFrom;
    // The last entry takes the place of the one removed, so nothing after it moves.
    *found = m_entries.back();
    m_entries.pop_back();
    if (indexed) {
        m_index.erase(atom);
        if (found != m_entries.data() + m_entries.size()) {
            m_index[found->atom] = static_cast<std::size_t>(found - m_entries.data());
        }
        if (m_entries.size() < kIndexedFrom) {
            m_index.clear();
        }
    }
    return removed;
}

std::vector<WindowProperty> PropertyList::TakeAll()
{
    m_index.clear();
    return std::exchange(m_entries, {});
}

} // namespace thinwin

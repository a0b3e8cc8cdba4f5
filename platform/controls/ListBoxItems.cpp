// ListBoxItems: inserting, removing, finding and selecting a list box's items.
#include "controls/ListBoxItems.h"

#include <windows.h>

#include <algorithm>
#include <utility>

namespace thinwin {
namespace {

// lstrcmpiW is the comparison the platform's sorted list boxes and searches use: case-blind.
bool EqualCaseBlind(std::wstring_view a, std::wstring_view b)
{
    return lstrcmpiW(std::wstring(a).c_str(), std::wstring(b).c_str()) == 0;
}

// An index that was at or after where an item went in moves on by one.
int AfterInsert(int index, int at)
{
    return index >= at ? index + 1 : index;
}

// An index after a removed item moves back by one; one on it stays, pointing at the item that took its place, or
// at the new last item when the last was removed.
int AfterErase(int index, int at, int count)
{
    if (index > at) {
        --index;
    }
    return std::clamp(index, 0, std::max(count - 1, 0));
}

} // namespace

int ListBoxItems::Insert(int index, std::wstring text)
{
    if (index == -1) {
        index = Count();
    }
    if (index < 0 || index > Count()) {
        return -1;
    }
    const bool wasEmpty = m_items.empty();
    m_items.insert(m_items.begin() + index, Item{std::move(text), 0, false});
    // The first item of a list gets the caret, which had nowhere else to be.
    if (!wasEmpty) {
        m_caret = AfterInsert(m_caret, index);
        m_anchor = AfterInsert(m_anchor, index);
    }
    return index;
}

int ListBoxItems::SortedPlaceOf(std::wstring_view text) const
{
    const std::wstring key(text);
    const auto place =
        std::upper_bound(m_items.begin(), m_items.end(), key, [](const std::wstring& k, const Item& item) {
            return lstrcmpiW(k.c_str(), item.text.c_str()) < 0;
        });
    return static_cast<int>(place - m_items.begin());
}

bool ListBoxItems::Erase(int index)
{
    if (!Valid(index)) {
        return false;
    }
    m_items.erase(m_items.begin() + index);
    m_caret = AfterErase(m_caret, index, Count());
    m_anchor = AfterErase(m_anchor, index, Count());
    return true;
}

void ListBoxItems::Clear()
{
    m_items.clear();
    m_caret = 0;
    m_anchor = 0;
}

int ListBoxItems::Find(int start, std::wstring_view text, bool exact) const
{
    const int count = Count();
    if (!Valid(start)) {
        start = count - 1;
    }
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        const std::wstring& item = TextAt(index);
        if (exact
                ? EqualCaseBlind(item, text)
                : item.size() >= text.size() && EqualCaseBlind(std::wstring_view(item).substr(0, text.size()), text)) {
            return index;
        }
    }
    return -1;
}

void ListBoxItems::SetSelected(int index, bool selected)
{
    if (Valid(index)) {
        m_items[static_cast<std::size_t>(index)].selected = selected;
    }
}

void ListBoxItems::SetRangeSelected(int first, int last, bool selected)
{
    if (first > last) {
        std::swap(first, last);
    }
    first = std::max(first, 0);
    last = std::min(last, Count() - 1);
    for (int i = first; i <= last; ++i) {
        m_items[static_cast<std::size_t>(i)].selected = selected;
    }
}

int ListBoxItems::FirstSelected() const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [](const Item& item) { return item.selected; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

int ListBoxItems::SelectedCount() const
{
    return static_cast<int>(
        std::count_if(m_items.begin(), m_items.end(), [](const Item& item) { return item.selected; }));
}

std::vector<int> ListBoxItems::SelectedItems() const
{
    std::vector<int> selected;
    for (int i = 0; i < Count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)].selected) {
            selected.push_back(i);
        }
    }
    return selected;
}

} // namespace thinwin

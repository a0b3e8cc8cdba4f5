// ListBoxItems: a list box's items, their selection, its caret and its anchor, apart from any window.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace thinwin {

// The items of one list box in their order. Indices are ints as the messages carry them; every call takes any
// index and answers false or -1 for one outside the list. The caret is the item the keyboard acts on and the focus
// rectangle marks; the anchor is where an extended selection's range starts. Both follow their item as others are
// inserted or removed before it.
class ListBoxItems {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }

    // Inserts before index, or at the end for -1; answers where the item went, or -1 for an index past the end.
    int Insert(int index, std::wstring text);
    // Where a sorted list puts the text: after every item that compares below or equal to it, case-blind.
    int SortedPlaceOf(std::wstring_view text) const;
    bool Erase(int index);
    void Clear();

    const std::wstring& TextAt(int index) const { return m_items[static_cast<std::size_t>(index)].text; }
    LONG_PTR DataAt(int index) const { return m_items[static_cast<std::size_t>(index)].data; }
    void SetData(int index, LONG_PTR data) { m_items[static_cast<std::size_t>(index)].data = data; }

    // The first item from after start, wrapping round to start itself, whose text begins with prefix, or equals
    // it when exact, case-blind; -1 for none. A start outside the list searches from the first item.
    int Find(int start, std::wstring_view text, bool exact) const;

    bool IsSelected(int index) const { return Valid(index) && m_items[static_cast<std::size_t>(index)].selected; }
    void SetSelected(int index, bool selected);
    // Every item from first to last, both included and in either order, clipped to the list.
    void SetRangeSelected(int first, int last, bool selected);
    void SetAllSelected(bool selected) { SetRangeSelected(0, Count() - 1, selected); }
    // The first selected item, or -1: in a single-selection list, the selection.
    int FirstSelected() const;
    int SelectedCount() const;
    std::vector<int> SelectedItems() const;

    // 0 in an empty list.
    int Caret() const { return m_caret; }
    void SetCaret(int index) { m_caret = index; }
    int Anchor() const { return m_anchor; }
    void SetAnchor(int index) { m_anchor = index; }

private:
    struct Item {
        std::wstring text;
        LONG_PTR data = 0;
        bool selected = false;
    };

    std::vector<Item> m_items;
    int m_caret = 0;
    int m_anchor = 0;
};

} // namespace thinwin

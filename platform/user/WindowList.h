// WindowList: one z-order list of windows, topmost first, that gains and loses windows at either end at no cost.
#pragma once

#include <windows.h>

#include <cstddef>
#include <iterator>
#include <vector>

namespace thinwin {

// A vector with room kept before its first window: a new top-level window goes to the front, and destroying a
// window's children takes them off the front one by one, so neither may shift the whole list each time.
class WindowList {
public:
    using iterator = std::vector<HWND>::iterator;
    using const_iterator = std::vector<HWND>::const_iterator;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    iterator begin() { return m_items.begin() + static_cast<std::ptrdiff_t>(m_first); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin() + static_cast<std::ptrdiff_t>(m_first); }
    const_iterator end() const { return m_items.end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    std::size_t size() const { return m_items.size() - m_first; }
    bool empty() const { return size() == 0; }
    HWND front() const { return *begin(); }
    HWND back() const { return m_items.back(); }

    // A snapshot, for walks during which windows may come and go.
    operator std::vector<HWND>() const { return std::vector<HWND>(begin(), end()); }

    void push_back(HWND hwnd) { m_items.push_back(hwnd); }
    iterator insert(const_iterator at, HWND hwnd);
    iterator erase(const_iterator at);
    // Takes the window out wherever it is; it is looked for at the ends first.
    void Remove(HWND hwnd);

private:
    std::vector<HWND> m_items; // the windows from m_first on; what is before is spare room
    std::size_t m_first = 0;
};

} // namespace thinwin

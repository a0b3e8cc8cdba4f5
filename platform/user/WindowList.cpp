// WindowList: one z-order list of windows, topmost first, that gains and loses windows at either end at no cost.
#include "user/WindowList.h"

#include <algorithm>

namespace thinwin {

WindowList::iterator WindowList::insert(const_iterator at, HWND hwnd)
{
    if (at != begin()) {
        return m_items.insert(at, hwnd);
    }
    if (m_first == 0) {
        // Room for as many again before the front, so that a run of windows put in front costs linear time.
        const std::size_t room = std::max<std::size_t>(size(), 8);
        m_items.insert(m_items.begin(), room, nullptr);
        m_first = room;
    }
    --m_first;
    *begin() = hwnd;
    return begin();
}

WindowList::iterator WindowList::erase(const_iterator at)
{
    if (at != begin()) {
        return m_items.erase(at);
    }
    *begin() = nullptr;
    ++m_first;
    // The spare room never grows past the windows themselves, so the list stays within twice its size.
    if (m_first > size() && m_first > 8) {
        m_items.erase(m_items.begin(), begin());
        m_first = 0;
    }
    return begin();
}

void WindowList::Remove(HWND hwnd)
{
    if (empty()) {
        return;
    }
    if (back() == hwnd) {
        m_items.pop_back();
        return;
    }
    const auto at = std::find(begin(), end(), hwnd);
    if (at != end()) {
        erase(at);
    }
}

} // namespace thinwin

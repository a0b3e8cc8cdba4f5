// TIntegerList: the growable array of pointer-wide cells behind every table of the object layer.
#include "control/TIntegerList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::int32_t kDefaultSize = 16;

static_assert(sizeof(LONG_PTR) == sizeof(void*), "a cell must hold an object or procedure reference");

std::int32_t SizeOrDefault(std::int32_t size)
{
    return size > 0 ? size : kDefaultSize;
}

} // namespace

TIntegerList::TIntegerList(std::int32_t initialCapacity, std::int32_t delta)
    : m_items(static_cast<std::size_t>(SizeOrDefault(initialCapacity)))
    , m_delta(SizeOrDefault(delta))
    , m_initialCapacity(SizeOrDefault(initialCapacity))
{
}

TIntegerList::~TIntegerList() = default;

void TIntegerList::Clear()
{
    // A fresh block, so that a list that once grew gives its memory back.
    std::vector<LONG_PTR>(static_cast<std::size_t>(m_initialCapacity)).swap(m_items);
    m_lastIndex = -1;
}

void TIntegerList::Add(LONG_PTR value)
{
    GrowToHold(m_lastIndex + 1);
    ++m_lastIndex;
    m_items[static_cast<std::size_t>(m_lastIndex)] = value;
}

void TIntegerList::Delete(std::int32_t index)
{
    if (index < 0 || index > m_lastIndex) {
        return;
    }
    const auto first = m_items.begin() + index;
    std::copy(first + 1, m_items.begin() + m_lastIndex + 1, first);
    --m_lastIndex;
}

LONG_PTR TIntegerList::Get(std::int32_t index) const
{
    if (index < 0 || index > m_lastIndex) {
        return 0;
    }
    return m_items[static_cast<std::size_t>(index)];
}

void TIntegerList::Put(std::int32_t index, LONG_PTR value)
{
    if (index < 0) {
        return;
    }
    GrowToHold(index);
    if (index > m_lastIndex + 1) {
        // Cells above the last entry may still hold what Delete moved away from them.
        std::fill(m_items.begin() + m_lastIndex + 1, m_items.begin() + index, 0);
    }
    m_items[static_cast<std::size_t>(index)] = value;
    if (index > m_lastIndex) {
        m_lastIndex = index;
    }
}

std::int32_t TIntegerList::Count() const
{
    return m_lastIndex + 1;
}

std::int32_t TIntegerList::IndexOf(LONG_PTR value) const
{
    const auto end = m_items.begin() + m_lastIndex + 1;
    const auto found = std::find(m_items.begin(), end, value);
    return found == end ? -1 : static_cast<std::int32_t>(found - m_items.begin());
}

void TIntegerList::CopyTo(TIntegerList& destination) const
{
    if (&destination == this) {
        return;
    }
    destination.Clear();
    for (std::int32_t i = 0; i <= m_lastIndex; ++i) {
        destination.Put(i, m_items[static_cast<std::size_t>(i)]);
    }
}

void TIntegerList::GrowToHold(std::int32_t index)
{
    const std::int64_t capacity = Capacity();
    if (index < capacity) {
        return;
    }
    const std::int64_t steps = (index - capacity) / m_delta + 1;
    const std::int64_t grown = capacity + steps * m_delta;
    if (grown > std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("TIntegerList: capacity beyond 32 bits");
    }
    m_items.resize(static_cast<std::size_t>(grown));
}

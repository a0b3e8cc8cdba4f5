// TIntegerList: the growable array of pointer-wide cells behind every table of the object layer.
#include "control/TIntegerList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// Entries occupy cells 0 to LastIndex of a block that holds Capacity cells, and cells above
// LastIndex may hold leftovers. Add and Put make room through GrowToHold before they write, while
// reads and searches stop at LastIndex. Clear goes back to the initial capacity.
constexpr std::int32_t kDefaultSize = 16;

static_assert(sizeof(LONG_PTR) == sizeof(void*), "a cell must hold an object or procedure reference");

// Also keeps Delta above zero, which GrowToHold divides by. A list made with (0, 10) starts at 16
// cells and grows by tens.
std::int32_t SizeOrDefault(std::int32_t size)
{
    return size > 0 ? size : kDefaultSize;
}

} // namespace

TIntegerList::TIntegerList(std::int32_t initialCapacity, std::int32_t delta)
    : Items(std::vector<LONG_PTR>(static_cast<std::size_t>(SizeOrDefault(initialCapacity))))
    , Capacity(SizeOrDefault(initialCapacity))
    , Delta(SizeOrDefault(delta))
    , InitialCapacity(SizeOrDefault(initialCapacity))
{
}

TIntegerList::~TIntegerList() = default;

void TIntegerList::Clear()
{
    // A fresh block, so that a list that once grew gives its memory back.
    std::vector<LONG_PTR>(static_cast<std::size_t>(InitialCapacity)).swap(Items.m_value);
    Capacity.m_value = InitialCapacity;
    LastIndex.m_value = -1;
}

void TIntegerList::Add(LONG_PTR value)
{
    // Growing comes first, so if it throws, LastIndex still describes the old entries.
    GrowToHold(LastIndex + 1);
    ++LastIndex.m_value;
    Items.m_value[static_cast<std::size_t>(LastIndex.m_value)] = value;
}

void TIntegerList::Delete(std::int32_t index)
{
    if (index < 0 || index > LastIndex) {
        return;
    }
    std::vector<LONG_PTR>& items = Items.m_value;
    const auto first = items.begin() + index;
    // With LastIndex 3, deleting 1 moves cells 2 and 3 down to 1 and 2; cell 3 keeps its old
    // value.
    std::copy(first + 1, items.begin() + LastIndex.m_value + 1, first);
    --LastIndex.m_value;
}

LONG_PTR TIntegerList::Get(std::int32_t index) const
{
    // A stored 0 gives the same answer as an index outside the list; only Count tells them apart.
    if (index < 0 || index > LastIndex) {
        return 0;
    }
    return Items.m_value[static_cast<std::size_t>(index)];
}

void TIntegerList::Put(std::int32_t index, LONG_PTR value)
{
    if (index < 0) {
        return;
    }
    GrowToHold(index);
    std::vector<LONG_PTR>& items = Items.m_value;
    // With LastIndex 2, a Put at 6 zeroes cells 3 to 5.
    if (index > LastIndex + 1) {
        // Cells above the last entry may still hold what Delete moved away from them.
        std::fill(items.begin() + LastIndex.m_value + 1, items.begin() + index, 0);
    }
    items[static_cast<std::size_t>(index)] = value;
    if (index > LastIndex) {
        LastIndex.m_value = index;
    }
}

std::int32_t TIntegerList::Count() const
{
    return LastIndex + 1;
}

// Finds the first of equal values, or -1.
std::int32_t TIntegerList::IndexOf(LONG_PTR value) const
{
    const std::vector<LONG_PTR>& items = Items;
    const auto end = items.begin() + LastIndex.m_value + 1;
    const auto found = std::find(items.begin(), end, value);
    return found == end ? -1 : static_cast<std::int32_t>(found - items.begin());
}

void TIntegerList::CopyTo(TIntegerList& destination) const
{
    // Clearing the destination would otherwise empty the source before it is read.
    if (&destination == this) {
        return;
    }
    destination.Clear();
    for (std::int32_t i = 0; i <= LastIndex; ++i) {
        destination.Put(i, Items.m_value[static_cast<std::size_t>(i)]);
    }
}

void TIntegerList::GrowToHold(std::int32_t index)
{
    const std::int64_t capacity = Capacity;
    if (index < capacity) {
        return;
    }
    // From capacity 16 with Delta 10, index 16 takes one step to 26, and index 26 takes two to 36.
    // The 64-bit sum lets the limit check see an overflow.
    const std::int64_t steps = (index - capacity) / Delta + 1;
    const std::int64_t grown = capacity + steps * Delta;
    if (grown > std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("TIntegerList: capacity beyond 32 bits");
    }
    Items.m_value.resize(static_cast<std::size_t>(grown));
    Capacity.m_value = static_cast<std::int32_t>(grown);
}

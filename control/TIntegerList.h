// TIntegerList: the growable array of pointer-wide cells behind every table of the object layer.
#pragma once

#include "util/TObject.h"

#include <windows.h>

#include <cstdint>
#include <vector>

class TIntegerList final : public TObject {
public:
    // Starts empty with a block of initialCapacity cells that grows by delta cells at a time; 0 or a negative
    // value for either takes the default of 16.
    TIntegerList(std::int32_t initialCapacity, std::int32_t delta);
    ~TIntegerList() override;

    // Empties the list onto a fresh block of InitialCapacity cells.
    void Clear();
    void Add(LONG_PTR value);
    // Removes entry index and moves the later entries down; an index outside the list is ignored.
    void Delete(std::int32_t index);
    // Entry index, or 0 for an index outside the list.
    LONG_PTR Get(std::int32_t index) const;
    // Stores value at index, extending the list to index; cells skipped on the way read 0. A negative index is
    // ignored.
    void Put(std::int32_t index, LONG_PTR value);
    std::int32_t Count() const;
    // The lowest index holding value, or -1.
    std::int32_t IndexOf(LONG_PTR value) const;
    // Replaces the destination's entries with these; copying a list onto itself keeps it as it is.
    void CopyTo(TIntegerList& destination) const;

    std::int32_t LastIndex() const { return m_lastIndex; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(m_items.size()); }
    std::int32_t Delta() const { return m_delta; }
    std::int32_t InitialCapacity() const { return m_initialCapacity; }

private:
    // Grows the block in whole steps of Delta until it has a cell for index.
    void GrowToHold(std::int32_t index);

    // The block: its size is the capacity, and cells above m_lastIndex hold no meaningful value.
    std::vector<LONG_PTR> m_items;
    std::int32_t m_lastIndex = -1;
    std::int32_t m_delta = 0;
    std::int32_t m_initialCapacity = 0;
};

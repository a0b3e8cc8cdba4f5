// TIntegerList: the growable array of pointer-wide cells behind every table of the object layer.
#pragma once

#include "util/TObject.h"

#include <windows.h>

#include <cstdint>
#include <utility>
#include <vector>

class TIntegerList final : public TObject {
public:
    // A field that every caller reads as it reads any public field, and that only the list writes. Items,
    // LastIndex and Capacity change together on every growth and removal; a write from outside to any one of them
    // would leave an entry without a cell, and the next Add or Put would write past the block.
    template <typename T>
    class ReadOnly {
    public:
        operator const T&() const { return m_value; }
        ReadOnly(const ReadOnly&) = delete;
        ReadOnly& operator=(const ReadOnly&) = delete;

    private:
        friend class TIntegerList;
        explicit ReadOnly(T value)
            : m_value(std::move(value))
        {
        }

        T m_value;
    };

    // Starts empty with a block of initialCapacity cells that grows by delta cells at a time. Either argument
    // that is 0 or negative is taken as 16: 0 asks for the default, a block of negative size cannot be allocated,
    // and a negative step would never make room for another entry.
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

    // The block of Capacity cells; cells above LastIndex hold no meaningful value.
    ReadOnly<std::vector<LONG_PTR>> Items;
    // -1 when the list is empty.
    ReadOnly<std::int32_t> LastIndex{-1};
    ReadOnly<std::int32_t> Capacity;
    // Fixed at creation, like the handle of a subclass object: the block grows in steps of Delta and Clear goes
    // back to InitialCapacity, so that Capacity is always InitialCapacity plus whole steps.
    const std::int32_t Delta;
    const std::int32_t InitialCapacity;

private:
    // Grows the block in whole steps of Delta until it has a cell for index.
    void GrowToHold(std::int32_t index);
};

// HandleTable: pointer-sized handles made of a slot index, a kind tag and a generation, checked on every lookup.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace thinwin {

// The kind tag keeps a brush handle from ever being taken for a window even when both have the same slot.
enum class HandleKind : std::uint32_t { Window = 1, Menu = 2, GdiObject = 3, DeviceContext = 4, Cursor = 5 };

// A handle value is  generation << 20 | kind << 16 | slot : always nonzero, always below 2^31, so it survives
// the round trip through a 32-bit word the way the platform's handles do.
template <typename T, HandleKind Kind>
class HandleTable {
public:
    static constexpr std::uint32_t kMaxSlots = 1u << 16;

    // Stores the object and answers its handle, or 0 when every slot is taken.
    std::uintptr_t Insert(std::unique_ptr<T> object)
    {
        std::uint32_t slot;
        if (!m_free.empty()) {
            slot = m_free.front();
            m_free.pop_front();
        } else if (m_slots.size() < kMaxSlots) {
            slot = static_cast<std::uint32_t>(m_slots.size());
            m_slots.emplace_back();
        } else {
            return 0;
        }
        Slot& s = m_slots[slot];
        s.object = std::move(object);
        ++m_live;
        return Encode(slot, s.generation);
    }

    // The live object behind the handle, or null for 0, a stale handle or a forged one.
    T* Find(std::uintptr_t handle) const
    {
        const Slot* s = SlotOf(handle);
        return s ? s->object.get() : nullptr;
    }

    // Ends the handle: the slot's generation moves on, so the old value never finds anything again.
    std::unique_ptr<T> Remove(std::uintptr_t handle)
    {
        Slot* s = const_cast<Slot*>(SlotOf(handle));
        if (!s)
            return nullptr;
        std::unique_ptr<T> object = std::move(s->object);
        s->generation = s->generation == kMaxGeneration ? 1 : s->generation + 1;
        // Freed slots queue up behind the others, so a handle value comes back as late as possible.
        m_free.push_back(static_cast<std::uint32_t>(s - m_slots.data()));
        --m_live;
        return object;
    }

    std::size_t LiveCount() const { return m_live; }

    template <typename F>
    void ForEach(F&& visit) const
    {
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].object)
                visit(Encode(static_cast<std::uint32_t>(i), m_slots[i].generation), *m_slots[i].object);
    }

private:
    static constexpr std::uint32_t kMaxGeneration = (1u << 11) - 1;

    struct Slot {
        std::unique_ptr<T> object;
        std::uint32_t generation = 1;
    };

    static std::uintptr_t Encode(std::uint32_t slot, std::uint32_t generation)
    {
        return (static_cast<std::uintptr_t>(generation) << 20) | (static_cast<std::uintptr_t>(Kind) << 16) | slot;
    }

    const Slot* SlotOf(std::uintptr_t handle) const
    {
        if (handle == 0 || handle >= (std::uintptr_t{1} << 31))
            return nullptr;
        if (((handle >> 16) & 0xF) != static_cast<std::uintptr_t>(Kind))
            return nullptr;
        const std::uint32_t slot = handle & 0xFFFF;
        const std::uint32_t generation = static_cast<std::uint32_t>(handle >> 20);
        if (slot >= m_slots.size())
            return nullptr;
        const Slot& s = m_slots[slot];
        if (!s.object || s.generation != generation)
            return nullptr;
        return &s;
    }

    std::vector<Slot> m_slots;
    std::deque<std::uint32_t> m_free;
    std::size_t m_live = 0;
};

} // namespace thinwin

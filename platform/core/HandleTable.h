// HandleTable: pointer-sized handles made of a slot index, a kind tag and a generation, checked on every lookup.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace thinwin {

// The kind tag keeps a brush handle from ever being taken for a window even when both have the same slot.
enum class HandleKind : std::uint32_t {
    Window = 1,
    Menu = 2,
    GdiObject = 3,
    DeviceContext = 4,
    Cursor = 5,
    GlobalMemory = 6,
    Accelerators = 7
};

// A handle value is  generation << 18 | kind << 15 | slot : always nonzero (the kind is), always below 2^31, so
// it survives the round trip through a 32-bit word, signed or not, the way the platform's handles do. Generation
// 0 is never given out, so fixed values such as the desktop's never name a live object.
//
// A value comes back only when its slot does and the slot's generation has come round again. Slots are all used
// once before any is reused, and then in the order they were freed, so every slot not held by a live object
// takes its turn before one comes back: with kMaxLive objects alive, a handle value recurs only after
// (kMaxSlots - kMaxLive) * (kGenerations - 1) creations, about 186 million, and after 268 million when few are.
template <typename T, HandleKind Kind>
class HandleTable {
public:
    static constexpr unsigned kSlotBits = 15;
    static constexpr unsigned kKindBits = 3;
    static constexpr unsigned kGenerationBits = 31 - kSlotBits - kKindBits;
    static constexpr std::uint32_t kMaxSlots = 1u << kSlotBits;
    static constexpr std::uint32_t kGenerations = 1u << kGenerationBits;
    // The platform's default quota of objects of one kind per process; the slots beyond it are what keeps reuse
    // late even when a program holds that many.
    static constexpr std::size_t kMaxLive = 10000;

    static_assert(static_cast<std::uint32_t>(Kind) < (1u << kKindBits));

    // Stores the object and answers its handle, or 0 when kMaxLive objects are alive already.
    std::uintptr_t Insert(std::unique_ptr<T> object)
    {
        if (m_live >= kMaxLive) {
            return 0;
        }
        std::uint32_t slot;
        if (m_slots.size() < kMaxSlots) {
            slot = static_cast<std::uint32_t>(m_slots.size());
            m_slots.emplace_back();
        } else {
            // Never empty here: fewer than kMaxLive of the kMaxSlots slots are taken.
            slot = m_free.front();
            m_free.pop_front();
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

    // Ends the handle: the slot's generation moves on, so the old value finds nothing until it has come round.
    std::unique_ptr<T> Remove(std::uintptr_t handle)
    {
        Slot* s = const_cast<Slot*>(SlotOf(handle));
        if (!s) {
            return nullptr;
        }
        std::unique_ptr<T> object = std::move(s->object);
        s->generation = s->generation + 1 == kGenerations ? 1 : s->generation + 1;
        m_free.push_back(static_cast<std::uint32_t>(s - m_slots.data()));
        --m_live;
        return object;
    }

    std::size_t LiveCount() const { return m_live; }

    template <typename F>
    void ForEach(F&& visit) const
    {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i].object) {
                visit(Encode(static_cast<std::uint32_t>(i), m_slots[i].generation), *m_slots[i].object);
            }
        }
    }

private:
    struct Slot {
        std::unique_ptr<T> object;
        std::uint32_t generation = 1;
    };

    static std::uintptr_t Encode(std::uint32_t slot, std::uint32_t generation)
    {
        return (static_cast<std::uintptr_t>(generation) << (kSlotBits + kKindBits)) |
               (static_cast<std::uintptr_t>(Kind) << kSlotBits) | slot;
    }

    const Slot* SlotOf(std::uintptr_t handle) const
    {
        if (handle == 0 || handle >= (std::uintptr_t{1} << 31)) {
            return nullptr;
        }
        if (((handle >> kSlotBits) & ((1u << kKindBits) - 1)) != static_cast<std::uintptr_t>(Kind)) {
            return nullptr;
        }
        const std::uint32_t slot = handle & (kMaxSlots - 1);
        const std::uint32_t generation = static_cast<std::uint32_t>(handle >> (kSlotBits + kKindBits));
        if (slot >= m_slots.size()) {
            return nullptr;
        }
        const Slot& s = m_slots[slot];
        if (!s.object || s.generation != generation) {
            return nullptr;
        }
        return &s;
    }

    std::vector<Slot> m_slots;
    std::deque<std::uint32_t> m_free;
    std::size_t m_live = 0;
};

} // namespace thinwin

// GlobalMemory: the blocks behind global memory handles, fixed ones named by their address, moveable ones by a handle.
#pragma once

#include "core/HandleTable.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace thinwin {

class GlobalMemory {
public:
    struct Block {
        bool moveable = false;
        std::size_t size = 0;
        std::size_t capacity = 0;
        // Never null for a fixed block, whose address is its handle; null for a moveable block of no bytes, which
        // the platform calls discarded.
        std::unique_ptr<unsigned char[]> bytes;
        unsigned lockCount = 0;
        HGLOBAL handle = nullptr;
    };

    static GlobalMemory& Instance();

    // A new block of that size, zeroed when asked; null when the memory or the table runs out.
    HGLOBAL Allocate(bool moveable, std::size_t size, bool zeroed);
    // The block behind a handle GlobalAlloc or GlobalReAlloc gave, or null for anything else.
    Block* Find(HGLOBAL handle);
    // The block whose bytes begin at that address, or null.
    Block* FindByAddress(const void* address);
    // Changes the size; the bytes move only where `mayMove` allows, and the block's handle changes only for a fixed
    // block that moves. False, with the block as it was, when it cannot.
    bool Resize(Block& block, std::size_t size, bool zeroed, bool mayMove);
    void Free(Block& block);

private:
    using Table = HandleTable<Block, HandleKind::GlobalMemory>;
    Table m_moveable;
    std::unordered_map<const void*, std::unique_ptr<Block>> m_fixed;
    std::unordered_map<const void*, Block*> m_byAddress;
};

} // namespace thinwin

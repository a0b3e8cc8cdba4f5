// GlobalMemory: the table of global memory blocks, found by handle in constant time whichever kind they are.
#include "kernel/GlobalMemory.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace thinwin {
namespace {

// Bytes for a block: a fixed block of no bytes still needs an address of its own, as that is its handle.
std::unique_ptr<unsigned char[]> NewBytes(std::size_t size)
{
    return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[std::max<std::size_t>(size, 1)]);
}

} // namespace

GlobalMemory& GlobalMemory::Instance()
{
    static GlobalMemory memory;
    return memory;
}

HGLOBAL GlobalMemory::Allocate(bool moveable, std::size_t size, bool zeroed)
{
    auto block = std::make_unique<Block>();
    block->moveable = moveable;
    block->size = size;
    if (!moveable || size > 0) {
        block->bytes = NewBytes(size);
        if (!block->bytes) {
            return nullptr;
        }
        block->capacity = std::max<std::size_t>(size, 1);
        if (zeroed) {
            std::memset(block->bytes.get(), 0, block->capacity);
        }
    }
    Block* stored = block.get();
    if (moveable) {
        const std::uintptr_t handle = m_moveable.Insert(std::move(block));
        if (handle == 0) {
            return nullptr;
        }
        stored->handle = reinterpret_cast<HGLOBAL>(handle);
    } else {
        stored->handle = stored->bytes.get();
        m_fixed.emplace(stored->handle, std::move(block));
    }
    if (stored->bytes) {
        m_byAddress.emplace(stored->bytes.get(), stored);
    }
    return stored->handle;
}

GlobalMemory::Block* GlobalMemory::Find(HGLOBAL handle)
{
    if (Block* moveable = m_moveable.Find(reinterpret_cast<std::uintptr_t>(handle))) {
        return moveable;
    }
    const auto at = m_fixed.find(handle);
    return at == m_fixed.end() ? nullptr : at->second.get();
}

GlobalMemory::Block* GlobalMemory::FindByAddress(const void* address)
{
    const auto at = m_byAddress.find(address);
    return at == m_byAddress.end() ? nullptr : at->second;
}

bool GlobalMemory::Resize(Block& block, std::size_t size, bool zeroed, bool mayMove)
{
    if (block.moveable && size == 0 && block.lockCount == 0) {
        // A moveable block brought to no bytes is discarded, as one allocated with none.
        if (block.bytes) {
            m_byAddress.erase(block.bytes.get());
        }
        block.bytes.reset();
        block.size = 0;
        block.capacity = 0;
        return true;
    }
    if (size <= block.capacity && (block.bytes || !block.moveable)) {
        if (zeroed && size > block.size) {
            std::memset(block.bytes.get() + block.size, 0, size - block.size);
        }
        block.size = size;
        return true;
    }
    if (!mayMove) {
        return false;
    }
    std::unique_ptr<unsigned char[]> bytes = NewBytes(size);
    if (!bytes) {
        return false;
    }
    if (block.bytes) {
        std::memcpy(bytes.get(), block.bytes.get(), std::min(block.size, size));
        m_byAddress.erase(block.bytes.get());
    }
    if (zeroed && size > block.size) {
        std::memset(bytes.get() + block.size, 0, size - block.size);
    }
    m_byAddress.emplace(bytes.get(), &block);
    if (!block.moveable) {
        // A fixed block is named by its address, so moving it gives it a new handle.
        auto node = m_fixed.extract(block.handle);
        node.key() = bytes.get();
        block.handle = bytes.get();
        m_fixed.insert(std::move(node));
    }
    block.bytes = std::move(bytes);
    block.size = size;
    block.capacity = std::max<std::size_t>(size, 1);
    return true;
}

void GlobalMemory::Free(Block& block)
{
    if (block.bytes) {
        m_byAddress.erase(block.bytes.get());
    }
    if (block.moveable) {
        m_moveable.Remove(reinterpret_cast<std::uintptr_t>(block.handle));
    } else {
        m_fixed.erase(block.handle);
    }
}

} // namespace thinwin

// GlobalMemoryApi: the Global calls, through which programs hand memory to the clipboard.
#include "kernel/GlobalMemory.h"

#include <windows.h>

namespace thinwin {
namespace {

// The flag by which GlobalReAlloc changes only a block's attributes; those the platform has are not modelled, so a
// call with it fails rather than taking its ignored size for a new one.
constexpr UINT kModifyAttributes = 0x0080;

// The block behind a handle, or null with ERROR_INVALID_HANDLE.
GlobalMemory::Block* BlockOf(HGLOBAL handle)
{
    GlobalMemory::Block* block = GlobalMemory::Instance().Find(handle);
    if (!block) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return block;
}

} // namespace
} // namespace thinwin

using thinwin::BlockOf;
using thinwin::GlobalMemory;
using thinwin::kModifyAttributes;

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes)
{
    const HGLOBAL handle =
        GlobalMemory::Instance().Allocate((uFlags & GMEM_MOVEABLE) != 0, dwBytes, (uFlags & GMEM_ZEROINIT) != 0);
    if (!handle) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    return handle;
}

LPVOID WINAPI GlobalLock(HGLOBAL hMem)
{
    GlobalMemory::Block* block = BlockOf(hMem);
    if (!block) {
        return nullptr;
    }
    if (!block->bytes) {
        SetLastError(ERROR_DISCARDED);
        return nullptr;
    }
    // A fixed block's lock count stays 0.
    if (block->moveable) {
        ++block->lockCount;
    }
    return block->bytes.get();
}

BOOL WINAPI GlobalUnlock(HGLOBAL hMem)
{
    GlobalMemory::Block* block = BlockOf(hMem);
    if (!block) {
        return FALSE;
    }
    if (!block->moveable) {
        return TRUE;
    }
    if (block->lockCount == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->lockCount > 0) {
        return TRUE;
    }
    // Zero with NO_ERROR is how the caller tells "now unlocked" from a failure.
    SetLastError(NO_ERROR);
    return FALSE;
}

SIZE_T WINAPI GlobalSize(HGLOBAL hMem)
{
    const GlobalMemory::Block* block = BlockOf(hMem);
    return block ? block->size : 0;
}

UINT WINAPI GlobalFlags(HGLOBAL hMem)
{
    const GlobalMemory::Block* block = BlockOf(hMem);
    if (!block) {
        return GMEM_INVALID_HANDLE;
    }
    UINT flags = block->lockCount & GMEM_LOCKCOUNT;
    if (block->moveable && !block->bytes) {
        flags |= GMEM_DISCARDED;
    }
    return flags;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hMem)
{
    if (!hMem) {
        return nullptr;
    }
    GlobalMemory::Block* block = BlockOf(hMem);
    if (!block) {
        return hMem;
    }
    GlobalMemory::Instance().Free(*block);
    return nullptr;
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags)
{
    GlobalMemory::Block* block = BlockOf(hMem);
    if (!block) {
        return nullptr;
    }
    if (uFlags & kModifyAttributes) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A locked moveable block, like a fixed one, stays where it is unless the caller lets it move.
    const bool mayMove = (uFlags & GMEM_MOVEABLE) != 0 || (block->moveable && block->lockCount == 0);
    if (!GlobalMemory::Instance().Resize(*block, dwBytes, (uFlags & GMEM_ZEROINIT) != 0, mayMove)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return block->handle;
}

HGLOBAL WINAPI GlobalHandle(LPCVOID pMem)
{
    const GlobalMemory::Block* block = GlobalMemory::Instance().FindByAddress(pMem);
    if (!block) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return block->handle;
}

} // extern "C"

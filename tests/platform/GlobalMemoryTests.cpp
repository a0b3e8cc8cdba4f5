// GlobalMemoryTests: global memory blocks: lock counts, sizes, reallocation, and what bad handles get.
#include "PlatformTest.h"

#include <cstring>
#include <string>

namespace thinwin::test {
namespace {

TEST(GlobalMemoryTest, MoveableBlocksCountLocksAndSayWhenUnlocked)
{
    HGLOBAL block = GlobalAlloc(GHND, 16);
    ASSERT_NE(block, nullptr);
    auto* first = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(first[15], 0);
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
    EXPECT_EQ(GlobalHandle(first), block);
    EXPECT_EQ(GlobalSize(block), 16u);

    EXPECT_TRUE(GlobalUnlock(block));
    SetLastError(ERROR_INVALID_DATA);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_EQ(GlobalFlags(block), 0u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemoryTest, FixedBlockIsItsOwnAddressAndNeverLocked)
{
    HGLOBAL block = GlobalAlloc(GPTR, 8);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<unsigned char*>(block)[7], 0);
    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_EQ(GlobalFlags(block), 0u);
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_EQ(GlobalHandle(block), block);
    EXPECT_EQ(GlobalSize(block), 8u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemoryTest, MoveableBlockOfNoBytesIsDiscardedUntilGrown)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISCARDED));
    EXPECT_EQ(GlobalFlags(block), static_cast<UINT>(GMEM_DISCARDED));
    EXPECT_EQ(GlobalReAlloc(block, 4, GMEM_ZEROINIT), block);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[3], 0);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemoryTest, ReallocationMovesOnlyWhatMayMove)
{
    HGLOBAL moveable = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(moveable), "abcd", 4);
    // Locked, it may change size only in place.
    EXPECT_EQ(GlobalReAlloc(moveable, 4096, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(GlobalSize(moveable), 4u);
    EXPECT_EQ(GlobalReAlloc(moveable, 2, 0), moveable);
    EXPECT_EQ(GlobalSize(moveable), 2u);
    GlobalUnlock(moveable);
    // Unlocked, the handle stays and the bytes follow.
    EXPECT_EQ(GlobalReAlloc(moveable, 4096, GMEM_ZEROINIT), moveable);
    const auto* grown = static_cast<const char*>(GlobalLock(moveable));
    EXPECT_EQ(std::string(grown, 2), "ab");
    EXPECT_EQ(grown[2], 0);
    EXPECT_EQ(grown[4095], 0);
    GlobalUnlock(moveable);
    // Changing attributes alone is not modelled, and its size argument must not be taken for a new size.
    constexpr UINT kModifyAttributes = 0x0080;
    EXPECT_EQ(GlobalReAlloc(moveable, 0, kModifyAttributes | GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GlobalSize(moveable), 4096u);
    GlobalFree(moveable);

    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 4);
    std::memcpy(fixed, "wxyz", 4);
    EXPECT_EQ(GlobalReAlloc(fixed, 4096, 0), nullptr);
    EXPECT_EQ(GlobalSize(fixed), 4u);
    // Allowed to move, a fixed block gets the address it moved to as its handle.
    HGLOBAL moved = GlobalReAlloc(fixed, 4096, GMEM_MOVEABLE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(moved), 4), "wxyz");
    EXPECT_EQ(GlobalSize(moved), 4096u);
    if (moved != fixed) {
        EXPECT_EQ(GlobalSize(fixed), 0u);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    EXPECT_EQ(GlobalFree(moved), nullptr);
}

// Freed, forged and foreign handles fail with ERROR_INVALID_HANDLE in every call, and nothing is touched.
TEST(GlobalMemoryTest, BadHandlesFailInEveryCall)
{
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 4);
    GlobalFree(freed);
    HGLOBAL freedFixed = GlobalAlloc(GMEM_FIXED, 4);
    GlobalFree(freedFixed);
    int onTheStack = 0;
    HGLOBAL window = GetDesktopWindow();
    for (HGLOBAL bad :
         {freed, freedFixed, static_cast<HGLOBAL>(&onTheStack), reinterpret_cast<HGLOBAL>(0x12345), window}) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(bad));
        const auto failedWithBadHandle = [] { return GetLastError() == static_cast<DWORD>(ERROR_INVALID_HANDLE); };
        SetLastError(0);
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_TRUE(failedWithBadHandle());
        SetLastError(0);
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_TRUE(failedWithBadHandle());
        SetLastError(0);
        EXPECT_EQ(GlobalSize(bad), 0u);
        EXPECT_TRUE(failedWithBadHandle());
        EXPECT_EQ(GlobalFlags(bad), static_cast<UINT>(GMEM_INVALID_HANDLE));
        SetLastError(0);
        EXPECT_EQ(GlobalReAlloc(bad, 8, GMEM_MOVEABLE), nullptr);
        EXPECT_TRUE(failedWithBadHandle());
        SetLastError(0);
        EXPECT_EQ(GlobalFree(bad), bad);
        EXPECT_TRUE(failedWithBadHandle());
    }
    EXPECT_EQ(GlobalHandle(&onTheStack), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
}

} // namespace
} // namespace thinwin::test

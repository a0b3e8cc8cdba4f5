// TickClock: the monotonic clock in milliseconds, and how far the headless screen has moved it ahead.
#include "core/TickClock.h"

#include <atomic>
#include <chrono>

namespace thinwin {
namespace {

// A program may read the time from any of its threads. The count is the real clock (or the moment it was held)
// plus what was added; unsigned arithmetic keeps that right when letting go of a hold takes some back.
std::atomic<ULONGLONG> g_ahead{0};
std::atomic<bool> g_held{false};
std::atomic<ULONGLONG> g_heldAt{0};

ULONGLONG RealMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<ULONGLONG>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

ULONGLONG TickCount()
{
    const ULONGLONG base =
        g_held.load(std::memory_order_acquire) ? g_heldAt.load(std::memory_order_relaxed) : RealMilliseconds();
    return base + g_ahead.load(std::memory_order_relaxed);
}

void RunTickClockForward(ULONGLONG milliseconds)
{
    g_ahead.fetch_add(milliseconds, std::memory_order_relaxed);
}

void HoldTickClock(bool hold)
{
    if (hold == g_held.load(std::memory_order_relaxed)) {
        return;
    }
    if (hold) {
        g_heldAt.store(RealMilliseconds(), std::memory_order_relaxed);
        g_held.store(true, std::memory_order_release);
        return;
    }
    // Real time went on during the hold; the count goes on from where the hold left it instead of jumping.
    g_ahead.fetch_sub(RealMilliseconds() - g_heldAt.load(std::memory_order_relaxed), std::memory_order_relaxed);
    g_held.store(false, std::memory_order_release);
}

} // namespace thinwin

// TickClock: the monotonic clock in milliseconds, and how far the headless screen has moved it ahead.
#include "core/TickClock.h"

#include <atomic>
#include <chrono>

namespace thinwin {
namespace {

// A program may read the time from any of its threads.
std::atomic<ULONGLONG> g_ahead{0};

} // namespace

ULONGLONG TickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto real = static_cast<ULONGLONG>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    return real + g_ahead.load(std::memory_order_relaxed);
}

void RunTickClockForward(ULONGLONG milliseconds)
{
    g_ahead.fetch_add(milliseconds, std::memory_order_relaxed);
}

} // namespace thinwin

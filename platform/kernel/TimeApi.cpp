// TimeApi: the 64-bit tick count, the system and local time by their parts and as a file time.
#include "core/TickClock.h"

#include <windows.h>

#include <chrono>
#include <ctime>

namespace thinwin {
namespace {

// From 1601-01-01, the file time's origin, to 1970-01-01, the C library's, in 100-nanosecond intervals.
constexpr ULONGLONG kFileTimeAtUnixEpoch = 116444736000000000ULL;

struct WallClock {
    std::time_t seconds;
    int milliseconds;
};

WallClock Now()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return WallClock{static_cast<std::time_t>(ms / 1000), static_cast<int>(ms % 1000)};
}

void FillSystemTime(const std::tm& parts, int milliseconds, LPSYSTEMTIME out)
{
    out->wYear = static_cast<WORD>(parts.tm_year + 1900);
    out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    out->wDay = static_cast<WORD>(parts.tm_mday);
    out->wHour = static_cast<WORD>(parts.tm_hour);
    out->wMinute = static_cast<WORD>(parts.tm_min);
    // A leap second is shown as the last second of its minute, which is all SYSTEMTIME can hold.
    out->wSecond = static_cast<WORD>(parts.tm_sec > 59 ? 59 : parts.tm_sec);
    out->wMilliseconds = static_cast<WORD>(milliseconds);
}

} // namespace
} // namespace thinwin

using thinwin::FillSystemTime;
using thinwin::kFileTimeAtUnixEpoch;
using thinwin::Now;
using thinwin::TickCount;
using thinwin::WallClock;

extern "C" {

ULONGLONG WINAPI GetTickCount64(void)
{
    // The same clock as GetTickCount, whose answer is the low 32 bits of this one.
    return TickCount();
}

void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime)
{
    if (!lpSystemTime) {
        return;
    }
    const WallClock now = Now();
    std::tm parts{};
    gmtime_r(&now.seconds, &parts);
    FillSystemTime(parts, now.milliseconds, lpSystemTime);
}

void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime)
{
    if (!lpSystemTime) {
        return;
    }
    const WallClock now = Now();
    std::tm parts{};
    localtime_r(&now.seconds, &parts);
    FillSystemTime(parts, now.milliseconds, lpSystemTime);
}

void WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime)
{
    if (!lpSystemTimeAsFileTime) {
        return;
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    const ULONGLONG value = kFileTimeAtUnixEpoch + static_cast<ULONGLONG>(ticks);
    lpSystemTimeAsFileTime->dwLowDateTime = static_cast<DWORD>(value & 0xFFFFFFFFULL);
    lpSystemTimeAsFileTime->dwHighDateTime = static_cast<DWORD>(value >> 32);
}

} // extern "C"

// TimeTests: the tick counts, the system and local time by their parts and as a file time, and debug output.
#include "PlatformTest.h"

#include <ctime>

namespace thinwin::test {
namespace {

ULONGLONG FileTimeValue(const FILETIME& ft)
{
    return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

// The 32-bit count is the low half of the 64-bit one: read between two readings of it, it lies between them.
TEST(TimeTest, TickCountIsTheLowHalfOfTheSixtyFourBitCount)
{
    const ULONGLONG before = GetTickCount64();
    const DWORD ticks = GetTickCount();
    const ULONGLONG after = GetTickCount64();
    EXPECT_LE(static_cast<DWORD>(before), ticks);
    EXPECT_LE(ticks, static_cast<DWORD>(after));
}

// The parts of GetSystemTime are UTC, and the file time counts 100-nanosecond steps from 1601: both agree with the
// C library's clock, and with each other.
TEST(TimeTest, SystemTimeAndFileTimeAreTheSameUtcInstant)
{
    SYSTEMTIME st{};
    FILETIME ft{};
    const std::time_t before = std::time(nullptr);
    GetSystemTime(&st);
    GetSystemTimeAsFileTime(&ft);
    const std::time_t after = std::time(nullptr);

    std::tm parts{};
    parts.tm_year = st.wYear - 1900;
    parts.tm_mon = st.wMonth - 1;
    parts.tm_mday = st.wDay;
    parts.tm_hour = st.wHour;
    parts.tm_min = st.wMinute;
    parts.tm_sec = st.wSecond;
    const std::time_t fromParts = timegm(&parts);
    EXPECT_GE(fromParts, before);
    EXPECT_LE(fromParts, after);
    EXPECT_EQ(st.wDayOfWeek, parts.tm_wday) << "Sunday is 0";
    EXPECT_LT(st.wMilliseconds, 1000);

    const ULONGLONG unixEpochInFileTime = 116444736000000000ULL;
    const auto fromFileTime = static_cast<std::time_t>((FileTimeValue(ft) - unixEpochInFileTime) / 10000000ULL);
    EXPECT_GE(fromFileTime, before);
    EXPECT_LE(fromFileTime, after);
}

TEST(TimeTest, LocalTimeIsTheSystemTimeInTheLocalZone)
{
    SYSTEMTIME local{};
    const std::time_t before = std::time(nullptr);
    GetLocalTime(&local);
    const std::time_t after = std::time(nullptr);
    std::tm parts{};
    parts.tm_year = local.wYear - 1900;
    parts.tm_mon = local.wMonth - 1;
    parts.tm_mday = local.wDay;
    parts.tm_hour = local.wHour;
    parts.tm_min = local.wMinute;
    parts.tm_sec = local.wSecond;
    parts.tm_isdst = -1;
    const std::time_t fromParts = std::mktime(&parts);
    EXPECT_GE(fromParts, before);
    EXPECT_LE(fromParts, after);
}

// With no debugger to hear it, the text goes to standard error, exactly as given.
TEST(DebugOutputTest, GoesToStandardError)
{
    ::testing::internal::CaptureStderr();
    OutputDebugStringA("first line\n");
    OutputDebugStringA("no newline");
    OutputDebugStringA(nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "first line\nno newline");
}

} // namespace
} // namespace thinwin::test

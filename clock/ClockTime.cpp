// ClockTime: the local time, or a fixed start run on by the tick count.
#include "clock/ClockTime.h"

namespace thinwin::clock {
namespace {

constexpr DWORD kSecondsPerDay = 24 * 60 * 60;
constexpr DWORD kMillisecondsPerSecond = 1000;

bool g_fixed = false;
DWORD g_fixedSeconds = 0; // seconds since midnight of the fixed start
DWORD g_fixedAtTick = 0;

// Reads one or two decimal digits, no more; answers -1 when there is none.
int ReadNumber(const char*& text, int mostDigits)
{
    int value = -1;
    for (int digits = 0; digits < mostDigits && *text >= '0' && *text <= '9'; ++digits, ++text) {
        value = (value < 0 ? 0 : value * 10) + (*text - '0');
    }
    return value;
}

bool ReadTwoDigits(const char*& text, int& value)
{
    const char* start = text;
    value = ReadNumber(text, 2);
    return text - start == 2;
}

} // namespace

bool ParseClockTime(const char* text, SYSTEMTIME* time)
{
    if (text == nullptr || time == nullptr) {
        return false;
    }
    const int hour = ReadNumber(text, 2);
    int minute = 0;
    int second = 0;
    if (hour < 0 || *text++ != ':' || !ReadTwoDigits(text, minute) || *text++ != ':' || !ReadTwoDigits(text, second) ||
        *text != '\0') {
        return false;
    }
    if (hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    *time = SYSTEMTIME{};
    time->wHour = static_cast<WORD>(hour);
    time->wMinute = static_cast<WORD>(minute);
    time->wSecond = static_cast<WORD>(second);
    return true;
}

void StartClockAt(const SYSTEMTIME* time)
{
    g_fixed = time != nullptr;
    if (g_fixed) {
        g_fixedSeconds = (time->wHour * 60U + time->wMinute) * 60U + time->wSecond;
        g_fixedAtTick = GetTickCount();
    }
}

SYSTEMTIME CurrentClockTime()
{
    SYSTEMTIME now{};
    if (!g_fixed) {
        GetLocalTime(&now);
        return now;
    }
    // Unsigned subtraction keeps the elapsed time right across the tick count's wrap after 49.7 days.
    const DWORD elapsed = GetTickCount() - g_fixedAtTick;
    const DWORD seconds = (g_fixedSeconds + elapsed / kMillisecondsPerSecond) % kSecondsPerDay;
    now.wHour = static_cast<WORD>(seconds / 3600);
    now.wMinute = static_cast<WORD>(seconds / 60 % 60);
    now.wSecond = static_cast<WORD>(seconds % 60);
    now.wMilliseconds = static_cast<WORD>(elapsed % kMillisecondsPerSecond);
    return now;
}

} // namespace thinwin::clock

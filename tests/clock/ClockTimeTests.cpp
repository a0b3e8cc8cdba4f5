// ClockTimeTests: the start time the command line gives, and the clock running on from it with the screen's clock.
#include "clock/ClockTime.h"

#include <thinwin/backend.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

namespace clock = thinwin::clock;

struct ParseCase {
    const char* text;
    bool accepted;
    WORD hour;
    WORD minute;
    WORD second;
};

const ParseCase kParseCases[] = {
    {"10:08:30", true, 10, 8, 30},  {"9:05:07", true, 9, 5, 7},    {"0:00:00", true, 0, 0, 0},
    {"23:59:59", true, 23, 59, 59}, {"24:00:00", false, 0, 0, 0},  {"10:60:00", false, 0, 0, 0},
    {"10:08:60", false, 0, 0, 0},   {"10:8:30", false, 0, 0, 0},   {"10:08", false, 0, 0, 0},
    {"10:08:30 ", false, 0, 0, 0},  {"123:08:30", false, 0, 0, 0}, {"-1:08:30", false, 0, 0, 0},
    {"", false, 0, 0, 0},           {"noon", false, 0, 0, 0},
};

TEST(ClockTime, ReadsOnlyHoursMinutesAndSecondsInRange)
{
    for (const ParseCase& each : kParseCases) {
        SCOPED_TRACE(std::string("\"") + each.text + "\"");
        SYSTEMTIME time{};
        time.wYear = 1999;
        ASSERT_EQ(clock::ParseClockTime(each.text, &time), each.accepted);
        if (each.accepted) {
            EXPECT_EQ(time.wHour, each.hour);
            EXPECT_EQ(time.wMinute, each.minute);
            EXPECT_EQ(time.wSecond, each.second);
            EXPECT_EQ(time.wYear, 0) << "the rest of the time is cleared";
        } else {
            EXPECT_EQ(time.wYear, 1999) << "a refused text leaves the time as it was";
        }
    }
}

TEST(ClockTime, AFixedStartRunsOnWithTheTickCountAndWrapsAtMidnight)
{
    // Held, real time adds nothing, so the milliseconds are exactly what the test ran forward however slow the build.
    ASSERT_TRUE(HoldHeadlessClock(true));
    SYSTEMTIME start{};
    ASSERT_TRUE(clock::ParseClockTime("23:59:58", &start));
    clock::StartClockAt(&start);
    SYSTEMTIME now = clock::CurrentClockTime();
    EXPECT_EQ(now.wHour, 23);
    EXPECT_EQ(now.wMinute, 59);
    EXPECT_EQ(now.wSecond, 58);

    ASSERT_TRUE(RunHeadlessClockForward(1500));
    now = clock::CurrentClockTime();
    EXPECT_EQ(now.wSecond, 59);
    EXPECT_EQ(now.wMilliseconds, 500);

    ASSERT_TRUE(RunHeadlessClockForward(1000));
    now = clock::CurrentClockTime();
    EXPECT_EQ(now.wHour, 0);
    EXPECT_EQ(now.wMinute, 0);
    EXPECT_EQ(now.wSecond, 0);
    clock::StartClockAt(nullptr);
    HoldHeadlessClock(false);
}

} // namespace
} // namespace thinwin::test

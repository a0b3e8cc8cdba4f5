// ClockTests: clock windows on the headless screen: where the hands point, how the face fits the window, the
// timer's repaint, the GDI objects across paints and resizes, and the program's start from its command line.
#include "GdiObjectCheck.h"
#include "HeadlessWindowTest.h"
#include "IdleSteps.h"
#include "MessageLog.h"

#include "clock/ClockFace.h"
#include "clock/ClockProgram.h"
#include "clock/ClockTime.h"
#include "clock/ClockWindow.h"
#include "input/SendInputHelpers.h"

#include <thinwin/backend.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace thinwin::test {
namespace {

namespace clock = thinwin::clock;

constexpr DWORD kClockStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

SYSTEMTIME TimeOf(const char* text)
{
    SYSTEMTIME time{};
    EXPECT_TRUE(clock::ParseClockTime(text, &time)) << text;
    return time;
}

// Where the face's logical point lies in the client area: the shorter side spans the logical square, y upwards.
POINT ClientPointOf(HWND window, double logicalX, double logicalY)
{
    RECT client{};
    GetClientRect(window, &client);
    const double scale = std::min(client.right / 2, client.bottom / 2) / static_cast<double>(clock::kLogicalHalfSpan);
    return POINT{client.right / 2 + static_cast<LONG>(std::lround(logicalX * scale)),
                 client.bottom / 2 - static_cast<LONG>(std::lround(logicalY * scale))};
}

// The point at that distance from the centre in the direction of that fraction of a turn clockwise from twelve.
POINT AtTurn(HWND window, double turn, double distance)
{
    const double angle = 2 * std::numbers::pi * turn;
    return ClientPointOf(window, distance * std::sin(angle), distance * std::cos(angle));
}

// Whether any pixel within a pixel of the point has the colour: the hands are a few pixels wide, and the test's
// rounding need not be the stand-in's.
bool ColourNear(HWND window, POINT at, COLORREF colour)
{
    HDC dc = GetDC(window);
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; ++dy) {
        for (int dx = -1; dx <= 1 && !found; ++dx) {
            found = GetPixel(dc, at.x + dx, at.y + dy) == colour;
        }
    }
    ReleaseDC(window, dc);
    return found;
}

COLORREF PixelAt(HWND window, POINT at)
{
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, at.x, at.y);
    ReleaseDC(window, dc);
    return colour;
}

class ClockTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        // The clock reads the time; held, only the test moves it, so the hands are where the test put them.
        ASSERT_TRUE(HoldHeadlessClock(true));
        ASSERT_NE(clock::RegisterClockClass(GetModuleHandleA(nullptr)), 0);
        TrackClass(clock::kClockClass);
    }

    void TearDown() override
    {
        clock::StartClockAt(nullptr);
        HoldHeadlessClock(false);
        HeadlessWindowTest::TearDown();
    }

    // A clock window showing that time, with a client area of that size, painted.
    HWND OpenClock(const char* time, int clientWidth, int clientHeight)
    {
        const SYSTEMTIME start = TimeOf(time);
        clock::StartClockAt(&start);
        RECT outer{0, 0, clientWidth, clientHeight};
        AdjustWindowRect(&outer, kClockStyle, FALSE);
        HWND window = OpenTopLevel(clock::kClockClass, clock::kClockTitle, kClockStyle, 10, 10,
                                   outer.right - outer.left, outer.bottom - outer.top);
        EXPECT_NE(window, nullptr);
        DispatchPending();
        return window;
    }

    static void ResizeClient(HWND window, int clientWidth, int clientHeight)
    {
        RECT outer{0, 0, clientWidth, clientHeight};
        AdjustWindowRect(&outer, kClockStyle, FALSE);
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        DispatchPending();
    }
};

struct HandCase {
    const char* time;
    // Fractions of a turn clockwise from twelve.
    double hourTurn;
    double minuteTurn;
    double secondTurn;
};

// Times whose hands lie well apart, so each direction shows one hand only.
const HandCase kHandCases[] = {
    {"10:08:30", (10 + 8.5 / 60) / 12, 8.5 / 60, 30.0 / 60},
    {"4:40:15", (4 + 40.25 / 60) / 12, 40.25 / 60, 15.0 / 60},
    {"19:22:50", (7 + 22.0 / 60 + 50.0 / 3600) / 12, (22 + 50.0 / 60) / 60, 50.0 / 60},
};

TEST_F(ClockTest, HandsPointWhereTheTimeSays)
{
    for (const HandCase& each : kHandCases) {
        SCOPED_TRACE(each.time);
        HWND window = OpenClock(each.time, 400, 400);
        ASSERT_NE(window, nullptr);

        // The second hand's red runs out along its direction, past the minute hand's reach, and nowhere beside it.
        for (const double distance : {300.0, 600.0, 800.0}) {
            EXPECT_TRUE(ColourNear(window, AtTurn(window, each.secondTurn, distance), clock::kSecondHandColour))
                << "second hand at " << distance;
        }
        EXPECT_FALSE(ColourNear(window, AtTurn(window, each.secondTurn + 1.0 / 12, 600), clock::kSecondHandColour));
        // Its short tail points the other way.
        EXPECT_TRUE(ColourNear(window, AtTurn(window, each.secondTurn + 0.5, 100), clock::kSecondHandColour));

        // The hour hand covers its direction up to its length; the minute hand reaches further along its own.
        EXPECT_EQ(PixelAt(window, AtTurn(window, each.hourTurn, 250)), clock::kInkColour);
        EXPECT_EQ(PixelAt(window, AtTurn(window, each.hourTurn, 600)), clock::kFaceColour);
        EXPECT_EQ(PixelAt(window, AtTurn(window, each.minuteTurn, 300)), clock::kInkColour);
        EXPECT_TRUE(ColourNear(window, AtTurn(window, each.minuteTurn, 680), clock::kInkColour));
        EXPECT_EQ(PixelAt(window, AtTurn(window, (each.hourTurn + each.minuteTurn) / 2 + 0.5, 400)), clock::kFaceColour)
            << "between the hands the face shows";
        DestroyWindow(window);
        DispatchPending();
        TakeQuit();
    }
}

struct SizeCase {
    int width;
    int height;
};

const SizeCase kSizeCases[] = {{400, 200}, {200, 400}, {301, 301}, {640, 180}, {180, 180}};

// How far from the client area's centre the rim's colour reaches along a diagonal, in pixels. The diagonals run
// between minute ticks, so only the rim's own edge ends the run.
double RimReach(HWND window, int signX, int signY)
{
    RECT client{};
    GetClientRect(window, &client);
    const double centreX = client.right / 2.0;
    const double centreY = client.bottom / 2.0;
    HDC dc = GetDC(window);
    double reach = 0;
    // Quarter-pixel steps, so no pixel of the diagonal is stepped over.
    for (int quarter = 0; quarter < 4 * (client.right + client.bottom); ++quarter) {
        const double distance = quarter / 4.0;
        const double step = distance / std::numbers::sqrt2;
        const int x = static_cast<int>(std::floor(centreX + signX * step));
        const int y = static_cast<int>(std::floor(centreY + signY * step));
        if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) {
            break;
        }
        if (GetPixel(dc, x, y) == clock::kRimColour) {
            reach = distance;
        }
    }
    ReleaseDC(window, dc);
    return reach;
}

TEST_F(ClockTest, TheFaceStaysRoundAndCentredAsTheWindowChangesShape)
{
    HWND window = OpenClock("10:08:30", 300, 300);
    ASSERT_NE(window, nullptr);
    for (const SizeCase& each : kSizeCases) {
        SCOPED_TRACE(std::to_string(each.width) + " by " + std::to_string(each.height));
        ResizeClient(window, each.width, each.height);
        RECT client{};
        GetClientRect(window, &client);
        ASSERT_EQ(client.right, each.width);
        ASSERT_EQ(client.bottom, each.height);

        // Isotropic: the shorter side holds the whole face, and the longer one the same distance per unit.
        const double radius = std::min(each.width / 2, each.height / 2) * clock::kFaceRadius /
                              static_cast<double>(clock::kLogicalHalfSpan);
        for (const auto& [signX, signY] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}}) {
            EXPECT_NEAR(RimReach(window, signX, signY), radius, 2) << "towards " << signX << ", " << signY;
        }
        // The corners lie outside any face.
        EXPECT_EQ(PixelAt(window, POINT{1, 1}), clock::kBackgroundColour);
        EXPECT_EQ(PixelAt(window, POINT{each.width - 2, each.height - 2}), clock::kBackgroundColour);
        EXPECT_EQ(PixelAt(window, ClientPointOf(window, 0, 0)), clock::kSecondHandColour) << "the hub at the centre";
    }
}

TEST_F(ClockTest, ATimerTickRepaintsTheHandsAtTheNextSecond)
{
    HWND window = OpenClock("10:08:30", 400, 400);
    ASSERT_NE(window, nullptr);
    const POINT atThirty = AtTurn(window, 30.0 / 60, 780);
    const POINT atThirtyOne = AtTurn(window, 31.0 / 60, 780);
    ASSERT_TRUE(ColourNear(window, atThirty, clock::kSecondHandColour));
    ASSERT_FALSE(ColourNear(window, atThirtyOne, clock::kSecondHandColour));

    ASSERT_TRUE(RunHeadlessClockForward(clock::kTickMilliseconds));
    DispatchPending();
    EXPECT_TRUE(ColourNear(window, atThirtyOne, clock::kSecondHandColour)) << "the hand moved on by a second";
    EXPECT_FALSE(ColourNear(window, atThirty, clock::kSecondHandColour)) << "and is no longer where it was";

    // A minute of ticks later the second hand is back at the half and the minute hand has moved on.
    for (int tick = 0; tick < 59; ++tick) {
        ASSERT_TRUE(RunHeadlessClockForward(clock::kTickMilliseconds));
        DispatchPending();
    }
    EXPECT_TRUE(ColourNear(window, atThirty, clock::kSecondHandColour));
    EXPECT_FALSE(ColourNear(window, atThirtyOne, clock::kSecondHandColour));
    EXPECT_EQ(PixelAt(window, AtTurn(window, 9.5 / 60, 500)), clock::kInkColour) << "the minute hand at 9.5";
}

TEST_F(ClockTest, PaintsAndResizesLeaveTheGdiObjectCountAsItWas)
{
    HWND window = OpenClock("10:08:30", 300, 300);
    ASSERT_NE(window, nullptr);
    const DWORD painted = GdiObjects();
    for (int paint = 0; paint < 5; ++paint) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    EXPECT_EQ(GdiObjects(), painted) << "across repaints";
    for (const SizeCase& each : kSizeCases) {
        ResizeClient(window, each.width, each.height);
    }
    ShowWindow(window, SW_MINIMIZE);
    DispatchPending();
    ShowWindow(window, SW_RESTORE);
    DispatchPending();
    EXPECT_EQ(GdiObjects(), painted) << "across resizes, each with a bitmap of its own size";
    // TearDown destroys the window and checks that its memory DC and bitmap went with it.
}

TEST(ClockProgram, StartsAtTheTimeItsCommandLineGivesAndEndsWithZero)
{
    GdiObjectCheck gdiObjects;
    gdiObjects.Start();
    HWND main = nullptr;
    IdleSteps steps({
        [&] {
            main = FindWindowA(clock::kClockClass, nullptr);
            ASSERT_NE(main, nullptr);
            char title[32] = {};
            GetWindowTextA(main, title, 32);
            EXPECT_STREQ(title, "Clock");
            EXPECT_TRUE(IsWindowVisible(main));
            EXPECT_TRUE(ColourNear(main, AtTurn(main, 30.0 / 60, 700), clock::kSecondHandColour))
                << "the second hand at half past";
            PostMessageA(main, WM_CLOSE, 0, 0);
        },
    });
    EXPECT_EQ(clock::ClockMain(GetModuleHandleA(nullptr), "10:08:30", SW_SHOWNORMAL), 0);
    clock::StartClockAt(nullptr);
    EXPECT_EQ(steps.StepsRun(), 1u);
    EXPECT_FALSE(IsWindow(main));
    WNDCLASSA unused{};
    EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), clock::kClockClass, &unused)) << "the class is gone";
    EXPECT_TRUE(gdiObjects.NoneLeftBehind());
}

TEST(ClockProgram, ACommandLineThatIsNoTimeIsRefusedInAMessageBox)
{
    HWND box = nullptr;
    IdleSteps steps({
        [&] {
            box = GetActiveWindow();
            ASSERT_NE(box, nullptr);
            char title[32] = {};
            GetWindowTextA(box, title, 32);
            EXPECT_STREQ(title, "Clock");
            EXPECT_EQ(FindWindowA(clock::kClockClass, nullptr), nullptr) << "no clock opens";
            input::Tap(VK_RETURN);
        },
    });
    EXPECT_EQ(clock::ClockMain(GetModuleHandleA(nullptr), "quarter past ten", SW_SHOWNORMAL), 1);
    EXPECT_EQ(steps.StepsRun(), 1u);
    EXPECT_FALSE(IsWindow(box));
}

} // namespace
} // namespace thinwin::test

// GeometryTests: the outer and client getters, the client setters worked through, and centring on the screen.
#include "WindowObjectTest.h"

#include "util/WindowGeometry.h"
#include "window/TSDIMainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

using GeometryTest = WindowObjectTest;

// Outer size in screen pixels, frame and menu bar included. It reads the window itself, so the
// tests can hold the object's own getters and setters against it.
SIZE OuterSize(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

// GetClientRect always gives 0, 0 as the top left, so right and bottom are already the width and
// height.
SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// The outer rectangle's top left in screen coordinates, which for a top-level window is the
// position MoveWindowTo sets.
POINT Position(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return POINT{outer.left, outer.top};
}

::testing::AssertionResult Sized(SIZE actual, int width, int height)
{
    if (actual.cx == width && actual.cy == height) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.cx << " by " << actual.cy << ", not " << width << " by " << height;
}

::testing::AssertionResult At(POINT actual, int x, int y)
{
    if (actual.x == x && actual.y == y) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "at " << actual.x << ", " << actual.y << ", not " << x << ", " << y;
}

class ClientSizeTest : public GeometryTest {
protected:
    // Answers the object rather than the handle, because these tests call its getters and setters.
    // Nobody deletes it here: destroying the window at the end of the test frees it.
    TSDIMainWindow* OpenMain()
    {
        auto* window = new TSDIMainWindow(nullptr, UniqueName());
        Open(window);
        return window;
    }
};

// The two setters are exact only as a pair, width first and height second. The width call leaves
// the client one pixel narrow and the window one pixel taller; the height call then sets its own
// axis exactly and adds the missing pixel of width.
TEST_F(ClientSizeTest, TheDemosPairReachesAClientOfExactly360By310UnderAMenuBar)
{
    TSDIMainWindow* window = OpenMain();
    HMENU menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, 200, "File");
    // Once set, the menu belongs to the window and is destroyed with it, so the test does not
    // destroy it.
    ASSERT_TRUE(SetMenu(window->Handle, menu));
    ASSERT_TRUE(SizeWindowTo(window->Handle, 500, 400));
    // The frame's overhead is 8 by 46, the menu bar included.
    ASSERT_TRUE(Sized(ClientSize(window->Handle), 492, 354));
    // The object's four getters each answer one more than the real size: 501 for an outer width of
    // 500, 493 for a client width of 492. The setters' results below carry the same extra pixel.
    EXPECT_EQ(window->WindowWidth(), 501);
    EXPECT_EQ(window->WindowHeight(), 401);
    EXPECT_EQ(window->ClientWidth(), 493);
    EXPECT_EQ(window->ClientHeight(), 355);

    // The frame is 8 wide, so an outer width of 367 leaves a client of 359, one short of the 360
    // asked for. The height, not asked for, goes from 400 to 401, the value WindowHeight answered.
    window->SetClientWidth(360);
    EXPECT_TRUE(Sized(OuterSize(window->Handle), 367, 401));
    EXPECT_TRUE(Sized(ClientSize(window->Handle), 359, 355));

    // The height comes out exact, 310 + 46 = 356, and the width grows from 367 to 368, which
    // brings the client to 360.
    window->SetClientHeight(310);
    EXPECT_TRUE(Sized(OuterSize(window->Handle), 368, 356));
    EXPECT_TRUE(Sized(ClientSize(window->Handle), 360, 310));
}

// Without the menu bar the vertical overhead is 400 - 373 = 27 instead of 46, so a client height
// of 310 needs an outer height of 337. The width goes through the same 367 and 368 as with a menu.
TEST_F(ClientSizeTest, WithoutAMenuThePairComesOutJustAsExact)
{
    TSDIMainWindow* window = OpenMain();
    ASSERT_TRUE(SizeWindowTo(window->Handle, 500, 400));
    ASSERT_TRUE(Sized(ClientSize(window->Handle), 492, 373));

    window->SetClientWidth(360);
    EXPECT_TRUE(Sized(OuterSize(window->Handle), 367, 401));
    window->SetClientHeight(310);
    EXPECT_TRUE(Sized(OuterSize(window->Handle), 368, 337));
    EXPECT_TRUE(Sized(ClientSize(window->Handle), 360, 310));
}

// Repeating one setter does not settle: each call adds a pixel to the axis it was not asked about.
// Three calls of SetClientWidth(300) give client heights of 374, 375 and 376, while the width
// stays at 299.
TEST_F(ClientSizeTest, EachSetterAloneCreepsOnePixelAlongTheOtherAxis)
{
    TSDIMainWindow* window = OpenMain();
    ASSERT_TRUE(SizeWindowTo(window->Handle, 500, 400));
    for (int call = 1; call <= 3; ++call) {
        window->SetClientWidth(300);
        EXPECT_TRUE(Sized(ClientSize(window->Handle), 299, 373 + call)) << "SetClientWidth call " << call;
    }
    // Back to the starting size, so that the second loop counts its creep from a client width of
    // 492 and not from what the first loop left.
    ASSERT_TRUE(SizeWindowTo(window->Handle, 500, 400));
    for (int call = 1; call <= 3; ++call) {
        window->SetClientHeight(200);
        EXPECT_TRUE(Sized(ClientSize(window->Handle), 492 + call, 200)) << "SetClientHeight call " << call;
    }
}

TEST_F(GeometryTest, MovingKeepsTheSizeAndSizingKeepsThePosition)
{
    auto* object = new TSDIMainWindow(nullptr, UniqueName());
    HWND window = Open(object);
    ASSERT_TRUE(SizeWindowTo(window, 300, 200));
    ASSERT_TRUE(MoveWindowTo(window, 17, 23));
    EXPECT_TRUE(At(Position(window), 17, 23));
    EXPECT_TRUE(Sized(OuterSize(window), 300, 200));

    EXPECT_TRUE(SizeWindowTo(window, 310, 220));
    EXPECT_TRUE(At(Position(window), 17, 23));
    EXPECT_TRUE(Sized(OuterSize(window), 310, 220));

    // Destroying the window frees the object too, so from here on only the stale handle is used,
    // never the object.
    DestroyWindow(window);
    EXPECT_FALSE(MoveWindowTo(window, 0, 0)) << "a failed SetWindowPos answers false";
    EXPECT_FALSE(SizeWindowTo(window, 10, 10));
}

// One window size and the top left corner that centring it must give on a 1024 by 768 screen.
struct CentreRow {
    std::string name;
    int width;
    int height;
    int expectedX;
    int expectedY;
};

// GoogleTest finds this overload by the row's namespace, so it must stay in the same one; without
// it a failing row would be listed as raw bytes.
void PrintTo(const CentreRow& row, std::ostream* out)
{
    *out << row.name;
}

class CentreTest : public WindowObjectTest, public ::testing::WithParamInterface<CentreRow> {};

TEST_P(CentreTest, CentresTheOuterRectangleOnTheWholeScreenRoundingTowardZero)
{
    // The headless screen's size is fixed for the process; a second screen size shows as a window wider than it.
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    // The expected positions in the rows are worked out from these two numbers, so another screen
    // size must stop the test here rather than fail as wrong centring.
    ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    const CentreRow& row = GetParam();
    auto* window = new TSDIMainWindow(nullptr, UniqueName());
    Open(window);
    ASSERT_TRUE(SizeWindowTo(window->Handle, row.width, row.height));
    // Checked before centring because the system may limit a window larger than the screen, and
    // the expected position holds only for the exact size in the row.
    ASSERT_TRUE(Sized(OuterSize(window->Handle), row.width, row.height));

    window->CenterOnScreen();

    EXPECT_TRUE(At(Position(window->Handle), row.expectedX, row.expectedY));
    EXPECT_TRUE(Sized(OuterSize(window->Handle), row.width, row.height));
}

// Each position is (screen - size) / 2 in integer division. 1024 - 368 = 656 gives 328, and 1024 -
// 367 = 657 gives 328 as well. The wide row tells truncation from flooring: 1024 - 1027 = -3 gives
// -1, where flooring would give -2. The row names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(TSDIMainWindow, CentreTest,
                         ::testing::Values(CentreRow{"TheDemosWindow", 368, 356, 328, 206},
                                           CentreRow{"AnOddDifferenceRoundsDown", 367, 355, 328, 206},
                                           CentreRow{"WiderThanTheScreenByThree", 1027, 300, -1, 234}),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace thinwin::test

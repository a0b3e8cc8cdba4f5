// WindowFromPointTests: finding the window under a point, the deepest one or a direct child.
#include "PlatformTest.h"

namespace thinwin::test {
namespace {

using WindowFromPointTest = PlatformTest;

// WindowFromPoint finds the deepest visible, enabled window at a screen point; ChildWindowFromPoint looks at the
// direct children only, in the parent's client coordinates, and answers the parent where no child is.
TEST_F(WindowFromPointTest, WindowsAreFoundByPoint)
{
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, 10, 10, 200, 150);
    HWND grandchild = CreateChild(child, 2, WS_CHILD | WS_VISIBLE, 20, 20, 50, 50);
    HWND hidden = CreateChild(top, 3, WS_CHILD, 250, 10, 50, 50);
    HWND disabled = CreateChild(top, 4, WS_CHILD | WS_VISIBLE | WS_DISABLED, 250, 100, 50, 50);
    ASSERT_NE(disabled, nullptr);

    EXPECT_EQ(WindowFromPoint(ScreenPoint(grandchild, 5, 5)), grandchild);
    EXPECT_EQ(WindowFromPoint(ScreenPoint(child, 100, 100)), child);
    EXPECT_EQ(WindowFromPoint(ScreenPoint(top, 300, 250)), top);
    EXPECT_EQ(WindowFromPoint(ScreenPoint(top, 260, 20)), top) << "hidden windows are passed over";
    EXPECT_EQ(WindowFromPoint(ScreenPoint(top, 260, 110)), top) << "disabled windows are passed over";
    EXPECT_NE(WindowFromPoint(POINT{5, 5}), top);

    EXPECT_EQ(ChildWindowFromPoint(top, POINT{40, 40}), child) << "grandchildren are not searched";
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{300, 250}), top);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{-300, -300}), nullptr);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{260, 20}), hidden) << "ChildWindowFromPoint skips nothing";
}

} // namespace
} // namespace thinwin::test

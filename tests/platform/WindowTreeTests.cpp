// WindowTreeTests: parents, owners and ancestors, and mapping points between windows.
#include "PlatformTest.h"

namespace thinwin::test {
namespace {

using WindowTreeTest = PlatformTest;

// GetParent answers the parent of a child, the owner of a pop-up, and NULL for other top-level windows.
TEST_F(WindowTreeTest, ParentsOwnersAndAncestors)
{
    HWND top = CreateTopLevel();
    HWND child = CreateChild(top, 1);
    HWND grandchild = CreateChild(child, 2);
    HWND popup = CreateWindowExA(0, DefaultClass(), "popup", WS_POPUP, 0, 0, 50, 50, top, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    Track(popup);
    HWND ownedOverlapped = CreateWindowExA(0, DefaultClass(), "owned", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, top, nullptr,
                                           GetModuleHandleA(nullptr), nullptr);
    Track(ownedOverlapped);
    ASSERT_NE(ownedOverlapped, nullptr);

    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(grandchild), child);
    EXPECT_EQ(GetParent(popup), top) << "a pop-up's parent is its owner";
    EXPECT_EQ(GetParent(ownedOverlapped), nullptr);
    EXPECT_EQ(GetWindow(ownedOverlapped, GW_OWNER), top);
    EXPECT_EQ(GetWindow(child, GW_OWNER), nullptr);

    EXPECT_EQ(GetAncestor(grandchild, GA_PARENT), child);
    EXPECT_EQ(GetAncestor(grandchild, GA_ROOT), top);
    EXPECT_EQ(GetAncestor(popup, GA_ROOT), popup);
    EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), top);

    EXPECT_TRUE(IsChild(top, grandchild));
    EXPECT_TRUE(IsChild(child, grandchild));
    EXPECT_FALSE(IsChild(grandchild, top));
    EXPECT_FALSE(IsChild(top, popup)) << "owned windows are not children";
    EXPECT_EQ(GetDlgItem(top, 1), child);
    EXPECT_EQ(GetDlgItem(top, 2), nullptr) << "GetDlgItem looks at direct children only";
}

TEST_F(WindowTreeTest, PointsMapBetweenScreenAndWindows)
{
    HWND top = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, 30, 40, 200, 150);
    POINT p{7, 9};
    ASSERT_TRUE(ClientToScreen(child, &p));
    POINT topOrigin = ScreenPoint(top, 0, 0);
    EXPECT_EQ(p.x, topOrigin.x + 30 + 1 + 7) << "past the child's one-pixel border";
    EXPECT_EQ(p.y, topOrigin.y + 40 + 1 + 9);
    ASSERT_TRUE(ScreenToClient(child, &p));
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 9);

    POINT points[2] = {{0, 0}, {10, 20}};
    MapWindowPoints(child, top, points, 2);
    EXPECT_EQ(points[0].x, 31);
    EXPECT_EQ(points[0].y, 41);
    EXPECT_EQ(points[1].x, 41);
    EXPECT_EQ(points[1].y, 61);
    MapWindowPoints(top, nullptr, points, 1);
    EXPECT_EQ(points[0].x, topOrigin.x + 31);
    EXPECT_EQ(points[0].y, topOrigin.y + 41);
}

} // namespace
} // namespace thinwin::test

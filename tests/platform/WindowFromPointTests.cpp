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

enum Who { Hidden, Disabled, Transparent, Plain, LoneHidden, Grandchild, Parent, None };

// Four children stacked on one rectangle, topmost first: hidden, disabled, transparent (WS_EX_TRANSPARENT), plain;
// a lone hidden child beside them, and a grandchild inside the plain one.
class ChildFromPointTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
        windows[Plain] = Stack(WS_CHILD | WS_VISIBLE, 0);
        windows[Transparent] = Stack(WS_CHILD | WS_VISIBLE, WS_EX_TRANSPARENT);
        windows[Disabled] = Stack(WS_CHILD | WS_VISIBLE | WS_DISABLED, 0);
        windows[Hidden] = Stack(WS_CHILD, 0);
        windows[LoneHidden] = CreateChild(parent, 5, WS_CHILD, 250, 10, 50, 50);
        windows[Grandchild] = CreateChild(windows[Plain], 6, WS_CHILD | WS_VISIBLE, 5, 5, 20, 20);
        windows[Parent] = parent;
    }

    // Each goes to the top of its siblings, over the ones made before it.
    HWND Stack(DWORD style, DWORD exStyle)
    {
        const HWND w = CreateChild(parent, 1, style, 10, 10, 200, 150, exStyle);
        SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return w;
    }

    HWND parent = nullptr;
    HWND windows[None + 1] = {};
};

struct FromPointExCase {
    const char* name;
    POINT client; // in the parent's client area
    UINT flags;
    Who answer;
};

const FromPointExCase kFromPointExCases[] = {
    {"AllFindsTheTopmost", {50, 50}, CWP_ALL, Hidden},
    {"SkipInvisible", {50, 50}, CWP_SKIPINVISIBLE, Disabled},
    {"SkipDisabledAlone", {50, 50}, CWP_SKIPDISABLED, Hidden},
    {"SkipTransparentAlone", {50, 50}, CWP_SKIPTRANSPARENT, Hidden},
    {"SkipInvisibleAndDisabled", {50, 50}, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED, Transparent},
    {"SkipEveryKind", {50, 50}, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT, Plain},
    {"GrandchildrenAreNotSearched", {17, 17}, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT, Plain},
    {"HiddenChildFoundWithAll", {260, 20}, CWP_ALL, LoneHidden},
    {"ParentWhereNoChildQualifies", {260, 20}, CWP_SKIPINVISIBLE, Parent},
    {"ParentWhereNoChildIs", {300, 250}, CWP_ALL, Parent},
    {"NullOutsideTheClientArea", {-5, 20}, CWP_ALL, None},
    {"NullPastTheClientArea", {50, 5000}, CWP_SKIPINVISIBLE, None},
};

class FromPointExTest : public ChildFromPointTest, public ::testing::WithParamInterface<FromPointExCase> {};

TEST_P(FromPointExTest, AnswersTheFirstChildTheFlagsLeave)
{
    const FromPointExCase& c = GetParam();
    EXPECT_EQ(ChildWindowFromPointEx(parent, c.client, c.flags), windows[c.answer]);
    if (c.flags == CWP_ALL) {
        EXPECT_EQ(ChildWindowFromPoint(parent, c.client), windows[c.answer]) << "ChildWindowFromPoint skips nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, FromPointExTest, ::testing::ValuesIn(kFromPointExCases), RowName());

// The desktop's children are the top-level windows, and its client coordinates the screen's.
TEST_F(ChildFromPointTest, DesktopAnswersTheTopLevelWindow)
{
    const POINT inside = ScreenPoint(parent, 300, 250);
    EXPECT_EQ(ChildWindowFromPointEx(GetDesktopWindow(), inside, CWP_SKIPINVISIBLE), parent);
    EXPECT_EQ(ChildWindowFromPoint(GetDesktopWindow(), inside), parent);
}

// RealChildWindowFromPoint looks through a group box, where it answers HTTRANSPARENT, to the window behind it;
// ChildWindowFromPoint stops at the group box. Both stop at a static control, transparent as it is too.
struct RealChildCase {
    const char* name;
    const char* controlClass;
    DWORD controlStyle;
    bool overChild; // whether the point is also on a plain child below the control
    enum Answer { Control, ChildBelow, Parent } real, plain;
};

const RealChildCase kRealChildCases[] = {
    {"GroupBoxOverAChild", "BUTTON", WS_VISIBLE | BS_GROUPBOX, true, RealChildCase::ChildBelow, RealChildCase::Control},
    {"GroupBoxOverTheParent", "BUTTON", WS_VISIBLE | BS_GROUPBOX, false, RealChildCase::Parent, RealChildCase::Control},
    {"StaticOverAChild", "STATIC", WS_VISIBLE | SS_LEFT, true, RealChildCase::Control, RealChildCase::Control},
    {"PushButtonOverAChild", "BUTTON", WS_VISIBLE | BS_PUSHBUTTON, true, RealChildCase::Control,
     RealChildCase::Control},
    {"HiddenGroupBoxOverAChild", "BUTTON", BS_GROUPBOX, true, RealChildCase::ChildBelow, RealChildCase::Control},
};

class RealChildTest : public PlatformTest, public ::testing::WithParamInterface<RealChildCase> {};

TEST_P(RealChildTest, LooksThroughGroupBoxesOnly)
{
    const RealChildCase& c = GetParam();
    const HWND parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    const HWND below = CreateChild(parent, 1, WS_CHILD | WS_VISIBLE, 20, 20, 60, 60);
    const HWND control = CreateWindowExA(0, c.controlClass, "frame", WS_CHILD | c.controlStyle, 10, 10, 200, 150,
                                         parent, reinterpret_cast<HMENU>(2), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    const POINT point = c.overChild ? POINT{40, 40} : POINT{150, 120};
    const auto expected = [&](RealChildCase::Answer a) {
        return a == RealChildCase::Control ? control : a == RealChildCase::ChildBelow ? below : parent;
    };

    EXPECT_EQ(RealChildWindowFromPoint(parent, point), expected(c.real));
    EXPECT_EQ(ChildWindowFromPoint(parent, point), expected(c.plain));
    EXPECT_EQ(RealChildWindowFromPoint(parent, POINT{-1, 40}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Controls, RealChildTest, ::testing::ValuesIn(kRealChildCases), RowName());

} // namespace
} // namespace thinwin::test

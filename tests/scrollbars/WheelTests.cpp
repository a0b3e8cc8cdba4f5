// WheelTests: the wheel reaches the focus window, passes up to its parent by default, and scrolls nothing itself.
#include "ScrollBarTest.h"

#include "input/SendInputHelpers.h"

namespace thinwin::test {
namespace {

UINT Wheel(DWORD flag, int delta)
{
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flag;
    in.mi.mouseData = static_cast<DWORD>(delta);
    return SendInput(1, &in, sizeof(INPUT));
}

class WheelTest : public ScrollBarTest {
protected:
    void SetUp() override
    {
        ScrollBarTest::SetUp();
        parent = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
        child = CreateWindowExA(0, className, nullptr, WS_CHILD | WS_VISIBLE, 10, 10, 100, 80, parent, nullptr, nullptr,
                                nullptr);
        ASSERT_NE(child, nullptr);
        log.Name(parent, "parent");
        log.Name(child, "child");
        pointer = ScreenPoint(parent, 150, 100);
        MoveMouseTo(pointer);
        SetFocus(child);
        DispatchPending();
        log.Clear();
        log.Only({WM_MOUSEWHEEL, WM_MOUSEHWHEEL});
    }

    HWND parent = nullptr;
    HWND child = nullptr;
    POINT pointer{};
};

// The pointer lies over the parent, not the child: the wheel goes where the keyboard goes.
TEST_F(WheelTest, TheWheelReachesTheFocusThenItsParent)
{
    ASSERT_EQ(Wheel(MOUSEEVENTF_WHEEL, -WHEEL_DELTA), 1u);
    DispatchPending();
    const LPARAM at = MAKELPARAM(pointer.x, pointer.y);
    const WPARAM notchDown = MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA));
    EXPECT_TRUE(log.Matches({Msg(WM_MOUSEWHEEL).To(child).WParam(notchDown).LParam(at),
                             Msg(WM_MOUSEWHEEL).To(parent).WParam(notchDown).LParam(at)}));
    EXPECT_EQ(GetScrollPos(parent, SB_VERT), 0) << "the default scrolls nothing";
    EXPECT_TRUE(Notes().empty());
}

TEST_F(WheelTest, TheKeysHeldAreInTheLowWordAndTiltingIsTheHorizontalWheel)
{
    SendKey(VK_CONTROL, false);
    ASSERT_EQ(Wheel(MOUSEEVENTF_WHEEL, 2 * WHEEL_DELTA), 1u);
    SendKey(VK_CONTROL, true);
    ASSERT_EQ(Wheel(MOUSEEVENTF_HWHEEL, WHEEL_DELTA), 1u);
    DispatchPending();
    const std::vector<RecordedMessage> heard = log.MessagesFor(child);
    ASSERT_EQ(heard.size(), 2u) << log.Describe();
    EXPECT_EQ(GET_KEYSTATE_WPARAM(heard[0].wParam), MK_CONTROL);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(heard[0].wParam), 2 * WHEEL_DELTA);
    EXPECT_EQ(heard[1].message, static_cast<UINT>(WM_MOUSEHWHEEL));
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(heard[1].wParam), WHEEL_DELTA);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(heard[1].wParam), 0);
    EXPECT_EQ(log.Count(WM_MOUSEHWHEEL, parent), 1u);
}

TEST_F(WheelTest, AWindowThatTakesTheWheelStopsItThere)
{
    log.SetHandler([&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == child && message == WM_MOUSEWHEEL) {
            return 0;
        }
        return std::nullopt;
    });
    ASSERT_EQ(Wheel(MOUSEEVENTF_WHEEL, WHEEL_DELTA), 1u);
    DispatchPending();
    EXPECT_EQ(log.Count(WM_MOUSEWHEEL, child), 1u);
    EXPECT_EQ(log.Count(WM_MOUSEWHEEL, parent), 0u);
}

} // namespace
} // namespace thinwin::test

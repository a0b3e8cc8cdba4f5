// CheckedInput: the input library's pointer and keys, with SendInput's answer checked.
#include "CheckedInput.h"

#include "input/SendInputHelpers.h"

#include <gtest/gtest.h>

namespace thinwin::test {

void MoveMouseTo(POINT screen)
{
    EXPECT_EQ(input::MoveTo(screen), 1u);
}

void ClickAt(POINT screen)
{
    EXPECT_EQ(input::MoveTo(screen), 1u);
    EXPECT_EQ(input::ClickAt(screen), 2u);
}

void SendKey(WORD virtualKey, bool up)
{
    EXPECT_EQ(input::Key(virtualKey, up), 1u);
}

POINT ScreenPoint(HWND window, int clientX, int clientY)
{
    POINT point{clientX, clientY};
    EXPECT_TRUE(ClientToScreen(window, &point));
    return point;
}

} // namespace thinwin::test

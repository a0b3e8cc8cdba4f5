// ControlParentTest: the fixture the control suites share: a recording parent window for the controls a test makes,
// with key input, pixel reading and the parent's notifications.
#pragma once

#include "HeadlessWindowTest.h"
#include "MessageLog.h"

#include <windows.h>

#include <vector>

namespace thinwin::test {

class ControlParentTest : public HeadlessWindowTest {
protected:
    // Makes the parent: a visible, active top-level window of a recording class, its messages recorded in `log`.
    void SetUp() override;
    // Lets go of the mouse button and the modifiers that a test which failed half-way may still hold down.
    void TearDown() override;

public:
    // The helpers below take no fixture state, so that a table's rows may call them too.
    // Keys as a user presses them, through SendInput, then the queue run as a message loop does.
    static void Tap(WORD virtualKey);
    // The modifier is held down around the key.
    static void TapWith(WORD virtualKey, WORD modifier);
    static COLORREF PixelAt(HWND window, int x, int y);

protected:
    // The notification codes of the WM_COMMAND messages the parent received from the control with this id, in
    // order; signed, as the error codes of list and combo boxes are negative.
    std::vector<int> NotificationsFrom(int id) const;

    MessageLog log;
    HWND parent = nullptr;
};

} // namespace thinwin::test

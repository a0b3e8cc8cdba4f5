// ButtonTest: the fixture of the "BUTTON" tests: a recording parent window, buttons on it, input and pixels.
#pragma once

#include "HeadlessWindowTest.h"
#include "MessageLog.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace thinwin::test {

// The part of a button's client area that a predicate picked out: how many pixels, and their bounding box.
struct Ink {
    int count = 0;
    RECT box{}; // empty when count is 0
};

class ButtonTest : public HeadlessWindowTest {
public:
    // Every button the fixture makes has this id and size; tables of cases use them too.
    static constexpr int kButtonId = 101;
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 30;

protected:
    // Makes the parent: a visible, active top-level window of a recording class with a white background.
    void SetUp() override;
    // Destroys the parent and its buttons, unregisters the class, and checks that no GDI object outlived the test.
    void TearDown() override;

    // A visible "BUTTON" child of the parent at (20, 20), kWidth by kHeight, painted before this returns.
    HWND CreateButton(const char* caption, DWORD buttonStyle = BS_PUSHBUTTON, int id = kButtonId);

    // The WM_COMMAND messages the parent received.
    std::vector<RecordedMessage> Commands() const;

    // Input as a user gives it: SendInput with absolute coordinates, then the queue run as a message loop does.
    static void MoveTo(POINT screen);
    static void PressLeft();
    static void ReleaseLeft();
    static void ClickAt(POINT screen);
    static void Key(WORD virtualKey, bool up);
    static POINT ScreenPoint(HWND window, int x, int y);
    static POINT Centre(HWND window);

    static COLORREF PixelAt(HWND window, int x, int y);
    // The pixels of the area (in client coordinates) for which keep(colour) holds.
    template <typename Keep>
    static Ink InkIn(HWND window, const RECT& area, Keep keep);
    // Caption pixels: inside the face, in a colour darker than a quarter of full brightness on every channel.
    static Ink DarkInk(HWND window);
    // Everything inside the face, focus rectangle excluded, that is not the face colour.
    static Ink CaptionInk(HWND window);

    MessageLog log;
    HWND parent = nullptr;
};

template <typename Keep>
Ink ButtonTest::InkIn(HWND window, const RECT& area, Keep keep)
{
    Ink ink;
    ink.box = RECT{area.right, area.bottom, area.left, area.top};
    HDC dc = GetDC(window);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!keep(GetPixel(dc, x, y))) {
                continue;
            }
            ++ink.count;
            ink.box.left = std::min<LONG>(ink.box.left, x);
            ink.box.top = std::min<LONG>(ink.box.top, y);
            ink.box.right = std::max<LONG>(ink.box.right, x + 1);
            ink.box.bottom = std::max<LONG>(ink.box.bottom, y + 1);
        }
    }
    ReleaseDC(window, dc);
    if (ink.count == 0) {
        ink.box = RECT{};
    }
    return ink;
}

} // namespace thinwin::test

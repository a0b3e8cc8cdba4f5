// DemoTest: the fixture of the demonstration's tests, a main window built by the program's own hooks.
#pragma once

#include "HeadlessWindowTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace thinwin::test {

// Each test gets its own main window, made as program entry makes it, with the create, destroy and command hooks
// attached. The demonstration's globals are process-wide, so they are put back to their values at process start
// before the window is made; the colour draws are put back to the generator afterwards, and the test fails if it
// left a GDI object behind.
class DemoTest : public HeadlessWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Main() const { return m_main; }
    // Button index of the demonstration's column, as the group holds it.
    HWND Button(int index) const;
    // The static control's outer rectangle in the main window's client coordinates.
    RECT StaticPlace() const;
    DWORD Style() const;
    DWORD ExStyle() const;
    std::string StaticText() const;
    // The colour the main window's surface shows at a point of its client area.
    COLORREF ClientPixel(int x, int y) const;
    // Takes every message waiting, paints included, as the program's loop would.
    void Pump() const;
    // The button's click, as the button itself reports it to the main window.
    void Click(int index) const;
    // The next draws of the colour source, in this order; running out fails the test.
    void DrawColours(std::initializer_list<std::uint8_t> draws);

private:
    HWND m_main = nullptr;
    std::vector<std::uint8_t> m_draws;
    std::size_t m_nextDraw = 0;
};

} // namespace thinwin::test

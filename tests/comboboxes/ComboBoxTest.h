// ComboBoxTest: the fixture of the "COMBOBOX" tests: a recording parent window, combo boxes on it, input and pixels.
#pragma once

#include "ControlParentTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace thinwin::test {

class ComboBoxTest : public ControlParentTest {
public:
    static constexpr int kComboId = 301;
    static constexpr int kWidth = 120;
    // The height given at creation: the combo box with its list dropped.
    static constexpr int kDroppedHeight = 150;

protected:
    // Makes the parent: a visible, active top-level window of a recording class, with a push button beside the
    // combo box to click outside the list and to hold the focus elsewhere.
    void SetUp() override;

    // A visible "COMBOBOX" child of the parent at (20, 20), painted before this returns.
    HWND CreateCombo(DWORD comboStyle, int height = kDroppedHeight);
    HWND CreateComboW(DWORD comboStyle);

    static void AddItems(HWND combo, std::initializer_list<const char*> items);
    // Every item's text, read with CB_GETLBTEXTLEN and CB_GETLBTEXT.
    static std::vector<std::string> Texts(HWND combo);
    static std::string WindowTextOf(HWND window);
    static int Send(HWND combo, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    static HWND ListOf(HWND combo);
    static bool ListShows(HWND combo);

    // The notification codes of the WM_COMMAND messages the parent received from the combo box, in order.
    std::vector<int> Notifications() const { return NotificationsFrom(kComboId); }

    // Input as a user gives it, through SendInput, then the queue run as a message loop does.
    static void ClickAtPoint(POINT screen);
    // The combo box's button, at the right of its field.
    static void ClickButton(HWND combo);
    static POINT ButtonPoint(HWND combo);
    // The centre of the dropped list's item, in screen coordinates.
    static POINT ItemPoint(HWND combo, int index);
    static void TypeChar(char character);

    HWND other = nullptr; // a push button below the combo box's list
};

} // namespace thinwin::test

// ListBoxTest: the fixture of the "LISTBOX" tests: a recording parent window, list boxes on it, input and pixels.
#pragma once

#include "ControlParentTest.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace thinwin::test {

class ListBoxTest : public ControlParentTest {
public:
    static constexpr int kListId = 201;
    static constexpr int kWidth = 120;

protected:
    // A visible "LISTBOX" child of the parent at (20, 20), painted before this returns.
    HWND CreateList(DWORD listStyle, int height = 100, DWORD exStyle = 0, int width = kWidth);
    // The same made through CreateWindowExW, so that its procedure takes Unicode.
    HWND CreateListW(DWORD listStyle, int height = 100);

    static void AddItems(HWND list, std::initializer_list<const char*> items);
    // Every item's text, read with LB_GETTEXTLEN and LB_GETTEXT.
    static std::vector<std::string> Texts(HWND list);
    // The selected items by LB_GETSEL, in order.
    static std::vector<int> Selected(HWND list);
    static int Send(HWND list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The notification codes of the WM_COMMAND messages the parent received from the list, in order.
    std::vector<int> Notifications() const { return NotificationsFrom(kListId); }

    // Input as a user gives it, through SendInput, then the queue run as a message loop does.
    static void ClickItem(HWND list, int index);
    // The modifier is held down around the click.
    static void ClickItemWith(HWND list, int index, WORD modifier);
    static void TypeChar(char character);
    // The centre of the item's rectangle, in screen coordinates.
    static POINT ItemPoint(HWND list, int index);
};

} // namespace thinwin::test

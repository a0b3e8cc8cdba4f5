// EditTest: the fixture of the "EDIT" tests: a recording parent window, edit controls on it, input and pixels.
#pragma once

#include "ControlParentTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace thinwin::test {

class EditTest : public ControlParentTest {
public:
    static constexpr int kEditId = 301;

protected:
    // A visible "EDIT" child of the parent at (20, 20) with the sunken edge, painted before this returns.
    HWND CreateEdit(DWORD editStyle, const char* text = "", int width = 160, int height = 24, int id = kEditId,
                    int x = 20, int y = 20);
    // The same made through CreateWindowExW, so that its procedure takes Unicode.
    HWND CreateEditW(DWORD editStyle, const wchar_t* text = L"");

public:
    // The helpers below take no fixture state, so that a table's rows may call them too.
    // The selection's ends in order, as EM_GETSEL gives them.
    static std::pair<int, int> Selection(HWND edit);
    static LRESULT Send(HWND edit, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The edit's lines, each read with EM_LINEINDEX, EM_LINELENGTH and EM_GETLINE.
    static std::vector<std::string> Lines(HWND edit);

    // Input as a user gives it, through SendInput, then the queue run as a message loop does.
    static void Focus(HWND edit);
    // Each character by its key on a US layout: letters, digits, space and a few marks, capitals with Shift.
    static void TypeText(const char* text);
    // A click at a client point of the window, and a press there moved to another before it comes up.
    static void ClickClient(HWND window, int x, int y, WORD modifier = 0);
    static void DragClient(HWND window, POINT from, POINT to);
    static void DoubleClickClient(HWND window, int x, int y);

protected:
    // The notification codes of the WM_COMMAND messages the parent received from the control with this id.
    std::vector<int> Notifications(int id = kEditId) const { return NotificationsFrom(id); }
};

} // namespace thinwin::test

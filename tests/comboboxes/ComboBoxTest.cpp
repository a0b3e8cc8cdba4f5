// ComboBoxTest: the parent window, combo boxes, input and pixel reading for the "COMBOBOX" tests.
#include "ComboBoxTest.h"

#include "CheckedInput.h"
#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

namespace thinwin::test {

// Drives real "COMBOBOX" windows with messages and injected input, and reads their state back.
// SetUp has to run first, because CreateCombo and CreateComboW put their windows on the parent it
// prepares. Send then carries the item queries, while ListOf hands the dropped list's window to
// ListShows and ItemPoint. A click runs from a computed screen point through ClickAtPoint, which
// works off the queue before it returns. Both creators dispatch first and clear the log last, so
// creation traffic does not show up in a test's expectations.
void ComboBoxTest::SetUp()
{
    ControlParentTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so it has to be
    // checked here before parent is used.
    if (HasFatalFailure()) {
        return;
    }
    // Its identifier is 302, so its WM_COMMAND messages are not counted by Notifications(), which
    // asks for 301. It starts at x 200, clear of the combo box that spans 20 to 140.
    other = CreateWindowExA(0, "BUTTON", "Other", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 200, 20, 80, 24, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId + 1)), GetModuleHandleA(nullptr),
                            nullptr);
    ASSERT_NE(other, nullptr);
    DispatchPending();
    log.Clear();
}

HWND ComboBoxTest::CreateCombo(DWORD comboStyle, int height)
{
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | comboStyle, 20, 20, kWidth,
                                 height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)),
                                 GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(combo, nullptr) << "CreateWindowExA error " << GetLastError();
    DispatchPending();
    log.Name(combo, "combo");
    log.Clear();
    return combo;
}

// Differs from CreateCombo in more than the character set: no WS_TABSTOP, a fixed height, and no
// name for the window in the log.
HWND ComboBoxTest::CreateComboW(DWORD comboStyle)
{
    HWND combo =
        CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | comboStyle, 20, 20, kWidth, kDroppedHeight, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)), GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(combo, nullptr) << "CreateWindowExW error " << GetLastError();
    DispatchPending();
    log.Clear();
    return combo;
}

void ComboBoxTest::AddItems(HWND combo, std::initializer_list<const char*> items)
{
    for (const char* item : items) {
        // CB_ADDSTRING answers the new index, or a negative CB_ERR or CB_ERRSPACE, so one
        // comparison catches both failures.
        EXPECT_GE(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item)), 0) << item;
    }
    DispatchPending();
}

std::vector<std::string> ComboBoxTest::Texts(HWND combo)
{
    std::vector<std::string> texts;
    const int count = Send(combo, CB_GETCOUNT);
    for (int i = 0; i < count; ++i) {
        // The reported length leaves out the terminator that CB_GETLBTEXT writes: "ab" reports 2,
        // gets a buffer of 3, and is cut back to the 2 characters copied.
        std::string text(static_cast<std::size_t>(Send(combo, CB_GETLBTEXTLEN, i)) + 1, '\0');
        text.resize(static_cast<std::size_t>(Send(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
        texts.push_back(text);
    }
    return texts;
}

std::string ComboBoxTest::WindowTextOf(HWND window)
{
    // Holds 255 characters and the terminator; a longer text comes back cut.
    char text[256] = {};
    const int length = GetWindowTextA(window, text, static_cast<int>(sizeof(text)));
    return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

int ComboBoxTest::Send(HWND combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Narrowing to int suits counts, indices and CB_ERR, but would cut a handle or pointer in a
    // 64-bit build.
    return static_cast<int>(SendMessageA(combo, message, wParam, lParam));
}

HWND ComboBoxTest::ListOf(HWND combo)
{
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless cbSize is set beforehand.
    info.cbSize = sizeof(info);
    EXPECT_TRUE(GetComboBoxInfo(combo, &info));
    return info.hwndList;
}

bool ComboBoxTest::ListShows(HWND combo)
{
    return IsWindowVisible(ListOf(combo)) != FALSE;
}

void ComboBoxTest::ClickAtPoint(POINT screen)
{
    MoveMouseTo(screen);
    thinwin::test::ClickAt(screen);
    DispatchPending();
}

POINT ComboBoxTest::ButtonPoint(HWND combo)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    EXPECT_TRUE(GetComboBoxInfo(combo, &info));
    return ScreenPoint(combo, (info.rcButton.left + info.rcButton.right) / 2,
                       (info.rcButton.top + info.rcButton.bottom) / 2);
}

void ComboBoxTest::ClickButton(HWND combo)
{
    ClickAtPoint(ButtonPoint(combo));
}

POINT ComboBoxTest::ItemPoint(HWND combo, int index)
{
    const HWND list = ListOf(combo);
    RECT item{};
    // The rectangle is relative to the list's client area, so the point is converted from the
    // list's window, not the combo box's.
    EXPECT_NE(SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)), LB_ERR);
    return ScreenPoint(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

void ComboBoxTest::TypeChar(char character)
{
    // A letter's virtual key is its capital; without Shift it types the small letter.
    Tap(static_cast<WORD>(character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character));
}

} // namespace thinwin::test

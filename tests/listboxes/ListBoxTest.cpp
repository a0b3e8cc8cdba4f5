// ListBoxTest: the parent window, list boxes, input and pixel reading for the "LISTBOX" tests.
#include "ListBoxTest.h"

#include "CheckedInput.h"
#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

namespace thinwin::test {

HWND ListBoxTest::CreateList(DWORD listStyle, int height, DWORD exStyle, int width)
{
    HWND list = CreateWindowExA(exStyle, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | listStyle, 20, 20, width,
                                height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)),
                                GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(list, nullptr) << "CreateWindowExA error " << GetLastError();
    DispatchPending();
    log.Name(list, "list");
    log.Clear();
    return list;
}

HWND ListBoxTest::CreateListW(DWORD listStyle, int height)
{
    HWND list =
        CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | listStyle, 20, 20, kWidth, height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(list, nullptr) << "CreateWindowExW error " << GetLastError();
    DispatchPending();
    log.Clear();
    return list;
}

void ListBoxTest::AddItems(HWND list, std::initializer_list<const char*> items)
{
    for (const char* item : items) {
        EXPECT_GE(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item)), 0) << item;
    }
    DispatchPending();
}

std::vector<std::string> ListBoxTest::Texts(HWND list)
{
    std::vector<std::string> texts;
    const int count = Send(list, LB_GETCOUNT);
    for (int i = 0; i < count; ++i) {
        std::string text(static_cast<std::size_t>(Send(list, LB_GETTEXTLEN, i)) + 1, '\0');
        text.resize(static_cast<std::size_t>(Send(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
        texts.push_back(text);
    }
    return texts;
}

std::vector<int> ListBoxTest::Selected(HWND list)
{
    std::vector<int> selected;
    const int count = Send(list, LB_GETCOUNT);
    for (int i = 0; i < count; ++i) {
        if (Send(list, LB_GETSEL, i) > 0) {
            selected.push_back(i);
        }
    }
    return selected;
}

int ListBoxTest::Send(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    return static_cast<int>(SendMessageA(list, message, wParam, lParam));
}

void ListBoxTest::ClickItem(HWND list, int index)
{
    const POINT at = ItemPoint(list, index);
    MoveMouseTo(at);
    thinwin::test::ClickAt(at);
    DispatchPending();
}

void ListBoxTest::ClickItemWith(HWND list, int index, WORD modifier)
{
    SendKey(modifier, false);
    ClickItem(list, index);
    SendKey(modifier, true);
    DispatchPending();
}

void ListBoxTest::TypeChar(char character)
{
    // A letter's virtual key is its capital; without Shift it types the small letter.
    Tap(static_cast<WORD>(character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character));
}

POINT ListBoxTest::ItemPoint(HWND list, int index)
{
    RECT item{};
    EXPECT_NE(SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)), LB_ERR);
    return ScreenPoint(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

} // namespace thinwin::test

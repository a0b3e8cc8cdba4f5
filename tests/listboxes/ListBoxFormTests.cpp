// ListBoxFormTests: item text through the ANSI and the Unicode form, whichever form made the list.
#include "ListBoxTest.h"

#include "RecordingClass.h"

#include <string>

namespace thinwin::test {
namespace {

std::wstring WideText(HWND list, int index)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// A Unicode list keeps what the code page lacks; the ANSI form reads it with the code page's default character.
TEST_F(ListBoxTest, UnicodeListKeepsEveryCharacter)
{
    HWND list = CreateListW(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"\u03A9mega")), 0);
    EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("caf\xE9")), 1);
    EXPECT_EQ(WideText(list, 0), L"\u03A9mega");
    EXPECT_EQ(WideText(list, 1), L"caf\u00E9");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"?mega", "caf\xE9"}));
    EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("CAF\xE9")), 1);
}

TEST_F(ListBoxTest, AnsiListTakesUnicodeText)
{
    HWND list = CreateList(LBS_SORT);
    EXPECT_EQ(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"z\u00E9ro")), 0);
    EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"first")), 0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"first", "z\xE9ro"}));
    EXPECT_EQ(WideText(list, 1), L"z\u00E9ro");
    EXPECT_EQ(SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Z")), 1);
    EXPECT_EQ(SendMessageW(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"fir")), 0);
    EXPECT_EQ(SendMessageW(list, LB_GETTEXT, 5, reinterpret_cast<LPARAM>(L"")), LB_ERR);
}

WNDPROC g_listProc = nullptr;

LRESULT CALLBACK SuperclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(g_listProc, hwnd, message, wParam, lParam);
}

// A program's own class built on the list box's procedure, in the ANSI form, passes its item text on to the list
// as text.
TEST_F(ListBoxTest, SuperclassPassesItsTextOn)
{
    WNDCLASSA info{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "LISTBOX", &info));
    g_listProc = info.lpfnWndProc;
    const char* name = TrackClass(UniqueClassName("OwnList"));
    info.lpfnWndProc = SuperclassProc;
    info.hInstance = GetModuleHandleA(nullptr);
    info.lpszClassName = name;
    ASSERT_NE(RegisterClassA(&info), 0);
    HWND list = CreateWindowExA(0, name, "", WS_CHILD | WS_VISIBLE, 20, 20, kWidth, 100, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(list, nullptr);
    Track(list);
    EXPECT_EQ(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("caf\xE9")), 0);
    EXPECT_EQ(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"wide")), 1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"caf\xE9", "wide"}));
    EXPECT_EQ(WideText(list, 0), L"caf\u00E9");
}

} // namespace
} // namespace thinwin::test

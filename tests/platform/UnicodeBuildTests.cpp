// UnicodeBuildTests: a program built with UNICODE and _UNICODE: the generic names are the W calls and records, and
// a window of such a program keeps and hands back its text as Unicode.
#include "HeadlessWindowTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#ifndef UNICODE
#error "this suite is built with UNICODE defined"
#endif

namespace thinwin::test {
namespace {

// Checks, at compile time and then on a live window, that with UNICODE defined the generic Windows
// names mean the W types and calls. The fixture registers a class and opens a window whose
// procedure copies the creation title and the character values into g_heard, which the tests then
// read. One test sets and reads back the title, class name and a property; the other posts a
// character through the generic message loop. The class must be registered before the window is
// made, and creation already calls GenericProc.
static_assert(std::is_same_v<WCHAR, wchar_t>, "L\"\" literals are WCHAR strings");
static_assert(std::is_same_v<WNDCLASS, WNDCLASSW> && std::is_same_v<LPWNDCLASS, LPWNDCLASSW>);
static_assert(std::is_same_v<CREATESTRUCT, CREATESTRUCTW> && std::is_same_v<LPCREATESTRUCT, LPCREATESTRUCTW>);
static_assert(std::is_same_v<decltype(MAKEINTATOM(1)), LPWSTR>);

struct Heard {
    std::wstring createName;
    std::vector<WPARAM> characters;
};

Heard g_heard;

LRESULT CALLBACK GenericProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The struct and its strings are only good during the call, so the name is copied into a
    // std::wstring here; the break lets DefWindowProc handle the message too.
    case WM_CREATE: g_heard.createName = reinterpret_cast<LPCREATESTRUCT>(lParam)->lpszName; break;
    case WM_CHAR: g_heard.characters.push_back(wParam); return 0;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class UnicodeBuildTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        // Cleared before the window is made, because WM_CREATE arrives inside CreateWindow;
        // clearing afterwards would wipe createName.
        g_heard = {};
        WNDCLASS wc{};
        wc.lpfnWndProc = GenericProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        ASSERT_NE(RegisterClass(&wc), 0);
        TrackClass("UnicodeBuildClass");
        m_window = CreateWindow(kClass, L"\u65E5\u672C", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, 0, 300, 200,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_window, nullptr);
        Track(m_window);
    }

    static constexpr const wchar_t* kClass = L"UnicodeBuildClass";
    HWND m_window = nullptr;
};

TEST_F(UnicodeBuildTest, GenericNamesMakeAUnicodeWindowThatKeepsItsText)
{
    EXPECT_TRUE(IsWindowUnicode(m_window));
    EXPECT_EQ(g_heard.createName, L"\u65E5\u672C");
    EXPECT_EQ(GetWindowLongPtr(m_window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(GenericProc));

    ASSERT_TRUE(SetWindowText(m_window, L"\u20AC \u65E5"));
    EXPECT_EQ(GetWindowTextLength(m_window), 3);
    WCHAR text[8];
    EXPECT_EQ(GetWindowText(m_window, text, 8), 3);
    EXPECT_STREQ(text, L"\u20AC \u65E5");
    EXPECT_EQ(SendMessage(m_window, WM_GETTEXTLENGTH, 0, 0), 3);
    // The count of 2 includes the terminator, so only the euro sign fits and 1 is returned.
    // GenericProc has no case for WM_GETTEXT, so DefWindowProc fills the buffer.
    EXPECT_EQ(CallWindowProc(GenericProc, m_window, WM_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 1);
    EXPECT_STREQ(text, L"\u20AC");

    WCHAR className[32];
    EXPECT_EQ(GetClassName(m_window, className, 32), static_cast<int>(std::wstring(kClass).size()));
    EXPECT_STREQ(className, kClass);
    WNDCLASS info{};
    EXPECT_TRUE(GetClassInfo(GetModuleHandleA(nullptr), kClass, &info));
    EXPECT_EQ(info.lpfnWndProc, GenericProc);
    EXPECT_EQ(FindWindow(kClass, L"\u20AC \u65E5"), m_window);

    int value = 7;
    ASSERT_TRUE(SetProp(m_window, L"\u65E5", &value));
    EXPECT_EQ(GetProp(m_window, L"\u65E5"), &value);
    EXPECT_EQ(RemoveProp(m_window, L"\u65E5"), &value);
}

// A character posted in Unicode comes through the generic loop to the window unchanged, however far past the ANSI
// code page it lies.
TEST_F(UnicodeBuildTest, GenericMessageLoopDeliversUnicodeCharacters)
{
    ASSERT_TRUE(PostMessage(m_window, WM_CHAR, 0x65E5, 0));
    // Posted after the character, this thread message ends the loop below: by the time it is taken
    // the character has been dispatched, and GetMessage does not wait on an empty queue.
    ASSERT_TRUE(PostThreadMessage(GetCurrentThreadId(), WM_USER, 0, 0));
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) && msg.message != WM_USER) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(g_heard.characters, (std::vector<WPARAM>{0x65E5}));
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessage(&msg);
    }
}

} // namespace
} // namespace thinwin::test

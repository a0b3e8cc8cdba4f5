// HeaderTests: what each header of the stand-in declares, as the platform's headers divide it.
#include <windows.h>

// A program that uses the coordinate helpers with <windows.h> alone would build here and not on Windows.
#ifdef GET_X_LPARAM
#error "GET_X_LPARAM comes from <windowsx.h>, not from <windows.h>"
#endif

#include <windowsx.h>

#include <gtest/gtest.h>

#include <type_traits>

namespace thinwin::test {
namespace {

TEST(Headers, WindowsxGivesTheSignedCoordinatesOfAnLParam)
{
    const LPARAM point = MAKELPARAM(-5, 300);
    EXPECT_EQ(GET_X_LPARAM(point), -5);
    EXPECT_EQ(GET_Y_LPARAM(point), 300);
    EXPECT_EQ(GET_Y_LPARAM(MAKELPARAM(0, 0xFFFF)), -1);
}

// Built without UNICODE, as this suite is, the generic names are the ANSI calls and records.
static_assert(std::is_same_v<WNDCLASS, WNDCLASSA> && std::is_same_v<CREATESTRUCT, CREATESTRUCTA>);
static_assert(std::is_same_v<decltype(MAKEINTATOM(1)), LPSTR>);

TEST(Headers, GenericNamesAreTheAnsiCallsWithoutUnicode)
{
    EXPECT_EQ(&CreateWindowEx, &CreateWindowExA);
    EXPECT_EQ(&DefWindowProc, &DefWindowProcA);
    EXPECT_EQ(&GetMessage, &GetMessageA);
    EXPECT_EQ(&SetWindowLongPtr, &SetWindowLongPtrA);
}

} // namespace
} // namespace thinwin::test

// UnicodeTextNames: a program built with UNICODE reaches the wide text, menu, font, resource, string and kernel
// calls by their generic names, with L"" strings.
#ifndef UNICODE
#error "this file is built with UNICODE defined"
#endif

#include "HeadlessWindowTest.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace thinwin::test {
namespace {

// Runs generic-named menu, font, drawing, resource, string and kernel calls on wide strings and
// compares the results with wide text, character counts, struct sizes or the W calls themselves.
// The single test goes through them in groups, and the font made in one group is selected into the
// screen DC for the next. The item buffer filled from the menu is reused at the end by the string
// calls.
class UnicodeTextNames : public HeadlessWindowTest {};

TEST_F(UnicodeTextNames, GenericNamesAreTheWideCalls)
{
    const HMENU menu = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(menu, MF_STRING, 7, L"\u03A9pen"));
    WCHAR item[16] = {};
    EXPECT_EQ(GetMenuString(menu, 7, item, 16, MF_BYCOMMAND), 4);
    EXPECT_STREQ(item, L"\u03A9pen");
    DestroyMenu(menu);

    LOGFONT description{};
    description.lfHeight = -13;
    std::wcscpy(description.lfFaceName, L"DejaVu Sans");
    const HFONT font = CreateFontIndirect(&description);
    LOGFONT back{};
    EXPECT_EQ(GetObject(font, sizeof back, &back), static_cast<int>(sizeof(LOGFONTW)));
    EXPECT_STREQ(back.lfFaceName, L"DejaVu Sans");

    const HDC dc = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC metrics{};
    EXPECT_TRUE(GetTextMetrics(dc, &metrics));
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32(dc, L"\u03A9", 1, &size));
    EXPECT_GT(size.cx, 0);
    RECT rect{0, 0, 200, 0};
    // DT_CALCRECT measures without drawing, and -1 means the string is null-terminated; a single
    // line comes back as the font's tmHeight.
    EXPECT_EQ(DrawText(dc, L"\u03A9 text", -1, &rect, DT_CALCRECT | DT_SINGLELINE), metrics.tmHeight);
    EXPECT_TRUE(TextOut(dc, 0, 0, L"\u03A9", 1));
    // The old font goes back first, since a font should not be deleted while it is selected into a
    // DC.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);

    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
    EXPECT_EQ(LoadIcon(nullptr, IDI_APPLICATION), LoadIconW(nullptr, MAKEINTRESOURCE(32512)));
    EXPECT_EQ(LoadImage(nullptr, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_SHARED), LoadCursor(nullptr, IDC_ARROW));

    WCHAR path[MAX_PATH] = {};
    EXPECT_GT(GetModuleFileName(nullptr, path, MAX_PATH), 0u);
    EXPECT_EQ(GetModuleHandle(nullptr), GetModuleHandleW(nullptr));
    EXPECT_EQ(GetCommandLine(), GetCommandLineW());
    WCHAR formatted[32] = {};
    // The omega, a space and the digit 7 make 3 characters; the terminator is not counted.
    EXPECT_EQ(wsprintf(formatted, L"%s %d", L"\u03A9", 7), 3);
    EXPECT_EQ(lstrlen(formatted), 3);
    EXPECT_EQ(lstrcmpi(lstrcpy(item, L"ABC"), L"abc"), 0);
    STARTUPINFO info{};
    GetStartupInfo(&info);
    EXPECT_EQ(info.cb, sizeof(STARTUPINFOW));
}

} // namespace
} // namespace thinwin::test

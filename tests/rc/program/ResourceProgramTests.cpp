// Resource program tests: a program built with thinwin_add_resources finds its script's resources byte for byte, and
// loads its strings, menus, accelerators and icon from them.
#include "ResourceProgram.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

using Bytes = std::vector<BYTE>;

// The bytes of the resource, or nothing when FindResourceEx does not find it.
Bytes Resource(LPCWSTR type, LPCWSTR name, WORD language = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL))
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceExW(module, type, name, language);
    if (found == nullptr) {
        return {};
    }
    // An existing resource of no bytes gives the same empty vector as one not found.
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    return Bytes(bytes, bytes + SizeofResource(module, found));
}

// Widens each character by adding a zero high byte, which is right for ASCII only: "hi" becomes 68
// 00 69 00, and 00 00 follows when terminated.
Bytes Utf16(const char* text, bool terminated = true)
{
    Bytes out;
    for (const char* c = text; *c != '\0'; ++c) {
        out.push_back(static_cast<BYTE>(*c));
        out.push_back(0);
    }
    if (terminated) {
        out.insert(out.end(), {0, 0});
    }
    return out;
}

// Takes the left side by value and returns it extended, so a template can be written as a chain of
// fields.
Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

TEST(ResourceProgram, DataBlockFoundByNumber)
{
    EXPECT_EQ(Resource(RT_RCDATA, MAKEINTRESOURCEW(IDR_DATA)), (Bytes{1, 0, 2, 0, 0, 0, 'a', 'b'}));
}

TEST(ResourceProgram, NamedResourceOfANamedTypeFoundInAnyCase)
{
    // The expected value is four bytes, with no terminator: the string stands in the resource just
    // as its characters.
    EXPECT_EQ(Resource(L"custom", L"Greeting"), Utf16("hi", false));
    EXPECT_EQ(Resource(L"CUSTOM", L"GREETING"), Utf16("hi", false));
}

TEST(ResourceProgram, MenuTemplate)
{
    // Two zero words of header come first. 0x90 is MF_POPUP with MF_END, as File is the last item
    // on the bar, and a pop-up has no identifier word. The separator is six zero bytes: flags,
    // identifier and an empty string. 0x80 marks Exit as the last item of its pop-up.
    const Bytes expected = Bytes{0, 0, 0, 0} + Bytes{0x90, 0} + Utf16("&File") + Bytes{0, 0, IDM_OPEN, 0} +
                           Utf16("&Open...\tCtrl+O") + Bytes{0, 0, 0, 0, 0, 0} + Bytes{0x80, 0, IDM_EXIT, 0} +
                           Utf16("E&xit");
    EXPECT_EQ(Resource(RT_MENU, MAKEINTRESOURCEW(IDM_MAIN)), expected);
}

TEST(ResourceProgram, MenusLoadFromBothTemplateLayouts)
{
    HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_MAIN));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 1);
    HMENU file = GetSubMenu(menu, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    WCHAR text[32] = {};
    // The length 5 counts the ampersand but not the terminator.
    EXPECT_EQ(GetMenuStringW(file, IDM_EXIT, text, 32, MF_BYCOMMAND), 5);
    EXPECT_EQ(std::wstring(text), L"E&xit");
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    // Destroying the bar takes its pop-ups with it, so file needs no call of its own.
    EXPECT_TRUE(DestroyMenu(menu));

    HMENU extended = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_EXTENDED));
    ASSERT_NE(extended, nullptr);
    HMENU edit = GetSubMenu(extended, 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GetMenuItemCount(edit), 2);
    EXPECT_EQ(GetMenuItemID(edit, 0), static_cast<UINT>(IDM_COPY));
    EXPECT_EQ(GetMenuState(edit, IDM_COPY, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(edit, 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    EXPECT_TRUE(DestroyMenu(extended));
}

TEST(ResourceProgram, AcceleratorsLoadAsTheirTable)
{
    HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDA_MAIN));
    ASSERT_NE(table, nullptr);
    ACCEL entries[4] = {};
    // There is room for four, so the answer 3 is the table's own count and not the limit passed
    // in.
    ASSERT_EQ(CopyAcceleratorTableW(table, entries, 4), 3);
    // "^O" is the control character itself, 15, and no flag; "X" with VIRTKEY the X key.
    EXPECT_EQ(entries[0].fVirt, 0);
    EXPECT_EQ(entries[0].key, 15);
    EXPECT_EQ(entries[0].cmd, IDM_OPEN);
    EXPECT_EQ(entries[1].fVirt, FVIRTKEY | FALT);
    EXPECT_EQ(entries[1].key, 'X');
    EXPECT_EQ(entries[1].cmd, IDM_EXIT);
    EXPECT_EQ(entries[2].fVirt, FVIRTKEY | FCONTROL | FSHIFT);
    EXPECT_EQ(entries[2].key, VK_F1);
    EXPECT_EQ(entries[2].cmd, IDM_COPY);
    EXPECT_TRUE(DestroyAcceleratorTable(table));
}

TEST(ResourceProgram, IconLoadsFromItsGroup)
{
    // LoadIcon gives a shared handle, so the test does not destroy it.
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"app");
    EXPECT_NE(icon, nullptr);
}

TEST(ResourceProgram, DialogTemplate)
{
    // The style reads 0x80C80000 in little-endian order: WS_POPUP, WS_CAPTION and WS_SYSMENU. One
    // item, a size of 120 by 40, then empty menu and class. The fixed part is 22 bytes and the
    // title 12, so two more bytes bring the first item to offset 36, a multiple of four.
    const Bytes header = Bytes{0x00, 0x00, 0xC8, 0x80, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 120, 0, 40, 0, 0, 0, 0, 0} +
                         Utf16("About") + Bytes{0, 0};
    // 0xFFFF followed by 0x0080 names the button class by its atom instead of by a string. The
    // last zero word says that no creation data follows.
    const Bytes button =
        Bytes{0x01, 0x00, 0x01, 0x50, 0, 0, 0, 0, 35, 0, 20, 0, 50, 0, 14, 0, IDOK, 0, 0xFF, 0xFF, 0x80, 0} +
        Utf16("OK") + Bytes{0, 0};
    EXPECT_EQ(Resource(RT_DIALOG, MAKEINTRESOURCEW(IDD_ABOUT)), header + button);
}

TEST(ResourceProgram, IconGroupListsItsImage)
{
    // The height 2 counts one colour row and one mask row. 40 bytes of header, 4 of pixel and 4 of
    // padded mask make 48, the size the group entry must state.
    const Bytes image = Bytes{40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 8, 0, 0, 0} + Bytes(16, 0) +
                        Bytes{0x11, 0x22, 0x33, 0xFF, 0, 0, 0, 0};
    EXPECT_EQ(Resource(RT_GROUP_ICON, L"APP"),
              (Bytes{0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 32, 0, static_cast<BYTE>(image.size()), 0, 0, 0, 1, 0}));
    EXPECT_EQ(Resource(RT_ICON, MAKEINTRESOURCEW(1)), image);
}

TEST(ResourceProgram, StringsLoadFromTheirTablesAndLanguages)
{
    WCHAR text[32] = {};
    EXPECT_EQ(LoadStringW(GetModuleHandleW(nullptr), IDS_HELLO, text, 32), 12);
    EXPECT_EQ(std::wstring(text), L"Hello, world");
    // The German table's block is tagged with the script's LANGUAGE: 16 counted strings, IDS_GERMAN the ninth.
    const Bytes germanBlock = Bytes(16, 0) + Bytes{5, 0} + Utf16("Hallo", false) + Bytes(14, 0);
    EXPECT_EQ(Resource(RT_STRING, MAKEINTRESOURCEW(IDS_GERMAN / 16 + 1), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)),
              germanBlock);
}

} // namespace
} // namespace thinwin::test

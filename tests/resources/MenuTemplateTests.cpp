// MenuTemplateTests: menus made from templates of each layout, read back item by item, from the module by name or
// number, refused when cut short, and the class menu a top-level window made without one takes.
#include "HeadlessWindowTest.h"
#include "ResourceBytes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// An item of the first layout: option and identifier (none for a pop-up) and text.
void Item(ResourceBytes& bytes, WORD option, WORD id, std::u32string_view text)
{
    bytes.Word(option);
    // A pop-up's text follows its option word directly, so the id argument is ignored for one.
    if (!(option & MF_POPUP)) {
        bytes.Word(id);
    }
    bytes.String(text);
}

// &File (Open 101, a separator, a Recent pop-up holding a checked One 111, a grayed Exit 102), a disabled Test!
// 300 that breaks the bar, and &Help at the right (About 201 in a new column).
std::vector<BYTE> FirstLayout()
{
    ResourceBytes bytes;
    // The header is version 0 and no extra header bytes, so the first item starts at byte 4.
    bytes.Word(0).Word(0);
    // Items lie flat in depth-first order. MF_POPUP opens a level and MF_END marks the last item
    // of the current one: One ends Recent, and Exit then ends &File, so Test! is back on the bar.
    Item(bytes, MF_POPUP, 0, U"&File");
    Item(bytes, 0, 101, U"&Open...");
    // An empty text with identifier 0 and no option bits is how this layout writes a separator; it
    // is expected back as MFT_SEPARATOR.
    Item(bytes, 0, 0, U"");
    Item(bytes, MF_POPUP, 0, U"&Recent");
    Item(bytes, MF_CHECKED | MF_END, 111, U"One \u20AC");
    Item(bytes, MF_GRAYED | MF_END, 102, U"E&xit");
    Item(bytes, MF_DISABLED | MF_MENUBARBREAK, 300, U"Test!");
    // MF_END here says &Help is the last item of the bar. Its own items still follow, and About
    // carries the MF_END that closes them.
    Item(bytes, MF_POPUP | MF_HELP | MF_END, 0, U"&Help");
    Item(bytes, MF_MENUBREAK | MF_END, 201, U"&About");
    return bytes.Bytes();
}

// An item of the extended layout, aligned; a pop-up's help identifier follows it, then its items.
void ExtendedItem(ResourceBytes& bytes, DWORD type, DWORD state, DWORD id, WORD bits, std::u32string_view text)
{
    // The fixed fields take 14 bytes and the text any even number, so the closing Align is what
    // puts a help identifier or the next item on a multiple of four.
    bytes.Align(4).Dword(type).Dword(state).Dword(id).Word(bits).String(text).Align(4);
    if (bits & 0x01) {
        bytes.Dword(0x1234);
    }
}

// &View (pop-up 500: a default Large 501 and a radio-checked Small 502, a separator, a grayed Deeper pop-up 510
// holding Deepest 511), then Go 600 at the right.
std::vector<BYTE> ExtendedLayout()
{
    ResourceBytes bytes;
    // Version 1, then an offset counted from the end of the offset word: 4 + 4 puts the first item
    // at byte 8, just past the header's Dword.
    bytes.Word(1).Word(4).Dword(0);
    ExtendedItem(bytes, MFT_STRING, 0, 500, 0x01, U"&View");
    ExtendedItem(bytes, MFT_STRING, MFS_DEFAULT, 501, 0, U"&Large");
    ExtendedItem(bytes, MFT_RADIOCHECK, MFS_CHECKED, 502, 0, U"&Small");
    ExtendedItem(bytes, MFT_SEPARATOR, 0, 0, 0, U"");
    // 0x01 marks a pop-up and 0x80 the last item of a level. Deeper is both, so once Deepest ends
    // the inner level, &View is finished as well and Go belongs to the bar.
    ExtendedItem(bytes, MFT_STRING, MFS_GRAYED, 510, 0x01 | 0x80, U"Deeper");
    ExtendedItem(bytes, MFT_STRING, 0, 511, 0x80, U"Deepest \U0001D11E");
    ExtendedItem(bytes, MFT_RIGHTJUSTIFY, 0, 600, 0x80, U"Go");
    return bytes.Bytes();
}

void RegisterMenus()
{
    static const bool kRegistered = [] {
        std::vector<BYTE> cut = FirstLayout();
        // Six bytes are three UTF-16 units: the "ut" of "&About" and its terminator. The last text
        // is left without an end, while everything before it is intact.
        cut.resize(cut.size() - 6);
        // Type 4 is a menu. The tests reach these by name, by number and, for CUT, to see the load
        // refused.
        Register({
            {MAKEINTRESOURCEW(4), L"MAINMENU", 0, FirstLayout()},
            {MAKEINTRESOURCEW(4), MAKEINTRESOURCEW(2), 0, ExtendedLayout()},
            {MAKEINTRESOURCEW(4), L"CUT", 0, cut},
        });
        return true;
    }();
    (void)kRegistered;
}

struct ExpectedItem {
    std::vector<int> path; // positions from the menu bar down
    UINT type;
    UINT state;
    UINT id;
    const wchar_t* text;
    bool popup;
};

void ExpectItems(HMENU menu, const std::vector<ExpectedItem>& items)
{
    for (const ExpectedItem& expected : items) {
        HMENU level = menu;
        // The loop stops one short of the path's end, because the last position names the item
        // itself. For {0, 2, 0} it goes through &File and then Recent, and item 0 of Recent is
        // read.
        for (std::size_t i = 0; i + 1 < expected.path.size(); ++i) {
            level = GetSubMenu(level, expected.path[i]);
            // A fatal failure in this helper returns from the helper only; the calling test goes
            // on.
            ASSERT_NE(level, nullptr) << expected.text;
        }
        wchar_t text[40] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        // On entry cch is the room in the text buffer, so it is set anew for each item. The buffer
        // starts zeroed, which lets a separator compare equal to an empty text.
        info.cch = 40;
        // TRUE asks by position. Identifiers would not do, as separators and first-layout pop-ups
        // have none to look up.
        ASSERT_TRUE(GetMenuItemInfoW(level, static_cast<UINT>(expected.path.back()), TRUE, &info)) << expected.text;
        EXPECT_EQ(info.fType, expected.type) << expected.text;
        EXPECT_EQ(info.fState, expected.state) << expected.text;
        // A pop-up of the first layout has no identifier in the template; it answers what AppendMenu gives one.
        if (expected.id || !expected.popup) {
            EXPECT_EQ(info.wID, expected.id) << expected.text;
        }
        EXPECT_EQ(std::wstring(text), expected.text);
        EXPECT_EQ(info.hSubMenu != nullptr, expected.popup) << expected.text;
    }
}

// MF_POPUP and MF_END shape the tree and are not expected in a type or state, and MF_HELP comes
// back as MFT_RIGHTJUSTIFY. Exit keeps the plain MF_GRAYED of its option word, unlike Deeper in
// the extended table, which has MFS_GRAYED.
const std::vector<ExpectedItem> kFirstLayoutItems = {
    {{0}, MFT_STRING, 0, 0, L"&File", true},
    {{0, 0}, MFT_STRING, 0, 101, L"&Open...", false},
    {{0, 1}, MFT_SEPARATOR, 0, 0, L"", false},
    {{0, 2}, MFT_STRING, 0, 0, L"&Recent", true},
    {{0, 2, 0}, MFT_STRING, MFS_CHECKED, 111, L"One \u20AC", false},
    {{0, 3}, MFT_STRING, MF_GRAYED, 102, L"E&xit", false},
    {{1}, MFT_MENUBARBREAK, MF_DISABLED, 300, L"Test!", false},
    {{2}, MFT_RIGHTJUSTIFY, 0, 0, L"&Help", true},
    {{2, 0}, MFT_MENUBREAK, 0, 201, L"&About", false},
};

const std::vector<ExpectedItem> kExtendedItems = {
    {{0}, MFT_STRING, 0, 500, L"&View", true},
    {{0, 0}, MFT_STRING, MFS_DEFAULT, 501, L"&Large", false},
    {{0, 1}, MFT_RADIOCHECK, MFS_CHECKED, 502, L"&Small", false},
    {{0, 2}, MFT_SEPARATOR, 0, 0, L"", false},
    {{0, 3}, MFT_STRING, MFS_GRAYED, 510, L"Deeper", true},
    {{0, 3, 0}, MFT_STRING, 0, 511, L"Deepest \U0001D11E", false},
    {{1}, MFT_RIGHTJUSTIFY, 0, 600, L"Go", false},
};

// The count covers the whole process, so it is useful only as a difference between two moments in
// one test.
DWORD UserObjects()
{
    return GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
}

class MenuTemplateTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        RegisterMenus();
    }
};

TEST_F(MenuTemplateTest, FirstLayoutGivesItsItemsStatesAndPopups)
{
    const std::vector<BYTE> bytes = FirstLayout();
    const HMENU menu = LoadMenuIndirectW(bytes.data());
    ASSERT_NE(menu, nullptr);
    // The counts are checked separately because ExpectItems looks only at the positions it is
    // given and would not notice an extra item.
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 4);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(GetSubMenu(menu, 0), 2)), 1);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 2)), 1);
    ExpectItems(menu, kFirstLayoutItems);
    EXPECT_TRUE(DestroyMenu(menu));
}

TEST_F(MenuTemplateTest, ExtendedLayoutGivesTypesStatesIdsAndNestedPopups)
{
    const std::vector<BYTE> bytes = ExtendedLayout();
    // The A form takes the same bytes: a template's text is UTF-16 whichever form loads it.
    const HMENU menu = LoadMenuIndirectA(bytes.data());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 4);
    ExpectItems(menu, kExtendedItems);
    // FALSE asks for the default item's identifier rather than its position, which would be 0.
    EXPECT_EQ(GetMenuDefaultItem(GetSubMenu(menu, 0), FALSE, 0), 501u);
    EXPECT_TRUE(DestroyMenu(menu));
}

TEST_F(MenuTemplateTest, TheModulesMenusByNameOrNumber)
{
    // The menu is registered as MAINMENU, so this also checks that names match regardless of case.
    const HMENU byName = LoadMenuA(GetModuleHandleA(nullptr), "MainMenu");
    ASSERT_NE(byName, nullptr);
    ExpectItems(byName, kFirstLayoutItems);
    const HMENU byNumber = LoadMenuW(nullptr, MAKEINTRESOURCEW(2));
    ASSERT_NE(byNumber, nullptr);
    ExpectItems(byNumber, kExtendedItems);
    // "#2" is the text spelling of number 2. The earlier menu is still alive, so a different
    // handle means a second menu.
    const HMENU again = LoadMenuW(nullptr, L"#2");
    EXPECT_NE(again, byNumber) << "each load makes a menu of its own";
    EXPECT_TRUE(DestroyMenu(again));
    EXPECT_TRUE(DestroyMenu(byNumber));
    EXPECT_TRUE(DestroyMenu(byName));
}

TEST_F(MenuTemplateTest, WhatCannotBeMadeIsNullAndLeavesNothing)
{
    // CUT is the first layout without its last item, so its Help pop-up never ends before its bytes do.
    std::vector<BYTE> unknownVersion = FirstLayout();
    // The version word is stored low byte first, so changing byte 0 turns version 0 into 2, which
    // is neither layout.
    unknownVersion[0] = 2;
    const DWORD before = UserObjects();
    struct Row {
        const char* name;
        // A plain function pointer cannot carry captures, so the altered template is passed to
        // every row, though only one reads it.
        HMENU (*load)(const std::vector<BYTE>& unknownVersion);
        DWORD error;
    };
    const Row rows[] = {
        {"a missing name", [](auto&) { return LoadMenuA(nullptr, "NOSUCHMENU"); }, ERROR_RESOURCE_NAME_NOT_FOUND},
        {"a missing number", [](auto&) { return LoadMenuW(nullptr, MAKEINTRESOURCEW(3)); },
         ERROR_RESOURCE_NAME_NOT_FOUND},
        {"a template cut short", [](auto&) { return LoadMenuA(nullptr, "CUT"); }, ERROR_INVALID_DATA},
        {"an unknown layout", [](auto& unknown) { return LoadMenuIndirectW(unknown.data()); }, ERROR_INVALID_DATA},
        {"no template", [](auto&) { return LoadMenuIndirectW(nullptr); }, ERROR_INVALID_PARAMETER},
        {"another module",
         [](auto&) { return LoadMenuA(reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x12340000)), "MAINMENU"); },
         ERROR_MOD_NOT_FOUND},
    };
    for (const Row& row : rows) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(row.load(unknownVersion), nullptr) << row.name;
        EXPECT_EQ(GetLastError(), row.error) << row.name;
    }
    // The CUT row matters most here: its damage is in the last item, after the bar and its pop-ups
    // could already have been made.
    EXPECT_EQ(UserObjects(), before) << "a menu begun and refused is destroyed";
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(MenuTemplateTest, TopLevelWindowsTakeTheirClassMenu)
{
    struct Row {
        const char* name;
        LPCSTR menuName;
        DWORD style;
        bool ownMenu; // made with a menu of its own
        // MAINMENU has 3 items on its bar, number 2 has 2 and the window's own menu 1, so the
        // count alone tells which menu was taken.
        int barItems; // the items of the menu the window ends up with, -1 for none
    };
    const Row rows[] = {
        {"ByName", "mainmenu", WS_OVERLAPPEDWINDOW, false, 3},
        {"ByNumber", MAKEINTRESOURCEA(2), WS_POPUP | WS_CAPTION, false, 2},
        {"ByHashNumber", "#2", WS_OVERLAPPEDWINDOW, false, 2},
        {"GivenMenuWins", "MAINMENU", WS_OVERLAPPEDWINDOW, true, 1},
        {"MissingMenuLeavesNone", "NOSUCHMENU", WS_OVERLAPPEDWINDOW, false, -1},
    };
    for (const Row& row : rows) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = PlainProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        // The menu name belongs to the class, not the window, so each row registers a class under
        // a name of its own.
        wc.lpszClassName = TrackClass(std::string("ClassMenu") + row.name);
        wc.lpszMenuName = row.menuName;
        ASSERT_NE(RegisterClassA(&wc), 0) << row.name;
        HMENU own = nullptr;
        if (row.ownMenu) {
            own = CreateMenu();
            AppendMenuA(own, MF_STRING, 1, "Own");
        }
        // A null menu argument is what lets the class menu in; a menu given here takes its place.
        const HWND window = CreateWindowExA(0, wc.lpszClassName, row.name, row.style, 10, 10, 300, 200, nullptr, own,
                                            wc.hInstance, nullptr);
        Track(window);
        ASSERT_NE(window, nullptr) << row.name;
        const HMENU menu = GetMenu(window);
        if (row.barItems < 0) {
            // The window was already found to exist, so a class menu that cannot be loaded must
            // not make creation fail.
            EXPECT_EQ(menu, nullptr) << row.name;
            continue;
        }
        ASSERT_NE(menu, nullptr) << row.name;
        EXPECT_EQ(GetMenuItemCount(menu), row.barItems) << row.name;
        if (own) {
            EXPECT_EQ(menu, own) << row.name;
        }
    }
}

TEST_F(MenuTemplateTest, EachWindowHasItsOwnCopyAndChildrenNone)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = TrackClass("ClassMenuCopies");
    wc.lpszMenuName = "MAINMENU";
    ASSERT_NE(RegisterClassA(&wc), 0);
    const HWND first = OpenTopLevel(wc.lpszClassName, "first", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
    const HWND second = OpenTopLevel(wc.lpszClassName, "second", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(GetMenu(first), nullptr);
    EXPECT_NE(GetMenu(first), GetMenu(second));
    // Without MF_BYPOSITION the item is sought by identifier through the pop-ups too, so 101 is
    // found inside &File.
    CheckMenuItem(GetMenu(first), 101, MF_CHECKED);
    // GetMenuState gives -1 for an item it cannot find, so 0 shows both that 101 is there and that
    // it is unchecked.
    EXPECT_EQ(GetMenuState(GetMenu(second), 101, MF_BYCOMMAND), 0u) << "a change to one copy leaves the other";

    // For a WS_CHILD window the menu argument is the child's identifier, so null means identifier
    // 0, and the class's MAINMENU must not be attached.
    const HWND child = CreateWindowExA(0, wc.lpszClassName, "child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, first,
                                       nullptr, wc.hInstance, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetMenu(child), nullptr);
    EXPECT_EQ(GetDlgCtrlID(child), 0);

    const DWORD before = UserObjects();
    DestroyWindow(second);
    // One window and four menus: the bar, &File, Recent inside it, and &Help.
    EXPECT_EQ(UserObjects(), before - 1 - 4) << "the window and its menu bar with its three pop-ups are gone";
}

} // namespace
} // namespace thinwin::test

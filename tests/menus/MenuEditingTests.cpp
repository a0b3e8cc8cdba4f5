// MenuEditingTests: the calls that change and read menu items, each with what it answers and what it leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

// The tests build a small menu, call one Win32 menu function at a time, and read the menu back to
// compare the return value, the last error and what the menu then holds. Calls that give back or
// set item state run as table rows through one parameterized test; the rest are sequences in which
// a step often relies on the positions left by the step before. Each test builds its own sample
// menu, so nothing carries over between tests except the thread's last error, which is set to 0
// before a call whose error is checked.
constexpr UINT kOne = 10;
constexpr UINT kTwo = 11;
constexpr UINT kFive = 12;
constexpr UINT kDeep = 20;
// No item carries this command, so a lookup by command fails only after it has gone through root
// and sub.
constexpr UINT kMissing = 99;
// As a UINT, -1 is 0xFFFFFFFF. It has to differ from 0, because 0 is a valid answer: MF_UNCHECKED
// and MF_ENABLED are both 0.
constexpr UINT kNotFound = static_cast<UINT>(-1);

// One (10), Two (11, checked), Sub (a pop-up holding Deep, 20), a separator, Five (12, grayed).
struct SampleMenu {
    // Both handles are created by the member initializers, before the constructor body runs, so
    // sub exists when root takes it in.
    HMENU root = CreatePopupMenu();
    HMENU sub = CreatePopupMenu();
    SampleMenu()
    {
        AppendMenuA(sub, MF_STRING, kDeep, "&Deep");
        AppendMenuA(root, MF_STRING, kOne, "&One");
        AppendMenuA(root, MF_STRING | MF_CHECKED, kTwo, "&Two");
        // With MF_POPUP the third argument carries the pop-up's handle instead of a command. From
        // here on root owns sub, and Sub is found by position 2.
        AppendMenuA(root, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Sub");
        // The separator takes up position 3 although it has no command, which puts Five at
        // position 4.
        AppendMenuA(root, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(root, MF_STRING | MF_GRAYED, kFive, "&Five");
    }
    // DestroyMenu also destroys the pop-ups still attached to root, so sub needs no call of its
    // own. A test that detaches sub has to attach or destroy it again.
    ~SampleMenu() { DestroyMenu(root); }
    // A copy would hold the same two handles, and both destructors would destroy them.
    SampleMenu(const SampleMenu&) = delete;
    SampleMenu& operator=(const SampleMenu&) = delete;
};

struct StateCase {
    const char* name;
    // Every row returns UINT so that one comparison serves them all. EnableMenuItem returns a
    // BOOL, so its rows cast it, and -1 becomes kNotFound. The const reference protects only the
    // handles; the menus behind them can still be changed.
    std::function<UINT(const SampleMenu&)> call;
    UINT answer;
    DWORD error;     // the last error after a failure, 0 where the call succeeds
    UINT probe;      // the item whose state is read after, by command (in root or sub)
    UINT stateAfter; // GetMenuState of it after the call
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages.
// Without it the struct would be shown as raw bytes.
void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

// Positions count from 0 and include the separator, so 4 is Five and 5 is one past the end. A
// change leaves the other state bits alone: checking Five, which is grayed, leaves MF_GRAYED |
// MF_CHECKED. For a pop-up, GetMenuState puts the item count in the second byte, so Sub with its
// single item answers (1 << 8) | MF_POPUP, which is 0x110. Rows that fail or only read probe One,
// to show that it stayed as it was.
const StateCase kStateCases[] = {
    {"CheckByCommandAnswersUnchecked", [](const SampleMenu& m) { return CheckMenuItem(m.root, kOne, MF_CHECKED); },
     MF_UNCHECKED, 0, kOne, MF_CHECKED},
    {"UncheckAnswersChecked", [](const SampleMenu& m) { return CheckMenuItem(m.root, kTwo, MF_UNCHECKED); }, MF_CHECKED,
     0, kTwo, MF_UNCHECKED},
    {"CheckByPosition", [](const SampleMenu& m) { return CheckMenuItem(m.root, 4, MF_BYPOSITION | MF_CHECKED); },
     MF_UNCHECKED, 0, kFive, MF_GRAYED | MF_CHECKED},
    {"CheckByCommandSearchesPopups", [](const SampleMenu& m) { return CheckMenuItem(m.root, kDeep, MF_CHECKED); },
     MF_UNCHECKED, 0, kDeep, MF_CHECKED},
    {"CheckMissingCommand", [](const SampleMenu& m) { return CheckMenuItem(m.root, kMissing, MF_CHECKED); }, kNotFound,
     ERROR_MENU_ITEM_NOT_FOUND, kOne, MF_UNCHECKED},
    {"CheckPastTheLastPosition",
     [](const SampleMenu& m) { return CheckMenuItem(m.root, 5, MF_BYPOSITION | MF_CHECKED); }, kNotFound,
     ERROR_MENU_ITEM_NOT_FOUND, kOne, MF_UNCHECKED},
    {"GrayAnswersEnabled",
     [](const SampleMenu& m) { return static_cast<UINT>(EnableMenuItem(m.root, kOne, MF_GRAYED)); }, MF_ENABLED, 0,
     kOne, MF_GRAYED},
    {"EnableAnswersGrayed",
     [](const SampleMenu& m) { return static_cast<UINT>(EnableMenuItem(m.root, kFive, MF_ENABLED)); }, MF_GRAYED, 0,
     kFive, MF_ENABLED},
    {"DisableByPositionKeepsTheCheck",
     [](const SampleMenu& m) { return static_cast<UINT>(EnableMenuItem(m.root, 1, MF_BYPOSITION | MF_DISABLED)); },
     MF_ENABLED, 0, kTwo, MF_CHECKED | MF_DISABLED},
    {"EnableMissingCommand",
     [](const SampleMenu& m) { return static_cast<UINT>(EnableMenuItem(m.root, kMissing, MF_GRAYED)); }, kNotFound,
     ERROR_MENU_ITEM_NOT_FOUND, kOne, MF_ENABLED},
    {"StateOfAPopupCountsItsItems", [](const SampleMenu& m) { return GetMenuState(m.root, 2, MF_BYPOSITION); },
     (1u << 8) | MF_POPUP, 0, kOne, MF_ENABLED},
    {"StateOfASeparator", [](const SampleMenu& m) { return GetMenuState(m.root, 3, MF_BYPOSITION); }, MF_SEPARATOR, 0,
     kOne, MF_ENABLED},
    {"StateOfAMissingCommand", [](const SampleMenu& m) { return GetMenuState(m.root, kMissing, MF_BYCOMMAND); },
     kNotFound, ERROR_MENU_ITEM_NOT_FOUND, kOne, MF_ENABLED},
};

class MenuStateCall : public ::testing::TestWithParam<StateCase> {};

TEST_P(MenuStateCall, AnswersThePreviousStateAndLeavesTheNewOne)
{
    const StateCase& c = GetParam();
    // A new menu for each row means that a check set by one row cannot change the previous state
    // another row expects.
    const SampleMenu menu;
    SetLastError(0);
    EXPECT_EQ(c.call(menu), c.answer);
    // The last error is compared only for failing rows, since a call that succeeds need not leave
    // it at 0.
    if (c.error) {
        EXPECT_EQ(GetLastError(), c.error);
    }
    // The probe goes by command from root, and that search enters pop-ups, so Deep is found here
    // although it sits in sub.
    EXPECT_EQ(GetMenuState(menu.root, c.probe, MF_BYCOMMAND), c.stateAfter);
}

// The row's name becomes the end of the test's name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Calls, MenuStateCall, ::testing::ValuesIn(kStateCases),
                         [](const ::testing::TestParamInfo<StateCase>& row) { return std::string(row.param.name); });

TEST(MenuEditing, BadMenuHandlesFailEveryCall)
{
    const HMENU gone = CreatePopupMenu();
    // The handle was valid once and is now dead. No menu is created between this line and the
    // calls, so the value cannot have been given to a new one.
    DestroyMenu(gone);
    MENUITEMINFOA info{};
    // The structure is filled in properly so that the handle is the only reason for the item-info
    // calls to fail.
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID;
    // The functions report failure as -1, FALSE or a null handle. Each lambda turns its own form
    // into true, so one loop can check them all.
    const std::function<bool()> calls[] = {
        [&] { return CheckMenuItem(gone, 1, MF_CHECKED) == static_cast<DWORD>(-1); },
        [&] { return EnableMenuItem(gone, 1, MF_GRAYED) == -1; },
        [&] { return GetMenuState(gone, 0, MF_BYPOSITION) == kNotFound; },
        [&] { return !InsertMenuA(gone, 0, MF_BYPOSITION, 1, "x"); },
        [&] { return !ModifyMenuW(gone, 0, MF_BYPOSITION, 1, L"x"); },
        [&] { return !RemoveMenu(gone, 0, MF_BYPOSITION); },
        [&] { return !DeleteMenu(gone, 0, MF_BYPOSITION); },
        [&] { return !GetMenuItemInfoA(gone, 0, TRUE, &info); },
        [&] { return !SetMenuItemInfoA(gone, 0, TRUE, &info); },
        [&] { return !InsertMenuItemA(gone, 0, TRUE, &info); },
        [&] { return !CheckMenuRadioItem(gone, 0, 1, 0, MF_BYPOSITION); },
        [&] { return GetSubMenu(gone, 0) == nullptr; },
        [&] { return GetMenuItemID(gone, 0) == kNotFound; },
    };
    // The index in the message names the lambda, counted from 0: "call 3" is InsertMenuA and "call
    // 12" is GetMenuItemID.
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        // Reset inside the loop, because otherwise the error left by one call would pass for the
        // error of the next.
        SetLastError(0);
        EXPECT_TRUE(calls[i]()) << "call " << i;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE)) << "call " << i;
    }
}

// Reads by position and keeps the '&' of the mnemonic. The buffer starts zeroed, so a failed read
// or an item without text gives an empty string; text beyond 63 characters would be cut.
std::string TextAt(HMENU menu, UINT position)
{
    char text[64] = {};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST(MenuEditing, InsertPutsTheItemBeforeItsPlaceAndAppendsPastTheEnd)
{
    const SampleMenu menu;
    ASSERT_TRUE(InsertMenuA(menu.root, 0, MF_BYPOSITION, 30, "First"));
    // Position -1 means the end of the menu, whatever its length.
    ASSERT_TRUE(InsertMenuW(menu.root, static_cast<UINT>(-1), MF_BYPOSITION, 31, L"Last"));
    // By command, into the pop-up that holds the command.
    ASSERT_TRUE(InsertMenuA(menu.root, kDeep, MF_BYCOMMAND | MF_GRAYED, 32, "Before deep"));
    EXPECT_EQ(TextAt(menu.root, 0), "First");
    // Root now holds First, One, Two, Sub, the separator, Five and Last, at positions 0 to 6. The
    // third insert is missing from that count because it went into sub.
    EXPECT_EQ(TextAt(menu.root, 6), "Last");
    EXPECT_EQ(GetMenuItemCount(menu.root), 7);
    EXPECT_EQ(GetMenuItemCount(menu.sub), 2);
    EXPECT_EQ(GetMenuItemID(menu.sub, 0), 32u);
    EXPECT_EQ(GetMenuState(menu.sub, 0, MF_BYPOSITION), static_cast<UINT>(MF_GRAYED));
    SetLastError(0);
    EXPECT_FALSE(InsertMenuA(menu.root, kMissing, MF_BYCOMMAND, 33, "Nowhere"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));
    // A menu cannot hang inside itself.
    SetLastError(0);
    // Root already holds sub, so this item would close a cycle: a search through the pop-ups, or
    // DestroyMenu, would have no end to reach.
    EXPECT_FALSE(InsertMenuA(menu.sub, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(menu.root), "Loop"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetMenuItemCount(menu.sub), 2);
}

TEST(MenuEditing, ModifyReplacesTheItemAndDestroysThePopupItOpened)
{
    const SampleMenu menu;
    // The command in second place finds the item and the 40 in fourth place is its new command.
    // Text, command and state are all replaced, while the position stays 0.
    ASSERT_TRUE(ModifyMenuW(menu.root, kOne, MF_BYCOMMAND | MF_CHECKED, 40, L"Renamed"));
    EXPECT_EQ(TextAt(menu.root, 0), "Renamed");
    EXPECT_EQ(GetMenuItemID(menu.root, 0), 40u);
    EXPECT_EQ(GetMenuState(menu.root, 0, MF_BYPOSITION), static_cast<UINT>(MF_CHECKED));
    ASSERT_TRUE(ModifyMenuA(menu.root, 2, MF_BYPOSITION, 41, "No longer a pop-up"));
    // The item was the owner of sub, so sub goes with it. Root no longer refers to the dead
    // handle, and the destructor of SampleMenu does not meet it again.
    EXPECT_FALSE(IsMenu(menu.sub));
    EXPECT_EQ(GetSubMenu(menu.root, 2), nullptr);
    EXPECT_EQ(GetMenuItemID(menu.root, 2), 41u);
    SetLastError(0);
    EXPECT_FALSE(ModifyMenuA(menu.root, kMissing, MF_BYCOMMAND, 42, "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));
}

TEST(MenuEditing, RemoveKeepsThePopupAliveAndDeleteDestroysIt)
{
    const SampleMenu menu;
    // RemoveMenu only detaches. Until sub is inserted again below, destroying root would not reach
    // it.
    ASSERT_TRUE(RemoveMenu(menu.root, 2, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(menu.sub));
    EXPECT_EQ(GetMenuItemCount(menu.root), 4);
    ASSERT_TRUE(InsertMenuA(menu.root, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(menu.sub), "Back"));
    // By command the search reaches into the pop-up.
    ASSERT_TRUE(DeleteMenu(menu.root, kDeep, MF_BYCOMMAND));
    // Only Deep was deleted. Sub itself remains, empty and still attached to root at position 0.
    EXPECT_EQ(GetMenuItemCount(menu.sub), 0);
    ASSERT_TRUE(DeleteMenu(menu.root, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(menu.sub));
    SetLastError(0);
    EXPECT_FALSE(RemoveMenu(menu.root, 9, MF_BYPOSITION));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));
    // Five items less Sub, plus Back, less Back again makes 4, and the refused call for position 9
    // took nothing away.
    EXPECT_EQ(GetMenuItemCount(menu.root), 4);
}

TEST(MenuEditing, CheckMenuRadioItemChecksOneOfTheGroupAndClearsTheRest)
{
    const SampleMenu menu;
    // The group is positions 0 to 1 and the item to check is 0. Two starts out checked in the
    // sample, so its cleared state below shows that the call reached it.
    ASSERT_TRUE(CheckMenuRadioItem(menu.root, 0, 1, 0, MF_BYPOSITION));
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    // MENUITEMINFO keeps the radio mark in fType and the check in fState, whereas GetMenuState
    // returns both in one value, as in the later checks of this test.
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    ASSERT_TRUE(GetMenuItemInfoA(menu.root, kOne, FALSE, &info));
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_RADIOCHECK));
    EXPECT_EQ(info.fState, static_cast<UINT>(MFS_CHECKED));
    ASSERT_TRUE(GetMenuItemInfoA(menu.root, kTwo, FALSE, &info));
    EXPECT_EQ(info.fType, static_cast<UINT>(MFT_STRING));
    EXPECT_EQ(info.fState, static_cast<UINT>(MFS_UNCHECKED));
    // By command: Two is checked, One cleared; outside the group, Five is untouched.
    ASSERT_TRUE(CheckMenuRadioItem(menu.root, kOne, kTwo, kTwo, MF_BYCOMMAND));
    // One had the radio type as well as the check from the first call. An answer of plain
    // MF_UNCHECKED, which is 0, shows that both were cleared.
    EXPECT_EQ(GetMenuState(menu.root, kOne, MF_BYCOMMAND), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(GetMenuState(menu.root, kTwo, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MFT_RADIOCHECK));
    SetLastError(0);
    // Position 4 lies outside the group 0 to 1, so the call is refused before any mark moves.
    EXPECT_FALSE(CheckMenuRadioItem(menu.root, 0, 1, 4, MF_BYPOSITION));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetMenuState(menu.root, kTwo, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MFT_RADIOCHECK));
}

TEST(MenuEditing, GetMenuItemInfoReadsTextWithTheLengthQuery)
{
    const SampleMenu menu;
    // Passing kOne as the new command too keeps the item's command, so the reads below can still
    // find it.
    ModifyMenuW(menu.root, kOne, MF_BYCOMMAND, kOne, L"Caf\u00E9 \u03A9");
    MENUITEMINFOW wide{};
    wide.cbSize = sizeof wide;
    wide.fMask = MIIM_STRING;
    ASSERT_TRUE(GetMenuItemInfoW(menu.root, kOne, FALSE, &wide));
    // With dwTypeData null nothing is copied and cch returns the length without the terminator:
    // four letters, a space and the omega make 6. A caller needs a buffer of 7.
    EXPECT_EQ(wide.cch, 6u);
    // Filled with x so that a missing terminator would show in the comparison.
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    wide.dwTypeData = buffer;
    wide.cch = 4;
    // On the way in cch is the buffer size with its terminator, so 4 leaves room for "Caf". On the
    // way out it is expected to be the full length 6, not the 3 characters copied, so it must be
    // set again before another read.
    ASSERT_TRUE(GetMenuItemInfoW(menu.root, kOne, FALSE, &wide));
    EXPECT_STREQ(buffer, L"Caf");
    EXPECT_EQ(wide.cch, 6u);
    // The narrow form reads the text through the code page.
    MENUITEMINFOA ansi{};
    ansi.cbSize = sizeof ansi;
    ansi.fMask = MIIM_STRING;
    char ansiText[16] = {};
    ansi.dwTypeData = ansiText;
    ansi.cch = sizeof ansiText;
    ASSERT_TRUE(GetMenuItemInfoA(menu.root, 0, TRUE, &ansi));
    // The expected bytes suppose a Western ANSI code page such as 1252: there the accented e is
    // 0xE9, while the omega has no place and becomes a question mark.
    EXPECT_STREQ(ansiText, "Caf\xE9 ?");
    MENUITEMINFOA narrow{};
    narrow.cbSize = sizeof narrow;
    // MIIM_TYPE asks for the type and the text together, where the newer MIIM_FTYPE and
    // MIIM_STRING ask for them separately.
    narrow.fMask = MIIM_TYPE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA;
    char text[16] = {};
    narrow.dwTypeData = text;
    narrow.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfoA(menu.root, 2, TRUE, &narrow));
    EXPECT_STREQ(text, "&Sub");
    EXPECT_EQ(narrow.cch, 4u);
    EXPECT_EQ(narrow.hSubMenu, menu.sub);
    EXPECT_EQ(narrow.fType, static_cast<UINT>(MFT_STRING));
    EXPECT_EQ(narrow.dwItemData, 0u);
    // A separator has no text: MIIM_TYPE answers a length of 0.
    narrow.cch = sizeof text;
    ASSERT_TRUE(GetMenuItemInfoA(menu.root, 3, TRUE, &narrow));
    EXPECT_EQ(narrow.fType, static_cast<UINT>(MFT_SEPARATOR));
    EXPECT_EQ(narrow.cch, 0u);
    // One byte too many is enough for a refusal, since cbSize tells the call which structure
    // layout it has been given.
    narrow.cbSize = sizeof narrow + 1;
    SetLastError(0);
    EXPECT_FALSE(GetMenuItemInfoA(menu.root, 0, TRUE, &narrow));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // The right size is restored so that the next failure can come only from the missing command.
    narrow.cbSize = sizeof narrow;
    SetLastError(0);
    EXPECT_FALSE(GetMenuItemInfoA(menu.root, kMissing, FALSE, &narrow));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));
}

TEST(MenuEditing, SetAndInsertMenuItemInfoChangeOnlyWhatTheMaskNames)
{
    const SampleMenu menu;
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_DATA;
    info.fState = MFS_GRAYED | MFS_CHECKED;
    info.dwItemData = 0x1234;
    ASSERT_TRUE(SetMenuItemInfoW(menu.root, kOne, FALSE, &info));
    EXPECT_EQ(GetMenuState(menu.root, kOne, MF_BYCOMMAND), static_cast<UINT>(MFS_GRAYED | MFS_CHECKED));
    // The text pointer in info is null, yet the caption survives, because MIIM_STRING is not in
    // the mask and the field is not looked at.
    EXPECT_EQ(TextAt(menu.root, 0), "&One");

    MENUITEMINFOA made{};
    made.cbSize = sizeof made;
    made.fMask = MIIM_ID | MIIM_STRING | MIIM_SUBMENU | MIIM_FTYPE;
    made.wID = 50;
    made.fType = MFT_RADIOCHECK;
    // dwTypeData is not const because reading calls write through it. Here the text is only read,
    // so casting the literal does no harm.
    made.dwTypeData = const_cast<char*>("&New");
    made.hSubMenu = nullptr;
    // FALSE makes kTwo a command rather than a position. The new item goes in front of Two, at
    // position 1, and One stays at 0.
    ASSERT_TRUE(InsertMenuItemA(menu.root, kTwo, FALSE, &made));
    EXPECT_EQ(GetMenuItemID(menu.root, 1), 50u);
    EXPECT_EQ(TextAt(menu.root, 1), "&New");

    MENUITEMINFOA read{};
    read.cbSize = sizeof read;
    read.fMask = MIIM_DATA | MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfoA(menu.root, 0, TRUE, &read));
    EXPECT_EQ(read.dwItemData, 0x1234u);
    EXPECT_EQ(read.wID, kOne);

    // A mask or type the stand-in does not know is refused and changes nothing.
    info.fMask = MIIM_FTYPE;
    info.fType = 0x0100;
    SetLastError(0);
    EXPECT_FALSE(SetMenuItemInfoW(menu.root, kOne, FALSE, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // Five sample items and New make 6.
    EXPECT_EQ(GetMenuItemCount(menu.root), 6);
}

TEST(MenuEditing, TheDefaultItemIsOneAndAnsweredByCommandOrPosition)
{
    const SampleMenu menu;
    EXPECT_EQ(GetMenuDefaultItem(menu.root, FALSE, 0), kNotFound);
    ASSERT_TRUE(SetMenuDefaultItem(menu.root, kTwo, FALSE));
    // A menu has one default at most, so setting One by position takes the mark away from Two.
    ASSERT_TRUE(SetMenuDefaultItem(menu.root, 0, TRUE));
    EXPECT_EQ(GetMenuDefaultItem(menu.root, FALSE, 0), kOne);
    EXPECT_EQ(GetMenuDefaultItem(menu.root, TRUE, 0), 0u);
    // GetMenuState would also show the default mark, so plain MF_CHECKED proves that Two lost it
    // and kept its check.
    EXPECT_EQ(GetMenuState(menu.root, kTwo, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    // A grayed default is answered only with GMDI_USEDISABLED.
    ASSERT_TRUE(SetMenuDefaultItem(menu.root, kFive, FALSE));
    EXPECT_EQ(GetMenuDefaultItem(menu.root, FALSE, 0), kNotFound);
    EXPECT_EQ(GetMenuDefaultItem(menu.root, FALSE, GMDI_USEDISABLED), kFive);
    SetLastError(0);
    EXPECT_FALSE(SetMenuDefaultItem(menu.root, kMissing, FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MENU_ITEM_NOT_FOUND));
    ASSERT_TRUE(SetMenuDefaultItem(menu.root, static_cast<UINT>(-1), FALSE));
    // Asked with GMDI_USEDISABLED on purpose: without the flag the grayed Five would give
    // kNotFound even if it were still the default.
    EXPECT_EQ(GetMenuDefaultItem(menu.root, FALSE, GMDI_USEDISABLED), kNotFound);
}

} // namespace
} // namespace thinwin::test

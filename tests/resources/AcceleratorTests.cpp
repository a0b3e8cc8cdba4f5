// AcceleratorTests: tables made, copied, loaded and destroyed, and the messages that keys typed on a real window
// make through TranslateAccelerator: the menu told first, nothing for a greyed item, the window menu's commands.
#include "CheckedInput.h"
#include "HeadlessWindowTest.h"
#include "MessageLog.h"
#include "RecordingClass.h"
#include "ResourceBytes.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <ranges>
#include <utility>
#include <vector>

namespace thinwin::test {
namespace {

// Builds an accelerator table as resource bytes, registers it in the module and checks what keys
// become when TranslateAccelerator runs them against a window with a menu. The fixture opens the
// window, attaches the menu, loads the table and then clears the log, so a test starts with
// nothing recorded. Keys are queued with SendKey, RunLoop pumps them, and the messages that reach
// the window procedure are compared with the expected sequence. The table functions are also
// tested without a window, on tables made from arrays.
constexpr WORD kNew = 101;
constexpr WORD kSave = 102;
constexpr WORD kPdf = 103;
constexpr WORD kHelp = 104;
constexpr WORD kLetter = 105;
constexpr WORD kAltLetter = 106;
constexpr WORD kNowhere = 107;
// The bit in a resource entry's flags word that ends the table. It belongs to the resource layout
// and must not show up in the fVirt of a loaded ACCEL.
constexpr WORD kLastEntry = 0x0080;

// Ctrl+N New, Ctrl+S Save, Ctrl+Shift+E Pdf, F1 Help, the character a, Alt with the character x, F2 a command no
// menu holds, Ctrl+F4 the window menu's Close; each an ACCELTABLEENTRY, the last one marked.
std::vector<BYTE> AcceleratorResource()
{
    // Entries without FVIRTKEY match a typed character, so 'a' and 'A' differ there, while 'N'
    // with FVIRTKEY is the key itself. LoadedTablesAreSharedAndCounted relies on the first two
    // rows and on the count of eight.
    const struct {
        WORD flags;
        WORD key;
        WORD command;
    } entries[] = {
        {FVIRTKEY | FCONTROL, 'N', kNew},
        {FVIRTKEY | FCONTROL | FNOINVERT, 'S', kSave},
        {FVIRTKEY | FCONTROL | FSHIFT, 'E', kPdf},
        {FVIRTKEY, VK_F1, kHelp},
        {0, 'a', kLetter},
        {FALT, 'x', kAltLetter},
        {FVIRTKEY, VK_F2, kNowhere},
        {FVIRTKEY | FCONTROL | kLastEntry, VK_F4, SC_CLOSE},
    };
    ResourceBytes bytes;
    for (const auto& entry : entries) {
        // The fourth word pads the entry to eight bytes, so the eight entries take 64.
        bytes.Word(entry.flags).Word(entry.key).Word(entry.command).Word(0);
    }
    return bytes.Bytes();
}

void RegisterAccelerators()
{
    // A static local runs its initialiser once per process, so the resources are registered a
    // single time however many tests call this.
    static const bool kRegistered = [] {
        std::vector<BYTE> cut = AcceleratorResource();
        // Four bytes are half an entry, so table 5 is found but holds nothing that can be loaded.
        cut.resize(4);
        Register({
            {MAKEINTRESOURCEW(9), L"KEYS", 0, AcceleratorResource()},
            {MAKEINTRESOURCEW(9), MAKEINTRESOURCEW(5), 0, cut},
        });
        return true;
    }();
    (void)kRegistered;
}

// File (New, a greyed Save, an Export pop-up holding Pdf), then Help straight on the bar.
struct SampleMenu {
    // The members are initialised in this order before the constructor's body links them. There is
    // no destructor: a pop-up belongs to the menu it is appended to, and the bar to the window
    // once SetMenu has taken it.
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU exportMenu = CreatePopupMenu();
    SampleMenu()
    {
        AppendMenuA(exportMenu, MF_STRING, kPdf, "&Pdf");
        AppendMenuA(file, MF_STRING, kNew, "&New\tCtrl+N");
        AppendMenuA(file, MF_STRING | MF_GRAYED, kSave, "&Save\tCtrl+S");
        // Export lands at position 2 of File, after New and Save, which is the position
        // NestedPopupsEachTold expects in the low word of lParam.
        AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(exportMenu), "&Export");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenuA(bar, MF_STRING, kHelp, "&Help");
    }
};

class AcceleratorTest : public HeadlessWindowTest {
protected:
    void SetUp() override
    {
        HeadlessWindowTest::SetUp();
        RegisterAccelerators();
        const std::string name = UniqueClassName("Accelerators");
        ASSERT_NE(RegisterRecordingClass(name, nullptr), 0);
        m_window = OpenTopLevel(TrackClass(name), "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300);
        ASSERT_NE(m_window, nullptr);
        ASSERT_TRUE(SetMenu(m_window, m_menu.bar));
        // What opening the window and setting the menu left in the queue is handled now, so that
        // it cannot mix with the keys of a test.
        DispatchPending();
        // Keyboard input goes to the focus window, so without the focus the keys would miss this
        // window.
        ASSERT_EQ(GetFocus(), m_window);
        m_table = LoadAcceleratorsA(nullptr, "KEYS");
        ASSERT_NE(m_table, nullptr);
        // The window menu's commands would close or move the window; what reaches the procedure is all that counts.
        m_log.SetHandler([](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_SYSCOMMAND) {
                return 0;
            }
            return std::nullopt;
        });
        m_log.Only({WM_COMMAND, WM_SYSCOMMAND, WM_INITMENU, WM_INITMENUPOPUP, WM_CHAR, WM_SYSCHAR});
        // Cleared last, so that indexes into the log count from the first message a test causes.
        m_log.Clear();
    }

    void TearDown() override
    {
        // Gives back the load made in SetUp. A test that loads the table again has to release its
        // own load.
        DestroyAcceleratorTable(m_table);
        HeadlessWindowTest::TearDown();
    }

    // A message loop as programs write it: what the table translates is not translated and dispatched again.
    void RunLoop()
    {
        MSG msg;
        // The guard ends the loop after 200 messages, so a window that keeps posting to itself
        // fails the test instead of hanging it. It is tested before PeekMessage, so no message is
        // removed and then dropped.
        for (int guard = 0; guard < 200 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
            if (!TranslateAcceleratorA(m_window, m_table, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
    }

    MessageLog m_log;
    SampleMenu m_menu;
    HWND m_window = nullptr;
    HACCEL m_table = nullptr;
};

// One row: the keys to press and the messages they should make. The key codes are virtual keys, so
// a letter is written in upper case whatever character it types.
struct KeyCase {
    const char* name;
    std::vector<WORD> held; // pressed in order before the key and released after it, in reverse
    WORD key;
    Sequence expected;
};

// Found by GoogleTest through the type's namespace, so a failing row is reported by its name
// instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// The high word 1 tells an accelerator from a menu choice, which has 0 there: kNew, 101, gives
// 0x00010065.
WPARAM FromAccelerator(WORD command)
{
    return MAKEWPARAM(command, 1);
}

class KeySequences : public AcceleratorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequences, MakeTheirMessages)
{
    const KeyCase& c = GetParam();
    // The menus exist only once the fixture has made them, so the rows name them by what they are.
    Sequence expected;
    // Works on a copy, because the rows are shared constants and the menu handles differ from test
    // to test.
    for (ExpectedMessage entry : c.expected) {
        // The order of the branches matters: the bar is picked out first, so that any other
        // WM_INITMENU can fall through to the window menu.
        if (entry.message == WM_INITMENU && entry.wParam == WPARAM{1}) {
            entry.wParam = reinterpret_cast<WPARAM>(m_menu.bar);
        } else if (entry.message == WM_INITMENU || (entry.message == WM_INITMENUPOPUP && entry.wParam == WPARAM{0})) {
            entry.wParam = reinterpret_cast<WPARAM>(GetSystemMenu(m_window, FALSE));
        } else if (entry.message == WM_INITMENUPOPUP && entry.wParam == WPARAM{1}) {
            entry.wParam = reinterpret_cast<WPARAM>(m_menu.file);
        } else if (entry.message == WM_INITMENUPOPUP && entry.wParam == WPARAM{2}) {
            entry.wParam = reinterpret_cast<WPARAM>(m_menu.exportMenu);
        }
        expected.push_back(entry.To(m_window));
    }
    m_log.Clear();
    // The whole stroke is queued before RunLoop takes the first message. This works because the
    // key state a thread sees follows the messages it has retrieved, so Ctrl still counts as down
    // when the 'N' is translated.
    for (WORD held : c.held) {
        SendKey(held, false);
    }
    SendKey(c.key, false);
    SendKey(c.key, true);
    for (WORD held : std::ranges::reverse_view(c.held)) {
        SendKey(held, true);
    }
    RunLoop();
    EXPECT_TRUE(m_log.Matches(expected));
}

// In the rows, WM_INITMENU's wParam 1 stands for the menu bar and 0 for the window menu; WM_INITMENUPOPUP's 1 for
// File, 2 for Export and 0 for the window menu.
const KeyCase kKeys[] = {
    {"CommandInAPopup",
     {VK_CONTROL},
     'N',
     {Msg(WM_INITMENU).WParam(1), Msg(WM_INITMENUPOPUP).WParam(1).LParam(MAKELPARAM(0, FALSE)),
      Msg(WM_COMMAND).WParam(FromAccelerator(kNew)).LParam(0)}},
    {"GreyedItemIsToldButNotSent",
     {VK_CONTROL},
     'S',
     {Msg(WM_INITMENU).WParam(1), Msg(WM_INITMENUPOPUP).WParam(1).LParam(MAKELPARAM(0, FALSE))}},
    {"NestedPopupsEachTold",
     {VK_CONTROL, VK_SHIFT},
     'E',
     {Msg(WM_INITMENU).WParam(1), Msg(WM_INITMENUPOPUP).WParam(1).LParam(MAKELPARAM(0, FALSE)),
      Msg(WM_INITMENUPOPUP).WParam(2).LParam(MAKELPARAM(2, FALSE)), Msg(WM_COMMAND).WParam(FromAccelerator(kPdf))}},
    {"CommandOnTheBar", {}, VK_F1, {Msg(WM_INITMENU).WParam(1), Msg(WM_COMMAND).WParam(FromAccelerator(kHelp))}},
    {"CommandNoMenuHolds", {}, VK_F2, {Msg(WM_COMMAND).WParam(FromAccelerator(kNowhere)).LParam(0)}},
    {"WindowMenuCommand",
     {VK_CONTROL},
     VK_F4,
     {Msg(WM_INITMENU).WParam(0), Msg(WM_INITMENUPOPUP).WParam(0).LParam(MAKELPARAM(0, TRUE)),
      Msg(WM_SYSCOMMAND).WParam(FromAccelerator(SC_CLOSE))}},
    {"ExtraShiftIsAnotherKey", {VK_CONTROL, VK_SHIFT}, 'N', {Msg(WM_CHAR).WParam(0x0E)}},
    {"MissingControlIsAnotherKey", {}, 'N', {Msg(WM_CHAR).WParam('n')}},
    {"Character", {}, 'A', {Msg(WM_COMMAND).WParam(FromAccelerator(kLetter))}},
    {"CharacterOfAnotherCase", {VK_SHIFT}, 'A', {Msg(WM_CHAR).WParam('A')}},
    {"CharacterWithAlt", {VK_MENU}, 'X', {Msg(WM_COMMAND).WParam(FromAccelerator(kAltLetter))}},
    {"CharacterWithoutAlt", {}, 'X', {Msg(WM_CHAR).WParam('x')}},
};

INSTANTIATE_TEST_SUITE_P(Accelerators, KeySequences, ::testing::ValuesIn(kKeys), RowName());

// Save starts out greyed and is enabled from inside WM_INITMENUPOPUP. The command arrives only if
// the item's state is read after the menus have been told, which is what lets programs update
// their items at that moment.
TEST_F(AcceleratorTest, AnItemEnabledWhileItsMenuIsToldIsSent)
{
    m_log.SetHandler([this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_INITMENUPOPUP && reinterpret_cast<HMENU>(wParam) == m_menu.file) {
            EnableMenuItem(m_menu.file, kSave, MF_ENABLED);
        }
        return std::nullopt;
    });
    SendKey(VK_CONTROL, false);
    SendKey('S', false);
    SendKey('S', true);
    SendKey(VK_CONTROL, true);
    RunLoop();
    EXPECT_EQ(m_log.Count(WM_COMMAND), 1u);
    // Index 2 because WM_INITMENU and File's WM_INITMENUPOPUP come first.
    EXPECT_EQ(m_log.IndexOf(Msg(WM_COMMAND).WParam(FromAccelerator(kSave))), 2);
}

// A disabled or minimised window: keys reach it as messages a program could still hand the table, so the messages
// are given to TranslateAccelerator as they would come.
TEST_F(AcceleratorTest, DisabledAndMinimisedWindowsTakeOnlyWhatNoMenuHolds)
{
    struct Row {
        const char* name;
        bool minimise;
        WORD key;
        Sequence expected;
    };
    const Row rows[] = {
        {"disabled: a menu's command", false, VK_F1, {}},
        {"disabled: no menu's command", false, VK_F2, {Msg(WM_COMMAND).WParam(FromAccelerator(kNowhere))}},
        {"minimised: a menu's command", true, VK_F1, {}},
        {"minimised: no menu's command", true, VK_F2, {Msg(WM_COMMAND).WParam(FromAccelerator(kNowhere))}},
    };
    for (const Row& row : rows) {
        // The minimised rows run after the disabled ones on the same window, so it is enabled
        // again first; otherwise they would be testing both states at once.
        if (row.minimise) {
            EnableWindow(m_window, TRUE);
            ShowWindow(m_window, SW_MINIMIZE);
        } else {
            EnableWindow(m_window, FALSE);
        }
        DispatchPending();
        m_log.Clear();
        // A minimised window has no keyboard focus, and keys then arrive as WM_SYSKEYDOWN even
        // without Alt.
        MSG msg{m_window, row.minimise ? static_cast<UINT>(WM_SYSKEYDOWN) : static_cast<UINT>(WM_KEYDOWN),
                row.key,  1,
                0,        {0, 0}};
        // The answer is 1 even in the rows where no command is sent, so a loop does not pass the
        // key on as typing.
        EXPECT_EQ(TranslateAcceleratorA(m_window, m_table, &msg), 1) << row.name << ": a key of the table is taken";
        EXPECT_TRUE(m_log.Matches(row.expected)) << row.name;
    }
}

TEST_F(AcceleratorTest, LoadedTablesAreSharedAndCounted)
{
    // A wide name in another case and an explicit module handle must still reach the table that
    // SetUp loaded with a null module.
    const HACCEL again = LoadAcceleratorsW(GetModuleHandleA(nullptr), L"keys");
    EXPECT_EQ(again, m_table);
    // Without a destination the call answers the number of entries.
    EXPECT_EQ(CopyAcceleratorTableA(again, nullptr, 0), 8);
    ACCEL first[2];
    ASSERT_EQ(CopyAcceleratorTableA(again, first, 2), 2);
    EXPECT_EQ(first[0].fVirt, FVIRTKEY | FCONTROL) << "the last entry's mark is not a flag";
    EXPECT_EQ(first[0].key, 'N');
    EXPECT_EQ(first[1].fVirt, FVIRTKEY | FCONTROL | FNOINVERT);
    // The count falls from two to one, so the table stays usable and TearDown releases the last
    // load.
    EXPECT_FALSE(DestroyAcceleratorTable(again)) << "loaded twice, destroyed once";
    EXPECT_EQ(CopyAcceleratorTableA(m_table, nullptr, 0), 8);

    // Resets the error, so the value read below can only come from the failing call.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(5)), nullptr) << "no whole entry";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(LoadAcceleratorsA(nullptr, "NOKEYS"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

// Needs no window, so it stands outside the fixture. Character entries are converted between the
// ANSI code page and UTF-16 on the way in and out, while virtual keys pass unchanged.
TEST(AcceleratorTables, MadeCopiedAndDestroyedInEitherForm)
{
    ACCEL entries[] = {
        {FVIRTKEY | FALT, VK_RETURN, 1},
        {0, 0x80, 2}, // the euro sign in the ANSI code page
        {FSHIFT, 'q', 3},
    };
    const HACCEL narrow = CreateAcceleratorTableA(entries, 3);
    ASSERT_NE(narrow, nullptr);
    ACCEL wide[3];
    ASSERT_EQ(CopyAcceleratorTableW(narrow, wide, 8), 3) << "no more than the table holds";
    EXPECT_EQ(wide[0].key, VK_RETURN) << "a virtual key is no character";
    EXPECT_EQ(wide[1].key, 0x20AC);
    EXPECT_EQ(wide[2].fVirt, FSHIFT);
    ACCEL back[3];
    ASSERT_EQ(CopyAcceleratorTableA(narrow, back, 3), 3);
    // The trip back through the narrow form has to restore the byte: 0x80 went in, 0x20AC was read
    // wide, and 0x80 comes out.
    EXPECT_EQ(back[1].key, 0x80);
    EXPECT_EQ(CopyAcceleratorTableA(narrow, back, 0), 0);
    EXPECT_TRUE(DestroyAcceleratorTable(narrow));

    struct Row {
        const char* name;
        int answer;
        DWORD error;
    };
    // The calls run while the array is being filled, after narrow has been destroyed, so the loop
    // below only compares answers already given.
    const Row rows[] = {
        {"copy of a destroyed table", CopyAcceleratorTableW(narrow, wide, 3), ERROR_INVALID_ACCEL_HANDLE},
        {"destroyed twice", DestroyAcceleratorTable(narrow), ERROR_INVALID_ACCEL_HANDLE},
        {"no entries", CreateAcceleratorTableW(entries, 0) != nullptr, ERROR_INVALID_PARAMETER},
        {"no array", CreateAcceleratorTableA(nullptr, 2) != nullptr, ERROR_INVALID_PARAMETER},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.answer, 0) << row.name;
    }
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(DestroyAcceleratorTable(narrow));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ACCEL_HANDLE));
    MSG msg{nullptr, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    // Both the window and the table are invalid here, and the error names the window, so the
    // window is checked first.
    EXPECT_EQ(TranslateAcceleratorA(nullptr, narrow, &msg), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

} // namespace
} // namespace thinwin::test

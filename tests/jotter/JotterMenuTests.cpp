// JotterMenuTests: which of Jotter's menu items can be chosen as each popup opens, and what the Edit items do to
// the text and the clipboard.
#include "JotterTest.h"

#include "MessageLog.h"

#include "RowName.h"
#include "input/SendInputHelpers.h"
#include "jotter/JotterWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

constexpr UINT kEditCommands[] = {jotter::kUndoCommand,  jotter::kCutCommand,    jotter::kCopyCommand,
                                  jotter::kPasteCommand, jotter::kDeleteCommand, jotter::kSelectAllCommand};

// The Edit items that can be chosen, in the menu's order, as a line: "Undo Copy".
std::string EnabledEditItems(HMENU edit)
{
    static constexpr const char* kNames[] = {"Undo", "Cut", "Copy", "Paste", "Delete", "SelectAll"};
    std::string line;
    for (std::size_t each = 0; each < std::size(kEditCommands); ++each) {
        const UINT state = GetMenuState(edit, kEditCommands[each], MF_BYCOMMAND);
        if (state != static_cast<UINT>(-1) && (state & MF_GRAYED) == 0) {
            line += line.empty() ? "" : " ";
            line += kNames[each];
        }
    }
    return line;
}

struct GreyingRow {
    const char* name;
    // The file the window opens on; none when null.
    const char* file;
    // What the user does before opening the menu, in the window.
    std::function<void(HWND)> before;
    const char* enabled;
};

void PrintTo(const GreyingRow& row, std::ostream* out)
{
    *out << row.name;
}

class EditMenuGreyingTest : public JotterTest, public ::testing::WithParamInterface<GreyingRow> {};

TEST_P(EditMenuGreyingTest, EachItemCanBeChosenOnlyWhenItApplies)
{
    const GreyingRow& row = GetParam();
    if (row.file != nullptr) {
        WriteFile(row.file);
    }
    ASSERT_NE(Open(row.file != nullptr ? FilePath().c_str() : nullptr), nullptr);
    row.before(Main());
    DispatchPending();
    std::string enabled = "(the menu did not open)";
    WithPopupOpen(jotter::kEditMenuPosition, [&](HMENU edit) { enabled = EnabledEditItems(edit); });
    EXPECT_EQ(enabled, row.enabled);
}

// A text just loaded has nothing to undo; the clipboard is empty unless the row puts text there.
INSTANTIATE_TEST_SUITE_P(
    States, EditMenuGreyingTest,
    ::testing::Values(GreyingRow{"EmptyText", nullptr, [](HWND) {}, ""},
                      GreyingRow{"LoadedText", "loaded\r\n", [](HWND) {}, "SelectAll"},
                      GreyingRow{"Typed", nullptr, [](HWND) { input::TypeText("abc"); }, "Undo SelectAll"},
                      GreyingRow{"Selection", "loaded", [](HWND) { input::Chord(VK_SHIFT, VK_RIGHT); },
                                 "Cut Copy Delete SelectAll"},
                      GreyingRow{"ClipboardText", nullptr, [](HWND main) { PutOnClipboard(main, "held"); }, "Paste"}),
    RowName{});

using JotterMenuTest = JotterTest;

// Save writes the file named on the command line; without one it has nowhere to write.
TEST_F(JotterMenuTest, SaveCanBeChosenOnlyWhenAFileWasNamed)
{
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "a file named" : "no file named");
        ASSERT_NE(Open(named ? FilePath().c_str() : nullptr), nullptr);
        UINT state = static_cast<UINT>(-1);
        WithPopupOpen(jotter::kFileMenuPosition,
                      [&](HMENU file) { state = GetMenuState(file, jotter::kSaveCommand, MF_BYCOMMAND); });
        ASSERT_NE(state, static_cast<UINT>(-1));
        EXPECT_EQ((state & MF_GRAYED) != 0, !named);
        CloseWindows();
    }
}

struct CommandRow {
    const char* name;
    // Keys the user presses in the text "one two" (the caret at its start) before choosing the item, in the window.
    std::function<void(HWND)> before;
    // The Edit item's mnemonic.
    WORD item;
    const char* text;
    // What the clipboard holds afterwards; nothing when it is empty.
    std::optional<std::string> clipboard;
};

void PrintTo(const CommandRow& row, std::ostream* out)
{
    *out << row.name;
}

class EditCommandTest : public JotterTest, public ::testing::WithParamInterface<CommandRow> {};

TEST_P(EditCommandTest, TheItemDoesToTheTextWhatItsKeyWould)
{
    const CommandRow& row = GetParam();
    WriteFile("one two");
    ASSERT_NE(Open(FilePath().c_str()), nullptr);
    row.before(Main());
    DispatchPending();
    ChooseFromMenu({'E', row.item});
    EXPECT_EQ(Text(), row.text);
    EXPECT_EQ(ClipboardText(), row.clipboard);
    EXPECT_TRUE(Boxes().empty());
}

void SelectFirstWord(HWND = nullptr)
{
    input::KeyDown(VK_SHIFT);
    input::Chord(VK_CONTROL, VK_RIGHT);
    input::KeyUp(VK_SHIFT);
}

INSTANTIATE_TEST_SUITE_P(
    Items, EditCommandTest,
    ::testing::Values(CommandRow{"SelectAllThenCut", [](HWND) { input::Chord(VK_CONTROL, 'A'); }, 'T', "", "one two"},
                      CommandRow{"Copy", SelectFirstWord, 'C', "one two", "one "},
                      CommandRow{"Cut", SelectFirstWord, 'T', "two", "one "},
                      CommandRow{"Delete", SelectFirstWord, 'L', "two", std::nullopt},
                      CommandRow{"Paste", [](HWND main) { PutOnClipboard(main, "pasted "); }, 'P', "pasted one two",
                                 "pasted "},
                      CommandRow{"Undo", [](HWND) { input::TypeText("xy"); }, 'U', "one two", std::nullopt}),
    RowName{});

// Select All takes in the whole text, whichever part was selected, so that Copy then takes all of it.
TEST_F(JotterMenuTest, SelectAllSelectsTheWholeText)
{
    WriteFile("first\r\nsecond");
    ASSERT_NE(Open(FilePath().c_str()), nullptr);
    SelectFirstWord();
    DispatchPending();
    ChooseFromMenu({'E', 'A'});
    DWORD start = 1;
    DWORD end = 0;
    SendMessageA(Edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 13u);
    ChooseFromMenu({'E', 'C'});
    EXPECT_EQ(ClipboardText(), "first\r\nsecond");
}

// About puts a box over the window and leaves the text as it was.
TEST_F(JotterMenuTest, AboutSaysWhatJotterIs)
{
    ASSERT_NE(Open(nullptr), nullptr);
    ChooseFromMenu({'H', 'A'}, {VK_RETURN});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "About Jotter");
    EXPECT_NE(Boxes()[0].text.find("Jotter"), std::string::npos);
    EXPECT_TRUE(IsWindow(Main()));
}

} // namespace
} // namespace thinwin::test

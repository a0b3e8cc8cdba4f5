// JotterFileTests: the file Jotter opens, what Save writes into it, and the question before New or closing drops
// a changed text.
#include "JotterTest.h"

#include "MessageLog.h"
#include "RowName.h"
#include "WindowText.h"
#include "jotter/JotterProgram.h"
#include "jotter/JotterWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// A text in the system code page (an e with an acute accent), its lines ended as the platform ends them, the
// last one too.
constexpr char kFileText[] = "Caf\xE9\r\nsecond line\r\n";

std::string FileName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

bool Modified(HWND edit)
{
    return SendMessageA(edit, EM_GETMODIFY, 0, 0) != 0;
}

using JotterFileTest = JotterTest;

TEST_F(JotterFileTest, TheFileIsLoadedAsItsBytesAndNamedInTheCaption)
{
    WriteFile(kFileText);
    ASSERT_NE(Open(FilePath().c_str()), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Text(), kFileText);
    EXPECT_EQ(TextOf(Main()), FileName(FilePath()) + " - Jotter");
    EXPECT_FALSE(Modified(Edit()));
}

TEST_F(JotterFileTest, WithoutAFileTheTextIsEmptyAndUntitled)
{
    ASSERT_NE(Open(nullptr), nullptr);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(TextOf(Main()), "Untitled - Jotter");
}

// A name that is no readable file is said in a box; the window still opens, on an empty text, and keeps the name,
// so Save can make the file.
TEST_F(JotterFileTest, AFileThatCannotBeReadIsSaidInABoxAndTheTextStartsEmpty)
{
    for (const std::string& path : {FilePath(), ::testing::TempDir()}) {
        SCOPED_TRACE(path);
        ASSERT_NE(Open(path.c_str()), nullptr);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].caption, "Jotter");
        EXPECT_NE(Boxes()[0].text.find(path), std::string::npos) << Boxes()[0].text;
        EXPECT_EQ(Text(), "");
        EXPECT_TRUE(IsWindowVisible(Main()));
        CloseWindows();
    }
    ASSERT_NE(Open(FilePath().c_str()), nullptr);
    Type("made");
    ChooseFromMenu({'F', 'S'});
    EXPECT_EQ(ReadFile(), "made");
}

// What Save writes is the text exactly: the system code page's bytes, every line end as the EDIT holds it (Enter
// makes CR LF), nothing added at the end. The text then counts as unchanged.
TEST_F(JotterFileTest, SaveWritesExactlyTheText)
{
    WriteFile(kFileText);
    ASSERT_NE(Open(FilePath().c_str()), nullptr);
    Type("Un\nDeux ");
    ASSERT_TRUE(Modified(Edit()));
    ChooseFromMenu({'F', 'S'});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(ReadFile(), std::string("Un\r\nDeux ") + kFileText);
    EXPECT_FALSE(Modified(Edit()));
    // Nothing changed since, so closing asks nothing.
    Close({});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsWindow(Main()));
}

struct QuestionRow {
    const char* name;
    // What the user does after the file is loaded.
    const char* typed;
    // The key that answers the question; none when none should come.
    std::optional<WORD> answer;
    // Whether the text was let go (emptied by New, the window gone on closing), and what the file then holds.
    bool dropped;
    const char* file;
};

void PrintTo(const QuestionRow& row, std::ostream* out)
{
    *out << row.name;
}

// Yes saves first, No drops the changes, Cancel (Escape) keeps them; an unchanged text goes without a question.
const QuestionRow kQuestionRows[] = {
    {"Unchanged", "", std::nullopt, true, "kept"},
    {"Yes", "new ", 'Y', true, "new kept"},
    {"No", "new ", 'N', true, "kept"},
    {"Cancel", "new ", VK_ESCAPE, false, "kept"},
};

class QuestionTest : public JotterTest, public ::testing::WithParamInterface<QuestionRow> {
protected:
    void ExpectAsked(const QuestionRow& row) const
    {
        if (!row.answer) {
            EXPECT_TRUE(Boxes().empty());
            return;
        }
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].caption, "Jotter");
        EXPECT_EQ(Boxes()[0].text, "Do you want to save the changes to " + FileName(FilePath()) + "?");
    }
};

TEST_P(QuestionTest, ClosingAsksWhetherToSaveAChangedText)
{
    const QuestionRow& row = GetParam();
    WriteFile("kept");
    ASSERT_NE(Open(FilePath().c_str()), nullptr);
    Type(row.typed);
    Close(row.answer ? std::vector<WORD>{*row.answer} : std::vector<WORD>{});
    ExpectAsked(row);
    EXPECT_EQ(IsWindow(Main()) == FALSE, row.dropped);
    EXPECT_EQ(ReadFile(), row.file);
    if (!row.dropped) {
        EXPECT_EQ(Text(), std::string(row.typed) + "kept");
        EXPECT_TRUE(Modified(Edit()));
    }
}

// New asks the same, and empties the text only when it may go; Save still writes the same file afterwards.
TEST_P(QuestionTest, NewAsksTheSameAndEmptiesTheText)
{
    const QuestionRow& row = GetParam();
    WriteFile("kept");
    ASSERT_NE(Open(FilePath().c_str()), nullptr);
    Type(row.typed);
    ChooseFromMenu({'F', 'N'}, row.answer ? std::vector<WORD>{*row.answer} : std::vector<WORD>{});
    ExpectAsked(row);
    EXPECT_EQ(ReadFile(), row.file);
    if (!row.dropped) {
        EXPECT_EQ(Text(), std::string(row.typed) + "kept");
        return;
    }
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(Modified(Edit()));
    EXPECT_EQ(SendMessageA(Edit(), EM_CANUNDO, 0, 0), FALSE);
    EXPECT_EQ(TextOf(Main()), FileName(FilePath()) + " - Jotter");
    Type("after");
    ChooseFromMenu({'F', 'S'});
    EXPECT_EQ(ReadFile(), "after");
}

INSTANTIATE_TEST_SUITE_P(Answers, QuestionTest, ::testing::ValuesIn(kQuestionRows), RowName{});

// Without a file, Yes has nowhere to save: a second box says so, and the text stays.
TEST_F(JotterFileTest, YesWithoutAFileKeepsTheText)
{
    ASSERT_NE(Open(nullptr), nullptr);
    Type("unsaved");
    Close({'Y', VK_RETURN});
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Do you want to save the changes to Untitled?");
    EXPECT_EQ(Boxes()[1].caption, "Jotter");
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_EQ(Text(), "unsaved");
}

// A file that cannot be written is said in a box, and closing then keeps the window, as Cancel would.
TEST_F(JotterFileTest, ASaveThatFailsKeepsTheText)
{
    const std::string folder = ::testing::TempDir();
    ASSERT_NE(Open(folder.c_str()), nullptr);
    Type("text");
    Close({'Y', VK_RETURN});
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[1].text.find("cannot write"), std::string::npos) << Boxes()[1].text;
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_TRUE(Modified(Edit()));
}

// The EDIT fills the client area whatever the window's size, and the keyboard goes to it whenever the window is
// activated.
TEST_F(JotterFileTest, TheEditFillsTheClientAreaAndTakesTheFocus)
{
    ASSERT_NE(Open(nullptr), nullptr);
    EXPECT_EQ(GetFocus(), Edit());
    for (const SIZE size : {SIZE{300, 200}, SIZE{640, 400}}) {
        SetWindowPos(Main(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        DispatchPending();
        RECT client{};
        GetClientRect(Main(), &client);
        RECT edit{};
        GetWindowRect(Edit(), &edit);
        MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&edit), 2);
        EXPECT_EQ(edit.left, 0);
        EXPECT_EQ(edit.top, 0);
        EXPECT_EQ(edit.right, client.right);
        EXPECT_EQ(edit.bottom, client.bottom);
    }
    // The focus given to the window itself goes on to the EDIT.
    SetFocus(Main());
    EXPECT_EQ(GetFocus(), Edit());
    SetFocus(nullptr);
    SendMessageA(Main(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), Edit());
}

struct CommandLineRow {
    const char* name;
    const char* line;
    const char* file;
};

void PrintTo(const CommandLineRow& row, std::ostream* out)
{
    *out << row.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineTest, TheFileIsTheLineWithoutItsBlanksAndQuotes)
{
    EXPECT_EQ(jotter::FileNamedBy(GetParam().line), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest,
                         ::testing::Values(CommandLineRow{"Empty", "", ""}, CommandLineRow{"Blank", " \t ", ""},
                                           CommandLineRow{"Plain", "notes.txt", "notes.txt"},
                                           CommandLineRow{"Padded", "  notes.txt ", "notes.txt"},
                                           CommandLineRow{"Quoted", "\"my notes.txt\"", "my notes.txt"},
                                           CommandLineRow{"UnquotedSpaces", "my notes.txt", "my notes.txt"}),
                         RowName{});

} // namespace
} // namespace thinwin::test

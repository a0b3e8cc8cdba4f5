// EditTextTests: editing the model: selection, typing and deleting, words, undo, the limit and the typing filters.
#include "RowName.h"
#include "controls/EditText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

enum class Op { Type, Replace, DeleteBack, DeleteForward };

struct EditCase {
    std::string name;
    bool multiLine;
    std::wstring text;
    long long anchor;
    long long caret;
    Op op;
    std::wstring argument; // the character typed, or the text put in
    std::wstring wantText;
    std::size_t wantStart;
    std::size_t wantEnd;
    bool wantChanged;
};

std::ostream& operator<<(std::ostream& out, const EditCase& c)
{
    return out << c.name;
}

class EditCaseTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditCaseTest, GivesTheTextAndSelection)
{
    const EditCase& c = GetParam();
    EditText model(c.multiLine);
    model.SetText(c.text);
    model.SetSelection(c.anchor, c.caret);
    EditOutcome outcome;
    switch (c.op) {
    case Op::Type: outcome = model.Type(c.argument[0]); break;
    case Op::Replace: outcome = model.ReplaceSelection(c.argument); break;
    case Op::DeleteBack: outcome = model.DeleteBack(); break;
    case Op::DeleteForward: outcome = model.DeleteForward(); break;
    }
    EXPECT_EQ(model.Text(), c.wantText);
    EXPECT_EQ(model.SelectionStart(), c.wantStart);
    EXPECT_EQ(model.SelectionEnd(), c.wantEnd);
    EXPECT_EQ(outcome.changed, c.wantChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditCaseTest,
    ::testing::Values(
        EditCase{"TypeAtTheEnd", false, L"abc", 3, 3, Op::Type, L"d", L"abcd", 4, 4, true},
        EditCase{"TypeOverTheSelection", false, L"abc", 0, 3, Op::Type, L"x", L"x", 1, 1, true},
        EditCase{"ReplaceASelectionMadeBackwards", false, L"abc", 3, 1, Op::Replace, L"ZZ", L"aZZ", 3, 3, true},
        EditCase{"ReplaceWithNothingDeletes", false, L"abcdef", 1, 4, Op::Replace, L"", L"aef", 1, 1, true},
        EditCase{"ReplaceNothingWithNothing", false, L"abc", 2, 2, Op::Replace, L"", L"abc", 2, 2, false},
        EditCase{"BackspaceTakesTheLineEndWhole", true, L"ab\r\ncd", 4, 4, Op::DeleteBack, L"", L"abcd", 2, 2, true},
        EditCase{"DeleteTakesTheLineEndWhole", true, L"ab\r\ncd", 2, 2, Op::DeleteForward, L"", L"abcd", 2, 2, true},
        EditCase{"BackspaceAtTheStart", false, L"abc", 0, 0, Op::DeleteBack, L"", L"abc", 0, 0, false},
        EditCase{"DeleteAtTheEnd", false, L"abc", 3, 3, Op::DeleteForward, L"", L"abc", 3, 3, false},
        EditCase{"BackspaceTakesTheSelection", false, L"abc", 1, 2, Op::DeleteBack, L"", L"ac", 1, 1, true},
        EditCase{"DeleteTakesTheSelection", false, L"abcd", 3, 1, Op::DeleteForward, L"", L"ad", 1, 1, true},
        EditCase{"EnterMakesALineEnd", true, L"ab", 1, 1, Op::Type, L"\r", L"a\r\nb", 3, 3, true},
        EditCase{"EnterInASingleLineDoesNothing", false, L"ab", 1, 1, Op::Type, L"\r", L"ab", 1, 1, false},
        EditCase{"SingleLineBackspaceTakesOneCharacter", false, L"ab\r\ncd", 4, 4, Op::DeleteBack, L"", L"ab\rcd", 3, 3,
                 true}),
    RowName{});

TEST(EditSelectionTest, SetsAsEmSetSelDoes)
{
    EditText model(false);
    model.SetText(L"hello");
    model.SetSelection(0, -1);
    EXPECT_EQ(model.SelectionStart(), 0u);
    EXPECT_EQ(model.SelectionEnd(), 5u) << "0 to -1 selects everything";
    model.SetSelection(4, 1);
    EXPECT_EQ(model.Anchor(), 4u);
    EXPECT_EQ(model.Caret(), 1u);
    EXPECT_EQ(model.SelectionStart(), 1u);
    EXPECT_EQ(model.SelectionEnd(), 4u);
    model.SetSelection(-1, 0);
    EXPECT_EQ(model.SelectionStart(), 1u);
    EXPECT_EQ(model.SelectionEnd(), 1u) << "a start of -1 takes the selection away, leaving the caret";
    model.SetSelection(2, 99);
    EXPECT_EQ(model.SelectionEnd(), 5u) << "past the end is the end";
}

struct WordCase {
    std::wstring text;
    std::size_t from;
    std::size_t right;
    std::size_t left;
};

std::ostream& operator<<(std::ostream& out, const WordCase& c)
{
    return out << "from " << c.from;
}

TEST(EditWordTest, MovesAsTheDefaultWordBreakProcedure)
{
    // Spaces and tabs part the words, punctuation belongs to them, a line end is a word of its own.
    const std::wstring text = L"foo, bar.baz \tqux\r\nnext  ";
    const std::vector<WordCase> cases = {
        {text, 0, 5, 0},   {text, 2, 5, 0},    {text, 5, 14, 0},   {text, 7, 14, 5},   {text, 12, 14, 5},
        {text, 14, 17, 5}, {text, 17, 19, 14}, {text, 19, 25, 17}, {text, 25, 25, 19}, {text, 99, 25, 19},
    };
    EditText model(true);
    model.SetText(text);
    for (const WordCase& c : cases) {
        EXPECT_EQ(model.WordRight(c.from), c.right) << c;
        EXPECT_EQ(model.WordLeft(c.from), c.left) << c;
    }
    EXPECT_TRUE(model.IsDelimiter(4));
    EXPECT_TRUE(model.IsDelimiter(13)) << "a tab";
    EXPECT_FALSE(model.IsDelimiter(3)) << "a comma";
    EXPECT_FALSE(model.IsDelimiter(17)) << "a line end";
    EXPECT_EQ(model.WordAt(6), std::make_pair(std::size_t{5}, std::size_t{12})) << "a double click on bar.baz";
    EXPECT_EQ(model.WordAt(12), std::make_pair(std::size_t{12}, std::size_t{14})) << "on the spaces";
    EXPECT_EQ(model.WordAt(99), std::make_pair(std::size_t{23}, std::size_t{25})) << "past the end";
}

TEST(EditUndoTest, TypingInARowUndoesAtOnceAndUndoingAgainRedoes)
{
    EditText model(false);
    EXPECT_FALSE(model.CanUndo());
    for (WCHAR c : std::wstring(L"abc")) {
        model.Type(c);
    }
    ASSERT_TRUE(model.CanUndo());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), L"");
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), L"abc");
    EXPECT_EQ(model.SelectionStart(), 0u);
    EXPECT_EQ(model.SelectionEnd(), 3u) << "what came back is selected";

    // Typing somewhere else starts a new edit to undo.
    model.SetSelection(0, 0);
    model.Type(L'x');
    model.Type(L'y');
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), L"abc");
}

TEST(EditUndoTest, UndoesDeletingAndReplacingInPairs)
{
    struct Pair {
        const char* name;
        std::wstring text;
        long long anchor;
        long long caret;
        std::function<void(EditText&)> edit;
        std::wstring edited;
    };
    const std::vector<Pair> pairs = {
        {"backspaces in a row", L"abcdef", 6, 6,
         [](EditText& m) {
             m.DeleteBack();
             m.DeleteBack();
             m.DeleteBack();
         },
         L"abc"},
        {"deletes in a row", L"abcdef", 1, 1,
         [](EditText& m) {
             m.DeleteForward();
             m.DeleteForward();
         },
         L"adef"},
        {"a replaced selection", L"hello world", 6, 11, [](EditText& m) { m.ReplaceSelection(L"there"); },
         L"hello there"},
        {"typing over a selection", L"hello world", 0, 5,
         [](EditText& m) {
             m.Type(L'h');
             m.Type(L'i');
         },
         L"hi world"},
    };
    for (const Pair& p : pairs) {
        EditText model(false);
        model.SetText(p.text);
        model.SetSelection(p.anchor, p.caret);
        p.edit(model);
        ASSERT_EQ(model.Text(), p.edited) << p.name;
        ASSERT_TRUE(model.Undo()) << p.name;
        EXPECT_EQ(model.Text(), p.text) << p.name << " undone";
        ASSERT_TRUE(model.Undo()) << p.name;
        EXPECT_EQ(model.Text(), p.edited) << p.name << " done again";
    }
}

TEST(EditUndoTest, NothingToUndoAfterEmptyingNewTextOrAnEditThatCannotBeUndone)
{
    EditText model(false);
    model.Type(L'a');
    model.EmptyUndoBuffer();
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.Undo());
    model.Type(L'b');
    model.SetText(L"new");
    EXPECT_FALSE(model.CanUndo()) << "WM_SETTEXT";
    model.Type(L'c');
    model.ReplaceSelection(L"d", false);
    EXPECT_FALSE(model.CanUndo()) << "EM_REPLACESEL without undo";
    EXPECT_EQ(model.Text(), L"cdnew");
}

TEST(EditLimitTest, CutsWhatWouldPassTheLimitAndSaysSo)
{
    EditText single(false);
    EditText multi(true);
    EXPECT_EQ(single.Limit(), EditText::kDefaultLimit);
    EXPECT_EQ(multi.Limit(), EditText::kDefaultLimit);
    single.SetLimit(0);
    multi.SetLimit(0);
    EXPECT_EQ(single.Limit(), 0x7FFFFFFEu);
    EXPECT_EQ(multi.Limit(), 0xFFFFFFFFu);

    EditText model(true);
    model.SetLimit(5);
    model.SetText(L"abc");
    model.SetSelection(3, 3);
    EditOutcome outcome = model.ReplaceSelection(L"defg");
    EXPECT_EQ(model.Text(), L"abcde");
    EXPECT_TRUE(outcome.changed);
    EXPECT_TRUE(outcome.cutByLimit);
    outcome = model.Type(L'z');
    EXPECT_FALSE(outcome.changed);
    EXPECT_TRUE(outcome.cutByLimit);
    EXPECT_EQ(model.Text(), L"abcde");
    // The selection typed over makes room.
    model.SetSelection(0, 2);
    outcome = model.Type(L'x');
    EXPECT_TRUE(outcome.changed);
    EXPECT_FALSE(outcome.cutByLimit);
    EXPECT_EQ(model.Text(), L"xcde");

    // WM_SETTEXT is not limited.
    model.SetText(L"longer than five");
    EXPECT_EQ(model.Length(), 16u);

    // A line end is never cut in half.
    model.SetText(L"ab");
    model.SetLimit(3);
    model.SetSelection(2, 2);
    outcome = model.ReplaceSelection(L"\r\ncd");
    EXPECT_EQ(model.Text(), L"ab");
    EXPECT_TRUE(outcome.cutByLimit);
    model.SetLimit(4);
    model.ReplaceSelection(L"\r\ncd");
    EXPECT_EQ(model.Text(), L"ab\r\n");
    EXPECT_EQ(model.LineCount(), 2u);
}

TEST(EditFilterTest, DigitsOnlyRefusesOtherTypingButNotPasting)
{
    EditText model(false);
    model.SetDigitsOnly(true);
    EditOutcome outcome = model.Type(L'a');
    EXPECT_TRUE(outcome.refused);
    EXPECT_FALSE(outcome.changed);
    EXPECT_TRUE(model.Type(L'7').changed);
    EXPECT_TRUE(model.Type(L'0').changed);
    EXPECT_TRUE(model.Type(L'-').refused);
    // The platform lets a paste through.
    EXPECT_TRUE(model.ReplaceSelection(L"x1").changed);
    EXPECT_EQ(model.Text(), L"70x1");
}

TEST(EditFilterTest, CaseStylesTurnWhatIsTypedOrPasted)
{
    EditText upper(false);
    upper.SetCase(EditText::Case::Upper);
    upper.Type(L'a');
    upper.ReplaceSelection(L"bÄäßωя1!");
    EXPECT_EQ(upper.Text(), L"ABÄÄßΩЯ1!");
    EditText lower(false);
    lower.SetCase(EditText::Case::Lower);
    lower.Type(L'Q');
    lower.ReplaceSelection(L"RÄΩЯ");
    EXPECT_EQ(lower.Text(), L"qräωя");
    // WM_SETTEXT keeps the text as given.
    lower.SetText(L"KEPT");
    EXPECT_EQ(lower.Text(), L"KEPT");
}

TEST(EditFilterTest, PasswordShowsItsCharacterForEachCharacter)
{
    EditText model(false);
    model.SetText(L"secret");
    EXPECT_EQ(model.DisplayText(0, 6), L"secret");
    model.SetPassword(true);
    EXPECT_EQ(model.DisplayText(0, 6), L"******");
    EXPECT_EQ(model.DisplayText(4, 10), L"**") << "cut to the text";
    model.SetPasswordChar(L'#');
    EXPECT_EQ(model.DisplayText(0, 3), L"###");
    EXPECT_EQ(model.Text(), L"secret");
}

} // namespace
} // namespace thinwin::test

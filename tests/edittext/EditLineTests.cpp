// EditLineTests: the model's line answers, with and without a final line end and with soft breaks, and the line
// tables kept by edits matching tables built afresh.
#include "RowName.h"
#include "controls/EditText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Every character one pixel wide, so a width is a count of characters.
int OnePixelEach(const WCHAR*, int count)
{
    return count;
}

struct LineCase {
    std::string name;
    std::wstring text;
    int wrapWidth; // 0: no wrapping
    std::vector<long long> starts;
    std::vector<std::size_t> lengths;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c)
{
    return out << c.name;
}

class LineAnswerTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineAnswerTest, AnswersAsTheLineMessages)
{
    const LineCase& c = GetParam();
    EditText model(true);
    model.SetText(c.text);
    if (c.wrapWidth > 0) {
        model.SetWrap(c.wrapWidth, OnePixelEach);
    }
    ASSERT_EQ(model.LineCount(), c.starts.size());
    for (std::size_t line = 0; line < c.starts.size(); ++line) {
        EXPECT_EQ(model.LineIndex(static_cast<long long>(line)), c.starts[line]) << "line " << line;
        EXPECT_EQ(model.LineLength(c.starts[line]), c.lengths[line]) << "line " << line;
        EXPECT_EQ(model.LineFromChar(c.starts[line]), line) << "line " << line;
        const long long last = c.starts[line] + static_cast<long long>(c.lengths[line]);
        EXPECT_EQ(model.LineFromChar(last), line + 1 < c.starts.size() && c.starts[line + 1] == last ? line + 1 : line)
            << "the end of line " << line;
    }
    EXPECT_EQ(model.LineIndex(static_cast<long long>(c.starts.size())), -1) << "a line past the last";
    EXPECT_EQ(model.LineFromChar(1000000), c.starts.size() - 1) << "past the end is the last line";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineAnswerTest,
    ::testing::Values(LineCase{"Empty", L"", 0, {0}, {0}}, LineCase{"OneLine", L"abc", 0, {0}, {3}},
                      LineCase{"FinalLineEnd", L"abc\r\n", 0, {0, 5}, {3, 0}},
                      LineCase{"NoFinalLineEnd", L"a\r\nbc\r\ndef", 0, {0, 3, 7}, {1, 2, 3}},
                      LineCase{"EmptyLines", L"\r\n\r\nx", 0, {0, 2, 4}, {0, 0, 1}},
                      // Only "\r\n" ends a line, as in the platform's multi-line control.
                      LineCase{"LoneLineFeedAndReturn", L"a\nb\rc", 0, {0}, {5}},
                      // The spaces that do not fit stay at the end of their line.
                      LineCase{"WrapsAtSpaces", L"aaa bbb ccc", 8, {0, 8}, {8, 3}},
                      LineCase{"CutsAWordWiderThanTheLine", L"abcdefghijkl", 5, {0, 5, 10}, {5, 5, 2}},
                      LineCase{"SoftAndHardBreaks", L"ab cd\r\nef", 3, {0, 3, 7}, {3, 2, 2}},
                      LineCase{"WrappedWithFinalLineEnd", L"aaaa bb\r\n", 5, {0, 5, 9}, {5, 2, 0}},
                      LineCase{"HangingSpacesEndTheLine", L"abc      \r\nd", 4, {0, 11}, {9, 1}}),
    RowName{});

TEST(EditLineTest, SingleLineIsOneLineWhateverItHolds)
{
    EditText model(false);
    model.SetText(L"a\r\nb");
    EXPECT_EQ(model.LineCount(), 1u);
    EXPECT_EQ(model.LineFromChar(3), 0u);
    EXPECT_EQ(model.LineIndex(0), 0);
    EXPECT_EQ(model.LineIndex(1), -1);
    EXPECT_EQ(model.LineLength(2), 4u);
}

TEST(EditLineTest, MinusOneMeansTheCaretOrTheSelection)
{
    EditText model(true);
    model.SetText(L"first\r\nsecond\r\nthird");
    // From the fourth character of one line to the third from the end of the next: 3 and 3 left unselected.
    model.SetSelection(3, 7 + 3);
    EXPECT_EQ(model.LineFromChar(-1), 0u) << "the selection's start";
    EXPECT_EQ(model.LineLength(-1), 3u + 3u);
    model.SetSelection(16, 16);
    EXPECT_EQ(model.LineIndex(-1), 15) << "the caret's line";
    EXPECT_EQ(model.LineLength(-1), 5u);
}

TEST(EditLineTest, WrapFollowsEditsBothWays)
{
    EditText model(true);
    model.SetText(L"aaaa bbbb");
    model.SetWrap(8, OnePixelEach);
    ASSERT_EQ(model.LineCount(), 2u);
    // The last character of the second line goes, and its word fits on the first line again.
    model.SetSelection(9, 9);
    model.DeleteBack();
    EXPECT_EQ(model.LineCount(), 1u);
    model.Type(L'b');
    EXPECT_EQ(model.LineCount(), 2u);
    EXPECT_EQ(model.LineIndex(1), 5);
    // Typing at the start pushes words down.
    model.SetSelection(0, 0);
    model.ReplaceSelection(L"xxxx ");
    EXPECT_EQ(model.LineCount(), 3u);
    EXPECT_EQ(model.LineIndex(1), 5);
    EXPECT_EQ(model.LineIndex(2), 10);
    model.SetWrap(0, nullptr);
    EXPECT_EQ(model.LineCount(), 1u) << "wrapping off";
}

// Wide and narrow letters, so lines of the same length wrap differently.
int BWide(const WCHAR* text, int count)
{
    int width = 0;
    for (int i = 0; i < count; ++i) {
        width += text[i] == L'b' ? 3 : 1;
    }
    return width;
}

// The text with its line ends and spaces made visible, for a failure's message.
std::string Shown(const std::wstring& text)
{
    std::string out = "\"";
    for (const WCHAR c : text) {
        out += c == L'\r' ? std::string("\\r") : c == L'\n' ? std::string("\\n") : std::string(1, static_cast<char>(c));
    }
    return out + "\"";
}

// Every line answer of a model that was edited, against one that was given the same text at once.
::testing::AssertionResult SameLines(const EditText& edited, int wrapWidth)
{
    EditText fresh(true);
    fresh.SetText(edited.Text());
    if (wrapWidth > 0) {
        fresh.SetWrap(wrapWidth, BWide);
    }
    if (fresh.LineCount() != edited.LineCount()) {
        return ::testing::AssertionFailure()
               << edited.LineCount() << " lines, not " << fresh.LineCount() << " in " << Shown(edited.Text());
    }
    for (std::size_t line = 0; line < fresh.LineCount(); ++line) {
        const long long want = fresh.LineIndex(static_cast<long long>(line));
        if (edited.LineIndex(static_cast<long long>(line)) != want) {
            return ::testing::AssertionFailure()
                   << "line " << line << " starts at " << edited.LineIndex(static_cast<long long>(line)) << ", not "
                   << want << " in " << Shown(edited.Text());
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(EditLineTest, TablesKeptByEditsMatchTablesBuiltAfresh)
{
    // Line ends made and unmade from either half, at the edges of edits, with wrapping on and off.
    const std::wstring alphabet = L"ab  \r\n\r\n";
    for (const int wrapWidth : {0, 7}) {
        std::mt19937 random(20261224u + static_cast<unsigned>(wrapWidth));
        EditText model(true);
        model.SetText(L"one two\r\nthree four five\r\n\r\nsix");
        if (wrapWidth > 0) {
            model.SetWrap(wrapWidth, BWide);
        }
        for (int step = 0; step < 3000; ++step) {
            const std::size_t length = model.Length();
            const auto at = static_cast<long long>(random() % (length + 1));
            const auto span = static_cast<long long>(random() % 4);
            model.SetSelection(at, std::min<long long>(at + span, static_cast<long long>(length)));
            switch (random() % 4) {
            case 0: model.Type(alphabet[random() % alphabet.size()]); break;
            case 1: model.DeleteBack(); break;
            case 2: model.DeleteForward(); break;
            default: {
                std::wstring put;
                for (unsigned n = random() % 5; n > 0; --n) {
                    put += alphabet[random() % alphabet.size()];
                }
                model.ReplaceSelection(put);
            }
            }
            if (random() % 7 == 0) {
                model.Undo();
            }
            ASSERT_TRUE(SameLines(model, wrapWidth)) << "step " << step << ", width " << wrapWidth;
        }
    }
}

} // namespace
} // namespace thinwin::test

// EditMessageTests: the edit control's answers to the program's messages, its text in either form, the limit, and
// the notifications its parent hears, in order.
#include "EditTest.h"

#include "WindowText.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Gives the plain tests a suite of their own, apart from the table-driven fixtures below, which
// derive from EditTest directly.
class EditMessageTest : public EditTest {};

TEST_F(EditMessageTest, TextMadeWithTheWindowReadsBackInEitherForm)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "first");
    EXPECT_EQ(TextOf(edit), "first");
    EXPECT_EQ(GetWindowTextLengthA(edit), 5);
    ASSERT_TRUE(SetWindowTextA(edit, "second text"));
    wchar_t wide[32] = {};
    // The length returned leaves out the terminator: "second text" is 11 characters.
    EXPECT_EQ(GetWindowTextW(edit, wide, 32), 11);
    EXPECT_STREQ(wide, L"second text");
    // A buffer too small takes what fits and its terminator.
    char small[4] = {};
    // The size passed counts the terminator, so a buffer of 4 holds three characters.
    EXPECT_EQ(Send(edit, WM_GETTEXT, sizeof small, reinterpret_cast<LPARAM>(small)), 3);
    EXPECT_STREQ(small, "sec");

    HWND unicode = CreateEditW(ES_AUTOHSCROLL, L"\u00e9t\u00e9");
    char ansi[8] = {};
    EXPECT_EQ(GetWindowTextA(unicode, ansi, 8), 3);
    // The byte 0xE9 is this letter in code page 1252, so the test relies on a system ANSI code
    // page that has it there.
    EXPECT_STREQ(ansi, "\xe9t\xe9");
}

TEST_F(EditMessageTest, TextMessagesCrossBetweenTheForms)
{
    // An ANSI sender to a control made through the W call, and a Unicode sender to one made through the A call.
    HWND unicode = CreateEditW(ES_AUTOHSCROLL, L"");
    SendMessageA(unicode, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("caf\xe9"));
    wchar_t wide[8] = {};
    GetWindowTextW(unicode, wide, 8);
    EXPECT_STREQ(wide, L"caf\u00e9");
    char line[8] = {};
    // EM_GETLINE takes the buffer's size from its first WORD, so it is written there before the
    // call. With room for 3, "caf" is all that comes back of the four letters.
    const WORD room = 3;
    std::memcpy(line, &room, sizeof room);
    EXPECT_EQ(SendMessageA(unicode, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line)), 3);
    // EM_GETLINE writes no terminator, so the string is built from the count.
    EXPECT_EQ(std::string(line, 3), "caf");
    // The letter has the same value, 0xE9, as an ANSI byte and as a UTF-16 unit, so both forms of
    // the question must give the same answer.
    SendMessageA(unicode, EM_SETPASSWORDCHAR, 0xE9, 0);
    EXPECT_EQ(SendMessageW(unicode, EM_GETPASSWORDCHAR, 0, 0), 0xE9);
    EXPECT_EQ(SendMessageA(unicode, EM_GETPASSWORDCHAR, 0, 0), 0xE9);

    HWND ansi = CreateEdit(ES_AUTOHSCROLL);
    SendMessageW(ansi, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\u00e9t\u00e9"));
    EXPECT_EQ(TextOf(ansi), "\xe9t\xe9");
    wchar_t wideLine[8] = {};
    // The room is counted in characters, not bytes: 8 for the array of 8 wide characters.
    const WORD wideRoom = 8;
    std::memcpy(wideLine, &wideRoom, sizeof wideRoom);
    EXPECT_EQ(SendMessageW(ansi, EM_GETLINE, 0, reinterpret_cast<LPARAM>(wideLine)), 3);
    EXPECT_EQ(std::wstring(wideLine, 3), L"\u00e9t\u00e9");
}

// One EM_SETSEL call and the range that must come back from it, lower end first.
struct SelectionCase {
    const char* name;
    int start;
    int end;
    std::pair<int, int> selection;
    friend void PrintTo(const SelectionCase& row, std::ostream* out) { *out << row.name; }
};

class EditSetSelTest : public EditTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(EditSetSelTest, SelectsAsAsked)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abcdefgh");
    // Starts from a known caret, so the row that begins with -1 has something to show: the
    // selection goes and the caret stays at 3.
    Send(edit, EM_SETSEL, 3, 3);
    // A start of -1 becomes a WPARAM with every bit set, which is how the message spells it.
    Send(edit, EM_SETSEL, static_cast<WPARAM>(GetParam().start), GetParam().end);
    EXPECT_EQ(Selection(edit), GetParam().selection);
    // EM_GETSEL also packs both ends into its return value, 16 bits each, which is enough for this
    // short text.
    const LRESULT packed = Send(edit, EM_GETSEL);
    EXPECT_EQ(LOWORD(packed), GetParam().selection.first);
    EXPECT_EQ(HIWORD(packed), GetParam().selection.second);
}

// The text has 8 characters, so an end of -1 and an end of 100 both come back as 8. Ends given in
// reverse are put in order: 5 and 2 read back as 2 and 5.
INSTANTIATE_TEST_SUITE_P(Ends, EditSetSelTest,
                         ::testing::Values(SelectionCase{"InOrder", 2, 5, {2, 5}},
                                           SelectionCase{"Reversed", 5, 2, {2, 5}},
                                           SelectionCase{"AllOfIt", 0, -1, {0, 8}},
                                           SelectionCase{"PastTheEndIsTheEnd", 6, 100, {6, 8}},
                                           SelectionCase{"MinusOneTakesTheSelectionAway", -1, 0, {3, 3}},
                                           SelectionCase{"Empty", 4, 4, {4, 4}}));

// The answers of a multi-line control holding three lines.
struct AnswerCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT answer;
    friend void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }
};

class EditAnswerTest : public EditTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(EditAnswerTest, Answers)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, "one\r\ntwo\r\nthree", 200, 80);
    Send(edit, EM_SETSEL, 5, 6);
    EXPECT_EQ(Send(edit, GetParam().message, GetParam().wParam, GetParam().lParam), GetParam().answer);
}

// EM_LINELENGTH takes a character, not a line: 6 is in "two" and gives 3, 12 is in "three" and
// gives 5. With -1 it counts the unselected characters of the selected line, 3 - 1 = 2. EM_SCROLL
// puts TRUE in the high word for an action it knows and the lines moved in the low word, 0 here as
// all three lines already fit.
INSTANTIATE_TEST_SUITE_P(
    Lines, EditAnswerTest,
    ::testing::Values(AnswerCase{"LineCount", EM_GETLINECOUNT, 0, 0, 3},
                      AnswerCase{"LineIndex", EM_LINEINDEX, 2, 0, 10},
                      AnswerCase{"LineIndexOfTheCaretsLine", EM_LINEINDEX, static_cast<WPARAM>(-1), 0, 5},
                      AnswerCase{"LineIndexPastTheLast", EM_LINEINDEX, 3, 0, -1},
                      AnswerCase{"LineLengthLeavesTheLineEndOut", EM_LINELENGTH, 6, 0, 3},
                      AnswerCase{"LineLengthOfTheLastLine", EM_LINELENGTH, 12, 0, 5},
                      AnswerCase{"LineLengthUnselected", EM_LINELENGTH, static_cast<WPARAM>(-1), 0, 2},
                      AnswerCase{"LineLengthPastTheText", EM_LINELENGTH, 100, 0, 0},
                      AnswerCase{"LineFromChar", EM_LINEFROMCHAR, 11, 0, 2},
                      AnswerCase{"LineFromCharOfTheSelection", EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0, 1},
                      AnswerCase{"FirstVisibleLine", EM_GETFIRSTVISIBLELINE, 0, 0, 0},
                      AnswerCase{"DefaultLimit", EM_GETLIMITTEXT, 0, 0, 32767},
                      AnswerCase{"NothingToUndo", EM_CANUNDO, 0, 0, FALSE},
                      AnswerCase{"UndoFailsWithNothingToUndo", EM_UNDO, 0, 0, FALSE},
                      AnswerCase{"NotModified", EM_GETMODIFY, 0, 0, FALSE},
                      AnswerCase{"NoPasswordCharacter", EM_GETPASSWORDCHAR, 0, 0, 0},
                      AnswerCase{"PositionPastTheText", EM_POSFROMCHAR, 100, 0, -1},
                      AnswerCase{"ScrollIsRefusedAnUnknownAction", EM_SCROLL, SB_THUMBTRACK, 0, FALSE},
                      AnswerCase{"ScrollOfNothingMovesNoLine", EM_SCROLL, SB_LINEDOWN, 0, MAKELRESULT(0, TRUE)},
                      AnswerCase{"AMultiLineControlWantsEveryKey", WM_GETDLGCODE, 0, 0,
                                 DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS}));

TEST_F(EditMessageTest, ASingleLineControlAnswersForItsOneLine)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL | ES_PASSWORD, "secret");
    EXPECT_EQ(Send(edit, EM_GETLINECOUNT), 1);
    // The 3 is again a character position, so the answer is the length of the line it lies in, all
    // 6 characters.
    EXPECT_EQ(Send(edit, EM_LINELENGTH, 3), 6);
    EXPECT_EQ(Send(edit, EM_GETPASSWORDCHAR), '*');
    EXPECT_EQ(Send(edit, WM_GETDLGCODE), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
    // A single-line control answers TRUE even with nothing to undo, unlike the multi-line control
    // in the table above.
    EXPECT_EQ(Send(edit, EM_UNDO), TRUE);
    EXPECT_EQ(Send(edit, EM_SCROLL, SB_LINEDOWN), FALSE);
    // Reading lines gives the real text; the password character affects only what is drawn.
    EXPECT_EQ(Lines(edit), std::vector<std::string>{"secret"});
}

TEST_F(EditMessageTest, AMultiLineControlLeavesTabEscapeAndPlainEnterToTheDialog)
{
    HWND plain = CreateEdit(ES_MULTILINE, "", 160, 60);
    HWND wantsReturn = CreateEdit(ES_MULTILINE | ES_WANTRETURN, "", 160, 60, kEditId + 1, 20, 90);
    // Asks as a dialog does, with the key in wParam and the waiting message in lParam, and keeps
    // only the bit that claims the key for the control.
    const auto codeFor = [](HWND edit, WPARAM key) {
        MSG msg{};
        msg.hwnd = edit;
        msg.message = WM_KEYDOWN;
        msg.wParam = key;
        return Send(edit, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg)) & DLGC_WANTALLKEYS;
    };
    // Without ES_WANTRETURN the bit is clear, so Enter is left for the dialog's default button.
    EXPECT_EQ(codeFor(plain, VK_RETURN), 0);
    EXPECT_EQ(codeFor(wantsReturn, VK_RETURN), DLGC_WANTALLKEYS);
    // ES_WANTRETURN claims Enter alone: Tab and Escape still go to the dialog.
    EXPECT_EQ(codeFor(wantsReturn, VK_TAB), 0);
    EXPECT_EQ(codeFor(wantsReturn, VK_ESCAPE), 0);
    EXPECT_EQ(codeFor(plain, 'A'), DLGC_WANTALLKEYS);
}

TEST_F(EditMessageTest, EveryLineReadsBackWithGetLine)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL, "one\r\n\r\nthree", 200, 80);
    // The middle line is empty and must still be returned, as an empty string in its place.
    EXPECT_EQ(Lines(edit), (std::vector<std::string>{"one", "", "three"}));
    char small[8] = {};
    const WORD room = 2;
    std::memcpy(small, &room, sizeof room);
    EXPECT_EQ(Send(edit, EM_GETLINE, 2, reinterpret_cast<LPARAM>(small)), 2);
    EXPECT_EQ(std::string(small, 2), "th");
    // Lines count from 0, so 3 is one past the last and copies nothing.
    EXPECT_EQ(Send(edit, EM_GETLINE, 3, reinterpret_cast<LPARAM>(small)), 0);
}

TEST_F(EditMessageTest, TheLimitCutsTypingAndTellsTheParent)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL);
    Send(edit, EM_LIMITTEXT, 4);
    EXPECT_EQ(Send(edit, EM_GETLIMITTEXT), 4);
    Focus(edit);
    // Drops the notices of the focus change, so the list holds only what typing caused.
    log.Clear();
    TypeText("abcdef");
    EXPECT_EQ(TextOf(edit), "abcd");
    const std::vector<int> codes = Notifications();
    // Guards the call to back() below, which needs a list that is not empty.
    ASSERT_FALSE(codes.empty());
    // Only the last code is checked: "e" and "f" come after the limit of 4 is reached, so the
    // typing has to end in a refusal.
    EXPECT_EQ(codes.back(), EN_MAXTEXT);
    // The text the program sets is not held to the limit.
    SetWindowTextA(edit, "longer than four");
    EXPECT_EQ(TextOf(edit), "longer than four");
    // 0 is the largest limit a single-line control takes.
    Send(edit, EM_LIMITTEXT, 0);
    EXPECT_EQ(Send(edit, EM_GETLIMITTEXT), 0x7FFFFFFE);
}

TEST_F(EditMessageTest, ReplaceSelPutsTextInAndMayBeUndone)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "hello world");
    Send(edit, EM_SETSEL, 6, 11);
    // TRUE makes the replacement undoable. "there" goes in at 6 and is 5 long, so the caret ends
    // at 11.
    Send(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("there"));
    EXPECT_EQ(TextOf(edit), "hello there");
    EXPECT_EQ(Selection(edit), std::make_pair(11, 11));
    EXPECT_EQ(Send(edit, EM_GETMODIFY), TRUE);
    EXPECT_EQ(Send(edit, EM_CANUNDO), TRUE);
    EXPECT_EQ(Send(edit, EM_UNDO), TRUE);
    EXPECT_EQ(TextOf(edit), "hello world");
    // With FALSE the replacement cannot be undone, and nothing earlier can be either.
    Send(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("!"));
    EXPECT_EQ(Send(edit, EM_CANUNDO), FALSE);
    // The modified flag is the program's to clear, whatever edits went before.
    Send(edit, EM_SETMODIFY, FALSE);
    EXPECT_EQ(Send(edit, EM_GETMODIFY), FALSE);
}

TEST_F(EditMessageTest, PasswordCharacterShowsAndGoes)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abc");
    Send(edit, EM_SETPASSWORDCHAR, '#');
    EXPECT_EQ(Send(edit, EM_GETPASSWORDCHAR), '#');
    // The style bit follows the character: setting one adds ES_PASSWORD, and setting 0 takes it
    // away again.
    EXPECT_NE(GetWindowLongPtrA(edit, GWL_STYLE) & ES_PASSWORD, 0);
    Send(edit, EM_SETPASSWORDCHAR, 0);
    EXPECT_EQ(Send(edit, EM_GETPASSWORDCHAR), 0);
    EXPECT_EQ(GetWindowLongPtrA(edit, GWL_STYLE) & ES_PASSWORD, 0);
    EXPECT_EQ(TextOf(edit), "abc");
}

TEST_F(EditMessageTest, ReadOnlyComesAndGoesByMessage)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "ab");
    EXPECT_EQ(Send(edit, EM_SETREADONLY, TRUE), TRUE);
    // The message changes the window's style too, so a program that reads the style sees the same
    // state.
    EXPECT_NE(GetWindowLongPtrA(edit, GWL_STYLE) & ES_READONLY, 0);
    Focus(edit);
    TypeText("x");
    EXPECT_EQ(TextOf(edit), "ab");
    Send(edit, EM_SETREADONLY, FALSE);
    // The same key as before now goes in, at the start of the text, where the caret has stayed.
    TypeText("x");
    EXPECT_EQ(TextOf(edit), "xab");
}

TEST_F(EditMessageTest, MarginsAreSetAndRead)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL);
    // The left margin is the low word and the right one the high word.
    Send(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(5, 7));
    EXPECT_EQ(Send(edit, EM_GETMARGINS), MAKELONG(5, 7));
    RECT client{};
    GetClientRect(edit, &client);
    RECT format{};
    Send(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(format.left, 5);
    // The formatting rectangle is the client area less the margins, so the right margin is taken
    // off the client width.
    EXPECT_EQ(format.right, client.right - 7);
    // Only the right margin is flagged, so the 1 in the low word is ignored and the left margin
    // stays 5.
    Send(edit, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELONG(1, 2));
    EXPECT_EQ(Send(edit, EM_GETMARGINS), MAKELONG(5, 2));
    // Without a font of the program's, the font's own margins are none.
    Send(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(EC_USEFONTINFO, EC_USEFONTINFO));
    EXPECT_EQ(Send(edit, EM_GETMARGINS), 0);
}

TEST_F(EditMessageTest, AMultiLineControlTakesTheProgramsFormattingRectangle)
{
    HWND multi = CreateEdit(ES_MULTILINE, "alpha beta gamma delta", 200, 80);
    HWND single = CreateEdit(ES_AUTOHSCROLL, "alpha", 200, 24, kEditId + 1, 20, 110);
    // The line count at the control's own width, kept to compare with the narrow layout and with
    // the layout after the reset.
    const LRESULT wide = Send(multi, EM_GETLINECOUNT);
    // 60 pixels wide, against a control of 200, so the words can no longer share as many lines.
    RECT narrow{10, 5, 70, 60};
    Send(multi, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&narrow));
    RECT got{};
    Send(multi, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&got));
    EXPECT_TRUE(EqualRect(&got, &narrow));
    // The text is laid out in it: narrower, it wraps onto more lines, and starts at its corner.
    EXPECT_GT(Send(multi, EM_GETLINECOUNT), wide);
    EXPECT_EQ(Send(multi, EM_POSFROMCHAR, 0), MAKELONG(10, 5));
    // A null rectangle gives the control back its own.
    Send(multi, EM_SETRECT, 0, 0);
    EXPECT_EQ(Send(multi, EM_GETLINECOUNT), wide);
    RECT before{};
    Send(single, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&before));
    Send(single, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&narrow));
    Send(single, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&got));
    // A single-line control ignores EM_SETRECT, so its rectangle must be the one read before.
    EXPECT_TRUE(EqualRect(&got, &before));
}

TEST_F(EditMessageTest, PositionsAndPointsMapToEachOther)
{
    // Characters 1 and 5 are the "b" of each line, as the line end takes positions 2 and 3. They
    // must share an x and differ in y.
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL, "ab\r\nab", 200, 80);
    const LRESULT first = Send(edit, EM_POSFROMCHAR, 0);
    const LRESULT second = Send(edit, EM_POSFROMCHAR, 1);
    const LRESULT below = Send(edit, EM_POSFROMCHAR, 5);
    // The words are cast to short because a position scrolled out of view is negative.
    EXPECT_GT(static_cast<short>(LOWORD(second)), static_cast<short>(LOWORD(first)));
    EXPECT_GT(static_cast<short>(HIWORD(below)), static_cast<short>(HIWORD(first)));
    EXPECT_EQ(LOWORD(below), LOWORD(second));
    // The point of a character is the character, and its line comes with it.
    EXPECT_EQ(Send(edit, EM_CHARFROMPOS, 0, below), MAKELONG(5, 1));
    EXPECT_EQ(Send(edit, EM_CHARFROMPOS, 0, second), MAKELONG(1, 0));
}

// What the parent hears, in order.
struct NoticeCase {
    const char* name;
    DWORD style;
    // A plain function pointer, so the actions in the table can capture nothing; they use the
    // control they are given and EditTest's static helpers.
    void (*act)(HWND edit);
    std::vector<int> codes;
    friend void PrintTo(const NoticeCase& row, std::ostream* out) { *out << row.name; }
};

// The control is made and focused before the action runs, so a row holds only the style, the
// action and the codes expected from it.
class EditNoticeTest : public EditTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(EditNoticeTest, TellsTheParent)
{
    // A multi-line control is made taller, so that it has room for more than one line.
    HWND edit = CreateEdit(GetParam().style, "", 200, (GetParam().style & ES_MULTILINE) ? 80 : 24);
    Focus(edit);
    // Has to follow Focus, or the notice of gaining the focus would stand in front of every
    // expected list.
    log.Clear();
    GetParam().act(edit);
    EXPECT_EQ(Notifications(), GetParam().codes);
}

// The lists are compared whole, so an empty one means that nothing at all was sent. WM_SETTEXT is
// silent in a multi-line control while EM_REPLACESEL is not, hence a row for each. ES_NUMBER takes
// digits only, so the typed "a" is refused.
INSTANTIATE_TEST_SUITE_P(
    Changes, EditNoticeTest,
    ::testing::Values(
        NoticeCase{
            "TypingUpdatesThenChanges", ES_AUTOHSCROLL, [](HWND) { EditTest::TypeText("a"); }, {EN_UPDATE, EN_CHANGE}},
        NoticeCase{
            "ARefusedCharacterChangesNothing", ES_AUTOHSCROLL | ES_NUMBER, [](HWND) { EditTest::TypeText("a"); }, {}},
        NoticeCase{"AMoveChangesNothing", ES_AUTOHSCROLL, [](HWND) { EditTest::Tap(VK_LEFT); }, {}},
        NoticeCase{"SetTextOfASingleLineControlChanges",
                   ES_AUTOHSCROLL,
                   [](HWND edit) { SetWindowTextA(edit, "x"); },
                   {EN_UPDATE, EN_CHANGE}},
        NoticeCase{
            "SetTextOfAMultiLineControlIsSilent", ES_MULTILINE, [](HWND edit) { SetWindowTextA(edit, "x"); }, {}},
        NoticeCase{"ReplaceSelChanges",
                   ES_MULTILINE,
                   [](HWND edit) { EditTest::Send(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x")); },
                   {EN_UPDATE, EN_CHANGE}},
        NoticeCase{"FocusComesAndGoes", ES_AUTOHSCROLL, [](HWND) { SetFocus(nullptr); }, {EN_KILLFOCUS}}));

TEST_F(EditMessageTest, EnChangeComesAfterTheTextIsDrawn)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL);
    Focus(edit);
    // WM_PAINT goes to the control and not to the parent, so the control has to be watched as
    // well.
    log.Subclass(edit);
    // Leaves just the painting and the notifications, so Matches can check their order without
    // listing the key messages between them.
    log.Only({WM_PAINT, WM_COMMAND});
    log.Clear();
    TypeText("a");
    // EN_UPDATE comes before the new text is on the screen and EN_CHANGE after it, so the paint
    // must fall between the two. WM_COMMAND carries the control's id in the low word and the code
    // in the high word.
    EXPECT_TRUE(log.Matches({Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kEditId, EN_UPDATE)), Msg(WM_PAINT).To(edit),
                             Msg(WM_COMMAND).To(parent).WParam(MAKEWPARAM(kEditId, EN_CHANGE))}));
}

} // namespace
} // namespace thinwin::test

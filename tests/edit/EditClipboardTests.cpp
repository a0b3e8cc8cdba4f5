// EditClipboardTests: text through the clipboard between edit controls, by keys and by message, what a read-only
// or password control lets out, and the context menu's items and what they do.
#include "EditTest.h"

#include "CheckedInput.h"
#include "IdleSteps.h"
#include "WindowText.h"
#include "input/SendInputHelpers.h"

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Differs from kEditId so that Notifications(kOtherId) can tell the second control's notices from
// the first's.
constexpr int kOtherId = EditTest::kEditId + 1;

// Tests fill, read or clear the clipboard through these helpers. Each one opens the clipboard and
// closes it again before it returns, because an open clipboard would keep the control under test
// from opening it.
class EditClipboardTest : public EditTest {
protected:
    // Opened for the parent: a clipboard emptied with no owner takes no data.
    void PutOnClipboard(const char* text) const
    {
        ASSERT_TRUE(OpenClipboard(parent));
        EmptyClipboard();
        // CF_TEXT is null-terminated, so the terminator is counted and copied: "clip" takes 5
        // bytes.
        const std::size_t size = std::strlen(text) + 1;
        // SetClipboardData requires memory allocated as moveable, which is why it has to be locked
        // to be written.
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(memory), text, size);
        GlobalUnlock(memory);
        // Once this succeeds the system owns the memory, so it is not freed here.
        SetClipboardData(CF_TEXT, memory);
        CloseClipboard();
    }

    // The two bracketed answers stand for a clipboard that would not open and one without text, so
    // a failed comparison shows which it was instead of an empty string.
    static std::string ClipboardText()
    {
        std::string text;
        if (!OpenClipboard(nullptr)) {
            return "(not opened)";
        }
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            // The copy is made while the memory is locked and the clipboard open. The handle stays
            // the clipboard's, so it is neither freed nor kept.
            text = static_cast<const char*>(GlobalLock(data));
            GlobalUnlock(data);
        } else {
            text = "(none)";
        }
        CloseClipboard();
        return text;
    }

    static void EmptyTheClipboard()
    {
        // No owner is needed here, since nothing is put on the clipboard afterwards.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
};

TEST_F(EditClipboardTest, CtrlCThenCtrlVCarriesTheSelectionToAnotherEdit)
{
    HWND from = CreateEdit(ES_AUTOHSCROLL, "copy this text");
    HWND to = CreateEdit(ES_AUTOHSCROLL, "[]", 160, 24, kOtherId, 20, 60);
    Focus(from);
    // The end is exclusive: 5 to 9 covers characters 5, 6, 7 and 8, "this".
    Send(from, EM_SETSEL, 5, 9);
    TapWith('C', VK_CONTROL);
    EXPECT_EQ(ClipboardText(), "this");
    Focus(to);
    // The caret goes between the brackets, so the four pasted characters leave it at 1 + 4 = 5.
    Send(to, EM_SETSEL, 1, 1);
    // Drops what creation and the focus changes recorded, because the notifications are compared
    // as a whole list.
    log.Clear();
    TapWith('V', VK_CONTROL);
    EXPECT_EQ(TextOf(to), "[this]");
    EXPECT_EQ(Selection(to), std::make_pair(5, 5));
    EXPECT_EQ(Notifications(kOtherId), (std::vector<int>{EN_UPDATE, EN_CHANGE}));
    EXPECT_EQ(TextOf(from), "copy this text");
}

TEST_F(EditClipboardTest, CutTakesTheSelectionAndUndoBringsItBack)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abcdef");
    Focus(edit);
    Send(edit, EM_SETSEL, 1, 3);
    TapWith('X', VK_CONTROL);
    EXPECT_EQ(ClipboardText(), "bc");
    EXPECT_EQ(TextOf(edit), "adef");
    TapWith('Z', VK_CONTROL);
    EXPECT_EQ(TextOf(edit), "abcdef");
    // The older keys do the same: Shift+Delete cuts, Ctrl+Insert copies, Shift+Insert pastes.
    Send(edit, EM_SETSEL, 0, 2);
    TapWith(VK_DELETE, VK_SHIFT);
    EXPECT_EQ(TextOf(edit), "cdef");
    EXPECT_EQ(ClipboardText(), "ab");
    // The caret is put at the end of "cdef", so the "ab" cut just before comes back after it.
    Send(edit, EM_SETSEL, 4, 4);
    TapWith(VK_INSERT, VK_SHIFT);
    EXPECT_EQ(TextOf(edit), "cdefab");
    Send(edit, EM_SETSEL, 0, 1);
    TapWith(VK_INSERT, VK_CONTROL);
    EXPECT_EQ(ClipboardText(), "c");
}

// The control is never given the focus here, so the messages have to work without it.
TEST_F(EditClipboardTest, TheClipboardMessagesDoWhatTheKeysDo)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "one two");
    Send(edit, EM_SETSEL, 0, 3);
    Send(edit, WM_COPY);
    EXPECT_EQ(ClipboardText(), "one");
    // WM_CLEAR deletes without touching the clipboard, which is why the paste that follows can
    // still put "one" back.
    Send(edit, WM_CLEAR);
    EXPECT_EQ(TextOf(edit), " two");
    Send(edit, WM_PASTE);
    EXPECT_EQ(TextOf(edit), "one two");
    Send(edit, EM_SETSEL, 3, 7);
    Send(edit, WM_CUT);
    EXPECT_EQ(TextOf(edit), "one");
    EXPECT_EQ(ClipboardText(), " two");
    EXPECT_EQ(Send(edit, WM_UNDO), TRUE);
    EXPECT_EQ(TextOf(edit), "one two");
}

TEST_F(EditClipboardTest, ASingleLineControlPastesTheFirstLineAlone)
{
    PutOnClipboard("first\r\nsecond");
    HWND single = CreateEdit(ES_AUTOHSCROLL);
    // Takes the same clipboard text as the single-line control and keeps both lines, so the cut at
    // the line end is the single-line control's doing and not the clipboard's.
    HWND multi = CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL, "", 160, 60, kOtherId, 20, 60);
    Send(single, WM_PASTE);
    Send(multi, WM_PASTE);
    EXPECT_EQ(TextOf(single), "first");
    EXPECT_EQ(TextOf(multi), "first\r\nsecond");
    EXPECT_EQ(Send(multi, EM_GETLINECOUNT), 2);
}

TEST_F(EditClipboardTest, ReadOnlyCopiesButNeitherCutsNorPastes)
{
    // A marker: a refused cut that still copied would replace "pasted" with "fixed".
    PutOnClipboard("pasted");
    HWND edit = CreateEdit(ES_AUTOHSCROLL | ES_READONLY, "fixed");
    Focus(edit);
    Send(edit, EM_SETSEL, 0, 5);
    TapWith('X', VK_CONTROL);
    EXPECT_EQ(TextOf(edit), "fixed");
    EXPECT_EQ(ClipboardText(), "pasted");
    TapWith('V', VK_CONTROL);
    EXPECT_EQ(TextOf(edit), "fixed");
    // Copy comes last because it is the one key here that replaces the marker.
    TapWith('C', VK_CONTROL);
    EXPECT_EQ(ClipboardText(), "fixed");
}

TEST_F(EditClipboardTest, APasswordNeverReachesTheClipboard)
{
    PutOnClipboard("before");
    HWND edit = CreateEdit(ES_AUTOHSCROLL | ES_PASSWORD, "secret");
    Send(edit, EM_SETSEL, 0, -1);
    Send(edit, WM_COPY);
    // A cut could fail in two ways, by letting the text out or by deleting it, so both the
    // clipboard and the control's text are checked.
    Send(edit, WM_CUT);
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_EQ(TextOf(edit), "secret");
}

// One item of a shown menu: its text and whether it is greyed; a separator has no text.
struct MenuItem {
    std::string text;
    bool grayed;
    // Lets EXPECT_EQ compare whole vectors of items.
    bool operator==(const MenuItem&) const = default;
    friend void PrintTo(const MenuItem& item, std::ostream* out)
    {
        *out << (item.text.empty() ? "----" : item.text) << (item.grayed ? " (greyed)" : "");
    }
};

// Reads by position, because separators have to be counted too and carry no text to find them by.
std::vector<MenuItem> ItemsOf(HMENU menu)
{
    std::vector<MenuItem> items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // Cleared for each item, so a separator comes out as an empty string.
        char text[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        items.push_back(MenuItem{text, (state & MF_GRAYED) != 0});
    }
    return items;
}

// One row of the greying table: how the control and the clipboard are prepared, and which commands
// must then be grey.
struct MenuCase {
    const char* name;
    DWORD style;
    const char* text;
    int selStart;
    // Passed to EM_SETSEL as it is, so 0 and -1 select the whole text.
    int selEnd;
    bool typeFirst; // a character typed first, so that there is an edit to undo
    bool clipboardHasText;
    std::vector<bool> grayed; // Undo, Cut, Copy, Paste, Delete, Select All
    friend void PrintTo(const MenuCase& row, std::ostream* out) { *out << row.name; }
};

// OpenMenu does the work for both kinds of test below: the table looks at the items it returns,
// the others at what the chosen item did to the control.
class EditContextMenuTest : public EditClipboardTest, public ::testing::WithParamInterface<MenuCase> {
protected:
    // Opens the control's context menu by the keyboard's menu key, reads its items while it waits, then presses the
    // key given: Escape closes it, a mnemonic chooses.
    std::vector<MenuItem> OpenMenu(HWND edit, WORD key = VK_ESCAPE)
    {
        // WM_INITMENUPOPUP is sent to the control, so the log has to be watching it before the
        // menu opens.
        log.Subclass(edit);
        std::vector<MenuItem> shown;
        {
            // The step has to be in place before the menu key is tapped: an open menu runs its own
            // message loop, and the test's next statement is not reached until it closes.
            IdleSteps idle({[&] {
                for (const RecordedMessage& m : log.MessagesFor(edit)) {
                    if (m.message == WM_INITMENUPOPUP) {
                        // The message's wParam is the menu's handle. It is read while the menu is
                        // up, and if the log holds several such messages the last one wins.
                        shown = ItemsOf(reinterpret_cast<HMENU>(m.wParam));
                    }
                }
                // This key ends the menu's loop and so lets the tap of VK_APPS below return.
                input::Tap(key);
            }});
            Tap(VK_APPS);
            // Shows that the step did run; without it, a menu that never opened would only look
            // like one with no items.
            EXPECT_EQ(idle.StepsRun(), 1U);
        }
        // Whatever is still queued once the menu has closed is handled before the caller looks at
        // the control.
        DispatchPending();
        return shown;
    }
};

TEST_P(EditContextMenuTest, GreysWhatCannotApply)
{
    const MenuCase& row = GetParam();
    // Both branches set the clipboard, so what an earlier test left there cannot change the Paste
    // item.
    if (row.clipboardHasText) {
        PutOnClipboard("clip");
    } else {
        EmptyTheClipboard();
    }
    HWND edit = CreateEdit(row.style, row.text);
    Focus(edit);
    if (row.typeFirst) {
        TypeText("x");
    }
    // Comes after the typing, which moves the caret. In the TextSelected row the typed "x" makes
    // "xabc", and 0 to 2 then selects "xa".
    Send(edit, EM_SETSEL, static_cast<WPARAM>(row.selStart), row.selEnd);
    const std::vector<MenuItem> items = OpenMenu(edit);
    // Eight entries for six flags: the two separators have none, so the index into grayed skips
    // them. The ampersands mark the mnemonic letters that ItsItemsDoWhatTheySay presses.
    const std::vector<MenuItem> expected{{"&Undo", row.grayed[0]},
                                         {"", false},
                                         {"Cu&t", row.grayed[1]},
                                         {"&Copy", row.grayed[2]},
                                         {"&Paste", row.grayed[3]},
                                         {"&Delete", row.grayed[4]},
                                         {"", false},
                                         {"Select &All", row.grayed[5]}};
    EXPECT_EQ(items, expected);
    // "#32768" is the system's window class for menus; finding none shows that Escape closed this
    // one.
    EXPECT_EQ(FindWindowA("#32768", nullptr), nullptr);
}

// Undo needs an earlier edit, Cut, Copy and Delete a selection, and Paste text on the clipboard.
// Select All is grey both for an empty control and when everything is selected already. Read-only
// leaves Copy and Select All; a password loses Cut and Copy but may still be deleted.
INSTANTIATE_TEST_SUITE_P(
    States, EditContextMenuTest,
    ::testing::Values(
        MenuCase{
            "EmptyWithNothingToPaste", ES_AUTOHSCROLL, "", 0, 0, false, false, {true, true, true, true, true, true}},
        MenuCase{"TextUnselected", ES_AUTOHSCROLL, "abc", 1, 1, false, true, {true, true, true, false, true, false}},
        MenuCase{"TextSelected", ES_AUTOHSCROLL, "abc", 0, 2, true, true, {false, false, false, false, false, false}},
        MenuCase{"AllSelected", ES_AUTOHSCROLL, "abc", 0, -1, false, false, {true, false, false, true, false, true}},
        MenuCase{"ReadOnlyCopiesAlone",
                 ES_AUTOHSCROLL | ES_READONLY,
                 "abc",
                 0,
                 2,
                 false,
                 true,
                 {true, true, false, true, true, false}},
        MenuCase{"PasswordIsNotCopied",
                 ES_AUTOHSCROLL | ES_PASSWORD,
                 "abc",
                 0,
                 2,
                 false,
                 true,
                 {true, true, true, false, false, false}}));

// Runs once and without a parameter, so GetParam must not be called here. Each step starts from
// the text, selection and clipboard that the step before left.
TEST_F(EditContextMenuTest, ItsItemsDoWhatTheySay)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "everything");
    Focus(edit);
    Send(edit, EM_SETSEL, 2, 2);
    // Opened and closed with Escape: the caret must stay at 2.
    OpenMenu(edit);
    EXPECT_EQ(Selection(edit), std::make_pair(2, 2));
    OpenMenu(edit, 'A');
    EXPECT_EQ(Selection(edit), std::make_pair(0, 10));
    OpenMenu(edit, 'C');
    EXPECT_EQ(ClipboardText(), "everything");
    OpenMenu(edit, 'D');
    EXPECT_EQ(TextOf(edit), "");
    OpenMenu(edit, 'U');
    EXPECT_EQ(TextOf(edit), "everything");
    // "every" is the first five characters, so the cut leaves "thing", and the caret set to 5
    // below is its end.
    Send(edit, EM_SETSEL, 0, 5);
    OpenMenu(edit, 'T');
    EXPECT_EQ(TextOf(edit), "thing");
    EXPECT_EQ(ClipboardText(), "every");
    Send(edit, EM_SETSEL, 5, 5);
    OpenMenu(edit, 'P');
    EXPECT_EQ(TextOf(edit), "thingevery");
}

TEST_F(EditContextMenuTest, TheRightButtonOpensItWhereItWasPressed)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abc");
    log.Subclass(edit);
    RECT shownAt{};
    {
        IdleSteps idle({[&] {
            // The place can only be read while the menu is up, so this comes before the Escape.
            GetWindowRect(FindWindowA("#32768", nullptr), &shownAt);
            input::Tap(VK_ESCAPE);
        }});
        const POINT at = ScreenPoint(edit, 10, 5);
        INPUT inputs[] = {input::MouseAt(at, MOUSEEVENTF_RIGHTDOWN), input::MouseAt(at, MOUSEEVENTF_RIGHTUP)};
        SendInput(2, inputs, sizeof(INPUT));
        // The menu opens and closes inside this call, so it has to stay within the life of idle.
        DispatchPending();
        EXPECT_EQ(idle.StepsRun(), 1U);
    }
    const POINT at = ScreenPoint(edit, 10, 5);
    // The menu's top left corner is expected exactly at the pressed point, in screen coordinates.
    EXPECT_EQ(shownAt.left, at.x);
    EXPECT_EQ(shownAt.top, at.y);
    // The test never calls Focus, so the control must have taken the focus from the press itself.
    EXPECT_EQ(GetFocus(), edit);
}

} // namespace
} // namespace thinwin::test

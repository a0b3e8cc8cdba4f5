// EditTest: the parent window, edit controls, input and pixel reading for the "EDIT" tests.
#include "EditTest.h"

#include "CheckedInput.h"
#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

#include <cctype>
#include <cstring>

namespace thinwin::test {

// Makes the edit controls and drives them as a user would, turning client points into screen
// points and characters into keys. The creating methods check the handle, run the queue so that
// creation and painting are done, and clear the log last, so a test sees only what it causes
// itself. The input methods end by running the queue, except TypeText, which leaves the keys to
// Tap. Typed keys go to the window with the focus, so Focus has to come before TypeText.
HWND EditTest::CreateEdit(DWORD editStyle, const char* text, int width, int height, int id, int x, int y)
{
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | editStyle, x, y,
                                width, height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(edit, nullptr) << "CreateWindowExA error " << GetLastError();
    DispatchPending();
    log.Name(edit, "edit");
    log.Clear();
    return edit;
}

// Size, place and id are fixed, and the id is the one Notifications looks for by default.
HWND EditTest::CreateEditW(DWORD editStyle, const wchar_t* text)
{
    HWND edit =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", text, WS_CHILD | WS_VISIBLE | editStyle, 20, 20, 160, 24, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(edit, nullptr) << "CreateWindowExW error " << GetLastError();
    DispatchPending();
    log.Clear();
    return edit;
}

std::pair<int, int> EditTest::Selection(HWND edit)
{
    // The ends are taken through pointers because the message's return value has only 16 bits for
    // each.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

LRESULT EditTest::Send(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(edit, message, wParam, lParam);
}

std::vector<std::string> EditTest::Lines(HWND edit)
{
    std::vector<std::string> lines;
    const auto count = static_cast<int>(Send(edit, EM_GETLINECOUNT));
    for (int line = 0; line < count; ++line) {
        // EM_LINELENGTH takes a character index, not a line number, so the line's start is looked
        // up first.
        const LRESULT start = Send(edit, EM_LINEINDEX, static_cast<WPARAM>(line));
        const auto length = static_cast<std::size_t>(Send(edit, EM_LINELENGTH, static_cast<WPARAM>(start)));
        // EM_GETLINE reads the buffer's size from its first WORD, so even an empty line or one of
        // a single character needs two bytes here.
        std::string text(std::max<std::size_t>(length, sizeof(WORD)), '\0');
        const auto room = static_cast<WORD>(length);
        std::memcpy(text.data(), &room, sizeof room);
        // The message adds no terminating null and returns the characters copied; cutting to that
        // count removes the padding, down to nothing for an empty line.
        text.resize(static_cast<std::size_t>(
            Send(edit, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()))));
        lines.push_back(text);
    }
    return lines;
}

void EditTest::Focus(HWND edit)
{
    SetFocus(edit);
    DispatchPending();
}

void EditTest::TypeText(const char* text)
{
    for (const char* c = text; *c; ++c) {
        // The character functions take only values of an unsigned char, and a plain char may be
        // negative.
        const auto u = static_cast<unsigned char>(*c);
        if (std::islower(u)) {
            // The key code of a letter is its capital in ASCII, so "a" is the A key alone and "A"
            // the same key with Shift.
            Tap(static_cast<WORD>(std::toupper(u)));
        } else if (std::isupper(u)) {
            TapWith(static_cast<WORD>(u), VK_SHIFT);
        } else if (std::isdigit(u)) {
            Tap(static_cast<WORD>(u));
        } else if (u == ' ') {
            Tap(VK_SPACE);
        } else if (u == '.') {
            Tap(VK_OEM_PERIOD);
        } else if (u == ',') {
            Tap(VK_OEM_COMMA);
        } else if (u == '-') {
            Tap(VK_OEM_MINUS);
        } else if (u == '\n') {
            Tap(VK_RETURN);
        } else {
            ADD_FAILURE() << "no key types '" << *c << "'";
        }
    }
}

void EditTest::ClickClient(HWND window, int x, int y, WORD modifier)
{
    // The modifier goes down before the click and comes up after it, so that the press falls
    // between the two; 0 holds no key.
    if (modifier) {
        SendKey(modifier, false);
    }
    const POINT at = ScreenPoint(window, x, y);
    MoveMouseTo(at);
    thinwin::test::ClickAt(at);
    if (modifier) {
        SendKey(modifier, true);
    }
    DispatchPending();
}

void EditTest::DragClient(HWND window, POINT from, POINT to)
{
    const POINT start = ScreenPoint(window, from.x, from.y);
    const POINT end = ScreenPoint(window, to.x, to.y);
    MoveMouseTo(start);
    input::PressAt(start);
    // The queue is run after the press so that the window has handled it before the pointer moves,
    // and again before the release.
    DispatchPending();
    input::MoveTo(end);
    DispatchPending();
    input::ReleaseAt(end);
    DispatchPending();
}

void EditTest::DoubleClickClient(HWND window, int x, int y)
{
    const POINT at = ScreenPoint(window, x, y);
    MoveMouseTo(at);
    thinwin::test::ClickAt(at);
    // Two clicks make a double click only when close in time and place, so the second follows at
    // the same point at once.
    thinwin::test::ClickAt(at);
    DispatchPending();
}

} // namespace thinwin::test

// DialogKeysTest: the fixture of the dialog keyboard tests: a window holding every kind of control, keys through
// a loop that offers each message to IsDialogMessageA, and what the window heard.
#pragma once

#include "HeadlessWindowTest.h"
#include "MessageLog.h"

#include <windows.h>

#include <vector>

namespace thinwin::test {

// A key pressed alone or with a modifier held round it.
struct Stroke {
    WORD key;
    WORD modifier = 0;
};

// The stroke through SendInput: the modifier down, the key down and up, the modifier up; the input stays queued.
void Tap(Stroke stroke);

// A message loop that offers every message to IsDialogMessageA, for the top-level window it is for, before
// translating and dispatching it; it runs until the queue is empty.
void RunDialogLoop();

class DialogKeysTest : public HeadlessWindowTest {
public:
    // The controls' ids in creation order; the comment says what each is for the keyboard.
    static constexpr int kNone = 0;          // the window itself has the focus
    static constexpr int kLabel = 10;        // "&Items:", the list box's label
    static constexpr int kList = 11;         // tab stop, wants arrows and characters
    static constexpr int kBold = 20;         // auto check box "&Bold", tab stop, starts a group
    static constexpr int kItalic = 21;       // auto check box "&Italic", tab stop
    static constexpr int kRed = 30;          // auto radio "&Red", tab stop, starts the colour group, checked at first
    static constexpr int kGreen = 31;        // auto radio "&Green"
    static constexpr int kBlue = 32;         // auto radio "Bl&ue", disabled
    static constexpr int kSmall = 40;        // auto radio "&Small", tab stop, starts the size group, checked at first
    static constexpr int kLarge = 41;        // auto radio "&Large"
    static constexpr int kTiny = 42;         // auto radio "&Tiny", hidden
    static constexpr int kApply = 50;        // push button "&Apply", tab stop, starts a group
    static constexpr int kOk = IDOK;         // default push button "OK", tab stop
    static constexpr int kCancel = IDCANCEL; // push button "Cancel", tab stop
    static constexpr int kHidden = 60;       // push button "&Hidden", tab stop, hidden
    static constexpr int kDisabled = 61;     // push button "&Disabled", tab stop, disabled
    static constexpr int kNoPrefix =
        70; // static "&Zoom" with SS_NOPREFIX, a group of its own: its '&' is only a character

protected:
    void SetUp() override;
    void TearDown() override;

    HWND Item(int id) const { return GetDlgItem(window, id); }
    // The id of the control with the focus, kNone for the window itself, -1 for anything else.
    int FocusId() const;
    // Gives the control the focus (kNone: the window) and forgets what was heard so far.
    void FocusOn(int id);

    // Each stroke through SendInput, then the queue run through the loop.
    static void Press(const std::vector<Stroke>& strokes);

    // The ids of the WM_COMMAND messages with BN_CLICKED the window heard, in order.
    std::vector<int> Clicks() const;
    // The ids of the checked radio buttons and check boxes, in creation order.
    std::vector<int> Checked() const;

    MessageLog log;
    HWND window = nullptr;
};

} // namespace thinwin::test

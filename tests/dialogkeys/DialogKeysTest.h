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

class DialogKeysTest : public HeadlessWindowTest {
public:
    // The controls in creation order; the comment says what each is for the keyboard.
    enum Id : int {
        kNone = 0,    // the window itself has the focus
        kLabel = 10,  // "&Items:", the list box's label
        kList = 11,   // tab stop, wants arrows and characters
        kBold = 20,   // auto check box "&Bold", tab stop, starts a group
        kItalic = 21, // auto check box "&Italic", tab stop
        kRed = 30,    // auto radio "&Red", tab stop, starts the colour group, checked at first
        kGreen = 31,  // auto radio "&Green"
        kBlue = 32,   // auto radio "Bl&ue", disabled
        kSmall = 40,  // auto radio "&Small", tab stop, starts the size group, checked at first
        kLarge = 41,  // auto radio "&Large"
        kTiny = 42,   // auto radio "&Tiny", hidden
        kApply = 50,  // push button "&Apply", tab stop, starts a group
        kOk = IDOK,   // default push button "OK", tab stop
        kCancel = IDCANCEL, // push button "Cancel", tab stop
        kHidden = 60,       // push button "&Hidden", tab stop, hidden
        kDisabled = 61,     // push button "&Disabled", tab stop, disabled
        kNoPrefix = 70,     // static "&Zoom" with SS_NOPREFIX, a group of its own: its '&' is only a character
    };

protected:
    void SetUp() override;
    void TearDown() override;

    HWND Item(int id) const { return GetDlgItem(window, id); }
    // The id of the control with the focus, kNone for the window itself, -1 for anything else.
    int FocusId() const;
    // Gives the control the focus (kNone: the window) and forgets what was heard so far.
    void FocusOn(int id);

    // Each stroke through SendInput, then the queue run through the loop.
    void Press(const std::vector<Stroke>& strokes);
    // A message loop that offers every message to IsDialogMessageA before translating and dispatching it.
    static void RunDialogLoop();

    // The ids of the WM_COMMAND messages with BN_CLICKED the window heard, in order.
    std::vector<int> Clicks() const;
    // The ids of the checked radio buttons and check boxes, in creation order.
    std::vector<int> Checked() const;

    MessageLog log;
    HWND window = nullptr;
};

} // namespace thinwin::test

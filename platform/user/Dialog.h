// Dialog: what the dialog manager keeps for each dialog window beside its window words, the dialog class and the
// calls the dialog's other parts share.
#pragma once

#include <windows.h>

namespace thinwin {

struct Dialog {
    HFONT font = nullptr;  // WM_GETFONT's answer: the template's font, or whatever WM_SETFONT gave later
    bool ownsFont = false; // made from the template, so deleted with the dialog
    SIZE baseUnits{};      // the font's horizontal and vertical base units, in pixels
    WORD defaultId = 0;    // DM_GETDEFID's answer, valid while hasDefaultId
    bool hasDefaultId = false;
    HWND focusSave = nullptr; // the control that gets the focus back when the dialog is active again
    bool modal = false;
    bool ended = false; // EndDialog was called
    INT_PTR result = 0; // the value EndDialog gave
};

// The record of a dialog window: a window of the dialog class, or of a class whose procedure passes on to
// DefDlgProc, has one from WM_NCCREATE to WM_NCDESTROY. Null for any other window.
Dialog* FindDialog(HWND hwnd);

// The dialog class "#32770" (WC_DIALOG) and its procedure for windows made through a W call.
WNDCLASSA DialogClassInfo();
WNDPROC DialogUnicodeProc();

// The base units of a font, by the platform's rule: the average width of the Latin letters and the height.
SIZE FontBaseUnits(HFONT font);

// The first control of the dialog that takes the focus by Tab: visible, enabled and WS_TABSTOP. Null when none.
HWND FirstTabStop(HWND dialog);

// Gives the focus to a dialog's control, as the dialog manager moves it.
void FocusDialogControl(HWND control);

} // namespace thinwin

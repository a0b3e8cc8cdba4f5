// ComboBoxField: the edit field of a simple or drop-down combo box, made as an "EDIT" child and heard through its own
// notifications.
#pragma once

#include <windows.h>

namespace thinwin {

// The "EDIT" child (identifier 1001) over the field, with the combo box's text, case and scrolling styles. Its keys
// that belong to the list (F4, Alt with Up or Down, Up and Down, and Page Up, Page Down, Enter and Escape while the
// list is dropped) go to the combo box instead. Null when it could not be made.
HWND CreateComboField(HWND combo, const wchar_t* text);
// Sets the field's text as the combo box does itself, for a selection or for WM_SETTEXT: the parent hears nothing of
// it as an edit.
LRESULT SetFieldText(HWND combo, const wchar_t* text);
// What the edit field tells the combo box becomes what the combo box tells its parent: typing becomes
// CBN_EDITUPDATE and CBN_EDITCHANGE, and moves the list's selection to the item the text begins (or clears it while
// the list is closed); the focus entering or leaving the combo box becomes CBN_SETFOCUS or CBN_KILLFOCUS.
void OnFieldCommand(HWND combo, WORD code);

} // namespace thinwin

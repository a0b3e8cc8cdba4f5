// ComboBoxDropDown: a combo box's list, the "ComboLBox" class, and the drop-down pop-up's opening, tracking and
// closing.
#pragma once

#include <windows.h>

namespace thinwin {

// The predefined "ComboLBox" class: a list box that never takes the activation, as a combo box's list is.
WNDCLASSA ComboListClassInfo();
WNDPROC ComboListUnicodeProc();

// The combo box's list: a child below the field in a simple combo box, else a hidden pop-up owned by the combo
// box's top-level window. Either tells the combo box of its changes and asks it for its colours. Null when it
// could not be made.
HWND CreateComboList(HWND combo);

// Each takes the combo box's window, since a notification may destroy it; each fetches the state as it needs it.
// The parent hears CBN_DROPDOWN, then the list shows below the combo box (above it where the screen ends) with the
// selection in view, and the combo box takes the mouse until the list closes.
void OpenDropDown(HWND combo);
// Hides the list: a choice is told with CBN_SELENDOK, anything else with CBN_SELENDCANCEL and the selection the
// parent last heard of put back; then CBN_CLOSEUP, and CBN_SELCHANGE after a choice of another item.
void CloseDropDown(HWND combo, bool chosen);
// A press on the closed combo box's button (anywhere on a drop-down list) opens the list; on the dropped list it
// starts a choice, on its scroll bar it scrolls it, and anywhere else it closes the list without a choice.
void OnDropDownButtonDown(HWND combo, LPARAM point);
// The dropped list's selection follows the pointer over it.
void OnDropDownMouseMove(HWND combo, LPARAM point);
// A release over an item of the dropped list chooses it.
void OnDropDownButtonUp(HWND combo, LPARAM point);
// Someone else took the mouse: the list closes without a choice.
void OnDropDownCaptureLost(HWND combo, HWND taker);

} // namespace thinwin

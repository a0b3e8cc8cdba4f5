// DialogNavigation: the tab and group order of a window's controls, moving the focus along it, and the default
// push button's frame that follows the focus.
#pragma once

#include <windows.h>

#include <vector>

namespace thinwin {

// The controls of a window in the order the keyboard walks them: its children in creation order, each child with
// WS_EX_CONTROLPARENT replaced by its own controls, hidden and disabled ones included.
std::vector<HWND> DialogItems(HWND dialog);

// The item of DialogItems that is the window or holds it (a combo box for its edit), or null.
HWND DialogItemOf(HWND dialog, HWND window);

// The next (or previous) visible, enabled WS_TABSTOP control after the item; a null item starts before the first
// (or after the last). Wraps round; with none found, answers the item itself.
HWND NextTabItem(HWND dialog, HWND item, bool previous);

// The next (or previous) visible, enabled control of the item's WS_GROUP group, wrapping within the group.
HWND NextGroupItem(HWND dialog, HWND item, bool previous);

// Gives the control the focus as the dialog manager does: a control that answers DLGC_HASSETSEL has its whole text
// selected, and the default push button's frame follows.
void FocusByKeyboard(HWND dialog, HWND control);

// The window whose keyboard a control answers to: its parent, or above a control parent the window holding it.
HWND KeyboardDialogOf(HWND control);

// WM_NEXTDLGCTL: with lParam's low word set, wParam is the control to focus; otherwise wParam says whether to go to
// the previous tab stop rather than the next.
void NextDialogControl(HWND dialog, WPARAM wParam, LPARAM lParam);

// The push button with the focus looks default (BS_DEFPUSHBUTTON); with the focus anywhere else, the button that
// Enter would click does: DM_GETDEFID's, or IDOK's. Every other push button loses the look.
void ShowDefaultFrame(HWND dialog);

// The id Enter clicks when no push button has the focus: DM_GETDEFID's when it answers DC_HASDEFID, else IDOK.
int DefaultCommandId(HWND dialog);

// What the control answers to WM_GETDLGCODE for a query without a message.
UINT DialogCodeOf(HWND control);

} // namespace thinwin

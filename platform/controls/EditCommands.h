// EditCommands: an edit control's clipboard, undo and select-all commands, and its context menu.
#pragma once

#include <windows.h>

namespace thinwin {

// WM_COPY and Ctrl+C: the selection to the clipboard as text; a password is never copied.
void CopySelection(HWND hwnd);
// WM_CUT: copied, then cleared; WM_CLEAR: cleared. Neither changes a read-only control.
void CutSelection(HWND hwnd);
void ClearSelection(HWND hwnd);
// WM_PASTE: the clipboard's text in place of the selection; a single-line control takes its first line.
void PasteClipboard(HWND hwnd);
// WM_UNDO and EM_UNDO; answers whether there was an edit to undo.
bool UndoLastEdit(HWND hwnd);
void SelectAll(HWND hwnd);
// Puts the edit in place of the selection, tells the parent, and answers false (after EN_ERRSPACE) when memory ran
// out.
bool ReplaceSelectionWith(HWND hwnd, const WCHAR* text, bool canUndo);
// WM_CONTEXTMENU: Undo, Cut, Copy, Paste, Delete and Select All, each greyed where it cannot apply, at the screen
// point, or below the caret for the keyboard's (-1).
void ShowEditContextMenu(HWND hwnd, LPARAM point);

} // namespace thinwin

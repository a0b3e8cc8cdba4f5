// MessageForms: messages between the ANSI and the Unicode form: a message that carries text or a character reaches
// a procedure in the form the procedure takes, whichever form its sender used, and its answer goes back converted.
#pragma once

#include <windows.h>

namespace thinwin {

// Calls a procedure that takes the given form with a message in the sender's form.
LRESULT CallInForm(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam,
                   bool senderUnicode);

// Tells the windows that are list boxes, whose item messages (LB_ADDSTRING and the others that take or give an
// item's text) carry text: those messages are converted for them alone, a superclass's or a subclassed one's
// included, and pass unchanged to any other window.
void SetListBoxTest(bool (*isListBox)(HWND));
// The same for combo boxes and their item messages (CB_ADDSTRING and the others that take or give an item's text).
void SetComboBoxTest(bool (*isComboBox)(HWND));
// The same for edit controls, whose EM_REPLACESEL, EM_GETLINE and password character messages carry text.
void SetEditTest(bool (*isEdit)(HWND));

// WM_CHAR and the other messages whose wParam is one character.
bool IsCharacterMessage(UINT msg);
// The character's wParam in the other form; what is no ANSI character becomes the code page's default '?'.
WPARAM CharacterToUnicode(UINT msg, WPARAM ansi);
WPARAM CharacterToAnsi(UINT msg, WPARAM unicode);

} // namespace thinwin

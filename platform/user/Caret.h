// Caret: what the queue, painting and scrolling ask of the one caret the program's queue holds.
#pragma once

#include "backend/Backend.h"

#include <windows.h>

namespace thinwin {

// Called whenever GetMessage or PeekMessage looks for messages: once the blink time has passed on the tick clock, the
// caret changes between shown and not. No WM_TIMER is made for it, so a program never sees the blinking.
void BlinkCaretIfDue();

// When the caret next changes by blinking, for a wait to end then; none when it is hidden or does not blink.
Deadline CaretBlinkDeadline();

// BeginPaint takes the caret off the screen when the window painting is its window or an ancestor of it, so the
// painting never covers half an inverted caret; EndPaint of the same context puts it back.
void HideCaretForPaint(HWND painting, HDC paintContext);
void ShowCaretAfterPaint(HDC paintContext);

// The same around anything else that draws over the client area outside painting (an erase of RDW_ERASENOW).
// ShowCaretAfterDraw undoes exactly one HideCaretForDraw that answered true.
bool HideCaretForDraw(HWND drawing);
void ShowCaretAfterDraw();

// Scrolling (ScrollWindow, ScrollWindowEx, ScrollDC) moves the window's pixels, which must not carry the caret with
// them: HideCaretForMove takes the caret off the screen when the window owns it, and answers whether it did;
// ShowCaretAfterMove, called once after each call that answered true, moves the caret by (dx, dy), as the platform
// moves it with the scrolled content (pass 0 and 0 when the caret lies outside what moved), and shows it again.
bool HideCaretForMove(HWND moving);
void ShowCaretAfterMove(HWND moving, int dx, int dy);

// The caret goes with its window.
void DestroyWindowCaret(HWND hwnd);

} // namespace thinwin

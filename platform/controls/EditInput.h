// EditInput: what the user's keys, mouse, wheel and scroll bars do to an edit control.
#pragma once

#include <windows.h>

namespace thinwin {

// The timer a press runs while the pointer is held outside the text, scrolling it and the selection on.
constexpr UINT_PTR kEditDragTimer = 1;

// Each takes the window, since a notification may destroy the control: each fetches its state as it needs it and
// tells the parent last.
void OnEditFocus(HWND hwnd, bool gained);
void OnEditKeyDown(HWND hwnd, WPARAM key);
void OnEditChar(HWND hwnd, WCHAR character);
void OnEditButtonDown(HWND hwnd, WPARAM keys, LPARAM point, bool doubleClick);
void OnEditMouseMove(HWND hwnd, LPARAM point);
void OnEditDragTimer(HWND hwnd);
void OnEditButtonUp(HWND hwnd);
// Someone else took the mouse: the press ends where it is.
void OnEditCaptureLost(HWND hwnd);
// WM_MOUSEWHEEL; answers false for a single-line control, which leaves the wheel to its parent.
bool OnEditWheel(HWND hwnd, WPARAM wParam);
// WM_VSCROLL and WM_HSCROLL from the window's own scroll bars.
void OnEditScroll(HWND hwnd, bool vertical, WPARAM wParam);

} // namespace thinwin

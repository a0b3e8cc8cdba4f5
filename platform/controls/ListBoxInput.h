// ListBoxInput: what the user's mouse and keys do to a list box.
#pragma once

#include <windows.h>

namespace thinwin {

// The timer a press runs while the pointer is held above or below the list, scrolling it a line a tick.
constexpr UINT_PTR kListDragTimer = 1;

// Each takes the window, since a notification may destroy the list box: each fetches its state as it needs it and
// tells the parent last.
void OnListButtonDown(HWND hwnd, WPARAM keys, LPARAM point, bool doubleClick);
void OnListMouseMove(HWND hwnd, LPARAM point);
void OnListDragTimer(HWND hwnd);
void OnListButtonUp(HWND hwnd);
// Someone else took the mouse: the press ends where it is.
void OnListCaptureLost(HWND hwnd);
void OnListKeyDown(HWND hwnd, WPARAM key);
void OnListChar(HWND hwnd, wchar_t character);
void OnListWheel(HWND hwnd, WPARAM wParam);
void OnListFocus(HWND hwnd, bool gained);

} // namespace thinwin

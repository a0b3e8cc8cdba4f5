// APIWndProc: the window procedure of every window-object class, binding each window to its object.
#pragma once

#include <windows.h>

// Binds the window to its object at WM_NCCREATE, hands every message to the object, frees the object at
// WM_DESTROY, and answers the object's nonzero Result or else DefWindowProcA's.
LRESULT CALLBACK APIWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace thinwin {

// The window property that holds a window's object from WM_NCCREATE until the object is freed.
inline constexpr char kObjectProperty[] = "OBJECT";

} // namespace thinwin

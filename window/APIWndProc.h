// APIWndProc: the window procedure of every window-object class, binding each window to its object.
#pragma once

#include <windows.h>

// Binds the window to its object at WM_NCCREATE, hands every message to the object, frees the object at
// WM_DESTROY, and answers the object's nonzero Result or else DefWindowProcA's.
LRESULT CALLBACK APIWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace thinwin {

// The name of the window property that holds a window's object from WM_NCCREATE until the object is freed.
inline constexpr char kObjectPropertyName[] = "OBJECT";

// That property as every message reaches it: by its atom, which a property lookup compares as a number where a
// name would be compared as a string. The name itself when no atom can be had.
LPCSTR ObjectProperty();

} // namespace thinwin

// WindowText: a window's whole text, as GetWindowTextA gives it, for the checks of every suite.
#pragma once

#include <windows.h>

#include <string>

namespace thinwin::test {

// Empty for a window without text, or for a handle that names no window.
std::string TextOf(HWND window);

} // namespace thinwin::test

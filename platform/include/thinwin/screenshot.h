// thinwin/screenshot.h: saving what the screen shows as PNG files (an extension beyond the Win32 API).
#pragma once

#include <windows.h>

namespace thinwin {

// The whole screen as the windows compose it, bottom to top. False when the file cannot be written.
bool SaveScreenPng(const char* path);

// One window's outer rectangle as it appears on the screen. False for an invalid window or an unwritable file.
bool SaveWindowPng(HWND window, const char* path);

} // namespace thinwin

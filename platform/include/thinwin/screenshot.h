// thinwin/screenshot.h: saving what the screen shows as PNG files (an extension beyond the Win32 API), from C or C++.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// The C forms of the calls below.
BOOL thinwin_save_screen_png(const char* path);
BOOL thinwin_save_window_png(HWND window, const char* path);

#ifdef __cplusplus
} // extern "C"

namespace thinwin {

// The whole screen as the windows compose it, bottom to top. False when the file cannot be written.
bool SaveScreenPng(const char* path);

// One window's outer rectangle as it appears on the screen. False for an invalid window or an unwritable file.
bool SaveWindowPng(HWND window, const char* path);

} // namespace thinwin
#endif

// Screenshot: the screen, or one window as it shows on it, written as a PNG file.
#include "gdi/PngWriter.h"
#include "user/Painting.h"
#include "user/Window.h"

#include <thinwin/screenshot.h>

namespace thinwin {

bool SaveScreenPng(const char* path)
{
    Surface screen;
    ComposeScreen(screen);
    return path && WritePng(screen, screen.Bounds(), path);
}

bool SaveWindowPng(HWND window, const char* path)
{
    const Window* w = FindWindowRecord(window);
    if (!w || !path) {
        return false;
    }
    // What is on the screen where the window is, so a window partly covered shows as the user sees it.
    Surface screen;
    ComposeScreen(screen);
    return WritePng(screen, ScreenRect(*w), path);
}

} // namespace thinwin

// WindowGeometry: moving, sizing and centring any window by its handle.
#include "util/WindowGeometry.h"

bool MoveWindowTo(HWND window, std::int32_t x, std::int32_t y)
{
    return SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER) != 0;
}

bool SizeWindowTo(HWND window, std::int32_t width, std::int32_t height)
{
    return SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER) != 0;
}

void CenterWindow(HWND window)
{
    const std::int32_t screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const std::int32_t screenHeight = GetSystemMetrics(SM_CYSCREEN);
    RECT outer{};
    GetWindowRect(window, &outer);
    // The real outer size, not the getters' one-more: right and bottom already lie one pixel past the window.
    const std::int32_t x = (screenWidth - (outer.right - outer.left)) / 2;
    const std::int32_t y = (screenHeight - (outer.bottom - outer.top)) / 2;
    MoveWindowTo(window, x, y);
}

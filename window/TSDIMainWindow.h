// TSDIMainWindow: the program's main window object, with the standard arrow over its client area.
#pragma once

#include "window/TAPIWindow3.h"

#include <cstdint>
#include <string>

class TSDIMainWindow : public TAPIWindow3 {
public:
    TSDIMainWindow(HWND parentHandle, std::string appName);

    // One more than the client width and height, like the outer getters.
    std::int32_t ClientWidth() const;
    std::int32_t ClientHeight() const;

    // Used alone, SetClientWidth(w) leaves the client w - 1 wide and one pixel taller than before, and
    // SetClientHeight(h) leaves it exactly h high and one pixel wider than before. SetClientWidth(w) followed by
    // SetClientHeight(h) leaves exactly w by h, as long as the frame's overhead stays the same between the calls
    // (a menu bar that does not wrap onto a second line).
    void SetClientWidth(std::int32_t width);
    void SetClientHeight(std::int32_t height);

    // Centres the window on the whole primary screen.
    void CenterOnScreen();
};

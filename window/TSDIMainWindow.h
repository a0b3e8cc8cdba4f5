// TSDIMainWindow: the program's main window object, with the standard arrow over its client area.
#pragma once

#include "window/TAPIWindow3.h"

#include <string>

class TSDIMainWindow : public TAPIWindow3 {
public:
    TSDIMainWindow(HWND parentHandle, std::string appName);
};

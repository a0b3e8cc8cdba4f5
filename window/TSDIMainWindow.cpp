// TSDIMainWindow: the program's main window object, with the standard arrow over its client area.
#include "window/TSDIMainWindow.h"

#include <utility>

TSDIMainWindow::TSDIMainWindow(HWND parentHandle, std::string appName)
    : TAPIWindow3(parentHandle, std::move(appName))
{
    Cursor = LoadCursorA(nullptr, IDC_ARROW);
}

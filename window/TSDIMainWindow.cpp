// TSDIMainWindow: the program's main window object, with the standard arrow over its client area.
#include "window/TSDIMainWindow.h"

#include "util/WindowGeometry.h"

#include <utility>

TSDIMainWindow::TSDIMainWindow(HWND parentHandle, std::string appName)
    : TAPIWindow3(parentHandle, std::move(appName))
{
    Cursor = LoadCursorA(nullptr, IDC_ARROW);
}

std::int32_t TSDIMainWindow::ClientWidth() const
{
    RECT client{};
    GetClientRect(Handle, &client);
    return client.right + 1;
}

std::int32_t TSDIMainWindow::ClientHeight() const
{
    RECT client{};
    GetClientRect(Handle, &client);
    return client.bottom + 1;
}

// The getters are read one after another in this order: each reads the platform afresh.
void TSDIMainWindow::SetClientWidth(std::int32_t width)
{
    const std::int32_t windowWidth = WindowWidth();
    const std::int32_t clientWidth = ClientWidth();
    const std::int32_t windowHeight = WindowHeight();
    SizeWindowTo(Handle, width + windowWidth - clientWidth - 1, windowHeight);
}

void TSDIMainWindow::SetClientHeight(std::int32_t height)
{
    const std::int32_t windowHeight = WindowHeight();
    const std::int32_t clientHeight = ClientHeight();
    const std::int32_t windowWidth = WindowWidth();
    SizeWindowTo(Handle, windowWidth, height + windowHeight - clientHeight);
}

void TSDIMainWindow::CenterOnScreen()
{
    CenterWindow(Handle);
}

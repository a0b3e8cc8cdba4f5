// FillClient and ButtonFaceColor: painting a window's client area in one colour.
#include "util/FillClient.h"

LRESULT FillClient(HWND window, COLORREF colour, HDC deviceContext)
{
    HBRUSH brush = CreateSolidBrush(colour);
    RECT client{};
    GetClientRect(window, &client);
    FillRect(deviceContext, &client, brush);
    DeleteObject(brush);
    return 1;
}

COLORREF ButtonFaceColor()
{
    return GetSysColor(COLOR_BTNFACE);
}

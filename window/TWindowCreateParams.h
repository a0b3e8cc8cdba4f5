// TWindowCreateParams: the twelve arguments of CreateWindowExA, in that function's order.
#pragma once

#include <windows.h>

struct TWindowCreateParams {
    DWORD ExStyle;
    LPCSTR ClassName;
    LPCSTR WindowName;
    DWORD Style;
    int X;
    int Y;
    int Width;
    int Height;
    HWND WndParent;
    HMENU Menu;
    HINSTANCE Instance;
    // The window object itself: APIWndProc takes it as the object at WM_NCCREATE, so a hook must leave it.
    LPVOID Param;
};

using TCreateParamsProc = void (*)(TWindowCreateParams& params);

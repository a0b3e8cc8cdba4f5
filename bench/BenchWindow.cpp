// BenchWindow: a top-level window of a class of the benchmark's own, made before its timed loop and destroyed after.
#include "BenchWindow.h"

namespace thinwin {
namespace {

int g_paints = 0;

} // namespace

BenchWindow::BenchWindow(const char* className, WNDPROC windowProc, HBRUSH background, int clientWidth,
                         int clientHeight, bool visible)
{
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return;
    }

    RECT frame = {0, 0, clientWidth, clientHeight};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    m_handle =
        CreateWindowA(className, className, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (m_handle && visible) {
        ShowWindow(m_handle, SW_SHOW);
        UpdateWindow(m_handle);
    }
}

BenchWindow::~BenchWindow()
{
    if (m_handle) {
        DestroyWindow(m_handle);
    }
    // Whatever the window left in the queue must not reach the next benchmark's loop.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}

LRESULT CALLBACK CountingPaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        ++g_paints;
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

int PaintsCounted()
{
    return g_paints;
}

void ResetPaintCount()
{
    g_paints = 0;
}

} // namespace thinwin

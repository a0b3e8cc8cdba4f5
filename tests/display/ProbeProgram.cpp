// ProbeProgram: the window class, windows, report lines and message loop every display probe shares.
#include "ProbeProgram.h"

#include <cstdarg>
#include <cstdio>

namespace display {

ProbeProgram::ProbeProgram(const char* className, WNDPROC procedure, HBRUSH background)
    : m_className(className)
    , m_instance(GetModuleHandleA(nullptr))
    , m_registered(false)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = m_instance;
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    m_registered = RegisterClassA(&wc) != 0;
}

HWND ProbeProgram::Open(const char* title, DWORD style, int x, int y, int width, int height) const
{
    return CreateWindowExA(0, m_className, title, style, x, y, width, height, nullptr, nullptr, m_instance, nullptr);
}

int ProbeProgram::Run()
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

LRESULT CALLBACK ProbeProgram::Default(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void ProbeProgram::Say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args); // NOLINT(clang-analyzer-valist.Uninitialized): va_start above initialised it
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

} // namespace display

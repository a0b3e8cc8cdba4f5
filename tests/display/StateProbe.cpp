// StateProbe: a plain Win32 program for the display tests with one overlapped window, which minimises, maximises or
// restores itself on a typed letter (n, x, r) and says on standard output each WM_SIZE and WM_SYSCOMMAND it hears.
#include <windows.h>

#include <cstdio>

namespace {

const char* KindName(WPARAM kind)
{
    switch (kind) {
    case SIZE_MINIMIZED: return "minimized";
    case SIZE_MAXIMIZED: return "maximized";
    case SIZE_RESTORED: return "restored";
    default: return "other";
    }
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE:
        std::printf("size %s iconic=%d zoomed=%d\n", KindName(wParam), IsIconic(hwnd) ? 1 : 0, IsZoomed(hwnd) ? 1 : 0);
        std::fflush(stdout);
        break;
    case WM_SYSCOMMAND:
        std::printf("syscommand 0x%04x\n", static_cast<unsigned>(wParam & 0xFFF0));
        std::fflush(stdout);
        break;
    case WM_CHAR: {
        const int command = wParam == 'n' ? SW_MINIMIZE : wParam == 'x' ? SW_MAXIMIZE : wParam == 'r' ? SW_RESTORE : -1;
        if (command >= 0) {
            ShowWindow(hwnd, command);
        }
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

} // namespace

int main()
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "StateProbe";
    if (!RegisterClassA(&wc)) {
        return 3;
    }
    if (!CreateWindowExA(0, wc.lpszClassName, "StateProbe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 320, 240, nullptr,
                         nullptr, wc.hInstance, nullptr)) {
        return 4;
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

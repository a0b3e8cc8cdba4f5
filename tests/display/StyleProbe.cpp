// StyleProbe: a plain Win32 program for the display tests whose window, on the key R, loses its sizing frame and its
// minimise and maximise boxes, takes the other window as its owner, and moves, as a program may change its windows
// after they show.
#include <windows.h>

#include <cstdio>

namespace {

HWND g_owner = nullptr;

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CHAR && (wParam == 'r' || wParam == 'R') && hwnd != g_owner) {
        const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
        SetWindowLongPtrA(hwnd, GWL_STYLE,
                          style & ~static_cast<LONG_PTR>(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
        SetWindowLongPtrA(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(g_owner));
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        SetWindowPos(hwnd, nullptr, rect.left + 10, rect.top + 10, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        std::printf("restyled\n");
        std::fflush(stdout);
        return 0;
    }
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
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
    wc.lpszClassName = "StyleProbe";
    if (!RegisterClassA(&wc)) {
        return 3;
    }
    g_owner = CreateWindowExA(0, wc.lpszClassName, "StyleOwner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 40, 300, 200,
                              nullptr, nullptr, wc.hInstance, nullptr);
    // Shown last, so it is the active window and takes the keys.
    if (!g_owner || !CreateWindowExA(0, wc.lpszClassName, "StyleWindow", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 40, 300,
                                     200, nullptr, nullptr, wc.hInstance, nullptr)) {
        return 4;
    }

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

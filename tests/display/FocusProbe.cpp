// FocusProbe: a plain Win32 program for the display tests with two enabled top-level windows and a disabled one,
// which says on standard output which of them each typed character reaches.
#include <windows.h>

#include <cstdio>

namespace {

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CHAR) {
        char title[64] = {};
        GetWindowTextA(hwnd, title, sizeof title);
        std::printf("%s got %c\n", title, static_cast<char>(wParam));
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
    wc.lpszClassName = "FocusProbe";
    if (!RegisterClassA(&wc)) {
        return 3;
    }
    // The last one shown is the active window to begin with.
    const struct {
        const char* title;
        DWORD extraStyle;
        int x;
    } windows[] = {{"FocusFirst", 0, 20}, {"FocusDisabled", WS_DISABLED, 360}, {"FocusSecond", 0, 700}};
    for (const auto& each : windows) {
        if (!CreateWindowExA(0, wc.lpszClassName, each.title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | each.extraStyle,
                             each.x, 40, 300, 200, nullptr, nullptr, wc.hInstance, nullptr)) {
            return 4;
        }
    }

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

// Hello: a first windowed program as a newcomer to the platform writes one, with the generic names: a window that
// greets in its client area and a button that says hello in a message box. Built as it is for ANSI and, with
// UNICODE and _UNICODE defined, for Unicode.
#include <windows.h>
#include <tchar.h>

namespace {

constexpr int kSayHelloId = 100;
const TCHAR kClassName[] = TEXT("HelloWorldWindow");
const TCHAR kGreeting[] = TEXT("Hello, world!");

LRESULT CALLBACK HelloProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        CreateWindow(TEXT("BUTTON"), TEXT("Say hello"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 60, 120, 28, hwnd,
                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSayHelloId)), create->hInstance, nullptr);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 20, 20, kGreeting, lstrlen(kGreeting));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kSayHelloId && HIWORD(wParam) == BN_CLICKED) {
            MessageBox(hwnd, TEXT("Hello from the button."), TEXT("Hello"), MB_OK | MB_ICONINFORMATION);
            return 0;
        }
        break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

int WINAPI _tWinMain(HINSTANCE instance, HINSTANCE, LPTSTR, int showCommand)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = HelloProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    if (!RegisterClass(&wc)) {
        return 1;
    }
    HWND hwnd = CreateWindow(kClassName, TEXT("Hello"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320, 160,
                             nullptr, nullptr, instance, nullptr);
    if (!hwnd) {
        return 1;
    }
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);

    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

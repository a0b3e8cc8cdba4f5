/* main.c: a plain Win32 program that checks a window's documented life cycle, from creation to the quit code. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

/* Drives one window through registration, creation, painting, closing and destruction, and checks
   what the system reports at each stage. The window procedure runs inside the calls main makes and
   leaves its observations in static flags, which main reads afterwards. The order matters: the
   creation flags are read once CreateWindowA has returned, and the destruction flag after the
   message loop has ended. A failed check is counted and the run goes on, except that a missing
   window ends it at once; the exit code is 1 after any failure. */
#define QUIT_CODE 7

static int g_failures;
static int g_sawNcCreate;
static int g_sawCreate;
static int g_createOrderRight;
static int g_sawDestroy;
static LPVOID g_createParam;

static void Check(int condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "consumer: FAILED: %s\n", what);
        ++g_failures;
    }
}

static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    /* Goes on to DefWindowProcA, whose TRUE lets creation continue; a 0 from here would make
       CreateWindowA return NULL. */
    case WM_NCCREATE:
        g_sawNcCreate = 1;
        break;
    case WM_CREATE:
        g_sawCreate = 1;
        /* Copies the flag as it stands now, so it is 1 only if WM_NCCREATE came first. */
        g_createOrderRight = g_sawNcCreate;
        g_createParam = ((const CREATESTRUCTA *)lParam)->lpCreateParams;
        return 0;
    case WM_DESTROY:
        g_sawDestroy = 1;
        PostQuitMessage(QUIT_CODE);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

int main(void)
{
    static int createParam;
    HINSTANCE instance = GetModuleHandleA(NULL);
    WNDCLASSA windowClass;
    HWND hwnd;
    HDC dc;
    MSG msg;
    char text[32];
    BOOL got;

    memset(&windowClass, 0, sizeof(windowClass));
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ConsumerWindow";
    Check(RegisterClassA(&windowClass) != 0, "RegisterClassA registers a new class");
    /* The error code is read only when the call has failed, and before another call can replace
       it. */
    Check(RegisterClassA(&windowClass) == 0 && GetLastError() == ERROR_CLASS_ALREADY_EXISTS,
          "a second RegisterClassA of the same name fails with ERROR_CLASS_ALREADY_EXISTS");

    hwnd = CreateWindowA("consumerwindow", "Consumer", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320, 240,
                         NULL, NULL, instance, &createParam);
    Check(hwnd != NULL, "CreateWindowA finds the class whatever the case of its name");
    if (hwnd == NULL)
        return 1;
    Check(g_sawCreate && g_createOrderRight, "WM_NCCREATE, then WM_CREATE, arrive during CreateWindowA");
    Check(g_createParam == &createParam, "WM_CREATE carries the creation parameter");
    Check(GetWindowTextA(hwnd, text, (int)sizeof(text)) == 8 && strcmp(text, "Consumer") == 0,
          "GetWindowTextA answers the caption");
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)&createParam);
    Check(GetWindowLongPtrA(hwnd, GWLP_USERDATA) == (LONG_PTR)&createParam, "GWLP_USERDATA keeps a pointer");

    /* Showing and updating come before the pixel is read, because the background is erased as part
       of painting. */
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    dc = GetDC(hwnd);
    Check(GetPixel(dc, 10, 10) == GetSysColor(COLOR_WINDOW), "the class brush erases the client area");
    ReleaseDC(hwnd, dc);

    Check(PostMessageA(hwnd, WM_CLOSE, 0, 0), "PostMessageA queues WM_CLOSE");
    /* GetMessageA can also return -1 on an error, so the loop tests for more than 0 and keeps the
       result to tell the two endings apart. */
    while ((got = GetMessageA(&msg, NULL, 0, 0)) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Check(got == 0, "GetMessageA returns 0 for the quit message");
    Check(msg.message == WM_QUIT && msg.wParam == QUIT_CODE, "the quit message carries PostQuitMessage's code");
    Check(g_sawDestroy, "DefWindowProcA destroys the window on WM_CLOSE");
    Check(!IsWindow(hwnd), "the destroyed window's handle is no longer a window");
    /* Clears the error left by earlier calls, so the code checked next can only come from
       DestroyWindow. */
    SetLastError(ERROR_SUCCESS);
    Check(!DestroyWindow(hwnd) && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
          "DestroyWindow of a stale handle fails with ERROR_INVALID_WINDOW_HANDLE");

    if (g_failures != 0) {
        fprintf(stderr, "consumer: %d check(s) failed\n", g_failures);
        return 1;
    }
    printf("consumer: all checks passed\n");
    return 0;
}

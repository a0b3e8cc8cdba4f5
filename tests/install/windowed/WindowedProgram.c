/* WindowedProgram: a plain C program that starts at WinMain, shows its window as it is told, and closes it once
   the window has been painted, ending with the quit code. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

/* Checks the arguments WinMain receives, then shows a window that closes itself after its first
   paint. The first WM_PAINT posts WM_CLOSE, default handling of that destroys the window, and
   WM_DESTROY posts the quit code that ends the loop and becomes the exit code. A failure before
   the loop returns 1 instead, which stays distinct from the 5 of a full run. */
#define QUIT_CODE 5

static int g_painted;

static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT paint;

    switch (msg) {
    case WM_PAINT:
        /* The BeginPaint and EndPaint pair is needed though nothing is drawn: it validates the
           update region, without which WM_PAINT would keep coming. */
        BeginPaint(hwnd, &paint);
        EndPaint(hwnd, &paint);
        /* Nothing else will ever arrive: the program ends itself once it has drawn its window. */
        if (!g_painted) {
            g_painted = 1;
            /* Posted rather than sent, so this handler returns before the window is destroyed. */
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(QUIT_CODE);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd)
{
    WNDCLASSA windowClass;
    HWND hwnd;
    MSG msg;
    const char *line = GetCommandLineA();

    if (hPrevInstance != NULL || hInstance != GetModuleHandleA(NULL)) {
        fprintf(stderr, "windowed: FAILED: the instances are not this module's and none\n");
        return 1;
    }
    /* The length test comes first so that the pointer cannot fall before the line's start. With
       "prog a b" and "a b", the comparison starts at offset 8 - 3 = 5; empty arguments match at
       the terminator. */
    if (strlen(lpCmdLine) > strlen(line) || strcmp(line + strlen(line) - strlen(lpCmdLine), lpCmdLine) != 0) {
        fprintf(stderr, "windowed: FAILED: lpCmdLine [%s] does not end the whole line [%s]\n", lpCmdLine, line);
        return 1;
    }

    memset(&windowClass, 0, sizeof(windowClass));
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = hInstance;
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "WindowedProgram";
    if (!RegisterClassA(&windowClass)) {
        fprintf(stderr, "windowed: FAILED: RegisterClassA\n");
        return 1;
    }
    hwnd = CreateWindowA("WindowedProgram", "Windowed", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320, 200,
                         NULL, NULL, hInstance, NULL);
    if (hwnd == NULL) {
        fprintf(stderr, "windowed: FAILED: CreateWindowA\n");
        return 1;
    }
    ShowWindow(hwnd, nShowCmd);
    /* A show command of SW_HIDE therefore ends the program here, since a hidden window would get
       no WM_PAINT to close it. */
    if (!IsWindowVisible(hwnd)) {
        fprintf(stderr, "windowed: FAILED: show command %d left the window hidden\n", nShowCmd);
        return 1;
    }
    UpdateWindow(hwnd);

    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    printf("windowed: painted %d, arguments [%s]\n", g_painted, lpCmdLine);
    return (int)msg.wParam;
}

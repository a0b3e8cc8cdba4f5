/* ExtensionsFromC.c: a C program uses every <thinwin/...> extension through its C form, on the headless screen. */
#include <thinwin/backend.h>
#include <thinwin/beeps.h>
#include <thinwin/screenshot.h>
#include <windows.h>
#include <windowsx.h>

#include <stdio.h>
#include <string.h>

/* Passed to thinwin_configure_headless_screen before the first window is made, then compared with
   what GetSystemMetrics reports, so both places must use the same pair. */
#define SCREEN_WIDTH 320
#define SCREEN_HEIGHT 240
/* Not 0, so a WM_QUIT that lost its exit code on the way would fail the comparison in main. */
#define QUIT_CODE 5

static int g_failures;

/* Counts a failure and carries on, so one run reports every failed check. A caller that cannot
   continue after a failure must test for it itself, as main does for a null window. */
static void Check(int condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "ExtensionsFromC: FAILED: %s\n", what);
        ++g_failures;
    }
}

/* The idle driver's context: the window to close, and how often the driver ran. */
struct IdleState {
    HWND window;
    int calls;
};

/* Posts WM_CLOSE on the first call only and answers 1 if it was queued. A later call posts nothing
   and answers 0, but still raises calls, which makes the == 1 check in main fail. */
static int CloseOnFirstIdle(void *context)
{
    struct IdleState *state = (struct IdleState *)context;
    ++state->calls;
    if (state->calls == 1) {
        return PostMessageA(state->window, WM_CLOSE, 0, 0) ? 1 : 0;
    }
    return 0;
}

/* WM_CLOSE falls through to DefWindowProcA, which destroys the window; the WM_DESTROY that follows
   posts the quit message, so GetMessageA ends the loop with wParam 5. */
static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(QUIT_CODE);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

/* A PNG file opens with the same eight bytes; a file that is there but empty or cut short is no screenshot. */
static int IsPngFile(const char *path)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[8];
    size_t got;
    /* Binary mode matters: a Windows text stream would turn the signature's \r\n into \n and take
       0x1A for the end of the file. */
    FILE *file = fopen(path, "rb");
    if (file == NULL) {
        return 0;
    }
    got = fread(head, 1, sizeof(head), file);
    fclose(file);
    /* The length is tested first, so after a short read, say 5 bytes, memcmp never looks at the
       unset rest of head. */
    return got == sizeof(head) && memcmp(head, kSignature, sizeof(head)) == 0;
}

static void CheckBackendChoice(void)
{
    Check(!thinwin_select_backend("no-such-backend"), "an unknown backend name is refused");
    Check(!thinwin_select_backend(NULL), "a null backend name is refused");
    Check(thinwin_select_backend("HEADLESS") != 0, "the headless backend is chosen by name in any case");
    thinwin_configure_headless_screen(SCREEN_WIDTH, SCREEN_HEIGHT);
}

static void CheckBeepLog(void)
{
    UINT types[2] = {0, 0};
    thinwin_clear_beep_log();
    MessageBeep(MB_OK);
    MessageBeep(MB_ICONASTERISK);
    MessageBeep(MB_ICONHAND);
    Check(thinwin_beep_log(NULL, 0) == 3, "the beep log counts every MessageBeep");
    /* With room for two of the three beeps, MB_OK and MB_ICONASTERISK are copied, MB_ICONHAND is
       only counted, and the answer is still 3. */
    Check(thinwin_beep_log(types, 2) == 3 && types[0] == MB_OK && types[1] == MB_ICONASTERISK,
          "the beep log copies the oldest beeps up to the room given, and still counts them all");
    thinwin_clear_beep_log();
    Check(thinwin_beep_log(NULL, 0) == 0, "a cleared beep log is empty");
}

static void CheckScreenshots(HWND hwnd, const char *folder)
{
    char screenPath[MAX_PATH];
    char windowPath[MAX_PATH];
    snprintf(screenPath, sizeof(screenPath), "%s/extensions-from-c-screen.png", folder);
    snprintf(windowPath, sizeof(windowPath), "%s/extensions-from-c-window.png", folder);
    /* A file left by an earlier run would pass IsPngFile even if nothing were saved now. */
    remove(screenPath);
    remove(windowPath);
    Check(thinwin_save_screen_png(screenPath) == TRUE && IsPngFile(screenPath), "the screen is saved as a PNG file");
    Check(thinwin_save_window_png(hwnd, windowPath) == TRUE && IsPngFile(windowPath), "a window is saved as PNG");
    Check(thinwin_save_window_png(NULL, windowPath) == FALSE, "no window, no screenshot");
    Check(thinwin_save_screen_png(NULL) == FALSE, "no path, no screenshot");
}

/* The order is part of the test: backend and screen size are chosen before any window exists, and
   the later refusal of another backend relies on one running by then. */
int main(int argc, char **argv)
{
    struct IdleState idle;
    WNDCLASSA windowClass;
    HWND hwnd;
    MSG msg;
    BOOL got;
    const char *backend;

    /* A C program gets the min and max macros from <windows.h>, as on the platform. */
    Check(min(3, -4) == -4 && max(3, -4) == 3, "min and max from <windows.h>");

    if (argc != 2) {
        fprintf(stderr, "usage: ExtensionsFromC <folder for the screenshots>\n");
        return 2;
    }
    CheckBackendChoice();

    memset(&windowClass, 0, sizeof(windowClass));
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    /* A system colour stands in for a brush as its index plus one, which keeps index 0 distinct
       from a null brush. */
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ExtensionsFromC";
    Check(RegisterClassA(&windowClass) != 0, "RegisterClassA registers the class");
    hwnd = CreateWindowA("ExtensionsFromC", "From C", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, NULL, NULL,
                         windowClass.hInstance, NULL);
    Check(hwnd != NULL, "CreateWindowA makes the window");
    if (hwnd == NULL) {
        return 1;
    }
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);

    backend = thinwin_backend_name();
    Check(backend != NULL && strcmp(backend, "headless") == 0, "the backend in use is the headless one");
    Check(!thinwin_select_backend("x11"), "the backend cannot change once it runs");
    Check(GetSystemMetrics(SM_CXSCREEN) == SCREEN_WIDTH && GetSystemMetrics(SM_CYSCREEN) == SCREEN_HEIGHT,
          "the headless screen has the size configured before it started");

    CheckBeepLog();
    CheckScreenshots(hwnd, argv[1]);

    idle.window = hwnd;
    idle.calls = 0;
    /* The driver holds a pointer to a local of main, so idle is filled in before this call and the
       driver is taken out again after the loop. */
    thinwin_set_headless_idle_driver(CloseOnFirstIdle, &idle);
    /* GetMessageA gives 0 for WM_QUIT and -1 for an error; both end the loop, and the got == 0
       check below tells them apart. */
    while ((got = GetMessageA(&msg, NULL, 0, 0)) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    thinwin_set_headless_idle_driver(NULL, NULL);
    Check(idle.calls == 1, "the idle driver runs, with its context, when the loop would wait");
    Check(got == 0 && msg.wParam == QUIT_CODE, "the window the driver closed ends the loop with its quit code");
    Check(!IsWindow(hwnd), "the closed window is destroyed");

    if (g_failures != 0) {
        fprintf(stderr, "ExtensionsFromC: %d check(s) failed\n", g_failures);
        return 1;
    }
    printf("ExtensionsFromC: all checks passed\n");
    return 0;
}

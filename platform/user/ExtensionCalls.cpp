// ExtensionCalls: the C forms of the <thinwin/...> extensions, each passing straight to its C++ form.
#include <thinwin/backend.h>
#include <thinwin/beeps.h>
#include <thinwin/screenshot.h>

#include <windows.h>

#include <algorithm>
#include <vector>

using thinwin::BackendName;
using thinwin::BeepLog;
using thinwin::ClearBeepLog;
using thinwin::ConfigureHeadlessScreen;
using thinwin::HoldHeadlessClock;
using thinwin::RunHeadlessClockForward;
using thinwin::SaveScreenPng;
using thinwin::SaveWindowPng;
using thinwin::SelectBackend;
using thinwin::SetHeadlessIdleDriver;

extern "C" {

int thinwin_select_backend(const char* name)
{
    return SelectBackend(name) ? 1 : 0;
}

const char* thinwin_backend_name(void)
{
    return BackendName();
}

void thinwin_configure_headless_screen(int width, int height)
{
    ConfigureHeadlessScreen(width, height);
}

void thinwin_set_headless_idle_driver(int (*driver)(void* context), void* context)
{
    if (!driver) {
        SetHeadlessIdleDriver(nullptr);
        return;
    }
    SetHeadlessIdleDriver([driver, context] { return driver(context) != 0; });
}

int thinwin_run_headless_clock_forward(unsigned int milliseconds)
{
    return RunHeadlessClockForward(milliseconds) ? 1 : 0;
}

int thinwin_hold_headless_clock(int hold)
{
    return HoldHeadlessClock(hold != 0) ? 1 : 0;
}

size_t thinwin_beep_log(UINT* types, size_t capacity)
{
    const std::vector<UINT> beeps = BeepLog();
    if (types) {
        std::copy_n(beeps.begin(), std::min(capacity, beeps.size()), types);
    }
    return beeps.size();
}

void thinwin_clear_beep_log(void)
{
    ClearBeepLog();
}

BOOL thinwin_save_screen_png(const char* path)
{
    return SaveScreenPng(path) ? TRUE : FALSE;
}

BOOL thinwin_save_window_png(HWND window, const char* path)
{
    return SaveWindowPng(window, path) ? TRUE : FALSE;
}

} // extern "C"

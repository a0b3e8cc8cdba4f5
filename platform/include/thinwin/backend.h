// thinwin/backend.h: choosing and configuring the display backend (an extension beyond the Win32 API), from C or C++.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The C forms of the calls below, for programs written in C: nonzero stands for true.
int thinwin_select_backend(const char* name);
const char* thinwin_backend_name(void);
void thinwin_configure_headless_screen(int width, int height);
// The driver is called with the context it was given; a null driver removes the one set before.
void thinwin_set_headless_idle_driver(int (*driver)(void* context), void* context);
int thinwin_run_headless_clock_forward(unsigned int milliseconds);
int thinwin_hold_headless_clock(int hold);

#ifdef __cplusplus
} // extern "C"

#include <functional>

namespace thinwin {

// Chooses the backend by name ("headless" or "x11", in any case) before the first window call. Without a call, the
// THINWIN_BACKEND environment variable decides (in any case too), and without that x11 when DISPLAY is set, else
// headless. Returns false, leaving the choice unchanged, for an unknown name, a backend that is not built in, or one
// that is already running.
bool SelectBackend(const char* name);

// The name of the backend in use, choosing it first if nothing has been chosen yet; null when it cannot open.
const char* BackendName();

// The headless screen's size in pixels; takes effect when the headless backend starts (1024 by 768 otherwise).
void ConfigureHeadlessScreen(int width, int height);

// On the headless screen nothing arrives by itself, so whenever a message loop would wait, the driver is called:
// it injects input (SendInput) or posts messages and returns true, or returns false when it has nothing more to
// do. A wait that nothing can end writes a line on stderr and ends the process with exit code 3 rather than hang.
void SetHeadlessIdleDriver(std::function<bool()> driver);

// Moves the headless screen's clock (GetTickCount, the messages' times, timers) ahead by that many milliseconds at
// once, so a test sees a timer come due without sleeping; the timers that came due are taken by the next
// GetMessage or PeekMessage. Returns false, moving nothing, when the backend in use is not the headless one.
bool RunHeadlessClockForward(unsigned int milliseconds);

// Holds the headless screen's clock (true) so that real time no longer moves it, only RunHeadlessClockForward and
// waits for a timer do; a test of a program that reads the time then sees the same thing however fast the build
// runs. Letting go (false) the clock runs on from where it was held. Returns false, changing nothing, when the
// backend in use is not the headless one.
bool HoldHeadlessClock(bool hold);

} // namespace thinwin
#endif

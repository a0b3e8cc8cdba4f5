// ProbeProgram: the skeleton the display tests' own Win32 probe programs share: their window class, their windows,
// the lines they report on standard output and their message loop.
#pragma once

#include <windows.h>

namespace display {

class ProbeProgram {
public:
    // What main returns when a probe cannot start, so a test that sees the probe end early can tell why.
    static constexpr int kNoClass = 3;
    static constexpr int kNoWindow = 4;

    // Registers the probe's window class, its background the dialog face unless the probe paints one of its own.
    ProbeProgram(const char* className, WNDPROC procedure,
                 HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));

    bool Registered() const { return m_registered; }

    // A window of the probe's class, or null when it cannot be made.
    HWND Open(const char* title, DWORD style, int x, int y, int width, int height) const;

    // Pumps messages until the last window's WM_DESTROY posts the quit; returns main's result.
    static int Run();

    // The default procedure, except that destroying a window ends the probe.
    static LRESULT CALLBACK Default(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // One line on standard output, flushed at once: the test reads it while the probe still runs.
    static void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));

private:
    const char* m_className;
    HINSTANCE m_instance;
    bool m_registered;
};

} // namespace display

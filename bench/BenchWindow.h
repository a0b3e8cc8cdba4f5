// BenchWindow: a top-level window of a class of the benchmark's own, made before its timed loop and destroyed after.
#pragma once

#include <windows.h>

namespace thinwin {

class BenchWindow {
public:
    // Registers the class on first use (a benchmark function runs several times) and creates an overlapped window
    // of it whose client area is clientWidth by clientHeight; a visible one is shown and painted once.
    BenchWindow(const char* className, WNDPROC windowProc, HBRUSH background, int clientWidth, int clientHeight,
                bool visible);
    ~BenchWindow();

    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    // Null when the class or the window could not be made.
    HWND Handle() const { return m_handle; }

private:
    HWND m_handle = nullptr;
};

// A window procedure whose paint only begins and ends, counting each, so a benchmark times the stand-in's own part
// of a repaint and can check that every paint it asked for came.
LRESULT CALLBACK CountingPaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
int PaintsCounted();
void ResetPaintCount();

} // namespace thinwin

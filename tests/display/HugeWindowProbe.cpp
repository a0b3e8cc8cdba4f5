// HugeWindowProbe: a plain Win32 program for the display tests that opens a pop-up far larger than any screen, made
// that large at creation or sized so afterwards, and paints it one colour until it is ended.
#include "ProbeProgram.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using display::ProbeProgram;

namespace {

constexpr COLORREF kColour = RGB(12, 200, 56);

} // namespace

// huge_window_probe create|resize WIDTH HEIGHT
int main(int argc, char** argv)
{
    if (argc != 4) {
        return 2;
    }
    const bool atCreation = std::strcmp(argv[1], "create") == 0;
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);

    const ProbeProgram probe("HugeWindowProbe", ProbeProgram::Default, CreateSolidBrush(kColour));
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    HWND window =
        probe.Open("HugeProbe", WS_POPUP | WS_VISIBLE, 0, 0, atCreation ? width : 200, atCreation ? height : 100);
    if (!window) {
        return ProbeProgram::kNoWindow;
    }
    if (!atCreation && !SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE)) {
        return 5;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    // Windows are held to 32767 pixels a side, still far past any screen.
    constexpr int kLargestWindowSide = 32767;
    if (rect.right - rect.left != std::min(width, kLargestWindowSide) ||
        rect.bottom - rect.top != std::min(height, kLargestWindowSide)) {
        return 6;
    }
    return ProbeProgram::Run();
}

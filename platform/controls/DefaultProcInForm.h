// DefaultProcInForm: the default window procedure of the form a control's class procedure was registered in.
#pragma once

#include <windows.h>

namespace thinwin {

// A control class answers both forms with the same procedure; each passes on to the default procedure of its own
// form, so that text reaches the window unconverted.
template <bool kUnicode>
LRESULT DefaultProcInForm(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if constexpr (kUnicode) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    } else {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

} // namespace thinwin

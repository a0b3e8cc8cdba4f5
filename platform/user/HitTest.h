// HitTest: which window is under a screen point, as the mouse input asks it.
#pragma once

#include <windows.h>

namespace thinwin {

struct Hit {
    HWND window = nullptr;
    LRESULT code = HTNOWHERE;
};

// A point as WM_NCHITTEST and the mouse messages carry it: signed 16-bit coordinates.
LPARAM PointParam(POINT p);

// The window under a screen point and its WM_NCHITTEST answer. A disabled top-level window answers HTERROR, or is
// passed over when disabledAnswersError is false.
Hit HitTestScreen(POINT screen, bool disabledAnswersError = true);

} // namespace thinwin

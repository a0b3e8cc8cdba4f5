// TAPIWindow3: a window object with its own cursor over the client area.
#include "window/TAPIWindow3.h"

void TAPIWindow3::HandleMessage(TMessageRec& message)
{
    TMessageRec copy = message;
    if (copy.Msg == WM_SETCURSOR) {
        // The low word is the hit-test code; the high word, the mouse message, takes no part.
        if (LOWORD(copy.LParam) == HTCLIENT) {
            SetCursor(Cursor);
            copy.Result = 1;
        }
    } else if (!RouteHookMessage(copy)) {
        DispatchToTable(copy);
    }
    message.Result = copy.Result;
}

std::int32_t TAPIWindow3::WindowWidth() const
{
    RECT outer{};
    GetWindowRect(Handle, &outer);
    return outer.right - outer.left + 1;
}

std::int32_t TAPIWindow3::WindowHeight() const
{
    RECT outer{};
    GetWindowRect(Handle, &outer);
    return outer.bottom - outer.top + 1;
}

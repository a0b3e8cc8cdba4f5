// MessageLoop: the program's one message loop.
#include "util/MessageLoop.h"

#include <windows.h>

std::int32_t MessageLoop()
{
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) != 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<std::int32_t>(message.wParam);
}

// SendInput: a program's mouse and keyboard inputs into raw input on the queue, as a user's would arrive.
#include "backend/Backend.h"
#include "user/InputQueue.h"
#include "user/KeyboardLayout.h"
#include "user/MouseInput.h"

#include <array>
#include <utility>

namespace thinwin {
namespace {

POINT FromAbsolute(LONG dx, LONG dy)
{
    // Absolute coordinates run from 0 to 65535 across the screen, both ends included.
    const SIZE screen = CurrentBackend().ScreenSize();
    return POINT{MulDiv(dx, screen.cx - 1, 65535), MulDiv(dy, screen.cy - 1, 65535)};
}

void QueueMouse(const MOUSEINPUT& mi, POINT& position)
{
    if (mi.dwFlags & (MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE)) {
        if (mi.dwFlags & MOUSEEVENTF_ABSOLUTE) {
            position = FromAbsolute(mi.dx, mi.dy);
        } else {
            position = POINT{position.x + mi.dx, position.y + mi.dy};
        }
        position = ClampToScreen(position);
        RawInput move{RawInput::Kind::Move};
        move.position = position;
        QueueRawInput(move);
    }
    // One input may carry several button changes; they happen in this order.
    const std::array<std::pair<DWORD, std::pair<RawInput::Kind, int>>, 6> buttons{{
        {MOUSEEVENTF_LEFTDOWN, {RawInput::Kind::ButtonDown, VK_LBUTTON}},
        {MOUSEEVENTF_LEFTUP, {RawInput::Kind::ButtonUp, VK_LBUTTON}},
        {MOUSEEVENTF_RIGHTDOWN, {RawInput::Kind::ButtonDown, VK_RBUTTON}},
        {MOUSEEVENTF_RIGHTUP, {RawInput::Kind::ButtonUp, VK_RBUTTON}},
        {MOUSEEVENTF_MIDDLEDOWN, {RawInput::Kind::ButtonDown, VK_MBUTTON}},
        {MOUSEEVENTF_MIDDLEUP, {RawInput::Kind::ButtonUp, VK_MBUTTON}},
    }};
    for (const auto& [flag, what] : buttons) {
        if (mi.dwFlags & flag) {
            RawInput button{what.first};
            button.button = what.second;
            QueueRawInput(button);
        }
    }
    if (mi.dwFlags & MOUSEEVENTF_WHEEL) {
        RawInput wheel{RawInput::Kind::Wheel};
        wheel.wheelDelta = static_cast<int>(static_cast<LONG>(mi.mouseData));
        QueueRawInput(wheel);
    }
    if (mi.dwFlags & MOUSEEVENTF_HWHEEL) {
        RawInput wheel{RawInput::Kind::Wheel};
        wheel.horizontal = true;
        wheel.wheelDelta = static_cast<int>(static_cast<LONG>(mi.mouseData));
        QueueRawInput(wheel);
    }
}

} // namespace
} // namespace thinwin

using thinwin::PointerAfterQueuedInput;
using thinwin::QueueMouse;
using thinwin::QueueRawInput;
using thinwin::RawInput;
using thinwin::ScanCodeOf;

extern "C" {

UINT WINAPI SendInput(UINT cInputs, LPINPUT pInputs, int cbSize)
{
    if (cbSize != static_cast<int>(sizeof(INPUT)) || (cInputs && !pInputs)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // These inputs move the pointer on from where the inputs queued before them leave it.
    POINT position = PointerAfterQueuedInput();
    for (UINT i = 0; i < cInputs; ++i) {
        const INPUT& input = pInputs[i];
        if (input.type == INPUT_MOUSE) {
            QueueMouse(input.mi, position);
        } else if (input.type == INPUT_KEYBOARD) {
            RawInput key{RawInput::Kind::Key};
            key.keyUp = (input.ki.dwFlags & KEYEVENTF_KEYUP) != 0;
            key.extended = (input.ki.dwFlags & KEYEVENTF_EXTENDEDKEY) != 0;
            if (input.ki.dwFlags & KEYEVENTF_UNICODE) {
                key.character = input.ki.wScan;
            } else {
                // wVk is a WORD, but the key state holds a byte per key and is indexed by the low byte: a larger
                // code acts as the key of its low byte, as on the platform.
                key.virtualKey = LOBYTE(input.ki.wVk);
                key.scanCode = input.ki.wScan ? input.ki.wScan : ScanCodeOf(key.virtualKey);
            }
            QueueRawInput(key);
        }
    }
    return cInputs;
}

} // extern "C"

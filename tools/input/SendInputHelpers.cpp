// SendInputHelpers: mouse and key inputs built for SendInput, and the pump that never waits.
#include "input/SendInputHelpers.h"

#include <vector>

namespace thinwin::input {
namespace {

// Absolute coordinates run from 0 to this across the screen, the last pixel included.
constexpr int kAbsoluteExtent = 65535;

// Taking the array by reference lets the compiler work out Count, so the count given to SendInput
// cannot differ from the array. Inputs sent in one call are not interleaved with other input.
template <UINT Count>
UINT Send(INPUT (&inputs)[Count])
{
    return SendInput(Count, inputs, sizeof(INPUT));
}

} // namespace

// Dividing by the size less one puts the last pixel exactly on 65535: on a 1024 wide screen x =
// 1023 gives 65535 and x = 512 gives 32800, as MulDiv rounds to nearest. The point is not
// range-checked, so a caller must first rule out the (-1, -1) that the ScreenPoints functions give
// for a missing item.
INPUT MouseAt(POINT screen, DWORD buttons)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, kAbsoluteExtent, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, kAbsoluteExtent, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    return input;
}

INPUT KeyInput(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

UINT MoveTo(POINT screen)
{
    INPUT inputs[] = {MouseAt(screen, 0)};
    return Send(inputs);
}

UINT PressAt(POINT screen)
{
    INPUT inputs[] = {MouseAt(screen, MOUSEEVENTF_LEFTDOWN)};
    return Send(inputs);
}

UINT ReleaseAt(POINT screen)
{
    INPUT inputs[] = {MouseAt(screen, MOUSEEVENTF_LEFTUP)};
    return Send(inputs);
}

// Both inputs carry the position, so the release lands on the same point as the press.
UINT ClickAt(POINT screen)
{
    INPUT inputs[] = {MouseAt(screen, MOUSEEVENTF_LEFTDOWN), MouseAt(screen, MOUSEEVENTF_LEFTUP)};
    return Send(inputs);
}

// Sends one half of a key stroke; a key sent down stays down for the system until its up is sent.
UINT Key(WORD virtualKey, bool up)
{
    INPUT inputs[] = {KeyInput(virtualKey, up)};
    return Send(inputs);
}

UINT KeyDown(WORD virtualKey)
{
    return Key(virtualKey, false);
}

UINT KeyUp(WORD virtualKey)
{
    return Key(virtualKey, true);
}

UINT Tap(WORD virtualKey)
{
    INPUT inputs[] = {KeyInput(virtualKey, false), KeyInput(virtualKey, true)};
    return Send(inputs);
}

// The modifier goes down first and comes up last, so both halves of the key fall while it is held.
UINT Chord(WORD modifier, WORD virtualKey)
{
    INPUT inputs[] = {KeyInput(modifier, false), KeyInput(virtualKey, false), KeyInput(virtualKey, true),
                      KeyInput(modifier, true)};
    return Send(inputs);
}

// Builds the whole text as one batch and sends it in a single call. A capital makes four inputs
// and other characters two, so "Ab" answers 6 when all are taken. The text must be non-null and
// zero-terminated. Case rests on Shift alone, which assumes that Caps Lock is off.
UINT TypeText(const char* text)
{
    std::vector<INPUT> inputs;
    const auto tap = [&inputs](WORD virtualKey) {
        inputs.push_back(KeyInput(virtualKey, false));
        inputs.push_back(KeyInput(virtualKey, true));
    };
    for (const char* at = text; *at != '\0'; ++at) {
        const char character = *at;
        if (character >= 'a' && character <= 'z') {
            // The virtual key codes of letters are their capitals' ASCII codes, so 'b' becomes
            // 'B', 66. Digits and the space also match their codes and need no change below.
            tap(static_cast<WORD>(character - 'a' + 'A'));
        } else if (character >= 'A' && character <= 'Z') {
            inputs.push_back(KeyInput(VK_SHIFT, false));
            tap(static_cast<WORD>(character));
            inputs.push_back(KeyInput(VK_SHIFT, true));
        } else if ((character >= '0' && character <= '9') || character == ' ') {
            tap(static_cast<WORD>(character));
        } else if (character == '\n') {
            tap(VK_RETURN);
        } else {
            for (const bool up : {false, true}) {
                INPUT input{};
                input.type = INPUT_KEYBOARD;
                // A KEYEVENTF_UNICODE input carries the character in wScan and needs wVk to be 0,
                // which the zeroed INPUT provides. The cast keeps a negative char from being
                // sign-extended.
                input.ki.wScan = static_cast<unsigned char>(character);
                input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
                inputs.push_back(input);
            }
        }
    }
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Pump()
{
    MSG msg;
    // The null window takes messages for all of this thread's windows. WM_CHAR messages posted by
    // TranslateMessage are picked up by the same loop. WM_QUIT does not stop it and is removed
    // like the rest.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace thinwin::input

// X11Input: buttons, wheel, pointer moves and keys from X events, reported as raw input.
#include "backend/x11/X11Input.h"

#include "backend/x11/KeyMapping.h"

#include <X11/Xutil.h>

namespace thinwin {
namespace {

// Set-1 scan codes of the main block are the evdev key codes, which X numbers from 8.
constexpr unsigned kKeycodeOffset = 8;
constexpr unsigned kLastMainBlockScanCode = 0x58;

WORD ScanCodeOf(unsigned keycode)
{
    if (keycode < kKeycodeOffset || keycode - kKeycodeOffset > kLastMainBlockScanCode) {
        return 0;
    }
    return static_cast<WORD>(keycode - kKeycodeOffset);
}

// The Unicode character behind a key symbol: Latin-1 symbols are their own code, newer ones carry it.
constexpr unsigned long kUnicodeKeySymBase = 0x01000000;

unsigned CharacterOf(KeySym keySym)
{
    if ((keySym >= 0x20 && keySym <= 0x7E) || (keySym >= 0xA0 && keySym <= 0xFF)) {
        return static_cast<unsigned>(keySym);
    }
    if ((keySym & 0xFF000000) == kUnicodeKeySymBase) {
        return static_cast<unsigned>(keySym & 0x00FFFFFF);
    }
    return 0;
}

} // namespace

void ReportPointerMove(POINT position, BackendEvents& events)
{
    RawInput move{RawInput::Kind::Move};
    move.position = position;
    events.InputArrived(move);
}

// X names no buttons past the fifth: the sixth and seventh are the wheel tilted left and right.
constexpr unsigned kTiltLeft = 6;
constexpr unsigned kTiltRight = 7;

void ReportButtonInput(const XButtonEvent& event, const X11Scale& scale, BackendEvents& events)
{
    ReportPointerMove(scale.PointToLogical(event.x_root, event.y_root, event.x, event.y), events);
    const bool down = event.type == ButtonPress;
    RawInput input{down ? RawInput::Kind::ButtonDown : RawInput::Kind::ButtonUp};
    switch (event.button) {
    case Button1: input.button = VK_LBUTTON; break;
    case Button2: input.button = VK_MBUTTON; break;
    case Button3: input.button = VK_RBUTTON; break;
    case Button4:
    case Button5:
        // X makes each notch of the wheel a click of a button of its own; only the press counts.
        if (!down) {
            return;
        }
        input = RawInput{RawInput::Kind::Wheel};
        input.wheelDelta = event.button == Button4 ? WHEEL_DELTA : -WHEEL_DELTA;
        break;
    case kTiltLeft:
    case kTiltRight:
        // The wheel tilted sideways: right is the positive way, as WM_MOUSEHWHEEL counts it.
        if (!down) {
            return;
        }
        input = RawInput{RawInput::Kind::Wheel};
        input.horizontal = true;
        input.wheelDelta = event.button == kTiltRight ? WHEEL_DELTA : -WHEEL_DELTA;
        break;
    default: return;
    }
    events.InputArrived(input);
}

void ReportKeyInput(XKeyEvent& event, BackendEvents& events)
{
    RawInput input{RawInput::Kind::Key};
    input.keyUp = event.type == KeyRelease;
    KeySym keySym = XLookupKeysym(&event, 0);
    // The keypad's keys are digits or movement keys as Num Lock says, which only the full lookup applies.
    if (IsKeypadKey(keySym)) {
        XLookupString(&event, nullptr, 0, &keySym, nullptr);
    }
    const VirtualKey key = VirtualKeyOf(keySym);
    if (key.code) {
        input.virtualKey = key.code;
        input.extended = key.extended;
        input.scanCode = key.scanCode ? key.scanCode : ScanCodeOf(event.keycode);
    } else {
        char text[8];
        KeySym typed = NoSymbol;
        XLookupString(&event, text, sizeof text, &typed, nullptr);
        input.character = CharacterOf(typed);
        if (!input.character) {
            return;
        }
    }
    events.InputArrived(input);
}

} // namespace thinwin

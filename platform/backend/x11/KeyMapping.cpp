// KeyMapping: the table from X key symbols to the platform's virtual keys.
#include "backend/x11/KeyMapping.h"

#include <X11/keysym.h>

#include <array>

namespace thinwin {
namespace {

struct Entry {
    unsigned long keySym;
    WORD code;
    WORD scanCode; // for extended keys, whose X keycodes do not give it
    bool extended;
};

// Keys outside the letters, digits and function keys, which follow from their symbols' order.
constexpr std::array kKeys{
    Entry{XK_BackSpace, VK_BACK, 0, false},
    Entry{XK_Tab, VK_TAB, 0, false},
    Entry{XK_ISO_Left_Tab, VK_TAB, 0, false},
    Entry{XK_Return, VK_RETURN, 0, false},
    Entry{XK_Pause, VK_PAUSE, 0, false},
    Entry{XK_Scroll_Lock, VK_SCROLL, 0, false},
    Entry{XK_Escape, VK_ESCAPE, 0, false},
    Entry{XK_space, VK_SPACE, 0, false},
    Entry{XK_Home, VK_HOME, 0x47, true},
    Entry{XK_Left, VK_LEFT, 0x4B, true},
    Entry{XK_Up, VK_UP, 0x48, true},
    Entry{XK_Right, VK_RIGHT, 0x4D, true},
    Entry{XK_Down, VK_DOWN, 0x50, true},
    Entry{XK_Prior, VK_PRIOR, 0x49, true},
    Entry{XK_Next, VK_NEXT, 0x51, true},
    Entry{XK_End, VK_END, 0x4F, true},
    Entry{XK_Insert, VK_INSERT, 0x52, true},
    Entry{XK_Delete, VK_DELETE, 0x53, true},
    Entry{XK_Menu, VK_APPS, 0x5D, true},
    Entry{XK_Num_Lock, VK_NUMLOCK, 0x45, true},
    Entry{XK_KP_Enter, VK_RETURN, 0x1C, true},
    Entry{XK_KP_Home, VK_HOME, 0, false},
    Entry{XK_KP_Left, VK_LEFT, 0, false},
    Entry{XK_KP_Up, VK_UP, 0, false},
    Entry{XK_KP_Right, VK_RIGHT, 0, false},
    Entry{XK_KP_Down, VK_DOWN, 0, false},
    Entry{XK_KP_Prior, VK_PRIOR, 0, false},
    Entry{XK_KP_Next, VK_NEXT, 0, false},
    Entry{XK_KP_End, VK_END, 0, false},
    Entry{XK_KP_Insert, VK_INSERT, 0, false},
    Entry{XK_KP_Delete, VK_DELETE, 0, false},
    Entry{XK_KP_Multiply, VK_MULTIPLY, 0, false},
    Entry{XK_KP_Add, VK_ADD, 0, false},
    Entry{XK_KP_Separator, VK_SEPARATOR, 0, false},
    Entry{XK_KP_Subtract, VK_SUBTRACT, 0, false},
    Entry{XK_KP_Decimal, VK_DECIMAL, 0, false},
    Entry{XK_KP_Divide, VK_DIVIDE, 0x35, true},
    Entry{XK_Shift_L, VK_SHIFT, 0, false},
    Entry{XK_Shift_R, VK_SHIFT, 0, false},
    Entry{XK_Control_L, VK_CONTROL, 0, false},
    Entry{XK_Control_R, VK_CONTROL, 0x1D, true},
    Entry{XK_Caps_Lock, VK_CAPITAL, 0, false},
    // Some layouts make Alt with Shift a Meta key; it is still Alt to a program.
    Entry{XK_Alt_L, VK_MENU, 0, false},
    Entry{XK_Meta_L, VK_MENU, 0, false},
    Entry{XK_Alt_R, VK_MENU, 0x38, true},
    Entry{XK_Meta_R, VK_MENU, 0x38, true},
    Entry{XK_ISO_Level3_Shift, VK_MENU, 0x38, true},
    Entry{XK_Super_L, VK_LWIN, 0x5B, true},
    Entry{XK_Super_R, VK_RWIN, 0x5C, true},
    Entry{XK_semicolon, VK_OEM_1, 0, false},
    Entry{XK_equal, VK_OEM_PLUS, 0, false},
    Entry{XK_comma, VK_OEM_COMMA, 0, false},
    Entry{XK_minus, VK_OEM_MINUS, 0, false},
    Entry{XK_period, VK_OEM_PERIOD, 0, false},
    Entry{XK_slash, VK_OEM_2, 0, false},
    Entry{XK_grave, VK_OEM_3, 0, false},
    Entry{XK_bracketleft, VK_OEM_4, 0, false},
    Entry{XK_backslash, VK_OEM_5, 0, false},
    Entry{XK_bracketright, VK_OEM_6, 0, false},
    Entry{XK_apostrophe, VK_OEM_7, 0, false},
};

} // namespace

VirtualKey VirtualKeyOf(unsigned long keySym)
{
    if (keySym >= XK_a && keySym <= XK_z) {
        return VirtualKey{static_cast<WORD>('A' + (keySym - XK_a))};
    }
    if (keySym >= XK_A && keySym <= XK_Z) {
        return VirtualKey{static_cast<WORD>('A' + (keySym - XK_A))};
    }
    if (keySym >= XK_0 && keySym <= XK_9) {
        return VirtualKey{static_cast<WORD>('0' + (keySym - XK_0))};
    }
    if (keySym >= XK_KP_0 && keySym <= XK_KP_9) {
        return VirtualKey{static_cast<WORD>(VK_NUMPAD0 + (keySym - XK_KP_0))};
    }
    if (keySym >= XK_F1 && keySym <= XK_F12) {
        return VirtualKey{static_cast<WORD>(VK_F1 + (keySym - XK_F1))};
    }
    for (const Entry& entry : kKeys) {
        if (entry.keySym == keySym) {
            return VirtualKey{entry.code, entry.scanCode, entry.extended};
        }
    }
    return VirtualKey{};
}

} // namespace thinwin

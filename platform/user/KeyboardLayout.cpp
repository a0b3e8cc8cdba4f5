// KeyboardLayout: the US layout's scan codes and characters, and TranslateMessage, which posts the characters.
#include "user/KeyboardLayout.h"

#include "user/KeyboardInput.h"
#include "user/MessageQueue.h"

#include <array>
#include <utility>

namespace thinwin {
namespace {

// The keys that change which character a key makes.
enum class ShiftKey { Up, Down };
// This is the toggled state of the key, whereas the Up and Down enums stand for keys physically
// held.
enum class CapsLock { Off, On };
enum class ControlKey { Up, Down };

// The character a key makes on a US keyboard layout, or 0 for a key that makes none. The layout has no dead keys,
// so TranslateMessage never posts WM_DEADCHAR or WM_SYSDEADCHAR.
int CharacterOf(WORD vk, ShiftKey shiftKey, CapsLock capsLockState, ControlKey controlKey)
{
    const bool shift = shiftKey == ShiftKey::Down;
    const bool capsLock = capsLockState == CapsLock::On;
    const bool control = controlKey == ControlKey::Down;
    if (vk >= 'A' && vk <= 'Z') {
        if (control) {
            // Control wins over Shift and CAPS LOCK: A gives 1 and Z gives 26, in either case.
            return vk - 'A' + 1;
        }
        // Exactly one of Shift and CAPS LOCK gives a capital; both together cancel out, so A
        // becomes 65 - 65 + 97 = 97, 'a'.
        return (shift != capsLock) ? vk : vk - 'A' + 'a';
    }
    if (control) {
        // This test must stay after the letters and before the rest: with Control held, digits,
        // punctuation, Enter and Tab make no character.
        return 0;
    }
    if (vk >= '0' && vk <= '9') {
        // The string is indexed from '0', so ')' comes first and '2' picks '@'. CAPS LOCK affects
        // letters only.
        return shift ? ")!@#$%^&*("[vk - '0'] : vk;
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
        return '0' + (vk - VK_NUMPAD0);
    }
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
    default: return 0;
    }
}

} // namespace

// Tries the fixed table, then the letters, then the digits. A key found in none of them, such as
// VK_F2 or VK_RSHIFT, ends at 0.
WORD ScanCodeOf(WORD vk)
{
    // Set-1 scan codes of the main block, which programs read from lParam.
    static const std::array<std::pair<WORD, WORD>, 16> kTable{{{VK_ESCAPE, 0x01},
                                                               {VK_BACK, 0x0E},
                                                               {VK_TAB, 0x0F},
                                                               {VK_RETURN, 0x1C},
                                                               {VK_CONTROL, 0x1D},
                                                               {VK_SHIFT, 0x2A},
                                                               {VK_MENU, 0x38},
                                                               {VK_SPACE, 0x39},
                                                               {VK_F1, 0x3B},
                                                               {VK_F10, 0x44},
                                                               {VK_UP, 0x48},
                                                               {VK_LEFT, 0x4B},
                                                               {VK_RIGHT, 0x4D},
                                                               {VK_DOWN, 0x50},
                                                               {VK_LMENU, 0x38},
                                                               {VK_LSHIFT, 0x2A}}};
    for (const auto& [key, scan] : kTable) {
        if (key == vk) {
            return scan;
        }
    }
    // The two arrays run in parallel in keyboard row order, not alphabetically, so an entry added
    // to one needs its partner at the same index in the other. 'A' is at index 10, which gives
    // 0x1E.
    static const char kLetters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static const WORD kLetterScans[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1E, 0x1F, 0x20,
                                        0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
    for (int i = 0; kLetters[i]; ++i) {
        if (kLetters[i] == vk) {
            return kLetterScans[i];
        }
    }
    if (vk >= '1' && vk <= '9') {
        // '1' gives 0x02 and '9' gives 0x0A. Zero sits after nine on the keyboard, so it cannot
        // use this formula and is handled separately.
        return static_cast<WORD>(0x02 + (vk - '1'));
    }
    if (vk == '0') {
        return 0x0B;
    }
    return 0;
}

} // namespace thinwin

using thinwin::CapsLock;
using thinwin::CharacterOf;
using thinwin::ControlKey;
using thinwin::KeyTable;
using thinwin::kKeyDown;
using thinwin::kKeyToggled;
using thinwin::PostInputCharacter;
using thinwin::ShiftKey;

extern "C" {

BOOL WINAPI TranslateMessage(const MSG* lpMsg)
{
    if (!lpMsg) {
        return FALSE;
    }
    const UINT m = lpMsg->message;
    if (m != WM_KEYDOWN && m != WM_KEYUP && m != WM_SYSKEYDOWN && m != WM_SYSKEYUP) {
        return FALSE;
    }
    if (m == WM_KEYUP || m == WM_SYSKEYUP) {
        // A release counts as a key message but posts nothing, so a press and its release make one
        // character rather than two.
        return TRUE;
    }
    int character = 0;
    // ConvertKey packs a character sent as input into the high word of wParam on a press, with
    // VK_PACKET in the low word. It is taken as it is, bypassing the layout and the modifiers.
    if (LOWORD(lpMsg->wParam) == VK_PACKET) {
        character = HIWORD(lpMsg->wParam);
    } else {
        // This table moves as ConvertKey handles each raw key, so modifiers still waiting in the
        // raw queue do not count yet. AsyncKeyTable would already include them.
        const auto& k = KeyTable();
        const ShiftKey shift = (k[VK_SHIFT] & kKeyDown) ? ShiftKey::Down : ShiftKey::Up;
        const CapsLock capsLock = (k[VK_CAPITAL] & kKeyToggled) ? CapsLock::On : CapsLock::Off;
        // Control is ignored for system keys. With no focused window, Control and A arrive as
        // WM_SYSKEYDOWN and make a plain letter, while with a focus, Control, Alt and A arrive as
        // WM_KEYDOWN and make 1.
        const ControlKey control =
            (m == WM_KEYDOWN && (k[VK_CONTROL] & kKeyDown) != 0) ? ControlKey::Down : ControlKey::Up;
        character = CharacterOf(static_cast<WORD>(lpMsg->wParam), shift, capsLock, control);
    }
    // The character message is posted, so it comes out of the queue after the key message.
    if (character) {
        // The key's own lParam goes along, so the character message carries the same scan code and
        // flags as the press.
        PostInputCharacter(lpMsg->hwnd, m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, static_cast<WPARAM>(character),
                           lpMsg->lParam);
    }
    // TRUE reports that this was a key message, even when no character came of it, as with an
    // arrow key.
    return TRUE;
}

} // extern "C"

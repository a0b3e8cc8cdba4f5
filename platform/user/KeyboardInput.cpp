// KeyboardInput: raw keys into WM_KEYDOWN/UP and WM_SYSKEYDOWN/UP, and the key state table behind GetKeyState.
#include "user/KeyboardInput.h"

#include "user/InputQueue.h"
#include "user/Window.h"

namespace thinwin {
namespace {

// The repeat count in a key message's low word: each raw key is one press or one release.
constexpr WORD kOneKeystroke = 1;

// GetKeyState's answer has the high bit while the key is held and the low bit while it is toggled; the platform
// gives the high bit no name.
constexpr USHORT kKeyStateDown = 0x8000;

void UpdateKeyState(std::array<BYTE, 256>& keys, WORD vk, bool up)
{
    auto set = [&](std::size_t key) {
        if (up) {
            keys[key] &= static_cast<BYTE>(~kKeyDown);
        } else {
            if (!(keys[key] & kKeyDown)) {
                keys[key] ^= kKeyToggled;
            }
            keys[key] |= kKeyDown;
        }
    };
    set(vk);
    // The side-specific keys also move their common key.
    if (vk == VK_LSHIFT || vk == VK_RSHIFT) {
        set(VK_SHIFT);
    }
    if (vk == VK_LCONTROL || vk == VK_RCONTROL) {
        set(VK_CONTROL);
    }
    if (vk == VK_LMENU || vk == VK_RMENU) {
        set(VK_MENU);
    }
}

} // namespace

std::array<BYTE, 256>& KeyTable()
{
    static std::array<BYTE, 256> keys{};
    return keys;
}

std::array<BYTE, 256>& AsyncKeyTable()
{
    static std::array<BYTE, 256> keys{};
    return keys;
}

void NoteInputArrived(const RawInput& in)
{
    if (in.kind == RawInput::Kind::Key) {
        UpdateKeyState(AsyncKeyTable(), in.character ? static_cast<WORD>(VK_PACKET) : in.virtualKey, in.keyUp);
    } else if (in.kind == RawInput::Kind::ButtonDown || in.kind == RawInput::Kind::ButtonUp) {
        UpdateKeyState(AsyncKeyTable(), static_cast<WORD>(in.button), in.kind == RawInput::Kind::ButtonUp);
    }
}

void ConvertKey(const RawInput& in)
{
    auto& keys = KeyTable();
    const WORD vk = in.character ? static_cast<WORD>(VK_PACKET) : in.virtualKey;
    const bool wasDown = (keys[vk] & kKeyDown) != 0;
    UpdateKeyState(keys, vk, in.keyUp);
    const bool alt = (keys[VK_MENU] & kKeyDown) != 0;
    const bool control = (keys[VK_CONTROL] & kKeyDown) != 0;

    WindowManager& m = Manager();
    HWND target = m.focus && PeekWindowRecord(m.focus) ? m.focus : m.active;
    const Window* w = PeekWindowRecord(target);
    if (!w || (w->style & WS_DISABLED)) {
        return;
    }
    // Alt combinations, F10 and Alt itself are system keys; so is every key while no window has the focus.
    const bool system =
        (alt && !control) || vk == VK_F10 || vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU || !m.focus;
    // The high word holds the scan code in its low byte and the KF_ flags above it; the low word the repeat count.
    WORD keyFlags = LOBYTE(in.scanCode);
    if (in.extended) {
        keyFlags |= KF_EXTENDED;
    }
    if (alt) {
        keyFlags |= KF_ALTDOWN;
    }
    if (in.keyUp || wasDown) {
        keyFlags |= KF_REPEAT;
    }
    if (in.keyUp) {
        keyFlags |= KF_UP;
    }
    // The key words are 32 bits even where lParam is wider, so the transition bit does not make it negative.
    const LPARAM lParam = MAKELPARAM(kOneKeystroke, keyFlags);
    const UINT message = system ? (in.keyUp ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (in.keyUp ? WM_KEYUP : WM_KEYDOWN);
    const WPARAM wParam = in.character ? static_cast<WPARAM>(VK_PACKET) : vk;
    PushInputMessage(target, message, wParam, lParam);
    if (in.character && !in.keyUp) {
        InputMessages().back().wParam = VK_PACKET | (static_cast<WPARAM>(in.character) << 16);
    }
}

} // namespace thinwin

using thinwin::AsyncKeyTable;
using thinwin::KeyTable;
using thinwin::kKeyDown;
using thinwin::kKeyStateDown;
using thinwin::kKeyToggled;

extern "C" {

SHORT WINAPI GetKeyState(int nVirtKey)
{
    if (nVirtKey < 0 || nVirtKey > 255) {
        return 0;
    }
    const BYTE state = KeyTable()[static_cast<std::size_t>(nVirtKey)];
    return static_cast<SHORT>(((state & kKeyDown) ? kKeyStateDown : 0) | (state & kKeyToggled));
}

SHORT WINAPI GetAsyncKeyState(int vKey)
{
    if (vKey < 0 || vKey > 255) {
        return 0;
    }
    // The low bit, pressed since the last call, is documented as unreliable, so it is never set.
    const bool down = (AsyncKeyTable()[static_cast<std::size_t>(vKey)] & kKeyDown) != 0;
    return static_cast<SHORT>(down ? kKeyStateDown : 0);
}

} // extern "C"

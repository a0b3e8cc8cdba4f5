// Input: SendInput, the cursor and key state, and turning raw input into mouse and keyboard messages through
// hit-testing, WM_SETCURSOR, mouse activation, capture and focus, as the platform does.
#include "user/InputQueue.h"
#include "user/Internal.h"
#include "user/Window.h"
#include "user/WindowClass.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace thinwin;

namespace {

// Input passes through two queues in one shared state. SendInput and SetCursorPos append raw
// records; ConvertNextInput takes them one at a time, updates the cursor and key state, and turns
// each into at most one window message in the second queue. Key state therefore reflects the input
// converted so far, not the input still queued. Mouse records find their window by capture or hit
// test, and key records go to the focus or else the active window. TranslateMessage later reads
// the same key state to post the character a key makes.
struct InputState {
    std::deque<RawInput> raw;
    std::deque<MSG> messages;
    // Screen coordinates. Moves still waiting in raw are not reflected here, which is why
    // SendInput looks through raw before it applies relative motion.
    POINT cursor{};
    std::array<BYTE, 256> keys{}; // 0x80: down; 0x01: toggled
    HCURSOR cursorShape = nullptr;
    // The last button press, to tell a double click.
    HWND lastClickWindow = nullptr;
    // Holds the plain button-down message, not the double-click one, so a left click followed by a
    // right click does not pair up.
    UINT lastClickMessage = 0;
    DWORD lastClickTime = 0;
    POINT lastClickPoint{};
};

InputState& State()
{
    static InputState state;
    return state;
}

// Milliseconds, compared with a difference of GetTickCount values; a second click exactly 500 ms
// after the first still counts.
constexpr DWORD kDoubleClickTime = 500;

// A null window means that nothing was hit. The code is the window's own WM_NCHITTEST answer, or
// HTERROR or HTCLIENT where the caller decides without asking.
struct Hit {
    HWND window = nullptr;
    LRESULT code = HTNOWHERE;
};

LPARAM PointParam(POINT p)
{
    // Narrowing through SHORT keeps the low 16 bits, so negative coordinates survive for a reader
    // that sign-extends them: (-5, 10) packs as 0x000AFFFB.
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(p.x)), static_cast<WORD>(static_cast<SHORT>(p.y)));
}

// The deepest enabled, visible window under the point that does not call itself transparent.
Hit HitBelow(HWND hwnd, POINT screen)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return {};
    }
    const RECT client = ScreenClientRect(*w);
    // Children are tried only when the point is in the client area; a point on the frame goes
    // straight to this window's own hit test.
    if (PtInRect(&client, screen)) {
        // A copy, because the WM_NCHITTEST sent further down runs window procedures that may
        // create, destroy or reorder children during the loop. Each handle is looked up again for
        // the same reason.
        const std::vector<HWND> children = w->children;
        for (HWND child : children) {
            Window* c = PeekWindowRecord(child);
            if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) {
                continue;
            }
            const RECT r = ScreenRect(*c);
            if (!PtInRect(&r, screen)) {
                continue;
            }
            const Hit hit = HitBelow(child, screen);
            // A transparent answer moves on to the next sibling, and once the siblings run out
            // this window is asked itself.
            if (hit.window && hit.code != HTTRANSPARENT) {
                return hit;
            }
        }
    }
    // A child's hit test may have destroyed this window, so it is looked up again before anything
    // is sent to it.
    if (!PeekWindowRecord(hwnd)) {
        return {};
    }
    // The answer may itself be HTTRANSPARENT; the caller tests for that and goes on searching.
    return Hit{hwnd, Send(hwnd, WM_NCHITTEST, 0, PointParam(screen))};
}

// Goes through the top-level windows in list order, so the earlier of two overlapping windows
// wins. It sends messages, so any window record looked up before the call may be stale afterwards.
Hit HitTestScreen(POINT screen, bool disabledAnswersError = true)
{
    const std::vector<HWND> tops = Manager().topLevels;
    for (HWND top : tops) {
        Window* w = PeekWindowRecord(top);
        if (!w || !(w->style & WS_VISIBLE)) {
            continue;
        }
        const RECT r = ScreenRect(*w);
        if (!PtInRect(&r, screen)) {
            continue;
        }
        // A disabled window, such as the owner of a modal box, answers every click with an error.
        if (w->style & WS_DISABLED) {
            // For mouse input a disabled window ends the search, so the click cannot fall through
            // to a window beneath it. WindowFromPoint passes false and searches on.
            if (disabledAnswersError) {
                return Hit{top, HTERROR};
            }
            continue;
        }
        const Hit hit = HitBelow(top, screen);
        if (hit.window && hit.code != HTTRANSPARENT) {
            return hit;
        }
    }
    return {};
}

// Reads the key state after ConvertMouse has applied the current button, so a left press carries
// MK_LBUTTON and its release does not.
WPARAM MouseKeyFlags()
{
    const auto& k = State().keys;
    WPARAM flags = 0;
    if (k[VK_LBUTTON] & 0x80) {
        flags |= MK_LBUTTON;
    }
    if (k[VK_RBUTTON] & 0x80) {
        flags |= MK_RBUTTON;
    }
    if (k[VK_MBUTTON] & 0x80) {
        flags |= MK_MBUTTON;
    }
    if (k[VK_SHIFT] & 0x80) {
        flags |= MK_SHIFT;
    }
    if (k[VK_CONTROL] & 0x80) {
        flags |= MK_CONTROL;
    }
    return flags;
}

UINT ClientMessageFor(const RawInput& in)
{
    switch (in.kind) {
    case RawInput::Kind::Move: return WM_MOUSEMOVE;
    case RawInput::Kind::Wheel: return WM_MOUSEWHEEL;
    case RawInput::Kind::ButtonDown:
        // Any button other than left or right is treated as the middle one; QueueMouse produces
        // just these three.
        return in.button == VK_LBUTTON ? WM_LBUTTONDOWN : in.button == VK_RBUTTON ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    case RawInput::Kind::ButtonUp:
        return in.button == VK_LBUTTON ? WM_LBUTTONUP : in.button == VK_RBUTTON ? WM_RBUTTONUP : WM_MBUTTONUP;
    case RawInput::Kind::Key: break;
    }
    return WM_NULL;
}

// The client mouse messages and their non-client twins lie at the same distance from each other.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

// The time and cursor position are stamped at conversion, not when the input was sent.
void Push(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{hwnd, message, wParam, lParam, GetTickCount(), State().cursor};
    State().messages.push_back(msg);
}

// Decides whether this press completes a double click and records it as the latest press either
// way, so it must run exactly once per button press.
bool IsDoubleClick(HWND target, UINT message, DWORD now)
{
    InputState& s = State();
    const Window* w = PeekWindowRecord(target);
    // The window's class must ask for double clicks with CS_DBLCLKS. The unsigned subtraction of
    // times stays right when the tick count wraps, and the distance allowed is half the metric
    // each way: a width of 4 accepts 2 pixels left or right.
    const bool candidate = w && (w->windowClass->info.style & CS_DBLCLKS) && s.lastClickWindow == target &&
                           s.lastClickMessage == message && now - s.lastClickTime <= kDoubleClickTime &&
                           std::abs(s.cursor.x - s.lastClickPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                           std::abs(s.cursor.y - s.lastClickPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    // Clearing the window after a double click makes a third quick press a plain click again
    // instead of a second double click.
    s.lastClickWindow = candidate ? nullptr : target;
    s.lastClickMessage = message;
    s.lastClickTime = now;
    s.lastClickPoint = s.cursor;
    return candidate;
}

// Updates the cursor and buttons first, then picks a window, and pushes one message or none. Each
// Send may run code that destroys windows, hence the repeated lookups of the target.
void ConvertMouse(const RawInput& in)
{
    InputState& s = State();
    if (in.kind == RawInput::Kind::Move) {
        s.cursor = in.position;
    }
    if (in.kind == RawInput::Kind::ButtonDown) {
        // Button state is recorded before any early return, so it stays correct even when no
        // window receives the message.
        s.keys[static_cast<std::size_t>(in.button)] |= 0x80;
    }
    if (in.kind == RawInput::Kind::ButtonUp) {
        s.keys[static_cast<std::size_t>(in.button)] &= static_cast<BYTE>(~0x80);
    }

    // Worked out before the hit test because WM_SETCURSOR and WM_MOUSEACTIVATE carry it in the
    // high word of lParam.
    UINT message = ClientMessageFor(in);
    WindowManager& m = Manager();
    Hit hit;
    // A live capture window takes the input wherever the pointer is, without hit test,
    // WM_SETCURSOR or activation. A capture handle whose window is gone falls back to the hit
    // test.
    if (m.capture && PeekWindowRecord(m.capture)) {
        hit = Hit{m.capture, HTCLIENT};
    } else {
        hit = HitTestScreen(s.cursor);
        if (!hit.window) {
            return;
        }
        Send(hit.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(hit.window), MAKELPARAM(hit.code, message));
        // A disabled top-level window still gets WM_SETCURSOR with HTERROR, but no mouse message
        // follows.
        if (!PeekWindowRecord(hit.window) || hit.code == HTERROR || hit.code == HTNOWHERE) {
            return;
        }
        if (in.kind == RawInput::Kind::ButtonDown) {
            Window* w = PeekWindowRecord(hit.window);
            const HWND top = TopLevelOf(*w)->handle;
            // Activation is asked for only when the press lands in a top-level window that is not
            // already active.
            if (m.active != top) {
                const LRESULT answer =
                    Send(hit.window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(hit.code, message));
                if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) {
                    ActivateWindow(top, WA_CLICKACTIVE);
                }
                // The two "eat" answers drop the press itself; MA_ACTIVATE and MA_NOACTIVATE let
                // it through to the window.
                if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) {
                    return;
                }
            }
            if (!PeekWindowRecord(hit.window)) {
                return;
            }
        }
    }
    if (in.kind == RawInput::Kind::Wheel) {
        // The wheel goes to the focus, where the keyboard goes, not to the window under the pointer.
        const HWND target = m.focus ? m.focus : hit.window;
        // Wheel messages carry screen coordinates, unlike the client messages below, with the
        // signed delta in the high word of wParam.
        Push(target, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyFlags(), static_cast<WORD>(static_cast<SHORT>(in.wheelDelta))),
             PointParam(s.cursor));
        return;
    }
    const bool client = hit.code == HTCLIENT;
    // The kind is tested first so that moves and releases never reach IsDoubleClick and disturb
    // its record. The addition turns any button's down message into its double-click message, as
    // all three lie at the same distance.
    if (in.kind == RawInput::Kind::ButtonDown && IsDoubleClick(hit.window, message, GetTickCount())) {
        message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    }
    if (client) {
        // Under capture the pointer may lie left of or above the window, giving negative client
        // coordinates, which PointParam preserves.
        POINT p = s.cursor;
        ScreenToClient(hit.window, &p);
        Push(hit.window, message, MouseKeyFlags(), PointParam(p));
    } else {
        // Non-client messages carry the hit code in wParam and the point in screen coordinates.
        // WM_LBUTTONDOWN, 0x201, less the offset 0x160 gives WM_NCLBUTTONDOWN, 0xA1.
        Push(hit.window, message - kNonClientOffset, static_cast<WPARAM>(hit.code), PointParam(s.cursor));
    }
}

void UpdateKeyState(WORD vk, bool up)
{
    auto& keys = State().keys;
    auto set = [&](std::size_t key) {
        if (up) {
            keys[key] &= static_cast<BYTE>(~0x80);
        } else {
            // The toggle bit flips only on the change from up to down, so repeats of a held key
            // leave it alone. From 0x00 a press gives 0x81, the release 0x01, the next press 0x80
            // and its release 0x00.
            if (!(keys[key] & 0x80)) {
                keys[key] ^= 0x01;
            }
            keys[key] |= 0x80;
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

void ConvertKey(const RawInput& in)
{
    InputState& s = State();
    // Every character sent by KEYEVENTF_UNICODE shares the one key VK_PACKET, and with it one
    // entry of the key state.
    const WORD vk = in.character ? static_cast<WORD>(VK_PACKET) : in.virtualKey;
    // Must be read before UpdateKeyState overwrites it, since it supplies the previous-state bit.
    // Alt and Control are read after the update, so pressing Alt already counts as Alt down.
    const bool wasDown = (s.keys[vk] & 0x80) != 0;
    UpdateKeyState(vk, in.keyUp);
    const bool alt = (s.keys[VK_MENU] & 0x80) != 0;
    const bool control = (s.keys[VK_CONTROL] & 0x80) != 0;

    WindowManager& m = Manager();
    HWND target = m.focus && PeekWindowRecord(m.focus) ? m.focus : m.active;
    const Window* w = PeekWindowRecord(target);
    // The key state above has changed by now even when no window, or a disabled one, would have
    // received the key.
    if (!w || (w->style & WS_DISABLED)) {
        return;
    }
    // Alt combinations, F10 and Alt itself are system keys; so is every key while no window has the focus.
    const bool system =
        (alt && !control) || vk == VK_F10 || vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU || !m.focus;
    // Repeat count 1 in the low word and the scan code in bits 16 to 23; bits 24, 29, 30 and 31
    // below mean extended, Alt, previously down and released. For A, scan code 0x1E, a first press
    // gives 0x001E0001 and a release 0xC01E0001.
    LPARAM lParam = 1 | (static_cast<LPARAM>(in.scanCode & 0xFF) << 16);
    if (in.extended) {
        lParam |= LPARAM{1} << 24;
    }
    if (alt) {
        lParam |= LPARAM{1} << 29;
    }
    if (in.keyUp || wasDown) {
        lParam |= LPARAM{1} << 30;
    }
    if (in.keyUp) {
        lParam |= LPARAM{1} << 31;
    }
    // The key words are 32 bits even where lParam is wider.
    lParam = static_cast<LPARAM>(static_cast<DWORD>(lParam));
    const UINT message = system ? (in.keyUp ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (in.keyUp ? WM_KEYUP : WM_KEYDOWN);
    const WPARAM wParam = in.character ? static_cast<WPARAM>(VK_PACKET) : vk;
    Push(target, message, wParam, lParam);
    if (in.character && !in.keyUp) {
        // TranslateMessage takes the character from this high word; without it a key message for
        // VK_PACKET would make no character.
        s.messages.back().wParam = VK_PACKET | (static_cast<WPARAM>(in.character) << 16);
    }
}

// Supplies a scan code when SendInput is given none. Keys outside the tables yield 0.
WORD ScanCodeOf(WORD vk)
{
    // Set-1 scan codes of the main block, which programs read from lParam.
    static const std::array<std::pair<WORD, WORD>, 16> table{{{VK_ESCAPE, 0x01},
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
    for (const auto& [key, scan] : table) {
        if (key == vk) {
            return scan;
        }
    }
    static const char kLetters[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
    static const WORD kLetterScans[] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1E, 0x1F, 0x20,
                                        0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32};
    // The letters follow the keyboard rows, and the two arrays must stay in step: A is at index 10
    // and gives 0x1E. The string's terminator ends the loop.
    for (int i = 0; kLetters[i]; ++i) {
        if (kLetters[i] == vk) {
            return kLetterScans[i];
        }
    }
    if (vk >= '1' && vk <= '9') {
        return static_cast<WORD>(0x02 + (vk - '1'));
    }
    if (vk == '0') {
        return 0x0B;
    }
    return 0;
}

// The character a key makes on a US keyboard layout, or 0 for a key that makes none.
int CharacterOf(WORD vk, bool shift, bool capsLock, bool control)
{
    if (vk >= 'A' && vk <= 'Z') {
        // Control with a letter gives codes 1 to 26, so Control and C make 3, whatever Shift and
        // Caps Lock say.
        if (control) {
            return vk - 'A' + 1;
        }
        // Shift and Caps Lock cancel each other out for letters; the digits and punctuation below
        // look at Shift alone.
        return (shift != capsLock) ? vk : vk - 'A' + 'a';
    }
    if (control) {
        return 0;
    }
    if (vk >= '0' && vk <= '9') {
        // The string is indexed by digit, starting at 0: Shift and 2 picks '@'.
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

POINT FromAbsolute(LONG dx, LONG dy)
{
    // Absolute coordinates run from 0 to 65535 across the screen, both ends included.
    const SIZE screen = CurrentBackend().ScreenSize();
    // Scaling to the size less one maps 65535 to the last pixel. On a screen 1920 wide, 0 gives 0,
    // 32768 rounds to 960 and 65535 gives 1919.
    return POINT{MulDiv(dx, screen.cx - 1, 65535), MulDiv(dy, screen.cy - 1, 65535)};
}

POINT ClampToScreen(POINT p)
{
    const SIZE screen = CurrentBackend().ScreenSize();
    p.x = std::max<LONG>(0, std::min<LONG>(p.x, screen.cx - 1));
    p.y = std::max<LONG>(0, std::min<LONG>(p.y, screen.cy - 1));
    return p;
}

// The position is both read and updated, so relative moves within one SendInput call add up. The
// move is queued ahead of the buttons, so a click in the same input lands at the new place.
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
        // The delta arrives in an unsigned field; going through LONG restores its sign, so
        // 0xFFFFFF88 becomes -120.
        wheel.wheelDelta = static_cast<int>(static_cast<LONG>(mi.mouseData));
        QueueRawInput(wheel);
    }
}

} // namespace

namespace thinwin {

void QueueRawInput(const RawInput& input)
{
    State().raw.push_back(input);
}

void ReleaseHeldKeys()
{
    for (BYTE& key : State().keys) {
        // Clears the down bit and keeps the toggle bit, so Caps Lock stays on. No key-up messages
        // are queued.
        key &= 0x01;
    }
}

std::deque<MSG>& InputMessages()
{
    // The live queue, not a copy: what the caller removes is gone, and a later conversion appends
    // to the same deque.
    return State().messages;
}

// Returns true when a raw input was consumed, even if it produced no message, so a caller must
// look at InputMessages to learn whether one arrived. False means that no raw input was left.
bool ConvertNextInput()
{
    InputState& s = State();
    if (s.raw.empty()) {
        return false;
    }
    // Copied and removed before conversion, because window procedures run by ConvertMouse may
    // queue or convert further input and must not meet this one again.
    const RawInput in = s.raw.front();
    s.raw.pop_front();
    if (in.kind == RawInput::Kind::Key) {
        ConvertKey(in);
    } else {
        ConvertMouse(in);
    }
    return true;
}

void ForgetInputFor(HWND hwnd)
{
    std::erase_if(State().messages, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    // Otherwise a new window given the same handle value could have its first click taken for the
    // second half of a double click.
    if (State().lastClickWindow == hwnd) {
        State().lastClickWindow = nullptr;
    }
}

} // namespace thinwin

extern "C" {

UINT WINAPI SendInput(UINT cInputs, LPINPUT pInputs, int cbSize)
{
    // A null array is accepted when the count is zero.
    if (cbSize != static_cast<int>(sizeof(INPUT)) || (cInputs && !pInputs)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Where the pointer will be once the inputs queued before these have been taken.
    POINT position = State().cursor;
    // The last queued move wins. With the cursor at (10, 10) and a move to (50, 50) still waiting,
    // a relative move by (5, 0) ends at (55, 50).
    for (const RawInput& queued : State().raw) {
        if (queued.kind == RawInput::Kind::Move) {
            position = queued.position;
        }
    }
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
                key.virtualKey = static_cast<WORD>(input.ki.wVk & 0xFF);
                key.scanCode = input.ki.wScan ? input.ki.wScan : ScanCodeOf(key.virtualKey);
            }
            QueueRawInput(key);
        }
    }
    return cInputs;
}

HWND WINAPI WindowFromPoint(POINT Point)
{
    // Hidden and disabled windows are passed over, and so is a window that calls the point transparent.
    return HitTestScreen(Point, false).window;
}

HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point)
{
    const Window* parent = FindWindowRecord(hWndParent);
    if (!parent) {
        return nullptr;
    }
    // The point is in client coordinates, so the client area is rebuilt with its origin at zero.
    const RECT client{0, 0, parent->client.right - parent->client.left, parent->client.bottom - parent->client.top};
    if (!PtInRect(&client, Point)) {
        return nullptr;
    }
    // Only the immediate children count, hidden, disabled and transparent ones included.
    for (HWND child : parent->children) {
        // A child's rect is in the parent's client coordinates and can be compared directly. The
        // first child in the list that holds the point wins.
        if (const Window* c = PeekWindowRecord(child); c && PtInRect(&c->rect, Point)) {
            return child;
        }
    }
    return hWndParent;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint)
{
    if (!lpPoint) {
        return FALSE;
    }
    *lpPoint = State().cursor;
    return TRUE;
}

BOOL WINAPI SetCursorPos(int X, int Y)
{
    RawInput move{RawInput::Kind::Move};
    move.position = ClampToScreen(POINT{X, Y});
    QueueRawInput(move);
    // The cursor is also set at once, so GetCursorPos reports the new place before the queued move
    // is converted into WM_MOUSEMOVE.
    State().cursor = move.position;
    return TRUE;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor)
{
    InputState& s = State();
    const HCURSOR previous = s.cursorShape;
    s.cursorShape = hCursor;
    // The backend is told only of a real change, so setting the same cursor on every mouse move
    // costs nothing there.
    if (previous != hCursor) {
        CurrentBackend().ShowCursorShape(CursorResourceId(hCursor));
    }
    return previous;
}

HCURSOR WINAPI GetCursor(void)
{
    return State().cursorShape;
}

SHORT WINAPI GetKeyState(int nVirtKey)
{
    if (nVirtKey < 0 || nVirtKey > 255) {
        return 0;
    }
    const BYTE state = State().keys[static_cast<std::size_t>(nVirtKey)];
    // Bit 0x8000 makes the SHORT negative, so callers can test for a held key with a comparison
    // below zero. A key held and toggled on returns 0x8001.
    return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

SHORT WINAPI GetAsyncKeyState(int vKey)
{
    // Reads the same converted state as GetKeyState and strips the toggle bit.
    return static_cast<SHORT>(GetKeyState(vKey) & static_cast<SHORT>(0x8000));
}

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
        // A release counts as translated although it makes no character.
        return TRUE;
    }
    int character = 0;
    if (LOWORD(lpMsg->wParam) == VK_PACKET) {
        character = HIWORD(lpMsg->wParam);
    } else {
        const auto& k = State().keys;
        // The key state is read now, not when the key message was made. Control is passed on only
        // for WM_KEYDOWN, so a system key gives its ordinary character.
        character = CharacterOf(static_cast<WORD>(lpMsg->wParam), (k[VK_SHIFT] & 0x80) != 0,
                                (k[VK_CAPITAL] & 0x01) != 0, m == WM_KEYDOWN && (k[VK_CONTROL] & 0x80) != 0);
    }
    // The character message is posted, so it comes out of the queue after the key message.
    if (character) {
        PostInputCharacter(lpMsg->hwnd, m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, static_cast<WPARAM>(character),
                           lpMsg->lParam);
    }
    return TRUE;
}

} // extern "C"

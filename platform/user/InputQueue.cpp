// InputQueue: raw input waiting to become messages, taken one event at a time, and the messages made from it.
#include "user/InputQueue.h"

#include "user/KeyboardInput.h"
#include "user/MouseInput.h"

#include <deque>

namespace thinwin {
namespace {

struct QueueState {
    std::deque<RawInput> raw;
    std::deque<MSG> messages;
};

QueueState& State()
{
    static QueueState state;
    return state;
}

} // namespace

void QueueRawInput(const RawInput& input)
{
    NoteInputArrived(input);
    State().raw.push_back(input);
}

void ReleaseHeldKeys()
{
    for (BYTE& key : KeyTable()) {
        // Only the toggle bit survives: a held, toggled 0x81 becomes 0x01. A stale held bit would
        // make the next press look like a repeat and leave its toggle unflipped.
        key &= kKeyToggled;
    }
    for (BYTE& key : AsyncKeyTable()) {
        key &= kKeyToggled;
    }
}

std::deque<MSG>& InputMessages()
{
    return State().messages;
}

bool ConvertNextInput()
{
    QueueState& s = State();
    if (s.raw.empty()) {
        return false;
    }
    // Copied, not referenced, because pop_front destroys the element before it is converted.
    const RawInput in = s.raw.front();
    s.raw.pop_front();
    if (in.kind == RawInput::Kind::Key) {
        ConvertKey(in);
    } else {
        ConvertMouse(in);
    }
    // True means one event was used up, not that a message was made: ConvertKey queues nothing
    // when its target window is missing or disabled.
    return true;
}

void ForgetInputFor(HWND hwnd)
{
    std::erase_if(State().messages, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    ForgetClickOn(hwnd);
}

void PushInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg{hwnd, message, wParam, lParam, GetTickCount(), CursorPosition()};
    State().messages.push_back(msg);
}

POINT PointerAfterQueuedInput()
{
    POINT position = CursorPosition();
    for (const RawInput& queued : State().raw) {
        if (queued.kind == RawInput::Kind::Move) {
            // Later moves overwrite earlier ones; with no move queued, the current cursor position
            // stands.
            position = queued.position;
        }
    }
    return position;
}

} // namespace thinwin

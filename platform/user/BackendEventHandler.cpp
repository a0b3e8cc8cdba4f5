// BackendEventHandler: moves as SetWindowPos, focus as activation, the manager's close box as SC_CLOSE, its changes of
// state as the window's own, input queued, the desktop's clipboard as the program's.
#include "user/BackendEventHandler.h"

#include "user/Clipboard.h"
#include "user/InputQueue.h"
#include "user/WindowStates.h"

#include <windows.h>

namespace thinwin {
namespace {

// A move the window manager made is not a request to raise or activate the window: those come as focus.
void PlaceAsReported(HWND window, const RECT& outer, UINT extraFlags)
{
    SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | extraFlags);
}

} // namespace

BackendEventHandler& BackendEventHandler::Instance()
{
    static BackendEventHandler handler;
    return handler;
}

void BackendEventHandler::InputArrived(const RawInput& input)
{
    QueueRawInput(input);
}

void BackendEventHandler::MovedByManager(HWND window, const RECT& outer)
{
    PlaceAsReported(window, outer, 0);
}

void BackendEventHandler::FrameChanged(HWND window, const RECT& outer)
{
    PlaceAsReported(window, outer, SWP_FRAMECHANGED);
}

void BackendEventHandler::FocusGained(HWND window)
{
    SetActiveWindow(window);
}

void BackendEventHandler::FocusLost()
{
    ReleaseHeldKeys();
}

void BackendEventHandler::CloseRequested(HWND window)
{
    // The close box of the window manager's frame is the close box of the window; a disabled window has none.
    if (IsWindowEnabled(window)) {
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void BackendEventHandler::StateChangedByManager(HWND window, ManagerState state)
{
    // What the manager did is done: the window hears the change of state and size, not a command to make it, and
    // the focus follows as the manager gives it.
    const int command = state == ManagerState::Minimized   ? SW_SHOWMINNOACTIVE
                        : state == ManagerState::Maximized ? SW_SHOWMAXIMIZED
                                                           : SW_SHOWNOACTIVATE;
    EnterStateByManager(window, command);
}

std::optional<std::string> BackendEventHandler::ClipboardText()
{
    return Clipboard::Instance().TextForDesktop();
}

void BackendEventHandler::ClipboardTaken()
{
    Clipboard::Instance().TakenByDesktop();
}

HWND BackendEventHandler::ActiveWindow() const
{
    return GetActiveWindow();
}

HWND BackendEventHandler::CaptureTopLevel() const
{
    const HWND capture = GetCapture();
    return capture ? GetAncestor(capture, GA_ROOT) : nullptr;
}

bool BackendEventHandler::IsEnabled(HWND window) const
{
    return IsWindowEnabled(window) != FALSE;
}

} // namespace thinwin

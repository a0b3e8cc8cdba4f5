// DialogLoop: the modal loop that dialog boxes and message boxes run over the one message queue.
#include "user/DialogLoop.h"

namespace thinwin {

DialogLoop::DialogLoop(HWND window, HWND owner, bool unicode)
    : m_window(window)
    , m_owner(owner)
    , m_unicode(unicode)
{
    m_disabledOwner = owner && !EnableWindow(owner, FALSE);
}

bool DialogLoop::Run(const std::function<bool()>& done, const std::function<bool(MSG&)>& takeMessage,
                     const std::function<void()>& whenIdle)
{
    while (!done() && IsWindow(m_window)) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (whenIdle) {
                whenIdle();
            }
            if (m_sendIdle && m_owner) {
                SendMessageA(m_owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_window));
            }
            // The owner may end the dialog, or destroy itself and the window with it, while it is told: then nothing
            // is left to wait for.
            if (done() || !IsWindow(m_window)) {
                break;
            }
        }
        const BOOL got = m_unicode ? GetMessageW(&msg, nullptr, 0, 0) : GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The quit message belongs to the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (got == -1 || (takeMessage && takeMessage(msg))) {
            continue;
        }
        TranslateMessage(&msg);
        if (m_unicode) {
            DispatchMessageW(&msg);
        } else {
            DispatchMessageA(&msg);
        }
    }
    return true;
}

void DialogLoop::Finish()
{
    // The owner comes back before the window goes, so that activation returns to it. An owner still disabled (by
    // another modal window open below this one) is no place for the focus: activation then goes on to the next
    // window that can take it, that other window.
    if (m_disabledOwner && IsWindow(m_owner)) {
        EnableWindow(m_owner, TRUE);
    }
    m_disabledOwner = false;
    if (!IsWindow(m_window)) {
        return;
    }
    if (m_owner && IsWindow(m_owner) && IsWindowEnabled(m_owner)) {
        SetActiveWindow(m_owner);
    }
    DestroyWindow(m_window);
}

bool TakeDialogMessage(HWND dialog, MSG& msg, bool unicode)
{
    return (unicode ? IsDialogMessageW(dialog, &msg) : IsDialogMessageA(dialog, &msg)) != FALSE;
}

} // namespace thinwin

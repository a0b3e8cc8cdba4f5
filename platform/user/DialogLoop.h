// DialogLoop: the modal loop of dialog boxes and message boxes: the owner disabled, WM_ENTERIDLE while the queue is
// empty, a quit message handed back to the program's own loop, and the owner back before the window goes.
#pragma once

#include <windows.h>

#include <functional>

namespace thinwin {

class DialogLoop {
public:
    // Disables the owner (when there is one and it was enabled) for as long as the loop's window is modal on it.
    DialogLoop(HWND window, HWND owner, bool unicode);

    // Whether WM_ENTERIDLE goes to the owner each time the queue is found empty (DS_NOIDLEMSG turns it off).
    void SetSendIdle(bool send) { m_sendIdle = send; }

    // Runs the window's messages until done answers true or the window is gone. Each message first goes to
    // takeMessage, which answers true for one it has dealt with; whenIdle runs each time the queue is found empty,
    // before the owner hears of it. False when a quit message ended the loop: it is posted again for the
    // program's own loop.
    bool Run(const std::function<bool()>& done, const std::function<bool(MSG&)>& takeMessage,
             const std::function<void()>& whenIdle = {});

    // Gives the owner its input back and the activation with it, then destroys the window if it is still there.
    void Finish();

private:
    HWND m_window;
    HWND m_owner;
    bool m_unicode;
    bool m_disabledOwner = false;
    bool m_sendIdle = true;
};

// A dialog's keyboard interface for a message its modal loop took in the form given: true when IsDialogMessage
// took the message (every message of the dialog and its controls) and has dealt with it. The one place the dialog
// loop reaches the dialog keys.
bool TakeDialogMessage(HWND dialog, MSG& msg, bool unicode);

} // namespace thinwin

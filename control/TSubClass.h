// TSubClass: the base of every object that takes part in the message handling of an existing window.
#pragma once

#include "control/TMessageDispatcher.h"
#include "util/TObject.h"

#include <windows.h>

// An attached object belongs to its window: the dispatcher frees it at the window's WM_DESTROY. An owner's
// reference to it is not to be used after that window has been destroyed.
class TSubClass : public TObject {
public:
    // Creates the Dispatcher on first use and attaches the object to the window, hooking the window if this is
    // its first object.
    explicit TSubClass(HWND handle);
    // Detaches the object and drops its registrations; the window stays hooked.
    ~TSubClass() override;

    // The window the object is attached to, for its whole life.
    const HWND Handle;
};

// The one dispatcher: null until the first TSubClass is created, freed at program end by FreeDispatcher.
extern TMessageDispatcher* Dispatcher;

// The procedure installed on every subclassed window: the previous procedure handles each message first, then
// the handlers registered for its number may replace a zero answer with their own.
LRESULT CALLBACK SubClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace thinwin {

// The program's last act on the dispatcher, after the message loop has returned: frees it, if it was ever
// created. Objects still attached are not freed. A window still hooked gets its previous procedure back, so
// that a message reaching it later is not lost in a dispatcher that no longer exists.
void FreeDispatcher();

} // namespace thinwin

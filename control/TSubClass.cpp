// TSubClass: the base of every object that takes part in the message handling of an existing window.
#include "control/TSubClass.h"

TMessageDispatcher* Dispatcher = nullptr;

TSubClass::TSubClass(HWND handle)
    : Handle(handle)
{
    if (Dispatcher == nullptr) {
        Dispatcher = new TMessageDispatcher();
    }
    Dispatcher->AddSubClass(this);
}

TSubClass::~TSubClass()
{
    // After program end there is no dispatcher left to detach from.
    if (Dispatcher != nullptr) {
        Dispatcher->RemoveSubClass(this);
    }
}

LRESULT CALLBACK SubClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // After program end nothing is subclassed any more; a procedure that still chains to this one gets the
    // answer for a window that is not.
    if (Dispatcher == nullptr || !Dispatcher->IsSubclassed(window)) {
        return 0;
    }
    const WNDPROC previous = Dispatcher->OldProcOf(window);
    const LRESULT answer = CallWindowProcA(previous, window, message, wParam, lParam);

    // The window handle rides inward in Result on this one step.
    TMessageRec record{message, wParam, lParam, reinterpret_cast<LRESULT>(window)};
    if (message == WM_DESTROY) {
        // The window's last messages, WM_NCDESTROY among them, go straight to the previous procedure. What
        // the window holds now is overwritten, even a procedure installed after this one.
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
    // The previous procedure may have ended the program's use of the dispatcher.
    if (Dispatcher == nullptr) {
        return answer;
    }
    Dispatcher->HandleMessage(record);
    return record.Result != 0 ? record.Result : answer;
}

namespace thinwin {

void FreeDispatcher()
{
    if (Dispatcher == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < Dispatcher->Handles.Count(); ++i) {
        const auto window = reinterpret_cast<HWND>(Dispatcher->Handles.Get(i));
        SetWindowLongPtrA(window, GWLP_WNDPROC, Dispatcher->OldProcs.Get(i));
    }
    delete Dispatcher;
    Dispatcher = nullptr;
}

} // namespace thinwin

// TAPIWindow: a window object that registers its own class, creates its window and receives its messages.
#pragma once

#include "util/TObject.h"
#include "window/TWindowCreateParams.h"

#include <windows.h>

#include <string>

using TClassInfoProc = void (*)(WNDCLASSA& classInfo);

// A window object lives on the heap and belongs to its window: APIWndProc deletes it at WM_DESTROY.
class TAPIWindow : public TObject {
public:
    TAPIWindow(HWND parentHandle, std::string appName);
    ~TAPIWindow() override;

    void HandleMessage(TMessageRec& message) override;
    virtual void FillClassInfo(WNDCLASSA& classInfo);
    virtual void FillCreateParams(TWindowCreateParams& params);
    // Registers the class, creates the window, shows it with the start-up show command and updates it. True when
    // the window was created and bound to this object. On false the object is gone: a window that got as far
    // as WM_DESTROY freed it, and otherwise Execute did, since no window will ever own it.
    virtual bool Execute();

    HWND Handle = nullptr;
    HWND ParentHandle = nullptr;
    std::string AppName;
    COLORREF BkColor = 0;
    TClassInfoProc OnClassInfo = nullptr;
    TCreateParamsProc OnCreateParams = nullptr;
    TMessageProc OnCreate = nullptr;
    TMessageProc OnDestroy = nullptr;
    TMessageProc OnCommand = nullptr;

protected:
    // Routes the numbers that every window object handles alike: the three hooks and the background. Answers
    // false for any other number, which a descendant then offers to what it adds. A hook may destroy the window
    // and with it this object, so a caller must not touch the object after a true answer.
    bool RouteHookMessage(TMessageRec& copy);

private:
    // Points into Execute's frame while CreateWindowExA runs, so that the destructor can tell Execute that a
    // failed creation has already freed the object.
    bool* m_freedDuringCreation = nullptr;
};

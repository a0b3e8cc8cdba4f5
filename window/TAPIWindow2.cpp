// TAPIWindow2: a window object with a per-window table of message procedures.
#include "window/TAPIWindow2.h"

#include <utility>

// Messages that the inherited routing leaves unhandled are looked up in two parallel lists, and
// the procedure found works on a copy whose Result alone goes back.
TAPIWindow2::TAPIWindow2(HWND parentHandle, std::string appName)
    : TAPIWindow(parentHandle, std::move(appName))
{
}

TAPIWindow2::~TAPIWindow2() = default;

void TAPIWindow2::HandleMessage(TMessageRec& message)
{
    TMessageRec copy = message;
    // WM_CREATE, WM_DESTROY, WM_ERASEBKGND and WM_COMMAND stop here even with no hook set, so
    // table entries for them are never called.
    if (!RouteHookMessage(copy)) {
        DispatchToTable(copy);
    }
    message.Result = copy.Result;
}

void TAPIWindow2::AddMessageProc(UINT msgId, TMessageProc proc)
{
    if (proc == nullptr) {
        return;
    }
    ++MsgCount;
    MsgIds.Put(MsgCount - 1, static_cast<LONG_PTR>(msgId));
    MsgProcs.Put(MsgCount - 1, reinterpret_cast<LONG_PTR>(proc));
}

void TAPIWindow2::DispatchToTable(TMessageRec& copy)
{
    if (MsgCount <= 0) {
        return;
    }
    const std::int32_t index = MsgIds.IndexOf(static_cast<LONG_PTR>(copy.Msg));
    if (index < 0) {
        return;
    }
    const auto proc = reinterpret_cast<TMessageProc>(MsgProcs.Get(index));
    // The procedure may destroy the window and so free this object; no member is touched
    // afterwards.
    proc(copy);
}

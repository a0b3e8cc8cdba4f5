// TAPIWindow2: a window object with a per-window table of message procedures.
#pragma once

#include "control/TIntegerList.h"
#include "window/TAPIWindow.h"

#include <cstdint>
#include <string>

class TAPIWindow2 : public TAPIWindow {
public:
    TAPIWindow2(HWND parentHandle, std::string appName);
    ~TAPIWindow2() override;

    void HandleMessage(TMessageRec& message) override;
    // Appends one pair to the message table. There is no duplicate test: a number registered twice keeps its
    // first procedure. A null procedure is not registered, since the lookup calls whatever it finds.
    void AddMessageProc(UINT msgId, TMessageProc proc);

    // Parallel lists: entry i of MsgProcs is the procedure for the number in entry i of MsgIds.
    TIntegerList MsgIds{16, 16};
    TIntegerList MsgProcs{16, 16};
    std::int32_t MsgCount = 0;

protected:
    // Calls the first procedure registered for the copy's number, if any.
    void DispatchToTable(TMessageRec& copy);
};

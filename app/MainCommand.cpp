// MainCommand: the main window's command hook, and TestBeep, the action of Test!.
#include "app/MainCommand.h"

#include "app/Program.h"
#include "demo/DemoState.h"
#include "util/MainMenu.h"

void MainCommand(TMessageRec& message)
{
    // A menu command carries 0 in LParam, so without a static control every menu command would beep as well.
    if (StaticHandle != nullptr && reinterpret_cast<HWND>(message.LParam) == StaticHandle &&
        HIWORD(message.WParam) == STN_CLICKED) {
        MessageBeep(thinwin::kSimpleBeep);
    }
    // The menu commands act on the window named in Msg.
    message.Msg = reinterpret_cast<UINT_PTR>(MainWindow->Handle);
    HandleMenuCommand(message, TestBeep);
}

void TestBeep(HWND)
{
    MessageBeep(thinwin::kSimpleBeep);
}

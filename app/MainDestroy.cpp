// MainDestroy: the main window's destroy hook, which ends the program.
#include "app/MainDestroy.h"

#include "demo/DemoState.h"

#include <windows.h>

void MainDestroy(TMessageRec&)
{
    DeleteObject(BackBrush);
    // The handle is dead from here on; nothing may delete or select it again.
    BackBrush = nullptr;
    PostQuitMessage(0);
}

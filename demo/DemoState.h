// DemoState: the static-control demonstration's process-wide state.
#pragma once

#include <windows.h>

// The brush of the static control's background colour; the main window's destroy hook deletes it.
extern HBRUSH BackBrush;

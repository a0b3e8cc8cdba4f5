// main: the AnalogueClock program's entry, a windowed program's WinMain.
#include "clock/ClockProgram.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    return thinwin::clock::ClockMain(instance, commandLine, showCommand);
}

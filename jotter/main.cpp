// main: the Jotter program's entry, a windowed program's WinMain.
#include "jotter/JotterProgram.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    return thinwin::jotter::JotterMain(instance, commandLine, showCommand);
}

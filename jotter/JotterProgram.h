// JotterProgram: Jotter's start: the file named on its command line, its one window and the message loop.
#pragma once

#include <windows.h>

#include <string>

namespace thinwin::jotter {

// The file a command line names: the line without its surrounding blanks and, if it is quoted, its quotes, so
// that a name with spaces may be given either way. Empty when it names none.
std::string FileNamedBy(const char* commandLine);

// What WinMain does: opens the window on the file the command line names, or on an empty text, and runs the
// message loop. Answers the quit code, or 1 when the window cannot be made.
int JotterMain(HINSTANCE instance, const char* commandLine, int showCommand);

} // namespace thinwin::jotter

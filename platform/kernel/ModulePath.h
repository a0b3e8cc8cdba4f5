// ModulePath: the program's file path in the platform's form, and the module handle.
#pragma once

#include <windows.h>

#include <string>

namespace thinwin {

// "/home/ann/bin/StaticDemo" becomes "C:\home\ann\bin\StaticDemo.exe": the Linux root is drive C:, folders are
// separated by backslashes, and a file name without an extension gets ".exe", as every program file has one there.
std::string PlatformPathOf(const std::string& linuxPath);

// The program's module handle: what GetModuleHandle(NULL) answers and WinMain is given.
HMODULE ProgramModule();

} // namespace thinwin

// thinwin/beeps.h: the beeps a program has made, for tests to read (an extension beyond the Win32 API).
#pragma once

#include <windows.h>

#include <vector>

namespace thinwin {

// The uType of every MessageBeep call so far, oldest first.
std::vector<UINT> BeepLog();
void ClearBeepLog();

} // namespace thinwin

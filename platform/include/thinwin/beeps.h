// thinwin/beeps.h: the beeps a program has made, for tests to read (an extension beyond the Win32 API), from C or C++.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// The C form of BeepLog: copies the uType of the oldest beeps, up to capacity of them, into types (which may be
// null when capacity is 0) and returns how many beeps there are in all.
size_t thinwin_beep_log(UINT* types, size_t capacity);
void thinwin_clear_beep_log(void);

#ifdef __cplusplus
} // extern "C"

#include <vector>

namespace thinwin {

// The uType of every MessageBeep call so far, oldest first.
std::vector<UINT> BeepLog();
void ClearBeepLog();

} // namespace thinwin
#endif

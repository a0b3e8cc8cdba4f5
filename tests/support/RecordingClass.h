// RecordingClass: window classes whose windows record into the current message log, each of a name of its own.
#pragma once

#include <windows.h>

#include <string>

namespace thinwin::test {

// The prefix and a serial number: fixtures register a class for every test, and a name no earlier test used
// keeps one test's class from standing in for another's.
std::string UniqueClassName(const char* prefix);

// Registers the class, its procedure MessageLog::WindowProc, with the arrow cursor unless another is given.
// Answers RegisterClassA's atom, 0 where it refused.
ATOM RegisterRecordingClass(const std::string& name, HBRUSH background, HCURSOR cursor = nullptr, UINT style = 0,
                            int windowExtra = 0);

} // namespace thinwin::test

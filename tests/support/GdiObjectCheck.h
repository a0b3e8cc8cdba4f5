// GdiObjectCheck: the process's count of GDI objects, and the check that a test gave back every one it made.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace thinwin::test {

// The GDI objects the process holds now, as GetGuiResources counts them.
DWORD GdiObjects();

// All tests share one process, so a GDI object one test leaks would show up as another test's failure. A fixture
// starts the check as its test begins and asks at the end, once everything the test made is gone.
class GdiObjectCheck {
public:
    void Start();
    // Fails when the count is not back where Start found it.
    ::testing::AssertionResult NoneLeftBehind() const;

private:
    DWORD m_atStart = 0;
};

} // namespace thinwin::test

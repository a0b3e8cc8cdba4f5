// HeadlessWindowTest: the fixture the window suites share: what a test opened is closed, no GDI object outlives it.
#pragma once

#include "GdiObjectCheck.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace thinwin::test {

// All tests share one process and one headless screen, so a window, a class, a waiting quit message or a GDI
// object that one test leaves behind would show up as another test's failure. A suite's fixture derives from this
// one, tracks what its test makes, and calls SetUp and TearDown from its own.
class HeadlessWindowTest : public ::testing::Test {
protected:
    // How the end of a test treats a tracked class.
    enum class ClassAtEnd {
        // Unregistering it must succeed.
        MustUnregister,
        // Unregistered if it is there: the test may have failed before registering it.
        UnregisterIfThere,
    };

    void SetUp() override;
    // Closes the windows, unregisters the classes, then checks that the GDI object count is back where SetUp found
    // it. A fixture that holds GDI objects of its own calls CloseWindows, frees them, then this.
    void TearDown() override;

    // A window destroyed at the end of the test, unless it is gone by then. Later windows go first: a window made
    // after another may be its child or its owned popup.
    void Track(HWND window) { m_windows.push_back(window); }
    // A class unregistered at the end of the test, after its windows. Answers the name, which stays in place until
    // then.
    const char* TrackClass(std::string name, ClassAtEnd atEnd = ClassAtEnd::MustUnregister);
    // A top-level window of the class on the headless screen, tracked. Answers it, or null; the caller checks.
    HWND OpenTopLevel(const char* className, const char* title, DWORD style, int x, int y, int width, int height,
                      DWORD exStyle = 0);
    // A visible popup at the screen's corner whose client area is all of it, of a class of that name with the
    // default procedure and the window colour behind it (both tracked), its first paint done. Null when either
    // could not be made; the caller checks.
    HWND OpenWhitePopup(const char* className, int width, int height);

    // Destroys the tracked windows that are still there, then runs the queue as a message loop does and takes out
    // a quit message that a window's destruction posted. Running it again changes nothing.
    void CloseWindows();

private:
    struct TrackedClass {
        std::string name;
        ClassAtEnd atEnd;
    };

    std::vector<HWND> m_windows;
    std::deque<TrackedClass> m_classes; // a deque keeps the names in place for the pointers handed out
    GdiObjectCheck m_gdiObjects;
};

} // namespace thinwin::test

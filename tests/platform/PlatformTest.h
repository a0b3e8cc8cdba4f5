// PlatformTest: the fixture of the conformance suite: a message log, test classes and windows cleaned up after.
#pragma once

#include "CheckedInput.h"
#include "GdiObjectCheck.h"
#include "MessageLog.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace thinwin::test {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Destroys what the test left, empties the queue and unregisters the classes, then checks that no GDI object
    // outlived the test: all tests share one process, so a leak would show up as another test's failure.
    void TearDown() override;

    // A class recording into the log; unregistered at the end of the test. Answers the class name.
    const char* RegisterTestClass(HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                  HCURSOR cursor = nullptr, UINT style = 0, int windowExtra = 0);

    // A top-level window of the fixture's own class (registered on first use), destroyed at the end of the test.
    HWND CreateTopLevel(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, int x = 100, int y = 100, int width = 500,
                        int height = 400, DWORD exStyle = 0, const char* title = "test");
    HWND CreateChild(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE, int x = 10, int y = 10, int width = 100,
                     int height = 50, DWORD exStyle = 0);
    // Any window made otherwise that the test wants destroyed at the end.
    void Track(HWND window) { m_windows.push_back(window); }

    const char* DefaultClass();

    // The colour GetPixel reads at a client point through GetDC.
    static COLORREF PixelAt(HWND window, int x, int y);

    MessageLog log;

private:
    std::deque<std::string> m_classes; // a deque keeps the names in place for the pointers handed out
    std::vector<HWND> m_windows;
    std::string m_defaultClass;
    GdiObjectCheck m_gdiObjects;
};

} // namespace thinwin::test

// PlatformTest: the fixture of the conformance suite: a message log, test classes and windows cleaned up after.
#pragma once

#include "CheckedInput.h"
#include "HeadlessWindowTest.h"
#include "MessageLog.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {

class PlatformTest : public HeadlessWindowTest {
protected:
    // Stops the log's handler, then closes what the test left as every suite's fixture does.
    void TearDown() override;

    // A class recording into the log; unregistered at the end of the test. Answers the class name.
    const char* RegisterTestClass(HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                  HCURSOR cursor = nullptr, UINT style = 0, int windowExtra = 0);

    // A top-level window of the fixture's own class (registered on first use), destroyed at the end of the test.
    HWND CreateTopLevel(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, int x = 100, int y = 100, int width = 500,
                        int height = 400, DWORD exStyle = 0, const char* title = "test");
    HWND CreateChild(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE, int x = 10, int y = 10, int width = 100,
                     int height = 50, DWORD exStyle = 0);
    const char* DefaultClass();

    // The colour GetPixel reads at a client point through GetDC.
    static COLORREF PixelAt(HWND window, int x, int y);

    MessageLog log;

private:
    std::string m_defaultClass;
};

} // namespace thinwin::test

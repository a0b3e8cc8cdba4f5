// ScrollBarTest: the fixture of the scroll bar suite: a window with its own bars, the scroll messages it hears, and
// the screen points of each part of a bar.
#pragma once

#include "CheckedInput.h"
#include "HeadlessWindowTest.h"
#include "MessageLog.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace thinwin::test {

// One WM_HSCROLL or WM_VSCROLL as the window heard it, with the tick count at that moment.
struct ScrollNote {
    UINT message;
    WORD code;
    WORD position;
    LPARAM lParam;
    DWORD tick;
    int trackPos; // GetScrollInfo's SIF_TRACKPOS as the message arrived
    int pos;      // and SIF_POS
};

class ScrollBarTest : public HeadlessWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A visible top-level window of the recording class at (100, 100), 300 by 240.
    HWND OpenWindow(DWORD style, DWORD exStyle = 0);

    // The window's client rectangle on the screen.
    static RECT ScreenClient(HWND window);
    // The vertical bar's rectangle on the screen: the strip right of the client area.
    static RECT VerticalBar(HWND window);
    static RECT HorizontalBar(HWND window);
    static POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static COLORREF ScreenPixelOf(HWND window, POINT screen);

    // Presses the left button at the point, runs steps while the press is held (each at one wait of the bar's
    // loop), and lets go where the last step leaves the pointer.
    void PressWithSteps(POINT screen, std::vector<std::function<void()>> steps);

    std::vector<ScrollNote> Notes() const { return m_notes; }
    std::vector<WORD> Codes() const;
    void ClearNotes() { m_notes.clear(); }
    // From now on the window moves its own vertical bar a page of this many positions at each SB_PAGEDOWN, as a
    // program does.
    void MovePagesBy(int positions) { m_pageStep = positions; }

    MessageLog log;
    const char* className = nullptr;

private:
    std::vector<ScrollNote> m_notes;
    int m_pageStep = 0;
};

} // namespace thinwin::test

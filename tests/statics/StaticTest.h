// StaticTest: the fixture of the "STATIC" suite: a parent window that picks the controls' colours as a test asks,
// static controls on it, pixel probes, and a clean-up that leaves no window or GDI object behind.
#pragma once

#include "CheckedInput.h"
#include "HeadlessWindowTest.h"
#include "MessageLog.h"
#include "RowName.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace thinwin::test {

class StaticTest : public HeadlessWindowTest {
protected:
    static constexpr int kId = 12345;
    // The parent's own background, unlike every colour a control draws here.
    static constexpr COLORREF kParentColor = RGB(0, 128, 128);

    void SetUp() override;
    // Closes the windows, deletes the brush and the font, then unregisters the parent's class and checks the GDI
    // object count as every suite's fixture does.
    void TearDown() override;

    // From now on the parent answers WM_CTLCOLORSTATIC by setting these colours and mode on the control's context
    // and returning a solid brush of brushColor.
    void AnswerColors(COLORREF text, COLORREF back, COLORREF brushColor, int bkMode = OPAQUE);
    // From now on the parent answers WM_CTLCOLORSTATIC with 0 and sets no colour, leaving them to the control.
    void AnswerNothing();
    // From now on the parent passes WM_CTLCOLORSTATIC on to DefWindowProcA, as it does at the start of a test.
    void PassColorsOn();

    HWND CreateStatic(const char* text, DWORD style, int x = 10, int y = 10, int width = 150, int height = 35,
                      DWORD exStyle = 0, int id = kId);

public:
    // A colour read through GetDC (client coordinates) or GetWindowDC (window coordinates).
    static COLORREF ClientPixel(HWND window, int x, int y);
    static COLORREF WindowPixel(HWND window, int x, int y);
    // The smallest rectangle holding every client pixel that is not the background colour; empty when none is.
    static RECT InkBounds(HWND window, COLORREF background);
    // How many client pixels have exactly this colour.
    static int CountPixels(HWND window, COLORREF color);

    static SIZE ClientSize(HWND window);
    // The height of a line of text in the font (null: the default GUI font), as DrawTextA steps down.
    static int LineHeight(HFONT font = nullptr);

protected:
    // A large bold font whose glyphs have pixels wholly covered, so that text colours show unblended; deleted
    // after the windows at the end of the test.
    HFONT BigFont();

    MessageLog log;
    HWND parent = nullptr;

private:
    void AnswerCtlColor(HDC hdc);

    HBRUSH m_brush = nullptr;
    HFONT m_bigFont = nullptr;
    enum class Answer { PassOn, Nothing, Colors };
    Answer m_answer = Answer::PassOn;
    COLORREF m_text = 0;
    COLORREF m_back = 0;
    int m_mode = OPAQUE;
};

} // namespace thinwin::test

// EditView: where an edit control's text lies on its client area: the font's measures, the margins and the
// formatting rectangle, the lines scrolled past, and the positions of characters and points.
#pragma once

#include "controls/EditText.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <unordered_map>

namespace thinwin {

// One line on the screen: its first character and the end of what it shows (before a line end's "\r\n").
struct EditLine {
    std::size_t start = 0;
    std::size_t end = 0;
};

class EditView {
public:
    EditView(HWND hwnd, EditText& text);
    EditView(const EditView&) = delete;
    EditView& operator=(const EditView&) = delete;

    HFONT Font() const { return m_font; }
    // Measures the font (null is the system font) and sets both margins from it, as WM_SETFONT does.
    void SetFont(HFONT font);
    int LineHeight() const { return m_lineHeight; }
    int AverageCharWidth() const { return m_averageWidth; }

    // EM_SETMARGINS and EM_GETMARGINS; EC_USEFONTINFO as a width asks for the font's narrow margin.
    void SetMargins(WPARAM which, LPARAM widths);
    LRESULT Margins() const { return MAKELONG(m_leftMargin, m_rightMargin); }
    // The client area less the margins, or what EM_SETRECT set; the text is laid out and clipped to it.
    RECT FormatRect() const;
    void SetFormatRect(const RECT* rect);

    // The control was resized, restyled or given another font: the wrapping follows the new width.
    void Relayout();
    bool Wraps() const;

    std::size_t FirstLine() const { return m_firstLine; }
    int XOffset() const { return m_xOffset; }
    // Lines wholly in the formatting rectangle; one at least, so that a page always moves.
    int VisibleLines() const;
    // Scrolls by lines and pixels within what there is to scroll to; answers whether anything moved.
    bool ScrollBy(long long lines, long long pixels);
    // Scrolls the least that brings the caret into view, horizontally by ten characters at a time.
    void ScrollToCaret();
    // The widest line measured since the text was set: the horizontal scroll bar's range.
    int Widest() const { return m_widest; }
    void MeasureAllLines();
    void MeasureLine(std::size_t line);

    EditLine Line(std::size_t line) const;
    // The width of text[start, end) as it is drawn on a line starting at lineStart, tabs reaching the next stop.
    int TextWidth(std::size_t lineStart, std::size_t start, std::size_t end) const;
    // The client x of the line's first character: the margin, the alignment and the horizontal scroll.
    int LineLeft(std::size_t line) const;
    int LineTop(std::size_t line) const;
    // EM_POSFROMCHAR's point for a position, which may be the end of the text.
    POINT PositionOf(std::size_t index) const;
    // The position nearest a client point, clamped to the lines and characters there are.
    std::size_t CharAt(POINT point) const;

    int CharWidth(WCHAR c) const;
    // The shown character at a position: the password character in place of each under ES_PASSWORD.
    WCHAR ShownChar(std::size_t index) const;
    int TabWidth() const { return m_averageWidth * 8; }

private:
    void ClampScroll();

    HWND m_hwnd;
    EditText& m_text;
    HFONT m_font = nullptr;
    int m_lineHeight = 1;
    int m_averageWidth = 1;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    bool m_rectSet = false;
    RECT m_rect{};
    std::size_t m_firstLine = 0;
    int m_xOffset = 0;
    int m_widest = 0;
    // The widths of the Latin-1 characters, measured with the font; any other is measured once, when first shown.
    std::array<int, 256> m_widths{};
    mutable std::unordered_map<WCHAR, int> m_otherWidths;
};

} // namespace thinwin

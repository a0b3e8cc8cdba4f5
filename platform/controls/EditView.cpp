// EditView: the font's measures, the margins, the formatting rectangle, scrolling, and the map between character
// positions and client points.
#include "controls/EditView.h"

#include <windows.h>

#include <algorithm>

namespace thinwin {
namespace {

// Turns a window's style, font and client size into the layout of the text held by EditText, and
// maps between character positions and client points. Font widths and the formatting rectangle
// feed Relayout, which hands EditText a wrap width and a measuring callback; the lines EditText
// then reports are what the scrolling and mapping methods work on. Scrolling is kept as a first
// line and a pixel offset, which LineTop and LineLeft subtract, so PositionOf and CharAt agree on
// where a line lies. Anything that changes the font, margins or rectangle has to go through
// Relayout before positions are asked for again.
DWORD StyleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
}

// EC_USEFONTINFO's narrow margin: a third of the font's average character, and none for the system font, which
// is what a control that was given no font draws with.
int FontMargin(HFONT font, int averageWidth)
{
    return font ? averageWidth / 3 : 0;
}

} // namespace

EditView::EditView(HWND hwnd, EditText& text)
    : m_hwnd(hwnd)
    , m_text(text)
{
    // Measures the system font at once, so the window must already exist and the line height and
    // widths are usable from the start.
    SetFont(nullptr);
}

void EditView::SetFont(HFONT font)
{
    m_font = font;
    const HDC dc = GetDC(m_hwnd);
    // The previous object is kept because a font must not stay selected in a DC that is given
    // back.
    const HGDIOBJ previous = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // At least 1, since VisibleLines and CharAt divide by the line height and tab stops divide by
    // a multiple of the average width.
    m_lineHeight = std::max(static_cast<int>(metrics.tmHeight), 1);
    m_averageWidth = std::max(static_cast<int>(metrics.tmAveCharWidth), 1);
    if (!GetCharWidth32W(dc, 0, static_cast<UINT>(m_widths.size() - 1), m_widths.data())) {
        m_widths.fill(m_averageWidth);
    }
    SelectObject(dc, previous);
    ReleaseDC(m_hwnd, dc);
    // This cache is keyed by character alone, so widths of the old font must go before Relayout
    // wraps with CharWidth.
    m_otherWidths.clear();
    m_leftMargin = m_rightMargin = FontMargin(font, m_averageWidth);
    Relayout();
    MeasureAllLines();
}

int EditView::CharWidth(WCHAR c) const
{
    if (c == L'\t') {
        // The full distance between stops, the most a tab can take; TextWidth and CharAt work out
        // the shorter advance from where the tab begins.
        return TabWidth();
    }
    if (c >= 0 && c < static_cast<WCHAR>(m_widths.size())) {
        return m_widths[static_cast<unsigned char>(c)];
    }
    if (const auto found = m_otherWidths.find(c); found != m_otherWidths.end()) {
        return found->second;
    }
    const HDC dc = GetDC(m_hwnd);
    const HGDIOBJ previous = SelectObject(dc, m_font ? static_cast<HGDIOBJ>(m_font) : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, &c, 1, &size);
    SelectObject(dc, previous);
    ReleaseDC(m_hwnd, dc);
    m_otherWidths.emplace(c, static_cast<int>(size.cx));
    return static_cast<int>(size.cx);
}

WCHAR EditView::ShownChar(std::size_t index) const
{
    return m_text.Password() ? m_text.PasswordChar() : m_text.At(index);
}

void EditView::SetMargins(WPARAM which, LPARAM widths)
{
    // Each side is decided on its own: the low word is the left width, the high word the right,
    // and a side whose flag is absent keeps its margin.
    const auto margin = [this](WORD width) {
        return width == EC_USEFONTINFO ? FontMargin(m_font, m_averageWidth) : static_cast<int>(width);
    };
    if (which & EC_LEFTMARGIN) {
        m_leftMargin = margin(LOWORD(widths));
    }
    if (which & EC_RIGHTMARGIN) {
        m_rightMargin = margin(HIWORD(widths));
    }
    Relayout();
}

RECT EditView::FormatRect() const
{
    // A rectangle that was set replaces the margins altogether; they count again once
    // SetFormatRect is given null.
    if (m_rectSet) {
        return m_rect;
    }
    RECT client{};
    GetClientRect(m_hwnd, &client);
    client.left += m_leftMargin;
    // Margins wider than the client area give an empty rectangle, not a negative width: 60 and 60
    // in a client 100 wide give left 60 and right 60.
    client.right = std::max(client.left, client.right - m_rightMargin);
    return client;
}

void EditView::SetFormatRect(const RECT* rect)
{
    m_rectSet = rect != nullptr;
    if (rect) {
        m_rect = *rect;
        m_rect.right = std::max(m_rect.left, m_rect.right);
        m_rect.bottom = std::max(m_rect.top, m_rect.bottom);
    }
    Relayout();
}

bool EditView::Wraps() const
{
    // A horizontal scroll bar asks for lines as long as they are, as ES_AUTOHSCROLL does.
    const DWORD style = StyleOf(m_hwnd);
    return (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
}

void EditView::Relayout()
{
    if (Wraps()) {
        const RECT rect = FormatRect();
        // The width is at least 1 because 0 would turn wrapping off. EditText keeps this callback,
        // which holds a pointer to the view, so the view must stay alive and in place while
        // wrapping may be measured.
        m_text.SetWrap(std::max(static_cast<int>(rect.right - rect.left), 1), [this](const WCHAR* text, int count) {
            int width = 0;
            for (int i = 0; i < count; ++i) {
                width += CharWidth(text[i]);
            }
            return width;
        });
        m_xOffset = 0;
    } else if (m_text.Wraps()) {
        m_text.SetWrap(0, {});
    }
    // Comes last because wrapping changes the line count that the first line is held to.
    ClampScroll();
}

int EditView::VisibleLines() const
{
    const RECT rect = FormatRect();
    return std::max(static_cast<int>(rect.bottom - rect.top) / m_lineHeight, 1);
}

void EditView::ClampScroll()
{
    const std::size_t count = m_text.LineCount();
    const std::size_t visible = static_cast<std::size_t>(VisibleLines());
    // The last page stays full: 10 lines with 4 visible allow a first line of 6 at most. The
    // comparison keeps the unsigned subtraction from going below zero when all lines fit.
    m_firstLine = std::min(m_firstLine, count > visible ? count - visible : 0);
    m_xOffset = std::max(m_xOffset, 0);
}

bool EditView::ScrollBy(long long lines, long long pixels)
{
    const std::size_t oldFirst = m_firstLine;
    const int oldOffset = m_xOffset;
    const long long count = static_cast<long long>(m_text.LineCount());
    const long long most = std::max(count - VisibleLines(), 0LL);
    m_firstLine = static_cast<std::size_t>(std::clamp(static_cast<long long>(m_firstLine) + lines, 0LL, most));
    if (!Wraps()) {
        const RECT rect = FormatRect();
        // The present offset is allowed even beyond the widest line, since ScrollToCaret can leave
        // it there; otherwise a purely vertical scroll would also pull the text sideways.
        const long long widest = std::max<long long>(m_widest - (rect.right - rect.left), m_xOffset);
        m_xOffset = static_cast<int>(std::clamp(m_xOffset + pixels, 0LL, std::max(widest, 0LL)));
    }
    return oldFirst != m_firstLine || oldOffset != m_xOffset;
}

void EditView::ScrollToCaret()
{
    ClampScroll();
    const std::size_t caret = m_text.Caret();
    const std::size_t line = m_text.LineFromChar(static_cast<long long>(caret));
    const std::size_t visible = static_cast<std::size_t>(VisibleLines());
    if (line < m_firstLine) {
        m_firstLine = line;
    } else if (line >= m_firstLine + visible) {
        m_firstLine = line - visible + 1;
    }
    if (Wraps()) {
        return;
    }
    MeasureLine(line);
    const RECT rect = FormatRect();
    const int width = std::max(static_cast<int>(rect.right - rect.left), 1);
    const EditLine shown = Line(line);
    const int x = TextWidth(shown.start, shown.start, std::min(caret, shown.end));
    // Ten characters at a time, as ES_AUTOHSCROLL is documented to scroll, so that typing on past the edge does not
    // scroll at every character; at most half the width, so that the caret stays in view in a narrow control.
    const int step = std::min(10 * m_averageWidth, width / 2);
    if (x < m_xOffset) {
        m_xOffset = std::max(x - step, 0);
    } else if (x >= m_xOffset + width) {
        // With a width of 200, a step of 70 and the caret at 250, the offset becomes 121 and the
        // caret shows at 129. The 1 alone would put it on the last visible pixel.
        m_xOffset = x - width + 1 + step;
    }
}

void EditView::MeasureAllLines()
{
    m_widest = 0;
    const std::size_t count = m_text.LineCount();
    for (std::size_t line = 0; line < count; ++line) {
        MeasureLine(line);
    }
}

void EditView::MeasureLine(std::size_t line)
{
    const EditLine shown = Line(line);
    // Only ever grows; a line that became shorter lowers the maximum only when MeasureAllLines
    // starts again from 0.
    m_widest = std::max(m_widest, TextWidth(shown.start, shown.start, shown.end));
}

EditLine EditView::Line(std::size_t line) const
{
    const long long start = m_text.LineIndex(static_cast<long long>(line));
    if (start < 0) {
        // A line past the last is an empty one at the end of the text, so callers need no check of
        // their own.
        return EditLine{m_text.Length(), m_text.Length()};
    }
    const auto first = static_cast<std::size_t>(start);
    return EditLine{first, first + m_text.LineLength(start)};
}

int EditView::TextWidth(std::size_t lineStart, std::size_t start, std::size_t end) const
{
    // Tabs reach stops counted from the line's start, so the run is measured from there.
    int x = 0;
    int atStart = 0;
    for (std::size_t i = lineStart; i < end; ++i) {
        if (i == start) {
            atStart = x;
        }
        const WCHAR c = ShownChar(i);
        // With stops 56 apart, a tab at 20 advances 36, and one exactly at 56 advances a full 56
        // to the next stop.
        x += c == L'\t' ? TabWidth() - (x % TabWidth()) : CharWidth(c);
    }
    return start >= end ? 0 : x - atStart;
}

int EditView::LineLeft(std::size_t line) const
{
    const RECT rect = FormatRect();
    int left = static_cast<int>(rect.left) - m_xOffset;
    const DWORD align = StyleOf(m_hwnd) & (ES_CENTER | ES_RIGHT);
    if (align) {
        const EditLine shown = Line(line);
        const int free = static_cast<int>(rect.right - rect.left) - TextWidth(shown.start, shown.start, shown.end);
        // A line wider than the rectangle keeps to the left edge, so that its beginning can still
        // be reached by scrolling.
        if (free > 0) {
            left += align == ES_CENTER ? free / 2 : free;
        }
    }
    return left;
}

int EditView::LineTop(std::size_t line) const
{
    const RECT rect = FormatRect();
    return static_cast<int>(rect.top) + (static_cast<int>(line) - static_cast<int>(m_firstLine)) * m_lineHeight;
}

POINT EditView::PositionOf(std::size_t index) const
{
    const std::size_t line = m_text.LineFromChar(static_cast<long long>(index));
    const EditLine shown = Line(line);
    // A position inside the line end is held to the end of the shown text.
    const int x = LineLeft(line) + TextWidth(shown.start, shown.start, std::min(index, shown.end));
    return POINT{x, LineTop(line)};
}

std::size_t EditView::CharAt(POINT point) const
{
    const RECT rect = FormatRect();
    const long long count = static_cast<long long>(m_text.LineCount());
    long long row = point.y - rect.top;
    // Rounds down above the rectangle, where plain division would round toward zero: with height
    // 16, -1 and -16 give row -1, and -17 gives -2. Dragging above the top thus reaches earlier
    // lines.
    row = row < 0 ? (row - m_lineHeight + 1) / m_lineHeight : row / m_lineHeight;
    const auto line = static_cast<std::size_t>(std::clamp(static_cast<long long>(m_firstLine) + row, 0LL, count - 1));
    const EditLine shown = Line(line);
    const int left = LineLeft(line);
    int x = 0;
    for (std::size_t i = shown.start; i < shown.end; ++i) {
        const WCHAR c = ShownChar(i);
        const int advance = c == L'\t' ? TabWidth() - (x % TabWidth()) : CharWidth(c);
        // A point on a character's left half is before it, on its right half after it.
        if (point.x < left + x + (advance + 1) / 2) {
            return i;
        }
        x += advance;
    }
    return shown.end;
}

} // namespace thinwin

// TextLayout: where DrawText puts each piece of its text, worked out over any measurer of character widths.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace thinwin {

// What a layout needs from a font beyond its metrics: the advance of each character.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int Advance(char32_t c) const = 0;
};

class TextLayout {
public:
    // A stretch of one line without tabs; (x, y) is the top-left corner of its first character cell.
    struct Run {
        int x;
        int y;
        std::size_t start;
        std::size_t length;
    };
    // A line's text box, what the background mode OPAQUE fills.
    struct Line {
        int x;
        int y;
        int width;
    };
    // A prefixed character's underline; y is the top of its line.
    struct Underline {
        int x;
        int y;
        int width;
    };

    // All positions are in the rectangle's own (logical) coordinates. The text is in code points, whichever form
    // of DrawText it came through, so both forms break, wrap and shorten it alike.
    TextLayout(std::u32string_view text, const RECT& rect, UINT format, const TextMeasurer& measurer,
               const TEXTMETRICA& metrics);

    // The text the runs index: prefixes removed, ellipses put in.
    const std::u32string& Text() const { return m_text; }
    const std::vector<Run>& Runs() const { return m_runs; }
    const std::vector<Line>& Lines() const { return m_lines; }
    const std::vector<Underline>& Underlines() const { return m_underlines; }
    int LineHeight() const { return m_lineHeight; }
    // The rectangle DT_CALCRECT reports: the widest line's width and the height of all lines.
    const RECT& Bounds() const { return m_bounds; }
    // What DrawText returns: the text's height, or with DT_VCENTER or DT_BOTTOM the offset of its bottom.
    int Result() const { return m_result; }
    // The format as it applies: with DT_TABSTOP the tab size replaces the flags of the second byte.
    UINT Format() const { return m_format; }
    // The last line as an ellipsis shortened it, empty when none was; and how many lines there are.
    const std::u32string& Shortened() const { return m_shortened; }
    std::size_t LineCount() const { return m_spans.size(); }
    // DT_PREFIXONLY draws the underlines alone.
    bool DrawsText() const { return (m_format & DT_PREFIXONLY) == 0; }

private:
    struct Span {
        std::size_t start;
        std::size_t end;
    };

    void StripPrefixes(std::u32string_view text, UINT format);
    void SplitLines(UINT format, int width);
    void WrapParagraph(std::size_t start, std::size_t end, int width, bool breakWords);
    void AddEllipsis(Span& span, int width, bool path);
    int Measure(std::size_t start, std::size_t end) const;
    int Measure(std::u32string_view text) const;
    // The pen after text drawn from x, or a pen past limit as soon as one is reached: only comparisons with limit
    // may use the answer.
    int MeasureWithin(std::u32string_view text, int x, int limit) const;
    int Advance(char32_t c, int x) const;
    void Place(const RECT& rect, UINT format);

    const TextMeasurer& m_measurer;
    std::u32string m_text;
    std::vector<bool> m_prefixed; // per character of m_text: underlined as a mnemonic
    std::vector<Span> m_spans;
    bool m_expandTabs = false;
    int m_tabWidth = 0;
    int m_lineHeight = 0;
    UINT m_format = 0;
    std::vector<Run> m_runs;
    std::vector<Line> m_lines;
    std::vector<Underline> m_underlines;
    RECT m_bounds{};
    int m_result = 0;
    std::u32string m_shortened;
};

} // namespace thinwin

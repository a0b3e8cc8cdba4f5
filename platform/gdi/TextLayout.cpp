// TextLayout: mnemonic prefixes, line breaks, word wrapping, ellipses, tabs and alignment of DrawText.
#include "gdi/TextLayout.h"

#include <algorithm>

namespace thinwin {
namespace {

constexpr int kDefaultTabChars = 8;
// With DT_TABSTOP the second byte of the format is the tab size in characters, so the flags there do not apply.
constexpr UINT kTabCountMask = 0xFF00;
constexpr int kTabCountShift = 8;
constexpr std::u32string_view kEllipsis = U"...";

bool IsBreakSpace(char32_t c)
{
    return c == ' ' || c == '\t';
}

bool IsLineBreak(char32_t c)
{
    return c == '\r' || c == '\n';
}

} // namespace

TextLayout::TextLayout(std::u32string_view text, const RECT& rect, UINT format, const TextMeasurer& measurer,
                       const TEXTMETRICA& metrics)
    : m_measurer(measurer)
{
    int tabChars = kDefaultTabChars;
    if (format & DT_TABSTOP) {
        const int chars = static_cast<int>((format & kTabCountMask) >> kTabCountShift);
        if (chars > 0) {
            tabChars = chars;
        }
        format &= ~kTabCountMask;
    }
    m_expandTabs = (format & DT_EXPANDTABS) != 0;
    m_tabWidth = tabChars * std::max<LONG>(metrics.tmAveCharWidth, 0);
    m_lineHeight = metrics.tmHeight + ((format & DT_EXTERNALLEADING) ? metrics.tmExternalLeading : 0);
    m_format = format;

    StripPrefixes(text, format);
    SplitLines(format, rect.right - rect.left);
    Place(rect, format);
}

void TextLayout::StripPrefixes(std::u32string_view text, UINT format)
{
    m_text.reserve(text.size());
    m_prefixed.reserve(text.size());
    if (format & DT_NOPREFIX) {
        m_text.assign(text);
        m_prefixed.assign(text.size(), false);
        return;
    }
    const bool underline = (format & DT_HIDEPREFIX) == 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            m_text.push_back(text[i]);
            m_prefixed.push_back(false);
            continue;
        }
        // A lone '&' at the very end has nothing to mark and is dropped.
        if (++i == text.size()) {
            break;
        }
        m_text.push_back(text[i]);
        m_prefixed.push_back(underline && text[i] != '&');
    }
}

void TextLayout::SplitLines(UINT format, int width)
{
    const std::size_t size = m_text.size();
    if (format & DT_SINGLELINE) {
        if (size > 0) {
            m_spans.push_back(Span{0, size});
        }
    } else {
        const bool wrap = (format & DT_WORDBREAK) != 0;
        // A break at the very end closes the last line rather than opening an empty one.
        std::size_t start = 0;
        while (start < size) {
            std::size_t end = start;
            while (end < size && !IsLineBreak(m_text[end])) {
                ++end;
            }
            if (wrap) {
                WrapParagraph(start, end, width, (format & DT_EDITCONTROL) != 0);
            } else {
                m_spans.push_back(Span{start, end});
            }
            if (end == size) {
                break;
            }
            start = end + 1;
            if (m_text[end] == '\r' && start < size && m_text[start] == '\n') {
                ++start;
            }
        }
    }

    if (!(format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))) {
        return;
    }
    // Wrapped text only ends in an ellipsis at its very end, a word cut inside it is just clipped; with
    // DT_WORD_ELLIPSIS every line that a word runs out of is cut short with one.
    const bool wrapped = !(format & DT_SINGLELINE) && (format & DT_WORDBREAK) && !(format & DT_WORD_ELLIPSIS);
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        if (wrapped && i + 1 != m_spans.size()) {
            continue;
        }
        if (MeasureWithin(std::u32string_view(m_text).substr(m_spans[i].start, m_spans[i].end - m_spans[i].start), 0,
                          width) > width) {
            AddEllipsis(m_spans[i], width, (format & DT_PATH_ELLIPSIS) != 0);
        }
    }
}

void TextLayout::WrapParagraph(std::size_t start, std::size_t end, int width, bool breakWords)
{
    std::size_t lineStart = start;
    do {
        std::size_t lineEnd = end;
        std::size_t next = end;
        std::size_t breakAt = end; // start of the last run of spaces that follows a word on this line
        bool haveBreak = false;
        bool haveWord = false;
        int x = 0;
        std::size_t lastWordEnd = lineStart; // just after the last character on the line that is not a space
        int lastWordEndX = 0;
        for (std::size_t i = lineStart; i < end; ++i) {
            const int advanced = Advance(m_text[i], x);
            if (IsBreakSpace(m_text[i])) {
                if (haveWord && !IsBreakSpace(m_text[i - 1])) {
                    breakAt = i;
                    haveBreak = true;
                }
                // Spaces may hang past the edge: they end up at a break, never on screen.
                x = advanced;
                continue;
            }
            if (advanced > width && i > lineStart) {
                if (haveBreak) {
                    lineEnd = breakAt;
                    next = breakAt;
                } else if (breakWords) {
                    lineEnd = i;
                    next = i;
                } else {
                    // Without DT_EDITCONTROL a word wider than the rectangle keeps its line and is clipped.
                    std::size_t wordEnd = i;
                    while (wordEnd < end && !IsBreakSpace(m_text[wordEnd])) {
                        ++wordEnd;
                    }
                    lineEnd = wordEnd;
                    next = wordEnd;
                }
                break;
            }
            haveWord = true;
            x = advanced;
            lastWordEnd = i + 1;
            lastWordEndX = x;
        }
        if (lineEnd == end && lineEnd > lineStart && IsBreakSpace(m_text[lineEnd - 1])) {
            // Spaces that hang past the edge at the end are not part of the line, or they would push it out of view;
            // those that still fit stay. Only a walk that reached the end leaves spaces there, so the word before
            // them ends at lastWordEnd.
            lineEnd = lastWordEnd;
            int spaceX = lastWordEndX;
            while (lineEnd < end && Advance(m_text[lineEnd], spaceX) <= width) {
                spaceX = Advance(m_text[lineEnd++], spaceX);
            }
        } else if (lineEnd != end) {
            while (next < end && IsBreakSpace(m_text[next])) {
                ++next;
            }
        }
        m_spans.push_back(Span{lineStart, lineEnd});
        lineStart = next;
    } while (lineStart < end);
}

void TextLayout::AddEllipsis(Span& span, int width, bool path)
{
    const std::u32string_view line(m_text.data() + span.start, span.end - span.start);
    // A path keeps its last component and gives up characters before it.
    std::size_t cutEnd = line.size();
    if (path) {
        const std::size_t slash = line.rfind('\\');
        if (slash != std::u32string_view::npos) {
            cutEnd = slash;
        }
    }
    const std::u32string_view tail = line.substr(cutEnd);

    // The pen after each kept character, as far as the rectangle reaches: a longer start cannot fit, so a line of
    // any length costs only what can show. Widths only grow with what is kept, so the most that fits is found by
    // halving.
    std::vector<int> pens{0};
    while (pens.size() <= cutEnd && pens.back() <= width) {
        pens.push_back(Advance(line[pens.size() - 1], pens.back()));
    }
    if (pens.back() > width) {
        pens.pop_back();
    }
    const auto fits = [&](std::size_t keep) {
        const int afterEllipsis = MeasureWithin(kEllipsis, pens[keep], width);
        return afterEllipsis <= width && MeasureWithin(tail, afterEllipsis, width) <= width;
    };
    // Nothing at all fits a rectangle of negative width; the ellipsis alone then stands for the line.
    std::size_t keep = 0;
    if (!pens.empty()) {
        std::size_t high = pens.size() - 1;
        if (fits(high)) {
            keep = high;
        } else {
            // fits(keep) or keep == 0 holds throughout, and high never fits.
            while (high - keep > 1) {
                const std::size_t middle = keep + (high - keep) / 2;
                (fits(middle) ? keep : high) = middle;
            }
        }
    }
    std::u32string candidate(line.substr(0, keep));
    candidate.append(kEllipsis);
    candidate.append(tail);

    const std::size_t newStart = m_text.size();
    m_text.append(candidate);
    for (std::size_t i = 0; i < keep; ++i) {
        m_prefixed.push_back(m_prefixed[span.start + i]);
    }
    m_prefixed.insert(m_prefixed.end(), kEllipsis.size(), false);
    for (std::size_t i = 0; i < tail.size(); ++i) {
        m_prefixed.push_back(m_prefixed[span.start + cutEnd + i]);
    }
    span.start = newStart;
    span.end = m_text.size();
    m_shortened = std::move(candidate);
}

int TextLayout::Advance(char32_t c, int x) const
{
    if (c == '\t' && m_expandTabs) {
        return m_tabWidth > 0 ? (x / m_tabWidth + 1) * m_tabWidth : x;
    }
    return x + m_measurer.Advance(c);
}

int TextLayout::MeasureWithin(std::u32string_view text, int x, int limit) const
{
    for (const char32_t c : text) {
        if (x > limit) {
            break;
        }
        x = Advance(c, x);
    }
    return x;
}

int TextLayout::Measure(std::u32string_view text) const
{
    int x = 0;
    for (const char32_t c : text) {
        x = Advance(c, x);
    }
    return x;
}

int TextLayout::Measure(std::size_t start, std::size_t end) const
{
    return Measure(std::u32string_view(m_text).substr(start, end - start));
}

void TextLayout::Place(const RECT& rect, UINT format)
{
    std::vector<int> widths;
    widths.reserve(m_spans.size());
    int widest = 0;
    for (const Span& span : m_spans) {
        widths.push_back(Measure(span.start, span.end));
        widest = std::max(widest, widths.back());
    }
    const int height = static_cast<int>(m_spans.size()) * m_lineHeight;
    m_bounds = rect;
    m_bounds.right = rect.left + widest;
    m_bounds.bottom = rect.top + height;

    const bool measuring = (format & DT_CALCRECT) != 0;
    const RECT& area = measuring ? m_bounds : rect;
    int top = area.top;
    const bool single = (format & DT_SINGLELINE) != 0;
    if (single && (format & DT_VCENTER)) {
        top = area.top + (area.bottom - area.top - m_lineHeight) / 2;
    } else if (single && (format & DT_BOTTOM)) {
        top = area.bottom - m_lineHeight;
    }
    if (m_spans.empty()) {
        m_result = 0;
    } else if (single && (format & (DT_VCENTER | DT_BOTTOM))) {
        m_result = top + m_lineHeight - area.top;
    } else {
        m_result = height;
    }
    if (measuring) {
        return;
    }

    const int areaWidth = area.right - area.left;
    for (std::size_t l = 0; l < m_spans.size(); ++l) {
        const Span& span = m_spans[l];
        const int y = top + static_cast<int>(l) * m_lineHeight;
        // An edit control shows no line that the rectangle would cut through at the bottom.
        if ((format & DT_EDITCONTROL) && y + m_lineHeight > area.bottom) {
            break;
        }
        int x = area.left;
        if (format & DT_CENTER) {
            x = area.left + (areaWidth - widths[l]) / 2;
        } else if (format & DT_RIGHT) {
            x = area.right - widths[l];
        }
        m_lines.push_back(Line{x, y, widths[l]});

        int pen = 0;
        std::size_t runStart = span.start;
        int runX = 0;
        for (std::size_t i = span.start; i < span.end; ++i) {
            const int advanced = Advance(m_text[i], pen);
            const bool tab = m_expandTabs && m_text[i] == '\t';
            if (tab) {
                if (i > runStart) {
                    m_runs.push_back(Run{x + runX, y, runStart, i - runStart});
                }
                runStart = i + 1;
                runX = advanced;
            } else if (m_prefixed[i]) {
                m_underlines.push_back(Underline{x + pen, y, advanced - pen});
            }
            pen = advanced;
        }
        if (span.end > runStart) {
            m_runs.push_back(Run{x + runX, y, runStart, span.end - runStart});
        }
    }
}

} // namespace thinwin

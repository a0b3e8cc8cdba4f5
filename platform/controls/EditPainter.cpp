// EditPainter: the background, each visible line's runs of text, and the selected run in the highlight colours.
#include "controls/EditPainter.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace thinwin {
namespace {

// Draws text[from, to) of the line at its place, tabs leaving their gap.
void DrawRun(HDC dc, const EditLook& look, std::size_t line, std::size_t from, std::size_t to, int y)
{
    const EditView& view = *look.view;
    const EditLine shown = view.Line(line);
    int x = view.LineLeft(line) + view.TextWidth(shown.start, shown.start, from);
    std::wstring run;
    int runX = x;
    const auto flush = [&] {
        if (!run.empty()) {
            TextOutW(dc, runX, y, run.c_str(), static_cast<int>(run.size()));
            run.clear();
        }
    };
    const int lineLeft = view.LineLeft(line);
    for (std::size_t i = from; i < to; ++i) {
        const WCHAR c = view.ShownChar(i);
        if (c == L'\t') {
            flush();
            const int sinceStart = x - lineLeft;
            x += view.TabWidth() - (sinceStart % view.TabWidth());
            runX = x;
            continue;
        }
        if (run.empty()) {
            runX = x;
        }
        run.push_back(c);
        x += view.CharWidth(c);
    }
    flush();
}

} // namespace

void PaintEdit(HDC dc, const EditLook& look)
{
    if (look.background) {
        FillRect(dc, &look.client, look.background);
    }
    const EditView& view = *look.view;
    const EditText& text = *look.text;
    const RECT rect = view.FormatRect();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(dc, view.Font() ? static_cast<HGDIOBJ>(view.Font()) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    const COLORREF textColour = look.enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    const std::size_t selStart = text.SelectionStart();
    const std::size_t selEnd = look.showSelection ? text.SelectionEnd() : selStart;
    const std::size_t count = text.LineCount();
    for (std::size_t line = view.FirstLine(); line < count; ++line) {
        const int y = view.LineTop(line);
        if (y >= rect.bottom) {
            break;
        }
        const EditLine shown = view.Line(line);
        const std::size_t a = std::clamp(selStart, shown.start, shown.end);
        const std::size_t b = std::clamp(selEnd, shown.start, shown.end);
        SetTextColor(dc, textColour);
        DrawRun(dc, look, line, shown.start, a, y);
        DrawRun(dc, look, line, b, shown.end, y);
        if (a < b) {
            const int left = view.LineLeft(line) + view.TextWidth(shown.start, shown.start, a);
            const RECT band{left, y, left + view.TextWidth(shown.start, a, b), y + view.LineHeight()};
            FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            DrawRun(dc, look, line, a, b, y);
        }
    }
    RestoreDC(dc, saved);
}

} // namespace thinwin

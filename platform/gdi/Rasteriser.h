// Rasteriser: which pixels a line, a wide stroke, a polygon or a bounded figure covers, put on a Canvas.
#pragma once

#include "gdi/Canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace thinwin {

struct DevicePoint {
    long long x = 0;
    long long y = 0;
};

// A one-pixel pen: its ink, the ink of its gaps (for a styled pen with an opaque background) and its style.
struct ThinPen {
    Ink ink;
    bool paintGaps = false;
    Ink gap;
    int style = PS_SOLID;
};

// Whether a styled pen (PS_DASH to PS_DASHDOTDOT) draws its colour at a step of its pattern, counted from the
// start; true for any other style.
bool PatternDash(int style, long long step);

// Draws the pixels from a up to b, leaving b, one on each step along the longer axis. `along` counts the steps a
// styled pen has taken, so the pattern runs on across the lines of one figure.
void ThinLine(Canvas& canvas, const ThinPen& pen, DevicePoint from, DevicePoint to, long long& along);

// The pixels within half the width of any of the segments: round ends and joins, each pixel painted once however
// many segments cover it.
struct Segment {
    DevicePoint from;
    DevicePoint to;
};
void WideStroke(Canvas& canvas, const Ink& ink, int width, const std::vector<Segment>& segments);

// Whether a pixel is within half the width of a segment, by the rule WideStroke follows.
bool NearSegment(const Segment& segment, int width, long long x, long long y);

// Fills the pixels whose top-left corner lies inside the polygons by the fill mode (ALTERNATE or WINDING); the
// right and bottom edges are left out, so a polygon shares no pixel with its neighbour.
void FillPolygons(Canvas& canvas, const Ink& ink, const std::vector<std::vector<DevicePoint>>& polygons, int mode);

// What a figure puts at one pixel.
enum class Cover { None, Pen, Gap, Brush };

// The inks of a figure's parts: its pen, the gaps of a styled pen and its brush; a null ink leaves its part alone.
struct FigureInk {
    const Ink* pen = nullptr;
    const Ink* gap = nullptr;
    const Ink* brush = nullptr;

    const Ink* Of(Cover cover) const
    {
        switch (cover) {
        case Cover::Pen: return pen;
        case Cover::Gap: return gap;
        case Cover::Brush: return brush;
        case Cover::None: return nullptr;
        }
        return nullptr;
    }
};

// The columns [from, to) of one row that a figure covers alike, which its painter need not ask about pixel by pixel.
struct RowSpan {
    long long from = 0;
    long long to = 0;
};

// Paints a figure given by what it covers at each pixel of its box (surface coordinates, right and bottom out),
// visiting only the box's part inside the canvas. `inner` names each row's span known to take `innerCover`, so the
// classification, the costly part, is asked only for the pixels around it.
template <typename Classify, typename Inner>
void PaintFigure(Canvas& canvas, RECT box, const FigureInk& inks, Classify&& classify, Inner&& inner, Cover innerCover)
{
    const RECT& area = canvas.Area();
    const long long left = std::max<long long>(box.left, area.left);
    const long long right = std::min<long long>(box.right, area.right);
    const long long top = std::max<long long>(box.top, area.top);
    const long long bottom = std::min<long long>(box.bottom, area.bottom);
    for (long long y = top; y < bottom; ++y) {
        long long runStart = left;
        Cover runCover = Cover::None;
        auto flush = [&](long long end) {
            const Ink* ink = inks.Of(runCover);
            if (ink && end > runStart) {
                canvas.Run(y, runStart, end, *ink);
            }
        };
        auto take = [&](long long x, Cover cover) {
            if (cover != runCover) {
                flush(x);
                runStart = x;
                runCover = cover;
            }
        };
        const RowSpan span = inner(y);
        const long long spanFrom = std::clamp(span.from, left, right);
        const long long spanTo = std::clamp(span.to, spanFrom, right);
        // One call of the classification, which a compiler then keeps inline.
        for (long long x = left; x < right;) {
            if (x == spanFrom && spanTo > spanFrom) {
                take(x, innerCover);
                x = spanTo;
                continue;
            }
            take(x, classify(x, y));
            ++x;
        }
        flush(right);
    }
}

template <typename Classify>
void PaintFigure(Canvas& canvas, RECT box, const FigureInk& inks, Classify&& classify)
{
    PaintFigure(
        canvas, box, inks, std::forward<Classify>(classify), [](long long) { return RowSpan{}; }, Cover::None);
}

} // namespace thinwin

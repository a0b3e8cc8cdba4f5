// Figures: what each pixel of a figure takes (pen, a styled pen's gap, brush or nothing), from one geometry per
// figure that gives both its inside and its ideal outline.
#include "gdi/Figures.h"

#include "core/RectArithmetic.h"
#include "gdi/Outline.h"
#include "gdi/Pens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace thinwin {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFullTurn = 2 * std::numbers::pi;
// How far inside its shape's exact span a row's brush run starts and ends, so the pixels the run takes are well clear
// of any the per-pixel tests, in their rounding, could place otherwise.
constexpr double kSpanMargin = 1.0;

RECT Grown(const FigureBox& box, long long by)
{
    return SaturatedRect(box.left - by, box.top - by, box.right + by, box.bottom + by);
}

double AngleOf(double x, double y)
{
    // Screen rows run down, so the angle is measured with y turned up: counter-clockwise as the user sees it.
    const double angle = std::atan2(-y, x);
    return angle < 0 ? angle + kFullTurn : angle;
}

double Turn(double from, double to)
{
    double t = to - from;
    while (t < 0) {
        t += kFullTurn;
    }
    return t;
}

bool Styled(int style)
{
    return style == PS_DASH || style == PS_DOT || style == PS_DASHDOT || style == PS_DASHDOTDOT;
}

// An ideal figure in continuous surface coordinates, where pixel (x, y) is the square from (x, y) to (x + 1, y + 1):
// its inside, and its outline in the order a pen draws it counter-clockwise.
class Geometry {
public:
    enum class Kind { Ellipse, RoundRect, Arc, Pie, Chord };

    struct Frame {
        double left, top, right, bottom;
    };

    // A figure in the frame; the corner sizes are a rounded rectangle's, the rays an arc's, pie's or chord's, from
    // the ray through `from` counter-clockwise to the ray through `to`.
    Geometry(Kind kind, Frame frame, double cornerX, double cornerY, DevicePoint from, DevicePoint to)
        : m_kind(kind)
        , m_frame(frame)
        , m_cx((frame.left + frame.right) / 2)
        , m_cy((frame.top + frame.bottom) / 2)
        , m_a(std::max(0.0, (frame.right - frame.left) / 2))
        , m_b(std::max(0.0, (frame.bottom - frame.top) / 2))
        , m_rx(std::min(cornerX, m_a))
        , m_ry(std::min(cornerY, m_b))
    {
        if (kind == Kind::Arc || kind == Kind::Pie || kind == Kind::Chord) {
            const double sx = static_cast<double>(from.x) - m_cx;
            const double sy = static_cast<double>(from.y) - m_cy;
            const double ex = static_cast<double>(to.x) - m_cx;
            const double ey = static_cast<double>(to.y) - m_cy;
            m_startX = sx;
            m_startY = -sy;
            m_endX = ex;
            m_endY = -ey;
            m_span = Turn(AngleOf(sx, sy), AngleOf(ex, ey));
            if (m_span == 0) {
                m_span = kFullTurn;
            }
            // The point of the ellipse on a ray (dx, dy) has the parameter t with (a cos t, -b sin t) along it.
            m_startParam = std::atan2(-sy * m_a, sx * m_b);
            const double endParam = std::atan2(-ey * m_a, ex * m_b);
            m_sweep = Turn(m_startParam, endParam);
            if (m_sweep == 0) {
                m_sweep = kFullTurn;
            }
        }
        BuildOutline();
    }

    // Whether a point lies in the filled figure (for an arc, in its whole ellipse).
    bool Inside(double px, double py) const
    {
        switch (m_kind) {
        case Kind::RoundRect: return InRoundRect(px, py);
        case Kind::Pie: return InEllipse(px, py) && InRange(px, py);
        case Kind::Chord: return InEllipse(px, py) && BeyondChord(px, py);
        case Kind::Ellipse:
        case Kind::Arc: return InEllipse(px, py);
        }
        return false;
    }

    // Whether the direction of a point from the centre lies between the rays, both included: to the left of the
    // start ray and the right of the end ray, or, for a range over half a turn, not strictly inside the rest.
    bool InRange(double px, double py) const
    {
        if (m_span >= kFullTurn) {
            return true;
        }
        // With y turned up, as the angles are measured.
        const double dx = px - m_cx;
        const double dy = m_cy - py;
        const double fromStart = m_startX * dy - m_startY * dx;
        const double toEnd = dx * m_endY - dy * m_endX;
        if (m_span <= kPi) {
            return fromStart >= 0 && toEnd >= 0;
        }
        return !(fromStart < 0 && toEnd < 0);
    }

    const Outline& Edge() const { return m_outline; }

    // Columns [from, to] such that every point of them with y from `top` to `bottom` lies inside the figure and at
    // least `clearance` from its outline, found from the figure's shape rather than its pixels; false where there is
    // none, or where the figure's kind leaves finding it to the pixels.
    bool ClearSpan(double top, double bottom, double clearance, double& from, double& to) const
    {
        switch (m_kind) {
        case Kind::Ellipse:
        case Kind::Arc: return ClearEllipseSpan(top, bottom, clearance, from, to);
        case Kind::RoundRect: return ClearRoundRectSpan(top, bottom, clearance, from, to);
        case Kind::Pie: return ClearPieSpan(top, bottom, clearance, from, to);
        case Kind::Chord: return ClearChordSpan(top, bottom, clearance, from, to);
        }
        return false;
    }

    // Where, in pen steps along the outline, drawing clockwise starts: the start of the arc the program named,
    // which is the far end of the counter-clockwise one; a closed figure starts at the same place either way.
    double ClockwiseStart() const { return m_clockwiseStart; }

private:
    // The ellipse scaled about its centre so a disc of the clearance round any of its points stays in the whole one:
    // scaled by s, its reach in any direction is s times the whole one's plus the clearance, never more than the
    // whole one's while s is one less the clearance over the shorter radius.
    bool ClearEllipseSpan(double top, double bottom, double clearance, double& from, double& to) const
    {
        const double shorter = std::min(m_a, m_b);
        if (shorter <= clearance) {
            return false;
        }
        const double scale = 1 - clearance / shorter;
        const double a = m_a * scale;
        const double b = m_b * scale;
        const double dy = std::max(std::abs(top - m_cy), std::abs(bottom - m_cy));
        if (dy >= b) {
            return false;
        }
        const double half = a * std::sqrt(1 - (dy / b) * (dy / b));
        from = m_cx - half;
        to = m_cx + half;
        return true;
    }

    // Narrows the columns to the points at least the clearance on the side (nx, ny) points to of the line through
    // (qx, qy), at both ends of the rows, the line being straight; false where none are left.
    static bool ClearOfLine(double nx, double ny, double qx, double qy, double top, double bottom, double clearance,
                            double& from, double& to)
    {
        if (nx == 0 && ny == 0) {
            return false;
        }
        const double reach = clearance * std::hypot(nx, ny);
        for (const double y : {top, bottom}) {
            const double rest = reach - ny * (y - qy);
            if (nx > 0) {
                from = std::max(from, qx + rest / nx);
            } else if (nx < 0) {
                to = std::min(to, qx + rest / nx);
            } else if (rest > 0) {
                return false;
            }
        }
        return from <= to;
    }

    // A chord's ellipse on the arc's side of the line between its ends; the line is the straight part of its outline.
    bool ClearChordSpan(double top, double bottom, double clearance, double& from, double& to) const
    {
        if (!ClearEllipseSpan(top, bottom, clearance, from, to)) {
            return false;
        }
        const OutlinePoint s = OnEllipse(m_startParam);
        const OutlinePoint e = OnEllipse(m_startParam + m_sweep);
        return ClearOfLine(s.y - e.y, e.x - s.x, e.x, e.y, top, bottom, clearance, from, to);
    }

    // A pie of at most half a turn is its ellipse between the lines of its two rays, its straight sides; a wider one
    // is not one run a row, and is left to the pixels.
    bool ClearPieSpan(double top, double bottom, double clearance, double& from, double& to) const
    {
        if (m_span > kPi || !ClearEllipseSpan(top, bottom, clearance, from, to)) {
            return false;
        }
        return ClearOfLine(-m_startY, -m_startX, m_cx, m_cy, top, bottom, clearance, from, to) &&
               ClearOfLine(m_endY, m_endX, m_cx, m_cy, top, bottom, clearance, from, to);
    }

    // The cross of a rounded rectangle between its corners: the band between the corners' columns, all but the
    // clearance at the top and bottom, and the wider band between the corners' rows.
    bool ClearRoundRectSpan(double top, double bottom, double clearance, double& from, double& to) const
    {
        const Frame& f = m_frame;
        if (top >= f.top + m_ry + clearance && bottom <= f.bottom - m_ry - clearance) {
            from = f.left + clearance;
            to = f.right - clearance;
            return from <= to;
        }
        if (top >= f.top + clearance && bottom <= f.bottom - clearance) {
            from = f.left + m_rx + clearance;
            to = f.right - m_rx - clearance;
            return from <= to;
        }
        return false;
    }

    bool InEllipse(double px, double py) const
    {
        if (m_a <= 0 || m_b <= 0) {
            return false;
        }
        const double dx = (px - m_cx) / m_a;
        const double dy = (py - m_cy) / m_b;
        return dx * dx + dy * dy <= 1.0;
    }

    bool InRoundRect(double px, double py) const
    {
        const Frame& f = m_frame;
        if (px < f.left || px > f.right || py < f.top || py > f.bottom) {
            return false;
        }
        const double ccx = px < f.left + m_rx ? f.left + m_rx : (px > f.right - m_rx ? f.right - m_rx : px);
        const double ccy = py < f.top + m_ry ? f.top + m_ry : (py > f.bottom - m_ry ? f.bottom - m_ry : py);
        if (ccx == px || ccy == py) {
            return true;
        }
        if (m_rx <= 0 || m_ry <= 0) {
            return false;
        }
        const double dx = (px - ccx) / m_rx;
        const double dy = (py - ccy) / m_ry;
        return dx * dx + dy * dy <= 1.0;
    }

    // Whether a point lies on the arc's side of the chord between its ends (the chord itself included).
    bool BeyondChord(double px, double py) const
    {
        const OutlinePoint s = OnEllipse(m_startParam);
        const OutlinePoint e = OnEllipse(m_startParam + m_sweep);
        // In screen coordinates, whose rows run down, the arc's side is where this cross product is not positive.
        return (s.x - e.x) * (py - e.y) - (s.y - e.y) * (px - e.x) <= 0;
    }

    OutlinePoint OnEllipse(double t) const { return {m_cx + m_a * std::cos(t), m_cy - m_b * std::sin(t)}; }

    void BuildOutline()
    {
        const OutlinePoint centre{m_cx, m_cy};
        switch (m_kind) {
        case Kind::Ellipse: m_outline.AddArc(centre, m_a, m_b, 0, kFullTurn); return;
        case Kind::RoundRect: BuildRoundRect(); return;
        case Kind::Arc:
        case Kind::Pie:
        case Kind::Chord: break;
        }
        m_outline.AddArc(centre, m_a, m_b, m_startParam, m_sweep);
        m_clockwiseStart = m_outline.Length();
        const OutlinePoint start = OnEllipse(m_startParam);
        const OutlinePoint end = OnEllipse(m_startParam + m_sweep);
        if (m_kind == Kind::Pie) {
            m_outline.AddSegment(end, centre);
            m_outline.AddSegment(centre, start);
        } else if (m_kind == Kind::Chord) {
            m_outline.AddSegment(end, start);
        }
    }

    // From the middle of the right side up, round the corners counter-clockwise, back to the middle.
    void BuildRoundRect()
    {
        const Frame& f = m_frame;
        auto side = [&](OutlinePoint from, OutlinePoint to) {
            if (from.x != to.x || from.y != to.y) {
                m_outline.AddSegment(from, to);
            }
        };
        auto corner = [&](double x, double y, double from) {
            if (m_rx > 0 && m_ry > 0) {
                m_outline.AddArc({x, y}, m_rx, m_ry, from, kPi / 2);
            }
        };
        side({f.right, m_cy}, {f.right, f.top + m_ry});
        corner(f.right - m_rx, f.top + m_ry, 0);
        side({f.right - m_rx, f.top}, {f.left + m_rx, f.top});
        corner(f.left + m_rx, f.top + m_ry, kPi / 2);
        side({f.left, f.top + m_ry}, {f.left, f.bottom - m_ry});
        corner(f.left + m_rx, f.bottom - m_ry, kPi);
        side({f.left + m_rx, f.bottom}, {f.right - m_rx, f.bottom});
        corner(f.right - m_rx, f.bottom - m_ry, 3 * kPi / 2);
        side({f.right, f.bottom - m_ry}, {f.right, m_cy});
    }

    Kind m_kind;
    Frame m_frame;
    double m_cx, m_cy, m_a, m_b;
    double m_rx, m_ry;
    double m_startX = 0; // the rays, y turned up
    double m_startY = 0;
    double m_endX = 0;
    double m_endY = 0;
    double m_span = kFullTurn;
    double m_startParam = 0;
    double m_sweep = kFullTurn;
    double m_clockwiseStart = 0;
    Outline m_outline;
};

using Kind = Geometry::Kind;

// The pen's, its gaps' and the brush's inks for a figure; a null ink for what it leaves alone.
struct FigureInks {
    PenInfo pen;
    Ink penInk;
    bool gapped = false;
    Ink gapInk;
    bool brushed = false;
    Ink brushInk;

    FigureInk Parts() const
    {
        return FigureInk{pen.hollow ? nullptr : &penInk, gapped ? &gapInk : nullptr, brushed ? &brushInk : nullptr};
    }
};

FigureInks InksOf(const DeviceContext& dc, bool filled)
{
    FigureInks inks;
    inks.pen = ContextPen(dc);
    inks.penInk = SolidInk(inks.pen.color);
    inks.gapped = GapInk(dc, inks.gapInk);
    inks.brushed = filled && BrushInk(dc, dc.brush, inks.brushInk);
    return inks;
}

// A figure drawn without a pen is a pixel smaller each way: the pen would have covered its right and bottom edges.
FigureBox BoxForPen(FigureBox box, const PenInfo& pen)
{
    if (pen.hollow) {
        --box.right;
        --box.bottom;
    }
    return box;
}

// A figure in a box, painted by one of two rules (docs/stand-in.md, "Figures in a box"). A one-pixel pen takes the
// figure's own pixels that have a neighbour outside it, a styled one running its pattern along the outline; a wider
// pen takes the pixels whose sample point lies within half its width of the ideal outline, which runs through the
// middle of the box's edge pixels, or half the width inside them for PS_INSIDEFRAME. The brush takes the figure's
// other pixels.
void PaintBoxed(Canvas& canvas, const DeviceContext& dc, Kind kind, FigureBox box, double cornerX, double cornerY,
                DevicePoint from, DevicePoint to)
{
    const FigureInks inks = InksOf(dc, kind != Kind::Arc);
    if (kind == Kind::Arc && inks.pen.hollow) {
        return;
    }
    if (dc.arcDirection == AD_CLOCKWISE) {
        std::swap(from, to);
    }
    const bool filled = kind != Kind::Arc;
    const int width = inks.pen.width;
    if (inks.pen.hollow || width == 1) {
        box = BoxForPen(box, inks.pen);
        const Geometry geometry(kind,
                                {static_cast<double>(box.left), static_cast<double>(box.top),
                                 static_cast<double>(box.right), static_cast<double>(box.bottom)},
                                cornerX, cornerY, from, to);
        auto in = [&](long long x, long long y) {
            return geometry.Inside(static_cast<double>(x) + 0.5, static_cast<double>(y) + 0.5);
        };
        const bool styled = Styled(inks.pen.style);
        const bool clockwise = dc.arcDirection == AD_CLOCKWISE;
        const Outline& edge = geometry.Edge();
        // A pixel takes the brush when it and its four neighbours are inside, so the rows above and below count.
        auto inner = [&](long long y) {
            double spanFrom = 0;
            double spanTo = 0;
            const double row = static_cast<double>(y);
            if (!geometry.ClearSpan(row - 0.5, row + 1.5, 0, spanFrom, spanTo)) {
                return RowSpan{};
            }
            return RowSpan{static_cast<long long>(std::ceil(spanFrom + kSpanMargin + 0.5)),
                           static_cast<long long>(std::floor(spanTo - kSpanMargin - 1.5)) + 1};
        };
        PaintFigure(
            canvas, Grown(box, 1), inks.Parts(),
            [&](long long x, long long y) {
                if (!in(x, y)) {
                    return Cover::None;
                }
                const bool onEdge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
                const double px = static_cast<double>(x) + 0.5;
                const double py = static_cast<double>(y) + 0.5;
                if (inks.pen.hollow || !onEdge || (kind == Kind::Arc && !geometry.InRange(px, py))) {
                    return filled ? Cover::Brush : Cover::None;
                }
                if (!styled) {
                    return Cover::Pen;
                }
                double step = edge.Position(px, py);
                if (clockwise) {
                    step = geometry.ClockwiseStart() - step;
                    if (step < 0) {
                        step += edge.Length();
                    }
                }
                return PatternDash(inks.pen.style, static_cast<long long>(std::floor(step))) ? Cover::Pen : Cover::Gap;
            },
            inner, filled ? Cover::Brush : Cover::None);
        return;
    }
    // The outline runs through the middle of the edge pixels; PS_INSIDEFRAME moves it in by half the width, as a
    // wide rectangle's does. An even width has no middle pixel: its pixels are sampled half a pixel down and right,
    // as a wide line's are.
    const bool insideFrame = inks.pen.style == PS_INSIDEFRAME;
    const double inLeft = insideFrame ? width / 2 : 0;
    const double inRight = insideFrame ? (width - 1) / 2 : 0;
    const Geometry::Frame frame{
        static_cast<double>(box.left) + 0.5 + inLeft, static_cast<double>(box.top) + 0.5 + inLeft,
        static_cast<double>(box.right) - 0.5 - inRight, static_cast<double>(box.bottom) - 0.5 - inRight};
    const Geometry geometry(kind, frame, cornerX, cornerY, from, to);
    const double radius = width / 2.0;
    const double shift = width % 2 == 0 ? 1.0 : 0.5;
    auto inner = [&](long long y) {
        double spanFrom = 0;
        double spanTo = 0;
        const double py = static_cast<double>(y) + shift;
        if (!geometry.ClearSpan(py, py, radius + kSpanMargin, spanFrom, spanTo)) {
            return RowSpan{};
        }
        return RowSpan{static_cast<long long>(std::ceil(spanFrom + kSpanMargin - shift)),
                       static_cast<long long>(std::floor(spanTo - kSpanMargin - shift)) + 1};
    };
    PaintFigure(
        canvas, Grown(box, width), inks.Parts(),
        [&](long long x, long long y) {
            const double px = static_cast<double>(x) + shift;
            const double py = static_cast<double>(y) + shift;
            if (geometry.Edge().Within(px, py, radius)) {
                return Cover::Pen;
            }
            return filled && geometry.Inside(px, py) ? Cover::Brush : Cover::None;
        },
        inner, filled ? Cover::Brush : Cover::None);
}

double CornerSize(int size, long long extent)
{
    return std::min(std::abs(static_cast<double>(size)), static_cast<double>(std::max(0LL, extent))) / 2;
}

} // namespace

void StrokePath(Canvas& canvas, const DeviceContext& dc, std::span<const DevicePoint> points, bool closed)
{
    const PenInfo pen = ContextPen(dc);
    if (pen.hollow || points.empty()) {
        return;
    }
    const std::size_t count = closed ? points.size() : points.size() - 1;
    if (pen.width == 1) {
        ThinPen thin{SolidInk(pen.color), false, {}, pen.style};
        thin.paintGaps = GapInk(dc, thin.gap);
        long long along = 0;
        for (std::size_t i = 0; i < count; ++i) {
            ThinLine(canvas, thin, points[i], points[(i + 1) % points.size()], along);
        }
        return;
    }
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < count; ++i) {
        segments.push_back({points[i], points[(i + 1) % points.size()]});
    }
    if (segments.empty()) {
        segments.push_back({points[0], points[0]});
    }
    WideStroke(canvas, SolidInk(pen.color), pen.width, segments);
}

void PaintRectangle(Canvas& canvas, const DeviceContext& dc, const FigureBox& given)
{
    const FigureInks inks = InksOf(dc, true);
    const FigureBox box = BoxForPen(given, inks.pen);
    if (box.right <= box.left || box.bottom <= box.top) {
        return;
    }
    const bool styled = Styled(inks.pen.style);
    if (inks.pen.hollow || (inks.pen.width == 1 && !styled)) {
        const FigureInk parts = inks.Parts();
        PaintFigure(canvas, Grown(box, 1), parts, [&](long long x, long long y) {
            if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) {
                return Cover::None;
            }
            const bool edge = x == box.left || x == box.right - 1 || y == box.top || y == box.bottom - 1;
            return edge && !inks.pen.hollow ? Cover::Pen : Cover::Brush;
        });
        return;
    }
    if (inks.pen.width == 1) {
        // A styled outline runs its pattern round the rectangle from the top-left corner, as a closed polyline
        // would; the brush fills what is inside it.
        if (inks.brushed) {
            for (long long y = box.top + 1; y < box.bottom - 1; ++y) {
                canvas.Run(y, box.left + 1, box.right - 1, inks.brushInk);
            }
        }
        const DevicePoint corners[] = {
            {box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
        StrokePath(canvas, dc, corners, true);
        return;
    }
    // A wide pen strokes the rectangle's outline with round joins; PS_INSIDEFRAME moves the outline in so the pen
    // stays inside the box.
    const int w = inks.pen.width;
    FigureBox path{box.left, box.top, box.right - 1, box.bottom - 1};
    if (inks.pen.style == PS_INSIDEFRAME) {
        path = FigureBox{box.left + w / 2, box.top + w / 2, box.right - 1 - (w - 1) / 2, box.bottom - 1 - (w - 1) / 2};
    }
    const std::vector<Segment> edges{{{path.left, path.top}, {path.right, path.top}},
                                     {{path.right, path.top}, {path.right, path.bottom}},
                                     {{path.right, path.bottom}, {path.left, path.bottom}},
                                     {{path.left, path.bottom}, {path.left, path.top}}};
    PaintFigure(canvas, Grown(box, w), inks.Parts(), [&](long long x, long long y) {
        const bool inside = x > path.left && x < path.right && y > path.top && y < path.bottom;
        if (inside && x >= path.left + w && x <= path.right - w && y >= path.top + w && y <= path.bottom - w) {
            return Cover::Brush;
        }
        for (const Segment& edge : edges) {
            if (NearSegment(edge, w, x, y)) {
                return Cover::Pen;
            }
        }
        return inside ? Cover::Brush : Cover::None;
    });
}

void PaintEllipse(Canvas& canvas, const DeviceContext& dc, const FigureBox& box)
{
    PaintBoxed(canvas, dc, Kind::Ellipse, box, 0, 0, {}, {});
}

void PaintRoundRect(Canvas& canvas, const DeviceContext& dc, const FigureBox& box, int width, int height)
{
    // The corners' ellipses are as wide and high as asked, but never more than the rectangle.
    PaintBoxed(canvas, dc, Kind::RoundRect, box, CornerSize(width, box.right - box.left),
               CornerSize(height, box.bottom - box.top), {}, {});
}

void PaintArcFigure(Canvas& canvas, const DeviceContext& dc, ArcFigure figure, const FigureBox& box, DevicePoint from,
                    DevicePoint to)
{
    const Kind kind = figure == ArcFigure::Arc ? Kind::Arc : (figure == ArcFigure::Pie ? Kind::Pie : Kind::Chord);
    PaintBoxed(canvas, dc, kind, box, 0, 0, from, to);
}

void PaintPolygons(Canvas& canvas, const DeviceContext& dc, const std::vector<std::vector<DevicePoint>>& polygons)
{
    Ink brush;
    if (BrushInk(dc, dc.brush, brush)) {
        FillPolygons(canvas, brush, polygons, dc.polyFillMode);
    }
    for (const auto& polygon : polygons) {
        StrokePath(canvas, dc, polygon, true);
    }
}

} // namespace thinwin

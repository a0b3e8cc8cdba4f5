// ShapeApi: the line and shape calls, the current position, and the ROP2, fill-mode, arc and brush-origin state.
#include "core/RectArithmetic.h"
#include "gdi/Canvas.h"
#include "gdi/DeviceContext.h"
#include "gdi/Pens.h"
#include "gdi/Rasteriser.h"

#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

namespace thinwin {
namespace {

DevicePoint ToDevice(const DeviceContext& dc, long long x, long long y)
{
    return DevicePoint{SurfaceX(dc, x), SurfaceY(dc, y)};
}

// Runs a drawing on each part of the context's clip; FALSE for a handle that draws nowhere.
template <typename Draw>
BOOL DrawOn(HDC hdc, Draw&& draw)
{
    Surface* surface;
    DeviceContext* dc = LookupDrawingDC(hdc, surface);
    if (!dc) {
        return FALSE;
    }
    return DrawInClip(*dc, [&] {
        Canvas canvas(*dc, *surface);
        draw(*dc, canvas);
        return TRUE;
    });
}

// Strokes the lines through the points with the context's pen; a closed path returns to its first point.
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

std::vector<DevicePoint> DevicePoints(const DeviceContext& dc, const POINT* points, std::size_t count)
{
    std::vector<DevicePoint> device;
    device.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        device.push_back(ToDevice(dc, points[i].x, points[i].y));
    }
    return device;
}

// A bounding box in surface coordinates, turned the right way round whichever corners the program gave.
struct Box {
    long long left, top, right, bottom;
};

Box DeviceBox(const DeviceContext& dc, int left, int top, int right, int bottom)
{
    const DevicePoint a = ToDevice(dc, left, top);
    const DevicePoint b = ToDevice(dc, right, bottom);
    return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

RECT Grown(const Box& box, long long by)
{
    return SaturatedRect(box.left - by, box.top - by, box.right + by, box.bottom + by);
}

// An ellipse filling a box: pixel centres (half a pixel in) within it, its radii shrunk by `inset` pixels.
struct EllipseShape {
    double cx, cy, a, b;

    explicit EllipseShape(const Box& box)
        : cx((static_cast<double>(box.left) + static_cast<double>(box.right)) / 2)
        , cy((static_cast<double>(box.top) + static_cast<double>(box.bottom)) / 2)
        , a(static_cast<double>(box.right - box.left) / 2)
        , b(static_cast<double>(box.bottom - box.top) / 2)
    {
    }

    bool In(long long x, long long y, double inset) const
    {
        const double ra = a - inset;
        const double rb = b - inset;
        if (ra <= 0 || rb <= 0) {
            return false;
        }
        const double dx = (static_cast<double>(x) + 0.5 - cx) / ra;
        const double dy = (static_cast<double>(y) + 0.5 - cy) / rb;
        return dx * dx + dy * dy <= 1.0;
    }

    // Where the ray from the centre towards a point meets the ellipse.
    std::pair<double, double> Towards(const DevicePoint& p) const
    {
        const double dx = static_cast<double>(p.x) - cx;
        const double dy = static_cast<double>(p.y) - cy;
        const double scale = std::hypot(dx / a, dy / b);
        if (scale == 0) {
            return {cx + a, cy};
        }
        return {cx + dx / scale, cy + dy / scale};
    }
};

// A rectangle with corners rounded by quarter ellipses of the given size.
struct RoundRectShape {
    Box box;
    double rx, ry;

    bool In(long long x, long long y, double inset) const
    {
        const double px = static_cast<double>(x) + 0.5;
        const double py = static_cast<double>(y) + 0.5;
        const auto left = static_cast<double>(box.left);
        const auto top = static_cast<double>(box.top);
        const auto right = static_cast<double>(box.right);
        const auto bottom = static_cast<double>(box.bottom);
        if (px < left + inset || px > right - inset || py < top + inset || py > bottom - inset) {
            return false;
        }
        const double ccx = px < left + rx ? left + rx : (px > right - rx ? right - rx : px);
        const double ccy = py < top + ry ? top + ry : (py > bottom - ry ? bottom - ry : py);
        if (ccx == px || ccy == py) {
            return true;
        }
        const double ra = rx - inset;
        const double rb = ry - inset;
        if (ra <= 0 || rb <= 0) {
            return false;
        }
        const double dx = (px - ccx) / ra;
        const double dy = (py - ccy) / rb;
        return dx * dx + dy * dy <= 1.0;
    }
};

// The pixels a pen of the given width covers on the edge of a figure, and those its brush fills: a one-pixel pen
// takes the figure's own pixels that touch the outside, a wider one a band as wide as the pen, centred on the edge or,
// for PS_INSIDEFRAME, inside it.
template <typename Shape, typename Extra>
Cover ClassifyEdge(const Shape& shape, const PenInfo& pen, long long x, long long y, Extra&& extra)
{
    if (pen.hollow) {
        return shape.In(x, y, 0) && extra(x, y, 0.0) ? Cover::Brush : Cover::None;
    }
    auto in = [&](long long px, long long py, double inset) { return shape.In(px, py, inset) && extra(px, py, inset); };
    if (pen.width == 1) {
        if (!in(x, y, 0)) {
            return Cover::None;
        }
        const bool edge = !in(x - 1, y, 0) || !in(x + 1, y, 0) || !in(x, y - 1, 0) || !in(x, y + 1, 0);
        return edge ? Cover::Pen : Cover::Brush;
    }
    const double outset = pen.style == PS_INSIDEFRAME ? 0 : pen.width / 2;
    if (in(x, y, pen.width - outset)) {
        return Cover::Brush;
    }
    return in(x, y, -outset) ? Cover::Pen : Cover::None;
}

// The pen's and the brush's inks for a filled figure; a null ink for a hollow pen or brush.
struct FigureInks {
    PenInfo pen;
    Ink penInk;
    bool brushed = false;
    Ink brushInk;

    const Ink* Pen() const { return pen.hollow ? nullptr : &penInk; }
    const Ink* Brush() const { return brushed ? &brushInk : nullptr; }
};

FigureInks InksOf(const DeviceContext& dc, bool filled)
{
    FigureInks inks;
    inks.pen = ContextPen(dc);
    inks.penInk = SolidInk(inks.pen.color);
    inks.brushed = filled && BrushInk(dc, dc.brush, inks.brushInk);
    return inks;
}

// A figure drawn without a pen is a pixel smaller each way: the pen would have covered its right and bottom edges.
Box BoxForPen(Box box, const PenInfo& pen)
{
    if (pen.hollow) {
        --box.right;
        --box.bottom;
    }
    return box;
}

// A figure bounded by a box: an ellipse, a rounded rectangle, a pie or a chord.
template <typename Shape, typename Extra>
void PaintBoxed(Canvas& canvas, const FigureInks& inks, const Box& box, const Shape& shape, Extra&& extra)
{
    const long long reach = inks.pen.hollow ? 1 : inks.pen.width;
    PaintFigure(canvas, Grown(box, reach), inks.Pen(), inks.Brush(),
                [&](long long x, long long y) { return ClassifyEdge(shape, inks.pen, x, y, extra); });
}

bool Everywhere(long long /*x*/, long long /*y*/, double /*inset*/)
{
    return true;
}

double AngleOf(double x, double y)
{
    // Screen rows run down, so the angle is measured with y turned up: counter-clockwise as the user sees it.
    const double angle = std::atan2(-y, x);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

double Turn(double from, double to)
{
    double t = to - from;
    while (t < 0) {
        t += 2 * std::numbers::pi;
    }
    return t;
}

// The part of an ellipse an arc, a pie or a chord takes: from the ray through the start point round to the ray
// through the end point, in the context's arc direction.
struct ArcRange {
    EllipseShape ellipse;
    std::pair<double, double> start; // on the ellipse, where the figure turns from
    std::pair<double, double> end;
    double startAngle = 0;
    double span = 0;

    ArcRange(const DeviceContext& dc, const Box& box, DevicePoint from, DevicePoint to)
        : ellipse(box)
    {
        if (dc.arcDirection == AD_CLOCKWISE) {
            std::swap(from, to);
        }
        start = ellipse.Towards(from);
        end = ellipse.Towards(to);
        startAngle = AngleOf(start.first - ellipse.cx, start.second - ellipse.cy);
        span = Turn(startAngle, AngleOf(end.first - ellipse.cx, end.second - ellipse.cy));
        if (span == 0) {
            span = 2 * std::numbers::pi;
        }
    }

    bool Covers(long long x, long long y) const
    {
        const double angle =
            AngleOf(static_cast<double>(x) + 0.5 - ellipse.cx, static_cast<double>(y) + 0.5 - ellipse.cy);
        return Turn(startAngle, angle) <= span;
    }

    // Whether a pixel lies on the arc's side of the chord between its ends (the chord itself included).
    bool BeyondChord(long long x, long long y) const
    {
        const double ex = end.first;
        const double ey = end.second;
        const double px = static_cast<double>(x) + 0.5;
        const double py = static_cast<double>(y) + 0.5;
        // In screen coordinates, whose rows run down, the arc's side is where this cross product is not positive.
        return (start.first - ex) * (py - ey) - (start.second - ey) * (px - ex) <= 0;
    }

    static DevicePoint Pixel(std::pair<double, double> p)
    {
        return DevicePoint{static_cast<long long>(std::floor(p.first)), static_cast<long long>(std::floor(p.second))};
    }
};

enum class ArcFigure { Arc, Pie, Chord };

void PaintArcFigure(Canvas& canvas, const DeviceContext& dc, ArcFigure figure, int left, int top, int right, int bottom,
                    POINT from, POINT to)
{
    const FigureInks inks = InksOf(dc, figure != ArcFigure::Arc);
    if (figure == ArcFigure::Arc && inks.pen.hollow) {
        return;
    }
    Box box = DeviceBox(dc, left, top, right, bottom);
    if (figure != ArcFigure::Arc) {
        box = BoxForPen(box, inks.pen);
    }
    const ArcRange range(dc, box, ToDevice(dc, from.x, from.y), ToDevice(dc, to.x, to.y));
    auto part = [&](long long x, long long y, double /*inset*/) {
        switch (figure) {
        case ArcFigure::Arc: return true;
        case ArcFigure::Pie: return range.Covers(x, y);
        case ArcFigure::Chord: return range.BeyondChord(x, y);
        }
        return true;
    };
    const DevicePoint centre{static_cast<long long>(std::floor(range.ellipse.cx)),
                             static_cast<long long>(std::floor(range.ellipse.cy))};
    const std::vector<Segment> sides =
        figure == ArcFigure::Pie
            ? std::vector<Segment>{{centre, ArcRange::Pixel(range.start)}, {centre, ArcRange::Pixel(range.end)}}
        : figure == ArcFigure::Chord ? std::vector<Segment>{{ArcRange::Pixel(range.start), ArcRange::Pixel(range.end)}}
                                     : std::vector<Segment>{};
    const long long reach = inks.pen.width;
    PaintFigure(canvas, Grown(box, reach), inks.Pen(), inks.Brush(), [&](long long x, long long y) {
        if (figure == ArcFigure::Arc) {
            // An open arc is the pen's part of the whole ellipse's edge, within the range.
            const Cover cover = ClassifyEdge(range.ellipse, inks.pen, x, y, Everywhere);
            return cover == Cover::Pen && range.Covers(x, y) ? Cover::Pen : Cover::None;
        }
        if (inks.pen.hollow || inks.pen.width == 1) {
            return ClassifyEdge(range.ellipse, inks.pen, x, y, part);
        }
        // A wide pen: the band along the curved edge within the range, and strokes along the straight sides.
        const Cover cover = ClassifyEdge(range.ellipse, inks.pen, x, y, Everywhere);
        if (cover == Cover::Pen && range.Covers(x, y)) {
            return Cover::Pen;
        }
        for (const Segment& side : sides) {
            if (NearSegment(side, inks.pen.width, x, y)) {
                return Cover::Pen;
            }
        }
        return cover == Cover::Brush && part(x, y, 0) ? Cover::Brush : Cover::None;
    });
}

void PaintRectangle(Canvas& canvas, const DeviceContext& dc, const Box& given)
{
    const FigureInks inks = InksOf(dc, true);
    const Box box = BoxForPen(given, inks.pen);
    if (box.right <= box.left || box.bottom <= box.top) {
        return;
    }
    const bool styled = inks.pen.style != PS_SOLID && inks.pen.style != PS_INSIDEFRAME;
    if (!inks.pen.hollow && inks.pen.width == 1 && styled) {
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
    if (inks.pen.hollow || inks.pen.width == 1) {
        const RoundRectShape shape{box, 0, 0};
        PaintBoxed(canvas, inks, box, shape, Everywhere);
        return;
    }
    // A wide pen strokes the rectangle's outline with round joins; PS_INSIDEFRAME moves the outline in so the pen
    // stays inside the box.
    const int w = inks.pen.width;
    Box path{box.left, box.top, box.right - 1, box.bottom - 1};
    if (inks.pen.style == PS_INSIDEFRAME) {
        path = Box{box.left + w / 2, box.top + w / 2, box.right - 1 - (w - 1) / 2, box.bottom - 1 - (w - 1) / 2};
    }
    const std::vector<Segment> edges{{{path.left, path.top}, {path.right, path.top}},
                                     {{path.right, path.top}, {path.right, path.bottom}},
                                     {{path.right, path.bottom}, {path.left, path.bottom}},
                                     {{path.left, path.bottom}, {path.left, path.top}}};
    PaintFigure(canvas, Grown(box, w), inks.Pen(), inks.Brush(), [&](long long x, long long y) {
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

// Fills polygons with the brush by the fill mode, then strokes each outline closed.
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

template <typename T, typename Get>
T SwapSetting(HDC hdc, T value, bool valid, Get member)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return 0;
    }
    if (!valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    T& slot = member(*dc);
    const T previous = slot;
    slot = value;
    return previous;
}

} // namespace
} // namespace thinwin

using thinwin::ArcFigure;
using thinwin::Box;
using thinwin::BoxForPen;
using thinwin::Canvas;
using thinwin::DeviceBox;
using thinwin::DeviceContext;
using thinwin::DevicePoint;
using thinwin::DevicePoints;
using thinwin::DrawOn;
using thinwin::EllipseShape;
using thinwin::Everywhere;
using thinwin::InksOf;
using thinwin::LookupDC;
using thinwin::PaintArcFigure;
using thinwin::PaintBoxed;
using thinwin::PaintPolygons;
using thinwin::PaintRectangle;
using thinwin::RoundRectShape;
using thinwin::StrokePath;
using thinwin::SwapSetting;
using thinwin::ToDevice;

extern "C" {

int WINAPI SetROP2(HDC hdc, int rop2)
{
    return SwapSetting<int>(hdc, rop2, rop2 >= R2_BLACK && rop2 <= R2_WHITE,
                            [](DeviceContext& dc) -> int& { return dc.rop2; });
}

int WINAPI GetROP2(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->rop2 : 0;
}

int WINAPI SetPolyFillMode(HDC hdc, int mode)
{
    return SwapSetting<int>(hdc, mode, mode == ALTERNATE || mode == WINDING,
                            [](DeviceContext& dc) -> int& { return dc.polyFillMode; });
}

int WINAPI GetPolyFillMode(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->polyFillMode : 0;
}

int WINAPI SetArcDirection(HDC hdc, int dir)
{
    return SwapSetting<int>(hdc, dir, dir == AD_COUNTERCLOCKWISE || dir == AD_CLOCKWISE,
                            [](DeviceContext& dc) -> int& { return dc.arcDirection; });
}

int WINAPI GetArcDirection(HDC hdc)
{
    const DeviceContext* dc = LookupDC(hdc);
    return dc ? dc->arcDirection : 0;
}

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (lppt) {
        *lppt = dc->brushOrigin;
    }
    dc->brushOrigin = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !lppt) {
        return FALSE;
    }
    *lppt = dc->brushOrigin;
    return TRUE;
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color)
{
    return SetPixel(hdc, x, y, color) != static_cast<COLORREF>(-1) ? TRUE : FALSE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt)
{
    DeviceContext* dc = LookupDC(hdc);
    if (!dc) {
        return FALSE;
    }
    if (lppt) {
        *lppt = dc->position;
    }
    dc->position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt)
{
    const DeviceContext* dc = LookupDC(hdc);
    if (!dc || !lppt) {
        return FALSE;
    }
    *lppt = dc->position;
    return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y)
{
    const BOOL drawn = DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        const DevicePoint points[] = {ToDevice(dc, dc.position.x, dc.position.y), ToDevice(dc, x, y)};
        StrokePath(canvas, dc, points, false);
    });
    if (drawn) {
        LookupDC(hdc)->position = POINT{x, y};
    }
    return drawn;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt)
{
    if (!apt || cpt < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        StrokePath(canvas, dc, DevicePoints(dc, apt, static_cast<std::size_t>(cpt)), false);
    });
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT* apt, DWORD cpt)
{
    if (!apt && cpt > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const BOOL drawn = DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        std::vector<DevicePoint> points{ToDevice(dc, dc.position.x, dc.position.y)};
        for (DWORD i = 0; i < cpt; ++i) {
            points.push_back(ToDevice(dc, apt[i].x, apt[i].y));
        }
        StrokePath(canvas, dc, points, false);
    });
    if (drawn && cpt > 0) {
        LookupDC(hdc)->position = apt[cpt - 1];
    }
    return drawn;
}

BOOL WINAPI PolyPolyline(HDC hdc, const POINT* apt, const DWORD* asz, DWORD csz)
{
    if (!apt || !asz || csz == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (DWORD i = 0; i < csz; ++i) {
        if (asz[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        const POINT* next = apt;
        for (DWORD i = 0; i < csz; ++i) {
            StrokePath(canvas, dc, DevicePoints(dc, next, asz[i]), false);
            next += asz[i];
        }
    });
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt)
{
    if (!apt || cpt < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintPolygons(canvas, dc, {DevicePoints(dc, apt, static_cast<std::size_t>(cpt))});
    });
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz)
{
    if (!apt || !asz || csz <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int i = 0; i < csz; ++i) {
        if (asz[i] < 2) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        std::vector<std::vector<DevicePoint>> polygons;
        const POINT* next = apt;
        for (int i = 0; i < csz; ++i) {
            polygons.push_back(DevicePoints(dc, next, static_cast<std::size_t>(asz[i])));
            next += asz[i];
        }
        PaintPolygons(canvas, dc, polygons);
    });
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintRectangle(canvas, dc, DeviceBox(dc, left, top, right, bottom));
    });
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        const auto inks = InksOf(dc, true);
        const Box box = BoxForPen(DeviceBox(dc, left, top, right, bottom), inks.pen);
        PaintBoxed(canvas, inks, box, EllipseShape(box), Everywhere);
    });
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        const auto inks = InksOf(dc, true);
        const Box box = BoxForPen(DeviceBox(dc, left, top, right, bottom), inks.pen);
        // The corners' ellipses are as wide and high as asked, but never more than the rectangle.
        const double rx =
            std::min<double>(std::abs(static_cast<double>(width)), static_cast<double>(box.right - box.left)) / 2;
        const double ry =
            std::min<double>(std::abs(static_cast<double>(height)), static_cast<double>(box.bottom - box.top)) / 2;
        PaintBoxed(canvas, inks, box, RoundRectShape{box, rx, ry}, Everywhere);
    });
}

BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintArcFigure(canvas, dc, ArcFigure::Arc, x1, y1, x2, y2, POINT{x3, y3}, POINT{x4, y4});
    });
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintArcFigure(canvas, dc, ArcFigure::Pie, left, top, right, bottom, POINT{xr1, yr1}, POINT{xr2, yr2});
    });
}

BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return DrawOn(hdc, [&](DeviceContext& dc, Canvas& canvas) {
        PaintArcFigure(canvas, dc, ArcFigure::Chord, x1, y1, x2, y2, POINT{x3, y3}, POINT{x4, y4});
    });
}

} // extern "C"

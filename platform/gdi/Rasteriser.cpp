// Rasteriser: lines by the platform's tie rule, dash patterns, wide strokes and polygon fills.
#include "gdi/Rasteriser.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

namespace thinwin {
namespace {

// Wide enough for a step count times a coordinate difference, each up to 2^33 on a surface.
__extension__ typedef __int128 Wide;

// The dashes and gaps of each style, in pixel steps, starting with a dash.
std::span<const int> DashPattern(int style)
{
    static constexpr std::array<int, 2> kDash{18, 6};
    static constexpr std::array<int, 2> kDot{3, 3};
    static constexpr std::array<int, 4> kDashDot{9, 6, 3, 6};
    static constexpr std::array<int, 6> kDashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
    }
}

// Whether step `position` of a pattern falls on a dash.
bool OnDash(std::span<const int> pattern, long long position)
{
    if (pattern.empty()) {
        return true;
    }
    int total = 0;
    for (int length : pattern) {
        total += length;
    }
    long long at = position % total;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) {
            return i % 2 == 0;
        }
        at -= pattern[i];
    }
    return true;
}

long long CeilDiv(Wide numerator, Wide denominator)
{
    Wide q = numerator / denominator;
    if (numerator % denominator != 0 && (numerator > 0) == (denominator > 0)) {
        ++q;
    }
    return static_cast<long long>(q);
}

long long FloorDiv(long long numerator, long long denominator)
{
    long long q = numerator / denominator;
    if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) {
        --q;
    }
    return q;
}

// The minor coordinate at a major step: the nearest pixel to the ideal line, and at an exact half the smaller
// coordinate (the upper pixel for a line nearer the horizontal, the left one for a steeper line), so a line and its
// reverse cover the same pixels.
long long MinorAt(long long start, long long delta, long long steps, long long i)
{
    return start + CeilDiv(Wide{2} * i * delta - steps, Wide{2} * steps);
}

} // namespace

bool PatternDash(int style, long long step)
{
    return OnDash(DashPattern(style), step);
}

void ThinLine(Canvas& canvas, const ThinPen& pen, DevicePoint from, DevicePoint to, long long& along)
{
    const long long dx = to.x - from.x;
    const long long dy = to.y - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) {
        return;
    }
    const long long majorStart = xMajor ? from.x : from.y;
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorStart = xMajor ? from.y : from.x;
    const long long minorDelta = xMajor ? dy : dx;
    // Only the steps whose major coordinate falls inside the area are walked, so a line of any length costs what
    // of it can show.
    const RECT& area = canvas.Area();
    const long long lowMajor = xMajor ? area.left : area.top;
    const long long highMajor = xMajor ? area.right : area.bottom; // one past
    long long first = 0;
    long long last = steps; // one past
    if (majorSign > 0) {
        first = std::max(first, lowMajor - majorStart);
        last = std::min(last, highMajor - majorStart);
    } else {
        first = std::max(first, majorStart - (highMajor - 1));
        last = std::min(last, majorStart - lowMajor + 1);
    }
    const std::span<const int> pattern = DashPattern(pen.style);
    // The first visible step is found by division; each later one moves the minor coordinate on by the whole and
    // the remainder of 2 * delta / (2 * steps), so the walk needs no division per pixel. minor * d - numerator stays
    // in [0, d).
    const long long d = 2 * steps;
    const long long wholeStep = FloorDiv(2 * minorDelta, d);
    const long long partStep = 2 * minorDelta - wholeStep * d;
    long long minor = MinorAt(minorStart, minorDelta, steps, first);
    long long remainder = static_cast<long long>(Wide{minor - minorStart} * d - (Wide{2} * first * minorDelta - steps));
    for (long long i = first; i < last; ++i) {
        const long long major = majorStart + majorSign * i;
        const long long x = xMajor ? major : minor;
        const long long y = xMajor ? minor : major;
        if (OnDash(pattern, along + i)) {
            canvas.Dot(x, y, pen.ink);
        } else if (pen.paintGaps) {
            canvas.Dot(x, y, pen.gap);
        }
        minor += wholeStep;
        remainder -= partStep;
        if (remainder < 0) {
            remainder += d;
            ++minor;
        }
    }
    along += steps;
}

namespace {

// An even width has no middle pixel: its pixels are sampled half a pixel down and right, so a pen two pixels wide
// covers the line's own row and the one above it, never three rows.
double SampleShift(int width)
{
    return width % 2 == 0 ? 0.5 : 0.0;
}

// The open interval of x on row y within radius of the segment; false when the row misses it.
bool RowInterval(const Segment& s, double radius, double y, double& low, double& high)
{
    const double ax = static_cast<double>(s.from.x);
    const double ay = static_cast<double>(s.from.y);
    const double bx = static_cast<double>(s.to.x);
    const double by = static_cast<double>(s.to.y);
    bool any = false;
    auto take = [&](double l, double h) {
        if (l >= h) {
            return;
        }
        low = any ? std::min(low, l) : l;
        high = any ? std::max(high, h) : h;
        any = true;
    };
    for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        const double dy = y - cy;
        const double reach = radius * radius - dy * dy;
        if (reach > 0) {
            const double half = std::sqrt(reach);
            take(cx - half, cx + half);
        }
    }
    // The band between the ends: where the projection lies on the segment and the distance from its line is under
    // the radius. Each condition is linear in x, so together they are an interval.
    const double ux = bx - ax;
    const double uy = by - ay;
    const double length = std::hypot(ux, uy);
    if (length == 0) {
        return any;
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    double l = -kInfinity;
    double h = kInfinity;
    auto within = [&](double slope, double offset, double from, double to) {
        // from < slope * x + offset < to
        if (slope == 0) {
            if (!(offset > from && offset < to)) {
                l = kInfinity;
            }
            return;
        }
        double a = (from - offset) / slope;
        double b = (to - offset) / slope;
        if (a > b) {
            std::swap(a, b);
        }
        l = std::max(l, a);
        h = std::min(h, b);
    };
    // Projection t * length = (p - a) . u / length in [0, length]; distance = |(p - a) x u| / length < radius.
    within(ux / length, (y - ay) * uy / length - ax * ux / length, 0, length);
    within(-uy / length, ((y - ay) * ux + ax * uy) / length, -radius, radius);
    take(l, h);
    return any;
}

} // namespace

bool NearSegment(const Segment& segment, int width, long long x, long long y)
{
    const double shift = SampleShift(width);
    double low = 0;
    double high = 0;
    const double px = static_cast<double>(x) + shift;
    return RowInterval(segment, width / 2.0, static_cast<double>(y) + shift, low, high) && px > low && px < high;
}

void WideStroke(Canvas& canvas, const Ink& ink, int width, const std::vector<Segment>& segments)
{
    if (segments.empty()) {
        return;
    }
    const double radius = width / 2.0;
    const double shift = SampleShift(width);
    long long top = segments.front().from.y;
    long long bottom = top;
    for (const Segment& s : segments) {
        top = std::min({top, s.from.y, s.to.y});
        bottom = std::max({bottom, s.from.y, s.to.y});
    }
    const RECT& area = canvas.Area();
    const long long reach = width / 2 + 1;
    const long long firstRow = std::max<long long>(top - reach, area.top);
    const long long lastRow = std::min<long long>(bottom + reach, area.bottom - 1);
    std::vector<std::pair<long long, long long>> runs;
    for (long long y = firstRow; y <= lastRow; ++y) {
        runs.clear();
        for (const Segment& s : segments) {
            double low = 0;
            double high = 0;
            if (!RowInterval(s, radius, static_cast<double>(y) + shift, low, high)) {
                continue;
            }
            // Pixels whose sample lies strictly inside (low, high).
            const long long x0 = static_cast<long long>(std::floor(low - shift)) + 1;
            const long long x1 = static_cast<long long>(std::ceil(high - shift));
            if (x0 < x1) {
                runs.emplace_back(x0, x1);
            }
        }
        std::ranges::sort(runs);
        long long start = 0;
        long long end = 0;
        bool open = false;
        for (const auto& [x0, x1] : runs) {
            if (open && x0 <= end) {
                end = std::max(end, x1);
                continue;
            }
            if (open) {
                canvas.Run(y, start, end, ink);
            }
            start = x0;
            end = x1;
            open = true;
        }
        if (open) {
            canvas.Run(y, start, end, ink);
        }
    }
}

void FillPolygons(Canvas& canvas, const Ink& ink, const std::vector<std::vector<DevicePoint>>& polygons, int mode)
{
    long long top = 0;
    long long bottom = 0;
    bool any = false;
    for (const auto& polygon : polygons) {
        for (const DevicePoint& p : polygon) {
            top = any ? std::min(top, p.y) : p.y;
            bottom = any ? std::max(bottom, p.y) : p.y;
            any = true;
        }
    }
    if (!any) {
        return;
    }
    const RECT& area = canvas.Area();
    const long long firstRow = std::max<long long>(top, area.top);
    const long long endRow = std::min<long long>(bottom, area.bottom);
    struct Crossing {
        double x;
        int direction;
    };
    std::vector<Crossing> crossings;
    for (long long y = firstRow; y < endRow; ++y) {
        crossings.clear();
        for (const auto& polygon : polygons) {
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const DevicePoint& a = polygon[i];
                const DevicePoint& b = polygon[(i + 1) % polygon.size()];
                if (a.y == b.y) {
                    continue;
                }
                // The upper end belongs to the edge and the lower one does not, so a vertex is counted once.
                const bool down = a.y < b.y;
                const DevicePoint& upper = down ? a : b;
                const DevicePoint& lower = down ? b : a;
                if (y < upper.y || y >= lower.y) {
                    continue;
                }
                const double x = static_cast<double>(upper.x) + static_cast<double>(y - upper.y) *
                                                                    static_cast<double>(lower.x - upper.x) /
                                                                    static_cast<double>(lower.y - upper.y);
                crossings.push_back({x, down ? 1 : -1});
            }
        }
        std::ranges::sort(crossings, {}, &Crossing::x);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += mode == WINDING ? crossings[i].direction : 1;
            const bool inside = mode == WINDING ? winding != 0 : winding % 2 != 0;
            if (inside) {
                // Pixels whose left edge lies in [from, to).
                const auto from = static_cast<long long>(std::ceil(crossings[i].x));
                const auto to = static_cast<long long>(std::ceil(crossings[i + 1].x));
                canvas.Run(y, from, to, ink);
            }
        }
    }
}

} // namespace thinwin

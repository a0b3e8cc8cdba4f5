// Region: the banded form of an area, its set algebra by sweeping bands and spans, and the shapes built row by row.
#include "core/Region.h"

#include "core/RectArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace thinwin {
namespace {

using Span = Region::Span;

// Sloping rows are built one pixel row at a time; a shape taller than this many of them is refused rather than
// built slowly. No surface is a tenth as tall.
constexpr long long kMaxShapeRows = 1LL << 17;

bool Keeps(Region::Op op, bool inA, bool inB)
{
    switch (op) {
    case Region::Op::And: return inA && inB;
    case Region::Op::Or: return inA || inB;
    case Region::Op::Xor: return inA != inB;
    case Region::Op::Diff: return inA && !inB;
    }
    return false;
}

// Sorts spans and joins those that overlap or touch, dropping empty ones.
std::vector<Span> Normalised(std::vector<Span> spans)
{
    std::erase_if(spans, [](const Span& s) { return s.right <= s.left; });
    std::ranges::sort(spans, {}, &Span::left);
    std::vector<Span> out;
    for (const Span& s : spans) {
        if (!out.empty() && s.left <= out.back().right) {
            out.back().right = std::max(out.back().right, s.right);
        } else {
            out.push_back(s);
        }
    }
    return out;
}

std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, Region::Op op)
{
    std::vector<LONG> xs;
    xs.reserve(2 * (a.size() + b.size()));
    for (const auto* list : {&a, &b}) {
        for (const Span& s : *list) {
            xs.push_back(s.left);
            xs.push_back(s.right);
        }
    }
    std::ranges::sort(xs);
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Span> out;
    std::size_t ia = 0;
    std::size_t ib = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const LONG x = xs[i];
        while (ia < a.size() && a[ia].right <= x) {
            ++ia;
        }
        while (ib < b.size() && b[ib].right <= x) {
            ++ib;
        }
        const bool inA = ia < a.size() && a[ia].left <= x;
        const bool inB = ib < b.size() && b[ib].left <= x;
        if (!Keeps(op, inA, inB)) {
            continue;
        }
        if (!out.empty() && out.back().right == x) {
            out.back().right = xs[i + 1];
        } else {
            out.push_back(Span{x, xs[i + 1]});
        }
    }
    return out;
}

// The span of whole pixels whose own points lie in [from, to) along a row.
Span PixelsBetween(double from, double to)
{
    return Span{Saturate(static_cast<long long>(std::ceil(from))), Saturate(static_cast<long long>(std::ceil(to)))};
}

struct Edge {
    double x0;
    double y0;
    double x1;
    double y1;
    int direction; // +1 going down, -1 going up
};

// The spans of one row of a polygon, sampled along the line through the row's own points (each pixel's point is its
// top-left corner, as for the polygon calls, so a region and Polygon without a pen take the same pixels).
std::vector<Span> PolygonRow(const std::vector<Edge>& edges, double yc, int fillMode)
{
    struct Crossing {
        double x;
        int direction;
    };
    std::vector<Crossing> crossings;
    for (const Edge& e : edges) {
        const double top = std::min(e.y0, e.y1);
        const double bottom = std::max(e.y0, e.y1);
        if (yc >= top && yc < bottom) {
            crossings.push_back({e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.direction});
        }
    }
    std::ranges::sort(crossings, {}, &Crossing::x);
    std::vector<Span> spans;
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].direction;
        const bool inside = fillMode == ALTERNATE ? i % 2 == 0 : winding != 0;
        if (inside) {
            spans.push_back(PixelsBetween(crossings[i].x, crossings[i + 1].x));
        }
    }
    return Normalised(std::move(spans));
}

} // namespace

Region::Region(const RECT& rect)
{
    if (!thinwin::IsEmpty(rect)) {
        m_bands.push_back(Band{rect.top, rect.bottom, {Span{rect.left, rect.right}}});
    }
}

void Region::Append(LONG top, LONG bottom, std::vector<Span> spans)
{
    if (bottom <= top || spans.empty()) {
        return;
    }
    if (!m_bands.empty()) {
        Band& last = m_bands.back();
        if (last.bottom == top && last.spans == spans) {
            last.bottom = bottom;
            return;
        }
    }
    m_bands.push_back(Band{top, bottom, std::move(spans)});
}

Region Region::Combine(const Region& a, const Region& b, Op op)
{
    std::vector<LONG> ys;
    for (const auto* r : {&a, &b}) {
        for (const Band& band : r->m_bands) {
            ys.push_back(band.top);
            ys.push_back(band.bottom);
        }
    }
    std::ranges::sort(ys);
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Region out;
    std::size_t ia = 0;
    std::size_t ib = 0;
    const std::vector<Span> none;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const LONG y = ys[i];
        while (ia < a.m_bands.size() && a.m_bands[ia].bottom <= y) {
            ++ia;
        }
        while (ib < b.m_bands.size() && b.m_bands[ib].bottom <= y) {
            ++ib;
        }
        const bool inA = ia < a.m_bands.size() && a.m_bands[ia].top <= y;
        const bool inB = ib < b.m_bands.size() && b.m_bands[ib].top <= y;
        if (!inA && !inB) {
            continue;
        }
        out.Append(y, ys[i + 1], CombineSpans(inA ? a.m_bands[ia].spans : none, inB ? b.m_bands[ib].spans : none, op));
    }
    return out;
}

bool Region::SetEllipse(const RECT& bounds)
{
    m_bands.clear();
    const long long left = std::min(bounds.left, bounds.right);
    const long long right = std::max(bounds.left, bounds.right);
    const long long top = std::min(bounds.top, bounds.bottom);
    const long long bottom = std::max(bounds.top, bounds.bottom);
    if (right == left || bottom == top) {
        return true;
    }
    if (bottom - top > kMaxShapeRows) {
        return false;
    }
    const double cx = (static_cast<double>(left) + static_cast<double>(right)) / 2;
    const double cy = (static_cast<double>(top) + static_cast<double>(bottom)) / 2;
    const double rx = static_cast<double>(right - left) / 2;
    const double ry = static_cast<double>(bottom - top) / 2;
    for (long long y = top; y < bottom; ++y) {
        const double dy = (static_cast<double>(y) + 0.5 - cy) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
        // Pixels whose centres lie on the curve are inside, so the span closes one past the last of them.
        Span span{Saturate(static_cast<long long>(std::ceil(cx - half - 0.5))),
                  Saturate(static_cast<long long>(std::floor(cx + half - 0.5)) + 1)};
        span.left = std::max(span.left, static_cast<LONG>(left));
        span.right = std::min(span.right, static_cast<LONG>(right));
        Append(static_cast<LONG>(y), static_cast<LONG>(y + 1), Normalised({span}));
    }
    return true;
}

bool Region::SetPolygon(const POINT* points, const int* counts, int polygons, int fillMode)
{
    m_bands.clear();
    std::vector<Edge> edges;
    std::vector<LONG> ys;
    const POINT* p = points;
    for (int k = 0; k < polygons; ++k) {
        const int n = counts[k];
        for (int i = 0; i < n; ++i) {
            const POINT a = p[i];
            const POINT b = p[(i + 1) % n];
            ys.push_back(a.y);
            if (a.y != b.y) {
                edges.push_back(Edge{static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                                     static_cast<double>(b.y), b.y > a.y ? 1 : -1});
            }
        }
        p += n;
    }
    std::ranges::sort(ys);
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Between two vertices' rows the same edges cross every row; where all of them are upright the rows are alike
    // and make one band, so only sloping rows cost a row each.
    long long slopingRows = 0;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const long long from = ys[k];
        const long long to = ys[k + 1];
        const bool upright = std::ranges::all_of(edges, [&](const Edge& e) {
            const bool crosses =
                std::min(e.y0, e.y1) <= static_cast<double>(from) && std::max(e.y0, e.y1) >= static_cast<double>(to);
            return !crosses || e.x0 == e.x1;
        });
        if (upright) {
            Append(static_cast<LONG>(from), static_cast<LONG>(to),
                   PolygonRow(edges, static_cast<double>(from), fillMode));
            continue;
        }
        slopingRows += to - from;
        if (slopingRows > kMaxShapeRows) {
            m_bands.clear();
            return false;
        }
        for (long long y = from; y < to; ++y) {
            Append(static_cast<LONG>(y), static_cast<LONG>(y + 1), PolygonRow(edges, static_cast<double>(y), fillMode));
        }
    }
    return true;
}

std::vector<RECT> Region::Rects() const
{
    std::vector<RECT> out;
    for (const Band& band : m_bands) {
        for (const Span& s : band.spans) {
            out.push_back(RECT{s.left, band.top, s.right, band.bottom});
        }
    }
    return out;
}

RECT Region::Box() const
{
    if (m_bands.empty()) {
        return RECT{};
    }
    RECT box{m_bands.front().spans.front().left, m_bands.front().top, m_bands.front().spans.back().right,
             m_bands.back().bottom};
    for (const Band& band : m_bands) {
        box.left = std::min(box.left, band.spans.front().left);
        box.right = std::max(box.right, band.spans.back().right);
    }
    return box;
}

int Region::Complexity() const
{
    if (m_bands.empty()) {
        return NULLREGION;
    }
    return m_bands.size() == 1 && m_bands.front().spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(long long x, long long y) const
{
    const auto band = std::ranges::upper_bound(m_bands, y, {}, [](const Band& b) { return b.top; });
    if (band == m_bands.begin()) {
        return false;
    }
    const Band& b = *std::prev(band);
    if (y >= b.bottom) {
        return false;
    }
    return std::ranges::any_of(b.spans, [x](const Span& s) { return x >= s.left && x < s.right; });
}

bool Region::Overlaps(const RECT& rect) const
{
    if (thinwin::IsEmpty(rect)) {
        return false;
    }
    return std::ranges::any_of(m_bands, [&](const Band& b) {
        return b.top < rect.bottom && b.bottom > rect.top &&
               std::ranges::any_of(b.spans, [&](const Span& s) { return s.left < rect.right && s.right > rect.left; });
    });
}

Region Region::Offset(long long dx, long long dy) const
{
    Region out;
    for (const Band& band : m_bands) {
        std::vector<Span> spans;
        spans.reserve(band.spans.size());
        for (const Span& s : band.spans) {
            spans.push_back(Span{Saturate(s.left + dx), Saturate(s.right + dx)});
        }
        out.Append(Saturate(band.top + dy), Saturate(band.bottom + dy), Normalised(std::move(spans)));
    }
    return out;
}

} // namespace thinwin

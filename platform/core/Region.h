// Region: an area of the plane as bands of rectangles, and the set algebra, tests and shapes built on it.
#pragma once

#include <windows.h>

#include <vector>

namespace thinwin {

// A region is held in its one canonical form: horizontal bands from top to bottom, none overlapping, each a run of
// spans from left to right that neither overlap nor touch, and no two bands that meet holding the same spans. Two
// regions covering the same pixels therefore hold the same bands, so equality is a plain comparison. Right and
// bottom edges are outside, as everywhere in GDI.
class Region {
public:
    struct Span {
        LONG left;
        LONG right;
        friend bool operator==(const Span&, const Span&) = default;
    };
    struct Band {
        LONG top;
        LONG bottom;
        std::vector<Span> spans;
        friend bool operator==(const Band&, const Band&) = default;
    };
    enum class Op { And, Or, Xor, Diff };

    Region() = default;
    explicit Region(const RECT& rect); // an empty rectangle gives the empty region

    // The pixels whose centres lie inside the ellipse the rectangle bounds, or inside the polygon under the given
    // fill mode (ALTERNATE or WINDING). Answers false, leaving the region empty, when the shape has more sloping
    // rows than a region is worth building pixel row by pixel row.
    bool SetEllipse(const RECT& bounds);
    bool SetPolygon(const POINT* points, const int* counts, int polygons, int fillMode);

    static Region Combine(const Region& a, const Region& b, Op op);

    const std::vector<Band>& Bands() const { return m_bands; }
    // The rectangles, top band first and left to right within a band.
    std::vector<RECT> Rects() const;
    bool IsEmpty() const { return m_bands.empty(); }
    RECT Box() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    bool Contains(long long x, long long y) const;
    bool Overlaps(const RECT& rect) const;
    // Moved by the offset, edges held to the range of a LONG.
    Region Offset(long long dx, long long dy) const;

    friend bool operator==(const Region&, const Region&) = default;

private:
    // Takes a band below the ones held, merging it into the last one when they meet and hold the same spans.
    void Append(LONG top, LONG bottom, std::vector<Span> spans);

    std::vector<Band> m_bands;
};

} // namespace thinwin

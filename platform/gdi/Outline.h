// Outline: a figure's ideal edge as a chain of elliptic arcs and straight segments, for wide and styled pens.
#pragma once

#include <vector>

namespace thinwin {

struct OutlinePoint {
    double x = 0;
    double y = 0;
};

class Outline {
public:
    // Appends the arc of the ellipse about `centre` with radii rx and ry, from the parameter `from` on by `sweep`
    // radians counter-clockwise as the screen shows it: the point at t is (cx + rx cos t, cy - ry sin t).
    void AddArc(OutlinePoint centre, double rx, double ry, double from, double sweep);
    void AddSegment(OutlinePoint from, OutlinePoint to);

    bool Empty() const { return m_pieces.empty(); }

    // Whether a point lies strictly nearer the outline than `radius`: quick far from it, exact near it.
    bool Within(double x, double y, double radius) const;

    // How far along the outline, from its start, the point nearest the given one lies, counted as a one-pixel pen
    // counts its steps: by the longer axis of each stretch, so a pixel of the outline is one step on from the one
    // before it.
    double Position(double x, double y) const;

    // The whole outline's length in those steps.
    double Length() const { return m_length; }

private:
    struct Piece {
        bool arc = false;
        OutlinePoint a; // an arc's centre, or a segment's start
        OutlinePoint b; // a segment's end
        double rx = 0;
        double ry = 0;
        double from = 0;
        double sweep = 0;
        double start = 0;  // the outline's length before the piece
        double length = 0; // the piece's own length
        double left = 0;   // the box the piece lies in
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    // The distance to a piece and how far along it its nearest point lies.
    static double DistanceTo(const Piece& piece, double x, double y);
    // A distance no greater than the distance to a piece, found without a search.
    static double LowerBound(const Piece& piece, double x, double y);
    // A distance no less than it, as quickly.
    static double UpperBound(const Piece& piece, double x, double y);
    static double Along(const Piece& piece, double x, double y);
    const Piece* Nearest(double x, double y) const;
    void Append(Piece piece);

    std::vector<Piece> m_pieces;
    double m_length = 0;
};

} // namespace thinwin

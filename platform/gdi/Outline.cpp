// Outline: distances to elliptic arcs and segments, and lengths along them in a one-pixel pen's steps.
#include "gdi/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace thinwin {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFullTurn = 2 * std::numbers::pi;
// Bisection halves its interval each time; this many always reaches the precision of a double.
constexpr int kMaxBisections = 256;

// The root, by bisection, of the function whose zero gives the nearest point of an ellipse (see NearestInQuadrant).
double RootOf(double r0, double z0, double z1, double g)
{
    const double n0 = r0 * z0;
    double s0 = z1 - 1;
    double s1 = g < 0 ? 0 : std::hypot(n0, z1) - 1;
    double s = 0;
    for (int i = 0; i < kMaxBisections; ++i) {
        s = (s0 + s1) / 2;
        if (s == s0 || s == s1) {
            break;
        }
        const double ratio0 = n0 / (s + r0);
        const double ratio1 = z1 / (s + 1);
        g = ratio0 * ratio0 + ratio1 * ratio1 - 1;
        if (g > 0) {
            s0 = s;
        } else if (g < 0) {
            s1 = s;
        } else {
            break;
        }
    }
    return s;
}

// The nearest point (x0, x1) of the ellipse with semi-axes e0 >= e1 > 0 to a point (y0, y1) with both coordinates
// at least 0: the point where the normal through it meets the curve, found as the root of one function of one
// variable, which has exactly one root in the interval bisected.
void NearestInQuadrant(double e0, double e1, double y0, double y1, double& x0, double& x1)
{
    if (y1 > 0) {
        if (y0 > 0) {
            const double z0 = y0 / e0;
            const double z1 = y1 / e1;
            const double g = z0 * z0 + z1 * z1 - 1;
            if (g == 0) {
                x0 = y0;
                x1 = y1;
                return;
            }
            const double r0 = (e0 / e1) * (e0 / e1);
            const double s = RootOf(r0, z0, z1, g);
            x0 = r0 * y0 / (s + r0);
            x1 = y1 / (s + 1);
            return;
        }
        x0 = 0;
        x1 = e1;
        return;
    }
    // On the major axis: inside the evolute's reach the nearest points lie off the axis, beyond it at the vertex.
    const double numerator = e0 * y0;
    const double denominator = e0 * e0 - e1 * e1;
    if (numerator < denominator) {
        const double ratio = numerator / denominator;
        x0 = e0 * ratio;
        x1 = e1 * std::sqrt(std::max(0.0, 1 - ratio * ratio));
        return;
    }
    x0 = e0;
    x1 = 0;
}

// The parameter of the nearest point of the ellipse (rx, ry > 0) about the origin to (u, v), v pointing up, and
// the distance to it.
double NearestOnEllipse(double rx, double ry, double u, double v, double& t)
{
    const bool swapped = rx < ry;
    const double e0 = swapped ? ry : rx;
    const double e1 = swapped ? rx : ry;
    double x0 = 0;
    double x1 = 0;
    NearestInQuadrant(e0, e1, std::abs(swapped ? v : u), std::abs(swapped ? u : v), x0, x1);
    double nu = swapped ? x1 : x0;
    double nv = swapped ? x0 : x1;
    nu = std::copysign(nu, u);
    nv = std::copysign(nv, v);
    t = std::atan2(nv / ry, nu / rx);
    if (t < 0) {
        t += kFullTurn;
    }
    return std::hypot(u - nu, v - nv);
}

// An ellipse's length in pen steps from the parameter 0. Between the points where its slope is 1 either way a
// one-pixel pen steps along one axis only, so each stretch's length is how far it runs along that axis; the
// stretches also break at the quarters, so each runs one way.
class EllipseSteps {
public:
    EllipseSteps(double rx, double ry)
        : m_rx(rx)
        , m_ry(ry)
    {
        const double tau = std::atan2(ry, rx);
        m_breaks = {0, tau, kPi / 2, kPi - tau, kPi, kPi + tau, 3 * kPi / 2, kFullTurn - tau, kFullTurn};
        for (std::size_t k = 0; k + 1 < m_breaks.size(); ++k) {
            m_before[k + 1] = m_before[k] + StretchLength(k);
        }
    }

    double Total() const { return m_before.back(); }

    // The length to the parameter t (in [0, 2 pi)), measured up to the point (u, v) given for it along the axis
    // its stretch runs on, so the pixels of one stretch come exactly one step apart.
    double To(double t, double u, double v) const
    {
        std::size_t k = 0;
        while (k + 2 < m_breaks.size() && t >= m_breaks[k + 1]) {
            ++k;
        }
        const double s = m_breaks[k];
        const double part = AlongY(k) ? std::abs(v - m_ry * std::sin(s)) : std::abs(u - m_rx * std::cos(s));
        return m_before[k] + std::clamp(part, 0.0, StretchLength(k));
    }

    double To(double t) const { return To(t, m_rx * std::cos(t), m_ry * std::sin(t)); }

private:
    // Near parameters 0 and pi the curve runs up and down, so a pen steps along y there.
    static bool AlongY(std::size_t k) { return k == 0 || k == 3 || k == 4 || k == 7; }

    double StretchLength(std::size_t k) const
    {
        const double s = m_breaks[k];
        const double e = m_breaks[k + 1];
        return AlongY(k) ? m_ry * std::abs(std::sin(e) - std::sin(s)) : m_rx * std::abs(std::cos(e) - std::cos(s));
    }

    double m_rx;
    double m_ry;
    std::array<double, 9> m_breaks{};
    std::array<double, 9> m_before{};
};

double Wrapped(double angle)
{
    angle = std::fmod(angle, kFullTurn);
    return angle < 0 ? angle + kFullTurn : angle;
}

} // namespace

void Outline::AddArc(OutlinePoint centre, double rx, double ry, double from, double sweep)
{
    sweep = std::clamp(sweep, 0.0, kFullTurn);
    if (rx <= 0 || ry <= 0) {
        // A flat ellipse is straight: segments between the ends and the quarter points swept on the way.
        auto at = [&](double t) { return OutlinePoint{centre.x + rx * std::cos(t), centre.y - ry * std::sin(t)}; };
        OutlinePoint last = at(from);
        const double firstQuarter = std::floor(from / (kPi / 2)) + 1;
        for (double q = firstQuarter; q * (kPi / 2) < from + sweep; ++q) {
            const OutlinePoint next = at(q * (kPi / 2));
            AddSegment(last, next);
            last = next;
        }
        AddSegment(last, at(from + sweep));
        return;
    }
    Piece piece;
    piece.arc = true;
    piece.a = centre;
    piece.rx = rx;
    piece.ry = ry;
    piece.from = Wrapped(from);
    piece.sweep = sweep;
    const EllipseSteps steps(rx, ry);
    if (sweep >= kFullTurn) {
        piece.length = steps.Total();
    } else {
        double length = steps.To(Wrapped(from + sweep)) - steps.To(piece.from);
        if (length < 0) {
            length += steps.Total();
        }
        piece.length = length;
    }
    Append(piece);
}

void Outline::AddSegment(OutlinePoint from, OutlinePoint to)
{
    Piece piece;
    piece.a = from;
    piece.b = to;
    piece.length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    Append(piece);
}

void Outline::Append(Piece piece)
{
    if (piece.arc) {
        // The arc's ends and whichever of the ellipse's extreme points it passes.
        auto at = [&](double t) {
            return OutlinePoint{piece.a.x + piece.rx * std::cos(t), piece.a.y - piece.ry * std::sin(t)};
        };
        const OutlinePoint first = at(piece.from);
        const OutlinePoint last = at(piece.from + piece.sweep);
        piece.left = std::min(first.x, last.x);
        piece.right = std::max(first.x, last.x);
        piece.top = std::min(first.y, last.y);
        piece.bottom = std::max(first.y, last.y);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double t = quarter * (kPi / 2);
            if (piece.sweep >= kFullTurn || Wrapped(t - piece.from) <= piece.sweep) {
                const OutlinePoint p = at(t);
                piece.left = std::min(piece.left, p.x);
                piece.right = std::max(piece.right, p.x);
                piece.top = std::min(piece.top, p.y);
                piece.bottom = std::max(piece.bottom, p.y);
            }
        }
    } else {
        piece.left = std::min(piece.a.x, piece.b.x);
        piece.right = std::max(piece.a.x, piece.b.x);
        piece.top = std::min(piece.a.y, piece.b.y);
        piece.bottom = std::max(piece.a.y, piece.b.y);
    }
    piece.start = m_length;
    m_length += piece.length;
    m_pieces.push_back(piece);
}

double Outline::DistanceTo(const Piece& piece, double x, double y)
{
    if (!piece.arc) {
        const double dx = piece.b.x - piece.a.x;
        const double dy = piece.b.y - piece.a.y;
        const double squared = dx * dx + dy * dy;
        double s = squared > 0 ? ((x - piece.a.x) * dx + (y - piece.a.y) * dy) / squared : 0;
        s = std::clamp(s, 0.0, 1.0);
        return std::hypot(x - (piece.a.x + s * dx), y - (piece.a.y + s * dy));
    }
    double t = 0;
    const double d = NearestOnEllipse(piece.rx, piece.ry, x - piece.a.x, piece.a.y - y, t);
    if (piece.sweep >= kFullTurn || Wrapped(t - piece.from) <= piece.sweep) {
        return d;
    }
    // Past either end the nearest point of the arc is that end.
    auto endDistance = [&](double at) {
        return std::hypot(x - (piece.a.x + piece.rx * std::cos(at)), y - (piece.a.y - piece.ry * std::sin(at)));
    };
    return std::min(endDistance(piece.from), endDistance(piece.from + piece.sweep));
}

double Outline::Along(const Piece& piece, double x, double y)
{
    if (!piece.arc) {
        const double dx = piece.b.x - piece.a.x;
        const double dy = piece.b.y - piece.a.y;
        if (piece.length == 0) {
            return 0;
        }
        const double run =
            std::abs(dx) >= std::abs(dy) ? (x - piece.a.x) * (dx < 0 ? -1 : 1) : (y - piece.a.y) * (dy < 0 ? -1 : 1);
        return std::clamp(run, 0.0, piece.length);
    }
    const double u = x - piece.a.x;
    const double v = piece.a.y - y;
    double t = 0;
    NearestOnEllipse(piece.rx, piece.ry, u, v, t);
    const EllipseSteps steps(piece.rx, piece.ry);
    double along = steps.To(t, u, v) - steps.To(piece.from);
    if (along < 0) {
        along += steps.Total();
    }
    if (along > piece.length) {
        // Beyond the end: nearer the end than, round the rest of the ellipse, the start.
        along = along - piece.length < steps.Total() - along ? piece.length : 0;
    }
    return along;
}

double Outline::LowerBound(const Piece& piece, double x, double y)
{
    if (!piece.arc) {
        return 0;
    }
    // Scaling by 1 / rx and 1 / ry makes the ellipse the unit circle and shrinks no distance by more than
    // 1 / min(rx, ry); in the scaled plane the point is | r - 1 | from the circle, r its distance from the centre.
    const double u = (x - piece.a.x) / piece.rx;
    const double v = (piece.a.y - y) / piece.ry;
    return std::min(piece.rx, piece.ry) * std::abs(std::sqrt(u * u + v * v) - 1);
}

double Outline::UpperBound(const Piece& piece, double x, double y)
{
    if (!piece.arc) {
        return DistanceTo(piece, x, y);
    }
    // The point of the ellipse on the ray from the centre is no nearer than the nearest one, when the arc has it.
    const double u = x - piece.a.x;
    const double v = piece.a.y - y;
    const double scale = std::hypot(u / piece.rx, v / piece.ry);
    if (scale == 0) {
        return std::numeric_limits<double>::infinity();
    }
    const double t = Wrapped(std::atan2(v / piece.ry, u / piece.rx));
    if (piece.sweep < kFullTurn && Wrapped(t - piece.from) > piece.sweep) {
        return std::numeric_limits<double>::infinity();
    }
    return std::hypot(u, v) * std::abs(1 - 1 / scale);
}

bool Outline::Within(double x, double y, double radius) const
{
    return std::ranges::any_of(m_pieces, [&](const Piece& piece) {
        const bool nearBox =
            x > piece.left - radius && x < piece.right + radius && y > piece.top - radius && y < piece.bottom + radius;
        return nearBox && LowerBound(piece, x, y) < radius &&
               (UpperBound(piece, x, y) < radius || DistanceTo(piece, x, y) < radius);
    });
}

const Outline::Piece* Outline::Nearest(double x, double y) const
{
    const Piece* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const Piece& piece : m_pieces) {
        const double outsideX = std::max({piece.left - x, x - piece.right, 0.0});
        const double outsideY = std::max({piece.top - y, y - piece.bottom, 0.0});
        if (outsideX * outsideX + outsideY * outsideY >= best * best || LowerBound(piece, x, y) >= best) {
            continue;
        }
        const double d = DistanceTo(piece, x, y);
        if (d < best) {
            best = d;
            nearest = &piece;
        }
    }
    return nearest;
}

double Outline::Position(double x, double y) const
{
    const Piece* piece = Nearest(x, y);
    return piece ? piece->start + Along(*piece, x, y) : 0;
}

} // namespace thinwin

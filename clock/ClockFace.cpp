// ClockFace: the face, its minute ticks and the three hands, drawn in MM_ISOTROPIC with y growing upwards.
#include "clock/ClockFace.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace thinwin::clock {
namespace {

constexpr int kTicks = 60;
constexpr int kTickOuter = 840;
constexpr int kMinuteTickInner = 790;
constexpr int kHourTickInner = 720;
constexpr int kRimInnerRadius = 870;
// Widths in logical units, which the mapping scales with the face; 0 is one pixel at any scale.
constexpr int kOutlineWidth = 0;
constexpr int kMinuteTickWidth = 0;
constexpr int kHourTickWidth = 14;
constexpr int kSecondHandWidth = 8;
constexpr int kSecondHandTail = 160;
constexpr int kHubRadius = 40;

// How wide each polygon hand is at its widest, and how far its tail reaches behind the centre.
constexpr int kHourHandHalfWidth = 55;
constexpr int kMinuteHandHalfWidth = 40;
constexpr int kHandTail = 100;

// A point at that distance from the centre, in the direction a hand points at that fraction of a turn past
// twelve, turning clockwise.
POINT AtTurn(double turn, double distance)
{
    const double angle = 2 * std::numbers::pi * turn;
    return POINT{static_cast<LONG>(std::lround(distance * std::sin(angle))),
                 static_cast<LONG>(std::lround(distance * std::cos(angle)))};
}

// A kite: the tip at the hand's length, the widest part at a fifth of it, and a short tail behind the centre.
void DrawPolygonHand(HDC dc, double turn, int length, int halfWidth)
{
    const POINT along = AtTurn(turn, length / 5.0);
    const POINT side = AtTurn(turn + 0.25, halfWidth);
    const POINT points[] = {
        AtTurn(turn, length),
        POINT{along.x + side.x, along.y + side.y},
        AtTurn(turn + 0.5, kHandTail),
        POINT{along.x - side.x, along.y - side.y},
    };
    Polygon(dc, points, static_cast<int>(std::size(points)));
}

void DrawTicks(HDC dc)
{
    HPEN minutePen = CreatePen(PS_SOLID, kMinuteTickWidth, kInkColour);
    HPEN hourPen = CreatePen(PS_SOLID, kHourTickWidth, kInkColour);
    HGDIOBJ oldPen = SelectObject(dc, minutePen);
    for (int tick = 0; tick < kTicks; ++tick) {
        const bool onHour = tick % 5 == 0;
        SelectObject(dc, onHour ? hourPen : minutePen);
        const double turn = static_cast<double>(tick) / kTicks;
        const POINT inner = AtTurn(turn, onHour ? kHourTickInner : kMinuteTickInner);
        const POINT outer = AtTurn(turn, kTickOuter);
        MoveToEx(dc, inner.x, inner.y, nullptr);
        LineTo(dc, outer.x, outer.y);
    }
    SelectObject(dc, oldPen);
    DeleteObject(hourPen);
    DeleteObject(minutePen);
}

void DrawHands(HDC dc, const SYSTEMTIME& time)
{
    const double seconds = time.wSecond;
    const double minutes = time.wMinute + seconds / 60;
    const double hours = time.wHour % 12 + minutes / 60;

    HPEN inkPen = CreatePen(PS_SOLID, kOutlineWidth, kInkColour);
    HBRUSH inkBrush = CreateSolidBrush(kInkColour);
    HGDIOBJ oldPen = SelectObject(dc, inkPen);
    HGDIOBJ oldBrush = SelectObject(dc, inkBrush);
    DrawPolygonHand(dc, hours / 12, kHourHandLength, kHourHandHalfWidth);
    DrawPolygonHand(dc, minutes / 60, kMinuteHandLength, kMinuteHandHalfWidth);

    // The second hand sweeps over the others, so it is drawn last, with the hub that holds it on top.
    HPEN secondPen = CreatePen(PS_SOLID, kSecondHandWidth, kSecondHandColour);
    HBRUSH secondBrush = CreateSolidBrush(kSecondHandColour);
    SelectObject(dc, secondPen);
    SelectObject(dc, secondBrush);
    const POINT tail = AtTurn(seconds / 60 + 0.5, kSecondHandTail);
    const POINT tip = AtTurn(seconds / 60, kSecondHandLength);
    MoveToEx(dc, tail.x, tail.y, nullptr);
    LineTo(dc, tip.x, tip.y);
    Ellipse(dc, -kHubRadius, kHubRadius, kHubRadius, -kHubRadius);

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(secondBrush);
    DeleteObject(secondPen);
    DeleteObject(inkBrush);
    DeleteObject(inkPen);
}

} // namespace

void DrawClockFace(HDC dc, int width, int height, const SYSTEMTIME& time)
{
    // The background is filled in pixels, before the mapping, so it reaches every edge whatever the rounding.
    HBRUSH background = CreateSolidBrush(kBackgroundColour);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, background);
    DeleteObject(background);

    // Isotropic: the logical square is fitted to the shorter side, so the face stays round in any window; the
    // negative viewport height turns y upwards.
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, kLogicalHalfSpan, kLogicalHalfSpan, nullptr);
    SetViewportExtEx(dc, width / 2, -height / 2, nullptr);
    SetViewportOrgEx(dc, width / 2, height / 2, nullptr);

    // The rim is a filled ring rather than a wide outline, so its edge lies at kFaceRadius exactly.
    HPEN rimPen = CreatePen(PS_SOLID, kOutlineWidth, kRimColour);
    HBRUSH rimBrush = CreateSolidBrush(kRimColour);
    HBRUSH faceBrush = CreateSolidBrush(kFaceColour);
    HGDIOBJ oldPen = SelectObject(dc, rimPen);
    HGDIOBJ oldBrush = SelectObject(dc, rimBrush);
    Ellipse(dc, -kFaceRadius, kFaceRadius, kFaceRadius, -kFaceRadius);
    SelectObject(dc, faceBrush);
    Ellipse(dc, -kRimInnerRadius, kRimInnerRadius, kRimInnerRadius, -kRimInnerRadius);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(faceBrush);
    DeleteObject(rimBrush);
    DeleteObject(rimPen);

    DrawTicks(dc);
    DrawHands(dc, time);

    RestoreDC(dc, saved);
}

} // namespace thinwin::clock

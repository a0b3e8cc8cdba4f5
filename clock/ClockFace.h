// ClockFace: the clock's picture, its face, ticks and hands, drawn in coordinates that scale with the window.
#pragma once

#include <windows.h>

namespace thinwin::clock {

// The face is laid out in logical units: the shorter side of the area is kLogicalHalfSpan units from the centre
// to the edge, whatever its size in pixels, and y grows upwards.
inline constexpr int kLogicalHalfSpan = 1000;
inline constexpr int kFaceRadius = 900;
inline constexpr int kHourHandLength = 480;
inline constexpr int kMinuteHandLength = 760;
inline constexpr int kSecondHandLength = 820;

inline constexpr COLORREF kBackgroundColour = RGB(0x6B, 0x7F, 0x94);
inline constexpr COLORREF kFaceColour = RGB(0xFA, 0xF6, 0xE8);
inline constexpr COLORREF kRimColour = RGB(0x2E, 0x3A, 0x4C);
inline constexpr COLORREF kInkColour = RGB(0x20, 0x20, 0x28);
inline constexpr COLORREF kSecondHandColour = RGB(0xD0, 0x10, 0x10);

// Paints the whole width by height area of dc from its top left corner: the background, the face centred in it
// as large as fits, and the hands showing time. Leaves dc's objects and mapping as it found them.
void DrawClockFace(HDC dc, int width, int height, const SYSTEMTIME& time);

} // namespace thinwin::clock

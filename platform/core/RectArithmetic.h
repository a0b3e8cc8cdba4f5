// RectArithmetic: overlaps, unions, emptiness and coordinate sums of rectangles, saturated or wrapped as asked.
#pragma once

#include <windows.h>

namespace thinwin {

// The overlap of two rectangles; empty (right <= left or bottom <= top) when they do not meet.
RECT Intersect(const RECT& a, const RECT& b);
// The smallest rectangle holding both; an empty rectangle adds nothing.
RECT Union(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& r);
bool Contains(const RECT& r, long long x, long long y);

// Sums of coordinates are taken in 64 bits and held to the range of a LONG: near the ends of that range a sum
// would overflow, and what lies beyond it can never show on a surface anyway.
LONG Saturate(long long value);
RECT SaturatedRect(long long left, long long top, long long right, long long bottom);
RECT Offset(const RECT& r, long long dx, long long dy);

// Where the platform documents plain 32-bit sums (OffsetRect, ClientToScreen and the like), which wrap, the sum is
// taken in 64 bits and wrapped the same way, two's complement, so the result is the platform's without an overflow.
LONG Wrap(long long value);

} // namespace thinwin

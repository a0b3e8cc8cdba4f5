// RectArithmetic: rectangle overlaps and unions, and coordinate sums held to the range of a LONG.
#include "core/RectArithmetic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace thinwin {

bool IsEmpty(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

RECT Intersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (IsEmpty(r)) {
        r = RECT{0, 0, 0, 0};
    }
    return r;
}

RECT Union(const RECT& a, const RECT& b)
{
    if (IsEmpty(a)) {
        return b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

bool Contains(const RECT& r, long long x, long long y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

LONG Saturate(long long value)
{
    return static_cast<LONG>(
        std::clamp<long long>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

RECT SaturatedRect(long long left, long long top, long long right, long long bottom)
{
    return RECT{Saturate(left), Saturate(top), Saturate(right), Saturate(bottom)};
}

LONG Wrap(long long value)
{
    return static_cast<LONG>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

RECT Offset(const RECT& r, long long dx, long long dy)
{
    return SaturatedRect(r.left + dx, r.top + dy, r.right + dx, r.bottom + dy);
}

} // namespace thinwin

// X11Scale: choosing the factor from the environment and the desktop, and the rounding of each crossing.
#include "backend/x11/X11Scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace thinwin {
namespace {

// Picks the display's scale in quarters and converts between logical and device pixels. The
// environment's factor wins over the one worked out from the desktop's dpi or the screen's
// measured size. The conversions widen to 64 bits before multiplying, then go through one pair of
// integer divisions, rounding down or up, so no floating-point error reaches a coordinate.
constexpr double kUnscaledDpi = 96.0;
constexpr double kMillimetresPerInch = 25.4;

// Division rounding down, for positions left of or above the screen too.
int FloorDiv(long long value, int divisor)
{
    const long long quotient = value / divisor;
    return static_cast<int>(quotient * divisor > value ? quotient - 1 : quotient);
}

int CeilDiv(long long value, int divisor)
{
    return -FloorDiv(-value, divisor);
}

std::optional<double> NumberFrom(std::string_view text)
{
    // The whole text must be a number: trailing characters or an empty text give nothing.
    // from_chars also accepts "inf" and "nan", hence the finite check.
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The desktop's setting wins over the screen's measured size, which monitors often report wrongly.
int QuartersOfDisplay(Display* display, int screen)
{
    // An Xft.dpi that does not parse or is not positive falls through to the measured size.
    if (const char* xftDpi = XGetDefault(display, "Xft", "dpi")) {
        if (const std::optional<double> dpi = NumberFrom(xftDpi); dpi && *dpi > 0) {
            return X11Scale::QuartersFromDpi(*dpi);
        }
    }
    const int millimetres = DisplayWidthMM(display, screen);
    if (millimetres <= 0) {
        return X11Scale::kQuartersPerUnit;
    }
    // 1920 pixels over 508 mm give 96 dpi, so 4 quarters.
    return X11Scale::QuartersFromDpi(DisplayWidth(display, screen) * kMillimetresPerInch / millimetres);
}

} // namespace

X11Scale X11Scale::ForDisplay(Display* display, int screen)
{
    const X11Scale ofDisplay(QuartersOfDisplay(display, screen));
    const char* requested = std::getenv("THINWIN_SCALE");
    if (!requested || !*requested) {
        return ofDisplay;
    }
    if (const std::optional<int> quarters = QuartersFromText(requested)) {
        return X11Scale(*quarters);
    }
    std::fprintf(stderr,
                 "thinwin: THINWIN_SCALE=\"%s\" is not a scale from 1 to 4 in steps of 0.25; the display's scale %g "
                 "is used\n",
                 requested, static_cast<double>(ofDisplay.Quarters()) / kQuartersPerUnit);
    return ofDisplay;
}

std::optional<int> X11Scale::QuartersFromText(std::string_view text)
{
    const std::optional<double> factor = NumberFrom(text);
    if (!factor) {
        return std::nullopt;
    }
    const double quarters = *factor * kQuartersPerUnit;
    const double whole = std::round(quarters);
    // The tolerance absorbs floating-point error only: "1.5" gives 6 quarters, while "1.3" gives
    // 5.2 and is refused.
    if (std::fabs(quarters - whole) > 1e-9 || whole < kMinQuarters || whole > kMaxQuarters) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

int X11Scale::QuartersFromDpi(double dpi)
{
    const double quarters = std::floor(dpi / kUnscaledDpi * kQuartersPerUnit + 0.5);
    // Written negated so that a NaN also ends at the minimum. Both limits are tested before the
    // cast, which would be undefined for a value outside int.
    if (!(quarters >= kMinQuarters)) {
        return kMinQuarters;
    }
    return quarters > kMaxQuarters ? kMaxQuarters : static_cast<int>(quarters);
}

// Clamping keeps the divisor in ToLogical from being zero and the scale from falling below 1.
X11Scale::X11Scale(int quarters)
    : m_quarters(std::clamp(quarters, kMinQuarters, kMaxQuarters))
{
}

int X11Scale::ToDevice(int logical) const
{
    // At 6 quarters, logical 1 starts at device 2: device 1 still shows logical 0.
    return CeilDiv(static_cast<long long>(logical) * m_quarters, kQuartersPerUnit);
}

RECT X11Scale::ToDevice(const RECT& logical) const
{
    return RECT{ToDevice(logical.left), ToDevice(logical.top), ToDevice(logical.right), ToDevice(logical.bottom)};
}

int X11Scale::ToLogical(int device) const
{
    return FloorDiv(static_cast<long long>(device) * kQuartersPerUnit, m_quarters);
}

RECT X11Scale::CoverOf(const RECT& device) const
{
    RECT logical{ToLogical(device.left), ToLogical(device.top), ToLogical(device.left), ToLogical(device.top)};
    if (device.right > device.left) {
        // The last pixel inside is converted, not the exclusive edge: at 6 quarters, device 1 to 4
        // becomes logical 0 to 3. An empty side stays empty.
        logical.right = ToLogical(device.right - 1) + 1;
    }
    if (device.bottom > device.top) {
        logical.bottom = ToLogical(device.bottom - 1) + 1;
    }
    return logical;
}

RECT X11Scale::WindowToDevice(const RECT& logical) const
{
    // Rounded down here and up on the way back, so that a size survives the journey.
    const auto length = [&](LONG size) {
        // At 6 quarters, 5 becomes 7 and returns as 5. Converting both edges instead would make a
        // one-pixel width 2 at position 0 but 1 at position 1.
        return static_cast<LONG>(FloorDiv(static_cast<long long>(size) * m_quarters, kQuartersPerUnit));
    };
    const LONG x = ToDevice(logical.left);
    const LONG y = ToDevice(logical.top);
    return RECT{x, y, x + length(logical.right - logical.left), y + length(logical.bottom - logical.top)};
}

RECT X11Scale::WindowToLogical(const RECT& device) const
{
    const LONG x = ToLogical(device.left);
    const LONG y = ToLogical(device.top);
    return RECT{x, y, x + LengthToLogical(device.right - device.left), y + LengthToLogical(device.bottom - device.top)};
}

LONG X11Scale::LengthToLogical(LONG device) const
{
    return CeilDiv(static_cast<long long>(device) * kQuartersPerUnit, m_quarters);
}

SIZE X11Scale::AreaToLogical(int deviceWidth, int deviceHeight) const
{
    return SIZE{ToLogical(deviceWidth), ToLogical(deviceHeight)};
}

POINT X11Scale::PointToLogical(int rootX, int rootY, int windowX, int windowY) const
{
    // Root minus window coordinates is the window's corner. The two parts round separately: at 6
    // quarters, root 3 and window 2 give 0 + 1 = 1, where converting root 3 directly would give 2.
    return POINT{ToLogical(rootX - windowX) + ToLogical(windowX), ToLogical(rootY - windowY) + ToLogical(windowY)};
}

} // namespace thinwin

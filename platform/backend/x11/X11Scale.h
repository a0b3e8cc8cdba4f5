// X11Scale: how many device pixels of the X screen one logical pixel of the stand-in takes, and the one place where
// positions and sizes cross between the two.
#pragma once

#include <windows.h>

#include <X11/Xlib.h>

#include <optional>
#include <string_view>

namespace thinwin {

// The program sees 96-dpi pixels whatever the screen's resolution, as the platform shows a program that does not
// declare itself DPI-aware: its windows are drawn at the desktop's scale and its input is mapped back. The factor is
// a whole number of quarters from 1 to 4, so that the usual 1.25, 1.5 and 2 are exact; device pixel d shows logical
// pixel floor(d / scale), which makes whole factors exact s-by-s blocks and fractional ones nearest-neighbour.
class X11Scale {
public:
    static constexpr int kQuartersPerUnit = 4;
    static constexpr int kMinQuarters = 4;
    static constexpr int kMaxQuarters = 16;

    // THINWIN_SCALE when it is set, otherwise the desktop's Xft.dpi, otherwise the screen's own resolution. A
    // THINWIN_SCALE that is no such factor is reported in one line on stderr and the display's scale is used.
    static X11Scale ForDisplay(Display* display, int screen);
    // A factor written as THINWIN_SCALE takes it ("2", "1.5"), or nothing when it is none of the factors allowed.
    static std::optional<int> QuartersFromText(std::string_view text);
    // The factor nearest to dpi / 96, kept within the factors allowed: a screen of less than 96 dpi is not shrunk.
    static int QuartersFromDpi(double dpi);

    X11Scale() = default;
    explicit X11Scale(int quarters);

    int Quarters() const { return m_quarters; }
    bool IsIdentity() const { return m_quarters == kQuartersPerUnit; }

    // Inside a window, where a logical edge lies on the device: the first device pixel that shows the logical pixel
    // right of it or below it. It comes back whole through ToLogical.
    int ToDevice(int logical) const;
    RECT ToDevice(const RECT& logical) const;
    // The logical pixel a device pixel shows, counted from the window's corner or the screen's.
    int ToLogical(int device) const;
    // The logical rectangle whose pixels cover every device pixel of this one, as an exposure needs.
    RECT CoverOf(const RECT& device) const;

    // A window's place and size: its corner as an edge, its size by itself, so that moving a window never changes
    // its size on either side. A size the window manager chose comes back as the logical size that covers it.
    RECT WindowToDevice(const RECT& logical) const;
    RECT WindowToLogical(const RECT& device) const;
    // A width on the device, such as the window manager's frame, in logical pixels that cover it.
    LONG LengthToLogical(LONG device) const;
    // A whole area on the device, such as the screen, in the logical pixels that fit on it.
    SIZE AreaToLogical(int deviceWidth, int deviceHeight) const;
    // The pointer, from the window that reports it and the point on the root: each window is drawn from its own
    // corner, so the point is taken in the window and the window's corner by itself.
    POINT PointToLogical(int rootX, int rootY, int windowX, int windowY) const;

private:
    int m_quarters = kQuartersPerUnit;
};

} // namespace thinwin

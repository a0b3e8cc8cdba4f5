// ColorRef: the high byte of a COLORREF, and the default palette its index form reaches.
#include "gdi/ColorRef.h"

#include <array>

namespace thinwin {
namespace {

// The bits of the high byte that make a colour an index rather than RGB; the others are ignored.
constexpr COLORREF kIndexBits = 0x1F000000;
constexpr COLORREF kPaletteIndex = 0x01000000;
constexpr COLORREF kPaletteRgb = 0x02000000;

// The twenty colours of the default palette that a palette index reaches in a device context that selects no
// palette of its own.
constexpr std::array<COLORREF, 20> kDefaultPalette = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

constexpr Pixel PixelFromRgb(COLORREF rgb)
{
    return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

} // namespace

Pixel PixelFromColor(COLORREF color)
{
    const COLORREF form = color & 0xFF000000;
    if ((form & kIndexBits) == 0 || form == kPaletteRgb) {
        return PixelFromRgb(color);
    }
    if (form == kPaletteIndex) {
        const COLORREF index = color & 0xFFFF;
        return index < kDefaultPalette.size() ? PixelFromRgb(kDefaultPalette[index]) : PixelFromRgb(RGB(0, 0, 0));
    }
    return PixelFromRgb(RGB(0, 0, 0));
}

} // namespace thinwin

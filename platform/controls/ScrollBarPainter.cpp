// ScrollBarPainter: draws a scroll bar in the classic look, for the window's own bars and for the control.
#include "controls/ScrollBarPainter.h"

#include <algorithm>

namespace thinwin {
namespace {

enum class Direction { Up, Down, Left, Right };

void Fill(HDC hdc, int left, int top, int right, int bottom, int sysColor)
{
    const RECT r{left, top, right, bottom};
    FillRect(hdc, &r, GetSysColorBrush(sysColor));
}

// A triangle seven pixels across its base and four deep, pointing away from the track, centred in the button.
void DrawTriangle(HDC hdc, const RECT& box, Direction direction, int shift, int color)
{
    constexpr int kBase = 7;
    constexpr int kDepth = 4;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const int across = vertical ? box.right - box.left : box.bottom - box.top;
    const int along = vertical ? box.bottom - box.top : box.right - box.left;
    const int baseStart = (vertical ? box.left : box.top) + (across - kBase) / 2 + shift;
    const int tipStart = (vertical ? box.top : box.left) + (along - kDepth) / 2 + shift;
    for (int row = 0; row < kDepth; ++row) {
        // Row 0 is the tip, one pixel wide; each row further is two wider.
        const bool towardsStart = direction == Direction::Up || direction == Direction::Left;
        const int at = towardsStart ? tipStart + row : tipStart + kDepth - 1 - row;
        const int from = baseStart + kDepth - 1 - row;
        const int to = from + 2 * row + 1;
        if (vertical) {
            Fill(hdc, from, at, to, at + 1, color);
        } else {
            Fill(hdc, at, from, at + 1, to, color);
        }
    }
}

void DrawArrow(HDC hdc, RECT box, Direction direction, bool pressed, bool enabled)
{
    if (box.right <= box.left || box.bottom <= box.top) {
        return;
    }
    DrawEdge(hdc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    const int shift = pressed ? 1 : 0;
    if (enabled) {
        DrawTriangle(hdc, box, direction, shift, COLOR_BTNTEXT);
        return;
    }
    DrawTriangle(hdc, box, direction, shift + 1, COLOR_BTNHIGHLIGHT);
    DrawTriangle(hdc, box, direction, shift, COLOR_BTNSHADOW);
}

// A two-colour checkerboard, one pixel to a square, as the classic track is.
void Dither(HDC hdc, const RECT& r, COLORREF first, COLORREF second)
{
    if (r.right <= r.left || r.bottom <= r.top) {
        return;
    }
    static const WORD kChecker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kChecker);
    const HBRUSH brush = CreatePatternBrush(pattern);
    const COLORREF oldText = SetTextColor(hdc, first);
    const COLORREF oldBack = SetBkColor(hdc, second);
    FillRect(hdc, &r, brush);
    SetTextColor(hdc, oldText);
    SetBkColor(hdc, oldBack);
    DeleteObject(brush);
    DeleteObject(pattern);
}

} // namespace

void PaintScrollBar(HDC hdc, const ScrollBarGeometry& g, const ScrollBarState& state, ScrollPart pressed, bool enabled)
{
    const bool upEnabled = enabled && !(state.disabledArrows & ESB_DISABLE_LTUP);
    const bool downEnabled = enabled && !(state.disabledArrows & ESB_DISABLE_RTDN);
    DrawArrow(hdc, PartRect(g, ScrollPart::LineUp), g.vertical ? Direction::Up : Direction::Left,
              pressed == ScrollPart::LineUp, upEnabled);
    DrawArrow(hdc, PartRect(g, ScrollPart::LineDown), g.vertical ? Direction::Down : Direction::Right,
              pressed == ScrollPart::LineDown, downEnabled);
    const COLORREF track = GetSysColor(COLOR_SCROLLBAR);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF held = GetSysColor(COLOR_3DDKSHADOW);
    const bool thumbShows = enabled && g.thumbLength > 0;
    if (!thumbShows) {
        const RECT whole = g.vertical ? RECT{g.bar.left, g.trackStart, g.bar.right, g.trackEnd}
                                      : RECT{g.trackStart, g.bar.top, g.trackEnd, g.bar.bottom};
        Dither(hdc, whole, track, light);
        return;
    }
    for (const ScrollPart part : {ScrollPart::PageUp, ScrollPart::PageDown}) {
        Dither(hdc, PartRect(g, part), pressed == part ? held : track, light);
    }
    RECT thumb = PartRect(g, ScrollPart::Thumb);
    DrawEdge(hdc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

} // namespace thinwin

// ScrollBarModel: a scroll bar's range, page and position, and where its arrows, track and thumb lie.
#include "controls/ScrollBarModel.h"

#include <algorithm>
#include <iterator>

namespace thinwin {
namespace {

// The documentation gives the thumb no least length; half an arrow keeps it a target for the mouse (see
// docs/stand-in.md, "Scroll bars").
int LeastThumb(bool vertical)
{
    return GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB) / 2;
}

long long RangeLength(const ScrollBarState& s)
{
    return static_cast<long long>(s.max) - s.min + 1;
}

} // namespace

int HighestPosition(const ScrollBarState& s)
{
    const long long highest =
        static_cast<long long>(s.max) - std::max<long long>(static_cast<long long>(s.page) - 1, 0);
    return static_cast<int>(std::max<long long>(highest, s.min));
}

void ApplyScrollInfo(ScrollBarState& s, const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        s.min = info.nMin;
        // A maximum below the minimum leaves an empty range at the minimum (see docs/stand-in.md, "Scroll bars").
        s.max = std::max(info.nMax, info.nMin);
    }
    if (info.fMask & SIF_PAGE) {
        s.page = info.nPage;
    }
    if (info.fMask & SIF_POS) {
        s.pos = info.nPos;
    }
    s.page = static_cast<UINT>(std::min<long long>(s.page, RangeLength(s)));
    s.pos = std::clamp(s.pos, s.min, HighestPosition(s));
}

void ReadScrollInfo(const ScrollBarState& s, SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = s.min;
        info.nMax = s.max;
    }
    if (info.fMask & SIF_PAGE) {
        info.nPage = s.page;
    }
    if (info.fMask & SIF_POS) {
        info.nPos = s.pos;
    }
    if (info.fMask & SIF_TRACKPOS) {
        info.nTrackPos = s.tracking ? s.trackPos : s.pos;
    }
}

bool ScrollBarUnneeded(const ScrollBarState& s)
{
    return s.max <= s.min || static_cast<long long>(s.page) > static_cast<long long>(s.max) - s.min;
}

ScrollBarGeometry LayOutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state)
{
    return LayOutScrollBar(bar, vertical, state, state.tracking ? state.trackPos : state.pos);
}

ScrollBarGeometry LayOutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state, int at)
{
    ScrollBarGeometry g;
    g.bar = bar;
    g.vertical = vertical;
    const int start = vertical ? bar.top : bar.left;
    const int length = std::max(0, vertical ? bar.bottom - bar.top : bar.right - bar.left);
    // Arrows are square; a bar too short for two shares its length between them.
    const int arrow = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    g.arrow = std::min(arrow, length / 2);
    g.trackStart = start + g.arrow;
    g.trackEnd = start + length - g.arrow;
    const int track = g.trackEnd - g.trackStart;
    if (ScrollBarUnneeded(state) || state.disabledArrows == ESB_DISABLE_BOTH) {
        return g;
    }
    int thumb = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    if (state.page > 0) {
        thumb = std::max(LeastThumb(vertical),
                         static_cast<int>(track * static_cast<long long>(state.page) / RangeLength(state)));
    }
    if (thumb > track) {
        return g;
    }
    const long long span = static_cast<long long>(HighestPosition(state)) - state.min;
    const long long offset = std::clamp<long long>(static_cast<long long>(at) - state.min, 0, span);
    g.thumbLength = thumb;
    g.thumbStart = g.trackStart + static_cast<int>(span > 0 ? (track - thumb) * offset / span : 0);
    return g;
}

RECT PartRect(const ScrollBarGeometry& g, ScrollPart part)
{
    int from = 0;
    int to = 0;
    const int start = g.vertical ? g.bar.top : g.bar.left;
    const int end = g.vertical ? g.bar.bottom : g.bar.right;
    const int thumbEnd = g.thumbStart + g.thumbLength;
    switch (part) {
    case ScrollPart::LineUp: from = start, to = g.trackStart; break;
    case ScrollPart::LineDown: from = g.trackEnd, to = end; break;
    case ScrollPart::Thumb: from = g.thumbStart, to = thumbEnd; break;
    case ScrollPart::PageUp: from = g.trackStart, to = g.thumbLength ? g.thumbStart : g.trackStart; break;
    case ScrollPart::PageDown: from = g.thumbLength ? thumbEnd : g.trackEnd, to = g.trackEnd; break;
    case ScrollPart::None: break;
    }
    if (to <= from) {
        return RECT{};
    }
    return g.vertical ? RECT{g.bar.left, from, g.bar.right, to} : RECT{from, g.bar.top, to, g.bar.bottom};
}

ScrollPart PartAt(const ScrollBarGeometry& g, POINT p)
{
    for (const ScrollPart part :
         {ScrollPart::LineUp, ScrollPart::LineDown, ScrollPart::Thumb, ScrollPart::PageUp, ScrollPart::PageDown}) {
        const RECT r = PartRect(g, part);
        if (PtInRect(&r, p)) {
            return part;
        }
    }
    return ScrollPart::None;
}

int PositionForThumb(const ScrollBarGeometry& g, const ScrollBarState& state, int thumbStart)
{
    const int travel = g.trackEnd - g.trackStart - g.thumbLength;
    const long long span = static_cast<long long>(HighestPosition(state)) - state.min;
    if (travel <= 0 || span <= 0) {
        return state.min;
    }
    const long long moved = std::clamp(thumbStart - g.trackStart, 0, travel);
    // Rounded to the nearest position, so the thumb follows the pointer evenly both ways.
    return static_cast<int>(state.min + (moved * span + travel / 2) / travel);
}

void FillScrollBarInfo(const ScrollBarGeometry& g, const ScrollBarState& state, ScrollPart pressed, bool shown,
                       bool enabled, SCROLLBARINFO& info)
{
    info.rcScrollBar = g.bar;
    info.dxyLineButton = g.arrow;
    const int start = g.vertical ? g.bar.top : g.bar.left;
    info.xyThumbTop = g.thumbLength ? g.thumbStart - start : 0;
    info.xyThumbBottom = g.thumbLength ? g.thumbStart + g.thumbLength - start : 0;
    info.reserved = 0;
    const DWORD barState = (shown ? 0 : STATE_SYSTEM_INVISIBLE) | (enabled ? 0 : STATE_SYSTEM_UNAVAILABLE);
    info.rgstate[0] = barState;
    const ScrollPart parts[] = {ScrollPart::LineUp, ScrollPart::PageUp, ScrollPart::Thumb, ScrollPart::PageDown,
                                ScrollPart::LineDown};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const ScrollPart part = parts[i];
        const RECT r = PartRect(g, part);
        DWORD each = barState;
        if (r.right <= r.left || r.bottom <= r.top) {
            each |= STATE_SYSTEM_INVISIBLE;
        }
        if ((part == ScrollPart::LineUp && (state.disabledArrows & ESB_DISABLE_LTUP)) ||
            (part == ScrollPart::LineDown && (state.disabledArrows & ESB_DISABLE_RTDN))) {
            each |= STATE_SYSTEM_UNAVAILABLE;
        }
        if (part == pressed) {
            each |= STATE_SYSTEM_PRESSED;
        }
        info.rgstate[i + 1] = each;
    }
}

WORD ScrollCodeOf(ScrollPart part)
{
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    case ScrollPart::Thumb: return SB_THUMBTRACK;
    case ScrollPart::None: break;
    }
    return SB_ENDSCROLL;
}

} // namespace thinwin

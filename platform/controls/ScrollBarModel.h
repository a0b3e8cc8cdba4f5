// ScrollBarModel: a scroll bar's range, page and position, and where its arrows, track and thumb lie.
#pragma once

#include <windows.h>

namespace thinwin {

// What a scroll bar holds, for the window's own bars and for the control alike. The default range is the
// control's; a window's own bar starts at 0 to 100 (see docs/stand-in.md, "Scroll bars").
struct ScrollBarState {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool tracking = false; // the thumb is being dragged: it is drawn at trackPos
    UINT disabledArrows = ESB_ENABLE_BOTH;
};

// Takes the members of the record that its mask names, held inside their ranges as SetScrollInfo documents:
// the page to 0 through max - min + 1, the position to min through max - max(page - 1, 0).
void ApplyScrollInfo(ScrollBarState& state, const SCROLLINFO& info);
// Fills the members the record's mask names.
void ReadScrollInfo(const ScrollBarState& state, SCROLLINFO& info);
// The highest position the page leaves reachable.
int HighestPosition(const ScrollBarState& state);
// Nothing to scroll: the range is empty, or one page shows all of it.
bool ScrollBarUnneeded(const ScrollBarState& state);

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Where the parts of a bar lie along its length, in the coordinates its rectangle is given in.
struct ScrollBarGeometry {
    RECT bar{};
    bool vertical = true;
    int arrow = 0;      // length of each arrow button
    int trackStart = 0; // along the bar: the track lies between the arrows
    int trackEnd = 0;
    int thumbStart = 0; // along the bar; thumbLength 0 when no thumb shows
    int thumbLength = 0;
};

// The thumb shows only when the track is long enough for it and there is something to scroll; at is the position
// the thumb stands for (the track position while it is dragged).
ScrollBarGeometry LayOutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state, int at);
ScrollBarGeometry LayOutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state);
ScrollPart PartAt(const ScrollBarGeometry& g, POINT p);
// The rectangle of one part.
RECT PartRect(const ScrollBarGeometry& g, ScrollPart part);
// The position a thumb whose leading edge lies at thumbStart stands for, within the reachable positions.
int PositionForThumb(const ScrollBarGeometry& g, const ScrollBarState& state, int thumbStart);

// What GetScrollBarInfo answers of a bar laid out in screen coordinates: the thumb's edges from the bar's start,
// each part's state in rgstate (a part that is not there is invisible).
void FillScrollBarInfo(const ScrollBarGeometry& g, const ScrollBarState& state, ScrollPart pressed, bool shown,
                       bool enabled, SCROLLBARINFO& info);

// The code WM_HSCROLL and WM_VSCROLL carry for a press on a part (the thumb's is SB_THUMBTRACK).
WORD ScrollCodeOf(ScrollPart part);

} // namespace thinwin

// ScrollBarTracking: the modal loop of a mouse press on a scroll bar, and the delays of its repeat.
#pragma once

#include "controls/ScrollBarModel.h"

#include <windows.h>

namespace thinwin {

// A held arrow or track part scrolls once at the press, again after the first delay, then at every repeat
// (see docs/stand-in.md, "Scroll bars").
constexpr UINT kScrollFirstDelay = 200;
constexpr UINT kScrollRepeatDelay = 50;

// What the loop needs of whoever holds the bar: a window's own bar or the control.
class ScrollBarOwner {
public:
    virtual ~ScrollBarOwner() = default;
    ScrollBarOwner() = default;
    ScrollBarOwner(const ScrollBarOwner&) = delete;
    ScrollBarOwner& operator=(const ScrollBarOwner&) = delete;

    // Null once the bar or its window is gone: every message the loop sends may destroy it.
    virtual ScrollBarState* State() = 0;
    // Where the bar lies, in screen coordinates.
    virtual ScrollBarGeometry Geometry() = 0;
    virtual void Redraw(ScrollPart pressed) = 0;
    // Sends WM_HSCROLL or WM_VSCROLL with the code, and the position for the thumb's codes.
    virtual void Notify(WORD code, int position) = 0;
};

// Follows the mouse from a press of its left button at the screen point until the button comes up, with the mouse
// captured to captureWindow. A press on a disabled arrow, or outside every part, does nothing.
void TrackScrollBar(HWND captureWindow, ScrollBarOwner& owner, POINT screen);

} // namespace thinwin

// ScrollBarPainter: draws a scroll bar in the classic look, for the window's own bars and for the control.
#pragma once

#include "controls/ScrollBarModel.h"

#include <windows.h>

namespace thinwin {

// Raised arrow buttons with a triangle (sunken while pressed, embossed grey when that arrow is disabled), the
// track dithered in COLOR_SCROLLBAR and the button highlight (in the dark shadow where a press holds it), and the
// raised thumb. A disabled bar (enabled false) draws both arrows grey and no thumb.
void PaintScrollBar(HDC hdc, const ScrollBarGeometry& g, const ScrollBarState& state, ScrollPart pressed, bool enabled);

} // namespace thinwin

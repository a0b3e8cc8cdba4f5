// Pens: pen objects, the pen a context draws with, and the LOGPEN that describes one.
#pragma once

#include "gdi/DeviceContext.h"

#include <windows.h>

namespace thinwin {

// The pen as drawing sees it: a styled pen wider than one pixel draws solid, as the platform documents, and
// PS_INSIDEFRAME one pixel wide is a solid pen.
struct PenInfo {
    bool hollow = false;
    int style = PS_SOLID; // PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT or PS_INSIDEFRAME
    int width = 1;        // device pixels, at least one
    COLORREF color = 0;
};

// The pen selected into a context, DC_PEN taking the context's pen colour.
PenInfo ContextPen(const DeviceContext& dc);

} // namespace thinwin

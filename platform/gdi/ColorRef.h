// ColorRef: what pixel a COLORREF draws as: an RGB value, or a palette or colour-table index by its high byte.
#pragma once

#include "core/Surface.h"

#include <windows.h>

namespace thinwin {

// A colour is stored and handed back as the program gave it; only drawing reads its high byte. Zero, or a high
// byte without any of the index bits, is the RGB value of the low three bytes. 0x01 indexes the default palette
// and 0x02 asks for the palette colour nearest the RGB value, which on these true-colour surfaces is that value.
// Any other high byte with an index bit names an index no palette or colour table here holds, and draws black.
Pixel PixelFromColor(COLORREF color);

} // namespace thinwin

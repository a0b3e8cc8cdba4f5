// Resources: what the mouse input asks of the standard cursors, and how many cursors and icons are loaded.
#pragma once

#include "core/Surface.h"

#include <windows.h>

#include <cstddef>

namespace thinwin {

// The standard cursor's resource number behind a cursor handle, 0 for none or an unknown handle.
int CursorResourceId(HCURSOR cursor);

// Cursors and icons loaded and not yet destroyed: part of what GetGuiResources counts.
std::size_t LiveImageCount();

struct Window;

// The icon a host shows for a top-level window, as 0xAARRGGBB pixels: its class's icon, or else the program's first
// (the icon group of the lowest number, or the first by name when none has a number). False when there is none.
bool WindowIconPixels(const Window& w, Surface& argb);

} // namespace thinwin

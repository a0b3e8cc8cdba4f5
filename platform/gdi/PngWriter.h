// PngWriter: saving part of a surface as an 8-bit RGB PNG file.
#pragma once

#include "core/Surface.h"

#include <windows.h>

namespace thinwin {

// Writes the part of the area that lies on the surface. False when the area holds no pixel or the file cannot be
// written; a regular file left half-written is removed.
bool WritePng(const Surface& surface, const RECT& area, const char* path);

} // namespace thinwin

// Resources: what the mouse input asks of the standard cursors, and how many cursors and icons are loaded.
#pragma once

#include <windows.h>

#include <cstddef>

namespace thinwin {

// The standard cursor's resource number behind a cursor handle, 0 for none or an unknown handle.
int CursorResourceId(HCURSOR cursor);

// Cursors and icons loaded and not yet destroyed: part of what GetGuiResources counts.
std::size_t LiveImageCount();

} // namespace thinwin

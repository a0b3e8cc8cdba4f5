// Resources: what the mouse input asks of the standard cursors.
#pragma once

#include <windows.h>

namespace thinwin {

// The standard cursor's resource number behind a cursor handle, 0 for none or an unknown handle.
int CursorResourceId(HCURSOR cursor);

} // namespace thinwin

// ListBoxScrollBar: where a list box's scrolling state reaches its window scroll bar.
#pragma once

#include <windows.h>

namespace thinwin {

// Called, for a list made with WS_VSCROLL, whenever its length, its visible count or its top index may have
// changed.
void ShowListScrollState(HWND hwnd, int count, int visible, int top);

} // namespace thinwin

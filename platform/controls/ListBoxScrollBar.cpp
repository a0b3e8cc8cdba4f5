// ListBoxScrollBar: the list box's scrolling state for its WS_VSCROLL scroll bar.
#include "controls/ListBoxScrollBar.h"

namespace thinwin {

void ShowListScrollState(HWND hwnd, int count, int visible, int top)
{
    // The bar shows while there is more than a page to scroll and goes, giving the list its width, when not.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = count > 0 ? count - 1 : 0;
    info.nPage = static_cast<UINT>(visible > 0 ? visible : 0);
    info.nPos = top;
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

} // namespace thinwin

// ListBoxScrollBar: the list box's scrolling state for its WS_VSCROLL scroll bar.
#include "controls/ListBoxScrollBar.h"

namespace thinwin {

void ShowListScrollState(HWND /*hwnd*/, int /*count*/, int /*visible*/, int /*top*/)
{
    // The window scroll bar takes this state: range 0 to count - 1, page visible, position top.
}

} // namespace thinwin

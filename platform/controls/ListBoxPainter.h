// ListBoxPainter: draws a list box's visible items in the classic look.
#pragma once

#include "controls/ListBoxItems.h"

#include <windows.h>

namespace thinwin {

// What one paint of a list box needs, gathered by the control after its parent chose the colours.
struct ListBoxLook {
    const ListBoxItems* items = nullptr;
    RECT client{};
    int top = 0;
    int itemHeight = 1;
    bool focused = false;
    bool enabled = true;
    // The parent's brush for the background; the parent set the context's text and background colours with it.
    HBRUSH background = nullptr;
    HFONT font = nullptr;
};

// Every slot from the top index down: the item's text on the parent's background, or in the highlight colours
// when selected, grey in a disabled list; below the last item the background alone. A focused list marks its
// caret item with the focus rectangle.
void PaintListBox(HDC dc, const ListBoxLook& look);

} // namespace thinwin

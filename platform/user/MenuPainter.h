// MenuPainter: lays out and draws a menu bar and a pop-up menu in the classic look, the one place that says where
// each item is.
#pragma once

#include "user/Menu.h"

#include <windows.h>

namespace thinwin {

// Separators, grayed and disabled items cannot be chosen or highlighted.
bool IsSelectable(const MenuItem& item);

// Places the bar's items side by side from the bar's left edge, each as wide as its text and padding, and as high as
// the bar; the rectangles are in the bar's coordinates (the window's).
void LayoutMenuBar(Menu& menu, const RECT& bar);
// Stacks the pop-up's items inside its edge, in the pop-up window's client coordinates, and gives the size of the
// window that shows them.
SIZE LayoutPopupMenu(Menu& menu);
// The item whose laid-out rectangle holds the point, selectable or not, or -1.
int MenuItemAt(const Menu& menu, POINT point);
// Where a sub-menu of the given size opens, in screen coordinates, beside the pop-up (its window's rectangle) whose
// item (in screen coordinates) opens it: to the right, or to the left where the screen has no room on the right,
// its first item level with that item and moved up where it would leave the screen's bottom.
POINT PlaceSubmenu(const RECT& parent, const RECT& item, SIZE size, SIZE screen);

// Fills the bar and draws the items where they were laid out, the highlighted one selected. A null menu leaves an
// empty bar. The context's font, text colour and background mode are as they were when these return.
void PaintMenuBar(HDC dc, const Menu* menu, const RECT& bar);
// Draws the whole client rectangle of the pop-up's window: edge, face and items.
void PaintPopupMenu(HDC dc, const Menu* menu, const RECT& client);

} // namespace thinwin

// EditPainter: draws an edit control's visible lines and selection in the classic look.
#pragma once

#include "controls/EditText.h"
#include "controls/EditView.h"

#include <windows.h>

namespace thinwin {

// What one paint of an edit control needs, gathered by the control after its parent chose the colours.
struct EditLook {
    const EditText* text = nullptr;
    const EditView* view = nullptr;
    RECT client{};
    bool enabled = true;
    // The selection shows while the control has the focus, or always with ES_NOHIDESEL.
    bool showSelection = false;
    // The parent's brush for the background; the parent set the context's text and background colours with it.
    HBRUSH background = nullptr;
};

// The background, then each line from the first shown down to the formatting rectangle's bottom, clipped to it:
// the text in the parent's colour (grey when disabled), the selection in the highlight colours.
void PaintEdit(HDC dc, const EditLook& look);

} // namespace thinwin

// ComboBoxPainter: draws a combo box's own parts in the classic look: the sunken field, its item and the button.
#pragma once

#include <windows.h>

#include <string>

namespace thinwin {

// What one paint of a combo box needs, gathered by the control after its parent chose the field's colours.
struct ComboBoxLook {
    RECT edge{}; // round the field
    RECT field{};
    RECT item{};
    RECT button{}; // empty in a simple combo box
    // A drop-down list draws its selected item in the field; with an edit field the edit draws the text.
    bool drawsItem = false;
    std::wstring text;
    bool focused = false;
    bool enabled = true;
    bool buttonPressed = false;
    // The parent's brush for the field; it set the context's text and background colours with it.
    HBRUSH background = nullptr;
    HFONT font = nullptr;
};

// The sunken edge round the field, the field on the parent's brush, and the button raised (sunken while held)
// with its downward triangle, grey when disabled. A drop-down list's item is drawn in the highlight colours with
// the focus rectangle round it while the combo box has the focus, and in COLOR_GRAYTEXT when disabled.
void PaintComboBox(HDC dc, const ComboBoxLook& look);

} // namespace thinwin

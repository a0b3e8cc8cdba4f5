// ButtonPainter: draws the kinds of button in the classic look onto a device context.
#pragma once

#include <windows.h>

namespace thinwin {

// What a button shows at one moment.
struct ButtonLook {
    bool pushed = false;
    bool focused = false;
    bool isDefault = false;
    bool enabled = true;
    UINT check = BST_UNCHECKED; // BST_CHECKED or BST_INDETERMINATE; a push-like button shows it as staying down
    DWORD style = 0;            // the window's style: where the caption goes, and which side the box is on
    HFONT font = nullptr;       // null draws in the system font
};

// The side of the square a check box or a radio button is drawn in.
constexpr int kCheckBoxSize = 13;

// Paints the whole client rectangle: every pixel of it is the button's, so the button needs no erasing.
// The context's font, text colour and background mode are as they were when these return.
void PaintPushButton(HDC dc, const RECT& client, const ButtonLook& look, LPCWSTR caption);
// The sunken box with its check mark, or the round button with its dot, beside the caption, on the background
// the parent chose; the caption is in the context's text colour.
void PaintCheckBox(HDC dc, const RECT& client, const ButtonLook& look, LPCWSTR caption, HBRUSH background, bool round);
// The etched frame with the caption in its top edge. Only the caption's own rectangle is painted with the
// background: everything else is left as the parent drew it.
void PaintGroupBox(HDC dc, const RECT& client, const ButtonLook& look, LPCWSTR caption, HBRUSH background);

} // namespace thinwin

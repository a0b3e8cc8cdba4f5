// ButtonPainter: draws a push button in the classic look onto a device context.
#pragma once

#include <windows.h>

namespace thinwin {

// What a push button shows at one moment.
struct ButtonLook {
    bool pushed = false;
    bool focused = false;
    bool isDefault = false;
    bool enabled = true;
    HFONT font = nullptr; // null draws in the default GUI font
};

// Paints the whole client rectangle: every pixel of it is the button's, so the button needs no erasing.
// The context's font, text colour and background mode are as they were when this returns.
void PaintPushButton(HDC dc, const RECT& client, const ButtonLook& look, LPCWSTR caption);

} // namespace thinwin

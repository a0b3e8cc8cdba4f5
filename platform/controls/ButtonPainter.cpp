// ButtonPainter: draws a push button in the classic look onto a device context.
#include "controls/ButtonPainter.h"

namespace thinwin {

namespace {

void Caption(HDC dc, RECT face, const ButtonLook& look, LPCWSTR caption)
{
    if (!caption || !*caption) {
        return;
    }
    // A button never sent WM_SETFONT draws in the system font, as the platform's do.
    const HFONT font = look.font ? look.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    const COLORREF oldColour = SetTextColor(dc, GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // Pushed, the caption moves with the face as if pressed into the screen.
    if (look.pushed) {
        OffsetRect(&face, 1, 1);
    }
    DrawTextW(dc, caption, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
    SelectObject(dc, oldFont);
}

} // namespace

void PaintPushButton(HDC dc, const RECT& client, const ButtonLook& look, LPCWSTR caption)
{
    RECT r = client;
    // The default button wears a one-pixel frame outside its bevel.
    if (look.isDefault) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    // Raised, the light falls from the top left; pushed, the edge turns over and the face looks sunk.
    DrawEdge(dc, &r, look.pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    Caption(dc, r, look, caption);
    // Drawn last and by inversion, so it shows over the caption; the whole button is repainted each time, so
    // the inversion never undoes an earlier one.
    if (look.focused) {
        RECT focus = r;
        InflateRect(&focus, -1, -1);
        DrawFocusRect(dc, &focus);
    }
}

} // namespace thinwin

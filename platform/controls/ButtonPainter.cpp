// ButtonPainter: draws a push button in the classic look onto a device context.
#include "controls/ButtonPainter.h"

namespace thinwin {

namespace {

// One ring of a bevel, a pixel wide: the top and left lines in one colour, the bottom and right lines in the
// other. The bottom-right colour owns both far corners, as the platform's edges are drawn.
void Ring(HDC dc, const RECT& r, int topLeft, int bottomRight)
{
    const HBRUSH light = GetSysColorBrush(topLeft);
    const HBRUSH dark = GetSysColorBrush(bottomRight);
    const RECT top{r.left, r.top, r.right - 1, r.top + 1};
    const RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
    const RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
    const RECT right{r.right - 1, r.top, r.right, r.bottom};
    FillRect(dc, &top, light);
    FillRect(dc, &left, light);
    FillRect(dc, &bottom, dark);
    FillRect(dc, &right, dark);
}

// The classic push-button bevel, two pixels wide. Raised: the outer ring is highlight on the top and left and
// dark shadow on the bottom and right, the inner ring 3D light and shadow. Pushed, each ring swaps its two
// colours, so the light falls from the bottom right and the face looks sunk.
void Bevel(HDC dc, RECT r, bool pushed)
{
    if (pushed) {
        Ring(dc, r, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
        InflateRect(&r, -1, -1);
        Ring(dc, r, COLOR_BTNSHADOW, COLOR_3DLIGHT);
    } else {
        Ring(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
        InflateRect(&r, -1, -1);
        Ring(dc, r, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    }
}

void Caption(HDC dc, RECT face, const ButtonLook& look, LPCSTR caption)
{
    if (!caption || !*caption)
        return;
    const HFONT font = look.font ? look.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    const COLORREF oldColour = SetTextColor(dc, GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // Pushed, the caption moves with the face as if pressed into the screen.
    if (look.pushed)
        OffsetRect(&face, 1, 1);
    DrawTextA(dc, caption, -1, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
    SelectObject(dc, oldFont);
}

} // namespace

void PaintPushButton(HDC dc, const RECT& client, const ButtonLook& look, LPCSTR caption)
{
    RECT r = client;
    // The default button wears a one-pixel frame outside its bevel.
    if (look.isDefault) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    Bevel(dc, r, look.pushed);
    InflateRect(&r, -2, -2);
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

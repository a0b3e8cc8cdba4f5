// ComboBoxPainter: the field's edge and background, a drop-down list's item, and the button with its triangle.
#include "controls/ComboBoxPainter.h"

#include <windows.h>

namespace thinwin {
namespace {

// The item's text stands off the field's left edge as a list box's items do, so the two line up.
constexpr int kTextIndent = 2;

void Fill(HDC dc, int left, int top, int right, int bottom, int sysColor)
{
    const RECT r{left, top, right, bottom};
    FillRect(dc, &r, GetSysColorBrush(sysColor));
}

// A downward triangle seven pixels across and four deep, centred in the button, as a scroll bar's down arrow.
void DrawTriangle(HDC dc, const RECT& box, int shift, int color)
{
    constexpr int kBase = 7;
    constexpr int kDepth = 4;
    const int left = box.left + (box.right - box.left - kBase) / 2 + shift;
    const int top = box.top + (box.bottom - box.top - kDepth) / 2 + shift;
    for (int row = 0; row < kDepth; ++row) {
        Fill(dc, left + row, top + row, left + kBase - row, top + row + 1, color);
    }
}

void PaintButton(HDC dc, const ComboBoxLook& look)
{
    RECT box = look.button;
    if (box.right <= box.left || box.bottom <= box.top) {
        return;
    }
    DrawEdge(dc, &box, look.buttonPressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    const int shift = look.buttonPressed ? 1 : 0;
    if (look.enabled) {
        DrawTriangle(dc, look.button, shift, COLOR_BTNTEXT);
        return;
    }
    DrawTriangle(dc, look.button, shift + 1, COLOR_BTNHIGHLIGHT);
    DrawTriangle(dc, look.button, shift, COLOR_BTNSHADOW);
}

void PaintItem(HDC dc, const ComboBoxLook& look)
{
    const bool highlighted = look.focused && look.enabled;
    if (highlighted) {
        FillRect(dc, &look.item, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!look.enabled) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    const HGDIOBJ previousFont =
        SelectObject(dc, look.font ? static_cast<HGDIOBJ>(look.font) : GetStockObject(SYSTEM_FONT));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    RECT textArea = look.item;
    textArea.left += kTextIndent;
    DrawTextW(dc, look.text.c_str(), static_cast<int>(look.text.size()), &textArea,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetBkMode(dc, previousMode);
    SelectObject(dc, previousFont);
    if (highlighted) {
        // The focus rectangle inverts what lies under it, so it shows on the highlight.
        DrawFocusRect(dc, &look.item);
    }
}

} // namespace

void PaintComboBox(HDC dc, const ComboBoxLook& look)
{
    RECT edge = look.edge;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    if (look.background) {
        FillRect(dc, &look.field, look.background);
    }
    const COLORREF text = GetTextColor(dc);
    if (look.drawsItem) {
        PaintItem(dc, look);
    }
    SetTextColor(dc, text);
    PaintButton(dc, look);
}

} // namespace thinwin

// ListBoxPainter: each visible item's background and text, and the focus rectangle round the caret item.
#include "controls/ListBoxPainter.h"

#include <windows.h>

namespace thinwin {
namespace {

// The text stands a little off the item's left edge, as the platform's list boxes draw it.
constexpr int kTextIndent = 2;

void PaintItem(HDC dc, const ListBoxLook& look, int index, const RECT& slot, COLORREF text, COLORREF back)
{
    const bool selected = look.items->IsSelected(index);
    if (selected) {
        FillRect(dc, &slot, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    } else {
        if (look.background) {
            FillRect(dc, &slot, look.background);
        }
        SetTextColor(dc, look.enabled ? text : GetSysColor(COLOR_GRAYTEXT));
        SetBkColor(dc, back);
    }
    RECT textArea = slot;
    textArea.left += kTextIndent;
    const std::wstring& itemText = look.items->TextAt(index);
    DrawTextW(dc, itemText.c_str(), static_cast<int>(itemText.size()), &textArea,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

} // namespace

void PaintListBox(HDC dc, const ListBoxLook& look)
{
    const HGDIOBJ previousFont =
        SelectObject(dc, look.font ? static_cast<HGDIOBJ>(look.font) : GetStockObject(SYSTEM_FONT));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF text = GetTextColor(dc);
    const COLORREF back = GetBkColor(dc);
    const int count = look.items->Count();
    int y = 0;
    for (int index = look.top; y < look.client.bottom; ++index, y += look.itemHeight) {
        const RECT slot{look.client.left, y, look.client.right, y + look.itemHeight};
        if (index < count) {
            PaintItem(dc, look, index, slot, text, back);
        } else if (look.background) {
            FillRect(dc, &slot, look.background);
        }
    }
    const int caret = look.items->Caret();
    if (look.focused && look.items->Valid(caret) && caret >= look.top) {
        const int caretTop = (caret - look.top) * look.itemHeight;
        if (caretTop < look.client.bottom) {
            const RECT focus{look.client.left, caretTop, look.client.right, caretTop + look.itemHeight};
            // The focus rectangle inverts what lies under it, so it shows on a selected item and on any other alike.
            DrawFocusRect(dc, &focus);
        }
    }
    SetTextColor(dc, text);
    SetBkColor(dc, back);
    SetBkMode(dc, previousMode);
    SelectObject(dc, previousFont);
}

} // namespace thinwin

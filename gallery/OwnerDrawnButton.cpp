// OwnerDrawnButton: how the gallery draws its BS_OWNERDRAW button, in answer to WM_DRAWITEM.
#include "gallery/OwnerDrawnButton.h"

#include "gallery/GallerySetup.h"

namespace thinwin::gallery {
namespace {

constexpr COLORREF kCaptionColour = RGB(255, 255, 255);
constexpr COLORREF kDisabledCaptionColour = RGB(160, 160, 160);
// How far the caption and the focus rectangle sit inside the edge.
constexpr int kFocusInset = 4;

} // namespace

void DrawOwnerButton(TMessageRec& message)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    if (item == nullptr || item->CtlType != ODT_BUTTON || item->CtlID != kOwnerDrawnId) {
        return;
    }
    const HDC dc = item->hDC;
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    RECT face = item->rcItem;

    const HBRUSH brush = CreateSolidBrush(pressed ? kOwnerPressedFace : kOwnerFace);
    FillRect(dc, &face, brush);
    DeleteObject(brush);
    DrawEdge(dc, &face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    char caption[64] = {};
    GetWindowTextA(item->hwndItem, caption, sizeof(caption));
    RECT text = face;
    // A pressed face moves its caption down and right by one, as the platform's own buttons do.
    if (pressed) {
        OffsetRect(&text, 1, 1);
    }
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour =
        SetTextColor(dc, (item->itemState & ODS_DISABLED) != 0 ? kDisabledCaptionColour : kCaptionColour);
    DrawTextA(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);

    if ((item->itemState & ODS_FOCUS) != 0) {
        RECT focus = face;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        DrawFocusRect(dc, &focus);
    }
    message.Result = TRUE;
}

} // namespace thinwin::gallery

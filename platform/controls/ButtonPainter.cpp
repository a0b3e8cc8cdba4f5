// ButtonPainter: draws push buttons, check boxes, radio buttons and group boxes in the classic look.
//
// Sections: the caption's place and ink; the glyphs; the three painters.
#include "controls/ButtonPainter.h"

#include <array>
#include <string_view>

namespace thinwin {

namespace {

// The caption starts this far past the box of a check box or radio button.
constexpr int kCaptionGap = 4;
// A group box's caption starts this far in from the frame's left edge, and the frame's line stops a little short.
constexpr int kGroupIndent = 8;
constexpr int kGroupClearance = 2;

enum class Vertical { Top, Middle, Bottom };

UINT HorizontalOf(DWORD style, UINT fallback)
{
    switch (style & BS_CENTER) {
    case BS_LEFT: return DT_LEFT;
    case BS_RIGHT: return DT_RIGHT;
    case BS_CENTER: return DT_CENTER;
    default: return fallback;
    }
}

Vertical VerticalOf(DWORD style)
{
    switch (style & BS_VCENTER) {
    case BS_TOP: return Vertical::Top;
    case BS_BOTTOM: return Vertical::Bottom;
    default: return Vertical::Middle;
    }
}

int VerticalStart(Vertical vertical, const RECT& area, int height)
{
    switch (vertical) {
    case Vertical::Top: return area.top;
    case Vertical::Bottom: return area.bottom - height;
    case Vertical::Middle: break;
    }
    return area.top + (area.bottom - area.top - height) / 2;
}

// Where a caption goes in its area: the rectangle and format DrawText is given, and the box its text fills.
struct CaptionPlace {
    RECT drawIn{};
    UINT format = 0;
    RECT bounds{};
};

CaptionPlace PlaceCaption(HDC dc, const RECT& area, DWORD style, UINT fallbackHorizontal, LPCWSTR caption)
{
    const UINT horizontal = HorizontalOf(style, fallbackHorizontal);
    const Vertical vertical = VerticalOf(style);
    const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    RECT measured = area;
    DrawTextW(dc, caption, -1, &measured, DT_CALCRECT | lines | horizontal);
    const int width = measured.right - measured.left;
    const int height = measured.bottom - measured.top;
    const int top = VerticalStart(vertical, area, height);
    int left = area.left;
    if (horizontal == DT_CENTER) {
        left = area.left + (area.right - area.left - width) / 2;
    } else if (horizontal == DT_RIGHT) {
        left = area.right - width;
    }
    CaptionPlace place;
    place.bounds = RECT{left, top, left + width, top + height};
    if (lines == DT_SINGLELINE) {
        // One line is placed by DrawText itself, so it lands where the bounds say and is clipped to the area.
        const UINT placement = vertical == Vertical::Top      ? DT_TOP
                               : vertical == Vertical::Bottom ? DT_BOTTOM
                                                              : DT_VCENTER;
        place.drawIn = area;
        place.format = horizontal | placement | DT_SINGLELINE;
    } else {
        // DrawText places wrapped lines only from the top, so the block is moved down to where it belongs.
        place.drawIn = RECT{area.left, top, area.right, top + height};
        place.format = horizontal | DT_WORDBREAK;
    }
    return place;
}

// Disabled, a caption is grey; embossed, it has a highlight a pixel below and to the right, as if cut into the face.
void DrawCaption(HDC dc, const CaptionPlace& place, LPCWSTR caption, COLORREF colour, bool enabled, bool embossed)
{
    const COLORREF oldColour = GetTextColor(dc);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT r = place.drawIn;
    if (!enabled && embossed) {
        RECT lit = r;
        OffsetRect(&lit, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextW(dc, caption, -1, &lit, place.format);
    }
    SetTextColor(dc, enabled ? colour : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, caption, -1, &r, place.format);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldColour);
}

HGDIOBJ SelectCaptionFont(HDC dc, const ButtonLook& look)
{
    // A button never sent WM_SETFONT draws in the system font, as the platform's do.
    return SelectObject(dc, look.font ? look.font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

// The classic checked and indeterminate faces: every other pixel lit, the pattern of a button held down.
void Dither(HDC dc, const RECT& r)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left + ((y - r.top) & 1); x < r.right; x += 2) {
            SetPixel(dc, x, y, light);
        }
    }
}

// The check mark, seven pixels square; 'x' is ink.
constexpr std::array<std::string_view, 7> kCheckMark = {
    "......x", ".....xx", "x...xxx", "xx.xxx.", "xxxxx..", ".xxx...", "..x....",
};

// The round button, twelve pixels square: 'o' the outer ring, 'i' the inner ring, 'w' the well, 'd' the dot.
constexpr std::array<std::string_view, 12> kRadio = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwddwwwio", "oiwwddddwwio",
    "oiwwddddwwio", "oiwwwddwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};
constexpr int kRadioSize = 12;

void DrawBox(HDC dc, RECT box, const ButtonLook& look)
{
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    const bool indeterminate = look.check == BST_INDETERMINATE;
    // Held down or disabled, the well takes the face colour: it cannot be checked just now.
    const bool greyWell = look.pushed || !look.enabled || indeterminate;
    FillRect(dc, &box, GetSysColorBrush(greyWell ? COLOR_BTNFACE : COLOR_WINDOW));
    if (indeterminate && !look.pushed) {
        Dither(dc, box);
    }
    if (look.check == BST_UNCHECKED) {
        return;
    }
    const COLORREF ink = GetSysColor(look.enabled && !indeterminate ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW);
    for (std::size_t row = 0; row < kCheckMark.size(); ++row) {
        for (std::size_t column = 0; column < kCheckMark[row].size(); ++column) {
            if (kCheckMark[row][column] == 'x') {
                SetPixel(dc, box.left + 1 + static_cast<int>(column), box.top + 1 + static_cast<int>(row), ink);
            }
        }
    }
}

void DrawRadio(HDC dc, const RECT& cell, const ButtonLook& look)
{
    const bool greyWell = look.pushed || !look.enabled;
    const COLORREF well = GetSysColor(greyWell ? COLOR_BTNFACE : COLOR_WINDOW);
    const COLORREF dot =
        look.check != BST_UNCHECKED ? GetSysColor(look.enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW) : well;
    for (int y = 0; y < kRadioSize; ++y) {
        for (int x = 0; x < kRadioSize; ++x) {
            // As on the square box, the light falls from the top left: the rings change colour at the diagonal.
            const bool upperLeft = x + y < kRadioSize - 1;
            COLORREF colour = 0;
            switch (kRadio[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
            case 'o': colour = GetSysColor(upperLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT); break;
            case 'i': colour = GetSysColor(upperLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT); break;
            case 'w': colour = well; break;
            case 'd': colour = dot; break;
            default: continue;
            }
            SetPixel(dc, cell.left + x, cell.top + y, colour);
        }
    }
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
    // A push-like check box or radio button stays down while it is checked.
    const bool checked = look.check != BST_UNCHECKED;
    const bool sunk = look.pushed || checked;
    // Raised, the light falls from the top left; pushed, the edge turns over and the face looks sunk.
    DrawEdge(dc, &r, sunk ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (checked && !look.pushed) {
        Dither(dc, r);
    }
    if (caption && *caption) {
        const HGDIOBJ oldFont = SelectCaptionFont(dc, look);
        // Pushed, the caption moves with the face as if pressed into the screen.
        RECT face = r;
        if (sunk) {
            OffsetRect(&face, 1, 1);
        }
        const CaptionPlace place = PlaceCaption(dc, face, look.style, DT_CENTER, caption);
        // Disabled, the caption is cut into the face as every kind's is; the indeterminate push-like button only
        // greys it, so the two stay told apart.
        const bool inked = look.enabled && look.check != BST_INDETERMINATE;
        DrawCaption(dc, place, caption, GetSysColor(COLOR_BTNTEXT), inked, !look.enabled);
        SelectObject(dc, oldFont);
    }
    // Drawn last and by inversion, so it shows over the caption; the whole button is repainted each time, so
    // the inversion never undoes an earlier one.
    if (look.focused) {
        RECT focus = r;
        InflateRect(&focus, -1, -1);
        DrawFocusRect(dc, &focus);
    }
}

void PaintCheckBox(HDC dc, const RECT& client, const ButtonLook& look, LPCWSTR caption, HBRUSH background, bool round)
{
    FillRect(dc, &client, background);
    const bool boxOnRight = (look.style & BS_LEFTTEXT) != 0;
    RECT box;
    box.left = boxOnRight ? client.right - kCheckBoxSize : client.left;
    box.top = VerticalStart(VerticalOf(look.style), client, kCheckBoxSize);
    box.right = box.left + kCheckBoxSize;
    box.bottom = box.top + kCheckBoxSize;
    if (round) {
        DrawRadio(dc, box, look);
    } else {
        DrawBox(dc, box, look);
    }
    if (!caption || !*caption) {
        return;
    }
    RECT area = client;
    if (boxOnRight) {
        area.right -= kCheckBoxSize + kCaptionGap;
    } else {
        area.left += kCheckBoxSize + kCaptionGap;
    }
    const HGDIOBJ oldFont = SelectCaptionFont(dc, look);
    const CaptionPlace place = PlaceCaption(dc, area, look.style, DT_LEFT, caption);
    DrawCaption(dc, place, caption, GetTextColor(dc), look.enabled, true);
    SelectObject(dc, oldFont);
    // The focus goes round the caption alone, a pixel clear of its ink.
    if (look.focused) {
        RECT focus = place.bounds;
        InflateRect(&focus, 1, 1);
        IntersectRect(&focus, &focus, &client);
        DrawFocusRect(dc, &focus);
    }
}

void PaintGroupBox(HDC dc, const RECT& client, const ButtonLook& look, LPCWSTR caption, HBRUSH background)
{
    const HGDIOBJ oldFont = SelectCaptionFont(dc, look);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The frame's top runs through the middle of the caption's line.
    RECT frame = client;
    frame.top += metrics.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (caption && *caption) {
        const RECT line{client.left + kGroupIndent, client.top, client.right - kGroupIndent,
                        client.top + metrics.tmHeight};
        const CaptionPlace place =
            PlaceCaption(dc, line, look.style & ~static_cast<DWORD>(BS_VCENTER | BS_MULTILINE), DT_LEFT, caption);
        RECT gap = place.bounds;
        InflateRect(&gap, kGroupClearance, 0);
        IntersectRect(&gap, &gap, &client);
        FillRect(dc, &gap, background);
        DrawCaption(dc, place, caption, GetTextColor(dc), look.enabled, true);
    }
    SelectObject(dc, oldFont);
}

} // namespace thinwin

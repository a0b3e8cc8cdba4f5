// MenuPainter: lays out and draws a menu bar and a pop-up menu in the classic look, the one place that says where
// each item is.
#include "user/MenuPainter.h"

#include <algorithm>
#include <string>

namespace thinwin {
namespace {

// Space on each side of a bar item's text.
constexpr int kBarItemPadding = 7;
constexpr int kPopupBorder = 3; // a raised two-pixel edge and a line of the face colour
constexpr int kItemHeight = 17;
constexpr int kSeparatorHeight = 8;
constexpr int kTextLeft = 18;  // room for a check mark before the text
constexpr int kTextRight = 18; // room for a sub-menu arrow after it
// The sub-menu arrow: a solid triangle pointing right, as wide as its half height, its tip this far from the
// item's right edge.
constexpr int kArrowHalfHeight = 3;
constexpr int kArrowTipFromRight = 9;

// What the item shows: the '&' marks are drawn as underlines, so they take no width of their own.
std::wstring WithoutMarks(const std::wstring& text)
{
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

std::wstring LabelOf(const MenuItem& item)
{
    return item.text.substr(0, item.text.find(L'\t'));
}

std::wstring ShortcutOf(const MenuItem& item)
{
    const std::size_t tab = item.text.find(L'\t');
    return tab == std::wstring::npos ? std::wstring() : item.text.substr(tab + 1);
}

// Every menu draws in the default GUI font; widths depend on the font alone, so any context measures them.
class Measure {
public:
    Measure()
        : m_dc(GetDC(nullptr))
        , m_oldFont(SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT)))
    {
    }
    ~Measure()
    {
        SelectObject(m_dc, m_oldFont);
        ReleaseDC(nullptr, m_dc);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    int Width(const std::wstring& text) const
    {
        SIZE extent{};
        GetTextExtentPoint32W(m_dc, text.c_str(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }

private:
    HDC m_dc;
    HGDIOBJ m_oldFont;
};

// The context state the painters change, put back when they are done.
class TextState {
public:
    explicit TextState(HDC dc)
        : m_dc(dc)
        , m_font(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)))
        , m_colour(GetTextColor(dc))
        , m_mode(SetBkMode(dc, TRANSPARENT))
    {
    }
    ~TextState()
    {
        SetBkMode(m_dc, m_mode);
        SetTextColor(m_dc, m_colour);
        SelectObject(m_dc, m_font);
    }
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_font;
    COLORREF m_colour;
    int m_mode;
};

int TextColour(const MenuItem& item, bool selected)
{
    return !IsSelectable(item) ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
}

void PaintSeparator(HDC dc, const RECT& item)
{
    // An etched line: a shadow row over a light one, across the middle of its place.
    const int middle = (item.top + item.bottom) / 2;
    const RECT shadow{item.left + 1, middle - 1, item.right - 1, middle};
    const RECT light{item.left + 1, middle, item.right - 1, middle + 1};
    FillRect(dc, &shadow, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(dc, &light, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
}

void PaintSubmenuArrow(HDC dc, const MenuItem& item, bool selected)
{
    const HBRUSH brush = GetSysColorBrush(TextColour(item, selected));
    const int middle = (item.rect.top + item.rect.bottom) / 2;
    const int tip = item.rect.right - kArrowTipFromRight;
    // One column for each step from the base to the tip, each a pixel shorter at both ends.
    for (int step = 0; step <= kArrowHalfHeight; ++step) {
        const int x = tip - kArrowHalfHeight + step;
        const RECT column{x, middle - kArrowHalfHeight + step, x + 1, middle + kArrowHalfHeight - step + 1};
        FillRect(dc, &column, brush);
    }
}

void PaintPopupItem(HDC dc, const MenuItem& item, bool selected)
{
    if (selected) {
        FillRect(dc, &item.rect, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    SetTextColor(dc, GetSysColor(TextColour(item, selected)));
    RECT text{item.rect.left + kTextLeft, item.rect.top, item.rect.right - kTextRight, item.rect.bottom};
    const std::wstring label = LabelOf(item);
    DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const std::wstring shortcut = ShortcutOf(item);
    if (!shortcut.empty()) {
        DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &text,
                  DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    if (item.Popup()) {
        PaintSubmenuArrow(dc, item, selected);
    }
}

} // namespace

bool IsSelectable(const MenuItem& item)
{
    return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

void LayoutMenuBar(Menu& menu, const RECT& bar)
{
    const Measure measure;
    int x = bar.left;
    for (MenuItem& item : menu.items) {
        const int width = measure.Width(WithoutMarks(item.text)) + 2 * kBarItemPadding;
        item.rect = RECT{x, bar.top, x + width, bar.bottom};
        x += width;
    }
}

SIZE LayoutPopupMenu(Menu& menu)
{
    const Measure measure;
    int widest = 0;
    int y = kPopupBorder;
    for (MenuItem& item : menu.items) {
        const int height = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
        const std::wstring shortcut = ShortcutOf(item);
        // The label is measured with its '&' marks, which leaves each pop-up a few pixels to spare.
        const int shortcutWidth = shortcut.empty() ? 0 : measure.Width(shortcut) + kTextRight;
        widest = std::max(widest, measure.Width(LabelOf(item)) + shortcutWidth);
        item.rect = RECT{kPopupBorder, y, 0, y + height};
        y += height;
    }
    const int width = kPopupBorder * 2 + kTextLeft + widest + kTextRight;
    for (MenuItem& item : menu.items) {
        item.rect.right = width - kPopupBorder;
    }
    return SIZE{width, y + kPopupBorder};
}

int MenuItemAt(const Menu& menu, POINT point)
{
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        if (PtInRect(&menu.items[i].rect, point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

POINT PlaceSubmenu(const RECT& parent, const RECT& item, SIZE size, SIZE screen)
{
    // The sub-menu's edge lies over the parent's, so the two read as one cascade.
    int x = parent.right - kPopupBorder;
    if (x + size.cx > screen.cx) {
        x = parent.left + kPopupBorder - size.cx;
    }
    int y = item.top - kPopupBorder;
    if (y + size.cy > screen.cy) {
        y = screen.cy - size.cy;
    }
    return POINT{std::max(0, x), std::max(0, y)};
}

void PaintMenuBar(HDC dc, const Menu* menu, const RECT& bar)
{
    FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
    if (!menu) {
        return;
    }
    const TextState state(dc);
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        const bool selected = static_cast<int>(i) == menu->highlighted;
        if (selected) {
            FillRect(dc, &item.rect, GetSysColorBrush(COLOR_HIGHLIGHT));
        }
        SetTextColor(dc, GetSysColor(TextColour(item, selected)));
        RECT text = item.rect;
        DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void PaintPopupMenu(HDC dc, const Menu* menu, const RECT& client)
{
    RECT face = client;
    FillRect(dc, &face, GetSysColorBrush(COLOR_MENU));
    DrawEdge(dc, &face, EDGE_RAISED, BF_RECT);
    if (!menu) {
        return;
    }
    const TextState state(dc);
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.flags & MF_SEPARATOR) {
            PaintSeparator(dc, item.rect);
        } else {
            PaintPopupItem(dc, item, static_cast<int>(i) == menu->highlighted);
        }
    }
}

} // namespace thinwin

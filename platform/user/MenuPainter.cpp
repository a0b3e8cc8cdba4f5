// MenuPainter: lays out and draws a menu bar and a pop-up menu in the classic look, the one place that says where
// each item is.
#include "user/MenuPainter.h"

#include "core/RectArithmetic.h"

#include <algorithm>
#include <string>
#include <vector>

namespace thinwin {
namespace {

// Space on each side of a bar item's text.
constexpr int kBarItemPadding = 7;
constexpr int kPopupBorder = 3; // a raised two-pixel edge and a line of the face colour
constexpr int kItemHeight = 17;
constexpr int kSeparatorHeight = 8;
constexpr int kTextLeft = 18;  // room for a check mark before the text
constexpr int kTextRight = 18; // room for a sub-menu arrow after it
constexpr int kColumnGap = 4;  // between the columns of a pop-up broken by MF_MENUBREAK or MF_MENUBARBREAK

// The marks drawn in the check margin, a row of pixels to a string: the classic check mark, and the bullet of a radio
// item.
constexpr int kMarkSize = 7;
constexpr const char* kCheckMark[kMarkSize] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};
constexpr const char* kBullet[kMarkSize] = {
    ".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", ".......",
};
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

// The default item is drawn in the default GUI font made bold; the others keep the font the context holds.
class ItemFont {
public:
    ItemFont(HDC dc, const MenuItem& item)
        : m_dc(dc)
    {
        if (!(item.flags & MF_DEFAULT)) {
            return;
        }
        LOGFONTW font{};
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
        font.lfWeight = FW_BOLD;
        m_bold = CreateFontIndirectW(&font);
        if (m_bold) {
            m_old = SelectObject(dc, m_bold);
        }
    }
    ~ItemFont()
    {
        if (m_bold) {
            SelectObject(m_dc, m_old);
            DeleteObject(m_bold);
        }
    }
    ItemFont(const ItemFont&) = delete;
    ItemFont& operator=(const ItemFont&) = delete;

private:
    HDC m_dc;
    HFONT m_bold = nullptr;
    HGDIOBJ m_old = nullptr;
};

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
    // The default item is drawn bold, so it is measured so.
    int Width(const std::wstring& text, const MenuItem& item) const
    {
        const ItemFont font(m_dc, item);
        return Width(text);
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

bool IsGrayed(const MenuItem& item)
{
    // MF_DISABLED alone cannot be chosen but is drawn as an enabled item.
    return (item.flags & MF_GRAYED) != 0;
}

int TextColour(const MenuItem& item, bool selected)
{
    return IsGrayed(item) ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
}

// Draws the item's text in the colour the context holds, or grayed in the classic embossed way: a light copy one
// pixel down and right under the shadow-coloured text. A grayed item under the highlight is grey without the light
// copy, which would not show on the highlight.
template <typename Draw>
void DrawInItemColours(HDC dc, const MenuItem& item, bool selected, Draw draw)
{
    if (IsGrayed(item) && !selected) {
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        draw(1, COLOR_BTNHIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        draw(0, COLOR_BTNSHADOW);
        return;
    }
    const int colour = TextColour(item, selected);
    SetTextColor(dc, GetSysColor(colour));
    draw(0, colour);
}

void PaintMark(HDC dc, const char* const (&mark)[kMarkSize], int left, int top, COLORREF colour)
{
    for (int y = 0; y < kMarkSize; ++y) {
        for (int x = 0; x < kMarkSize; ++x) {
            if (mark[y][x] == '#') {
                SetPixel(dc, left + x, top + y, colour);
            }
        }
    }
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

// The etched line MF_MENUBARBREAK puts down the gap before its column.
void PaintColumnBreak(HDC dc, const RECT& item, const RECT& client)
{
    const int x = item.left - kColumnGap / 2;
    const RECT shadow{x - 1, kPopupBorder, x, client.bottom - kPopupBorder};
    const RECT light{x, kPopupBorder, x + 1, client.bottom - kPopupBorder};
    FillRect(dc, &shadow, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(dc, &light, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
}

void PaintSubmenuArrow(HDC dc, const RECT& item, int offset, int colour)
{
    const HBRUSH brush = GetSysColorBrush(colour);
    const int middle = (item.top + item.bottom) / 2 + offset;
    const int tip = item.right - kArrowTipFromRight + offset;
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
    const ItemFont font(dc, item);
    const std::wstring label = LabelOf(item);
    const std::wstring shortcut = ShortcutOf(item);
    const char* const(*mark)[kMarkSize] = nullptr;
    if (item.flags & MF_CHECKED) {
        mark = (item.flags & MFT_RADIOCHECK) ? &kBullet : &kCheckMark;
    }
    const int markLeft = item.rect.left + (kTextLeft - kMarkSize) / 2;
    const int markTop = (item.rect.top + item.rect.bottom - kMarkSize) / 2;
    DrawInItemColours(dc, item, selected, [&](int offset, int colour) {
        if (mark) {
            PaintMark(dc, *mark, markLeft + offset, markTop + offset, GetSysColor(colour));
        }
        RECT text{item.rect.left + kTextLeft + offset, item.rect.top + offset, item.rect.right - kTextRight + offset,
                  item.rect.bottom + offset};
        DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (!shortcut.empty()) {
            DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &text,
                      DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        if (item.Popup()) {
            PaintSubmenuArrow(dc, item.rect, offset, colour);
        }
    });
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
    bool flushRight = false;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        MenuItem& item = menu.items[i];
        // The first item with MF_RIGHTJUSTIFY and those after it stand at the bar's right end, unless that would put
        // them over the items before.
        if ((item.flags & MF_RIGHTJUSTIFY) && !flushRight) {
            flushRight = true;
            int rest = 0;
            for (std::size_t j = i; j < menu.items.size(); ++j) {
                rest += measure.Width(WithoutMarks(menu.items[j].text), menu.items[j]) + 2 * kBarItemPadding;
            }
            x = std::max(x, static_cast<int>(bar.right) - rest);
        }
        const int width = measure.Width(WithoutMarks(item.text), item) + 2 * kBarItemPadding;
        item.rect = RECT{x, bar.top, x + width, bar.bottom};
        x += width;
    }
}

SIZE LayoutPopupMenu(Menu& menu)
{
    const Measure measure;
    // First each item's column and rows, with each column's widest text; then the columns side by side.
    std::vector<int> widest(1, 0);
    std::vector<std::size_t> columnOf;
    columnOf.reserve(menu.items.size());
    int y = kPopupBorder;
    int bottom = kPopupBorder;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        MenuItem& item = menu.items[i];
        if (i > 0 && (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
            widest.push_back(0);
            y = kPopupBorder;
        }
        const int height = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
        const std::wstring shortcut = ShortcutOf(item);
        // The label is measured with its '&' marks, which leaves each pop-up a few pixels to spare.
        const int shortcutWidth = shortcut.empty() ? 0 : measure.Width(shortcut, item) + kTextRight;
        widest.back() = std::max(widest.back(), measure.Width(LabelOf(item), item) + shortcutWidth);
        columnOf.push_back(widest.size() - 1);
        item.rect = RECT{0, y, 0, y + height};
        y += height;
        bottom = std::max(bottom, y);
    }
    std::vector<int> left(widest.size(), kPopupBorder);
    for (std::size_t c = 1; c < widest.size(); ++c) {
        left[c] = left[c - 1] + kTextLeft + widest[c - 1] + kTextRight + kColumnGap;
    }
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        MenuItem& item = menu.items[i];
        const std::size_t column = columnOf[i];
        item.rect.left = left[column];
        item.rect.right = left[column] + kTextLeft + widest[column] + kTextRight;
    }
    const int width = left.back() + kTextLeft + widest.back() + kTextRight + kPopupBorder;
    return SIZE{width, bottom + kPopupBorder};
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
        const ItemFont font(dc, item);
        DrawInItemColours(dc, item, selected, [&](int offset, int /*colour*/) {
            RECT text = Offset(item.rect, offset, offset);
            DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        });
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
        if (i > 0 && (item.flags & MF_MENUBARBREAK)) {
            PaintColumnBreak(dc, item.rect, client);
        }
        if (item.flags & MF_SEPARATOR) {
            PaintSeparator(dc, item.rect);
        } else {
            PaintPopupItem(dc, item, static_cast<int>(i) == menu->highlighted);
        }
    }
}

} // namespace thinwin

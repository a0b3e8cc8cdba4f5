// ListBox: the item height, the integral height and the top index of a list box window.
#include "controls/ListBox.h"

#include "controls/ListBoxScrollBar.h"

#include <windows.h>

#include <algorithm>
#include <unordered_set>

namespace thinwin {
namespace {

// The tallest item the platform's list boxes take, since an item's height is kept in a byte there.
constexpr int kMostItemHeight = 255;

int HeightOfFont(HWND hwnd, HFONT font)
{
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ previous = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return std::clamp(static_cast<int>(metrics.tmHeight), 1, kMostItemHeight);
}

int ClientHeight(HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    return client.bottom;
}

// The windows that hold a list box's state; a hash set, since every item message across the forms asks.
std::unordered_set<HWND>& LiveLists()
{
    static std::unordered_set<HWND> lists;
    return lists;
}

} // namespace

ListBox::ListBox(HWND hwnd)
    : m_hwnd(hwnd)
    , m_itemHeight(HeightOfFont(hwnd, nullptr))
    , m_scrollBar((GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VSCROLL) != 0)
{
    LiveLists().insert(hwnd);
}

ListBox::~ListBox()
{
    LiveLists().erase(m_hwnd);
}

bool ListBox::Lives(HWND hwnd)
{
    return LiveLists().count(hwnd) != 0;
}

ListBox* ListBox::Of(HWND hwnd)
{
    return reinterpret_cast<ListBox*>(GetWindowLongPtrA(hwnd, 0));
}

DWORD ListBox::Style() const
{
    return static_cast<DWORD>(GetWindowLongPtrA(m_hwnd, GWL_STYLE));
}

bool ListBox::AllowsSeveral() const
{
    return (Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

void ListBox::SetFont(HFONT font)
{
    m_font = font;
    SetItemHeight(HeightOfFont(m_hwnd, font));
}

void ListBox::SetItemHeight(int height)
{
    m_itemHeight = std::clamp(height, 1, kMostItemHeight);
    FitIntegralHeight();
    Relayout();
    Invalidate();
}

void ListBox::FitIntegralHeight()
{
    if (Style() & LBS_NOINTEGRALHEIGHT) {
        return;
    }
    const int height = ClientHeight(m_hwnd);
    const int excess = height % m_itemHeight;
    // A client area lower than one item is left as it is rather than shrunk to nothing.
    if (excess == 0 || height < m_itemHeight) {
        return;
    }
    RECT window{};
    GetWindowRect(m_hwnd, &window);
    SetWindowPos(m_hwnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - excess,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ListBox::VisibleCount() const
{
    return std::max(ClientHeight(m_hwnd) / m_itemHeight, 1);
}

int ListBox::MaxTop() const
{
    return std::max(m_items.Count() - VisibleCount(), 0);
}

void ListBox::SetTop(int top)
{
    top = std::clamp(top, 0, MaxTop());
    if (top != m_top) {
        m_top = top;
        Invalidate();
    }
    if (m_scrollBar) {
        ShowListScrollState(m_hwnd, m_items.Count(), VisibleCount(), m_top);
    }
}

void ListBox::ScrollIntoView(int index, bool partlyIsEnough)
{
    if (!m_items.Valid(index)) {
        return;
    }
    const int visible = VisibleCount();
    const bool partlyShown = ClientHeight(m_hwnd) > visible * m_itemHeight;
    if (index < m_top) {
        SetTop(index);
    } else if (index >= m_top + visible && !(partlyIsEnough && partlyShown && index == m_top + visible)) {
        SetTop(index - visible + 1);
    }
}

void ListBox::Relayout()
{
    SetTop(m_top);
}

RECT ListBox::ItemRect(int index) const
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const int top = (index - m_top) * m_itemHeight;
    return RECT{0, top, client.right, top + m_itemHeight};
}

int ListBox::SlotAt(int y) const
{
    if (y < 0) {
        return -1;
    }
    return m_top + y / m_itemHeight;
}

void ListBox::Invalidate() const
{
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

HWND ListBox::Owner() const
{
    return m_owner ? m_owner : GetParent(m_hwnd);
}

void ListBox::Notify(WORD code) const
{
    if (const HWND parent = Owner()) {
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hwnd), code), reinterpret_cast<LPARAM>(m_hwnd));
    }
}

} // namespace thinwin

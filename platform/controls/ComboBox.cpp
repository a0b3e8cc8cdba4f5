// ComboBox: the sizes and the layout of a combo box's parts, and what its list and field show of the selection.
#include "controls/ComboBox.h"

#include "controls/ComboBoxField.h"

#include <windows.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace thinwin {
namespace {

// The sunken edge round the field, and the pixel between it and the highlighted item.
constexpr int kEdge = 2;
constexpr int kItemGap = 1;

// A null font is measured as the system font, the one a combo box uses before any WM_SETFONT.
int HeightOfFont(HWND hwnd, HFONT font)
{
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ previous = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The earlier font goes back in before the release, so the caller's font is not left selected
    // in the context.
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return static_cast<int>(metrics.tmHeight);
}

// The constructor and destructor keep this set in step with the living objects, so Lives can
// answer for any handle without reading the window's extra word.
std::unordered_set<HWND>& LiveCombos()
{
    static std::unordered_set<HWND> combos;
    return combos;
}

} // namespace

ComboBox::ComboBox(HWND hwnd)
    : m_hwnd(hwnd)
    , m_fieldHeight(HeightOfFont(hwnd, nullptr) + 2 * kItemGap)
{
    LiveCombos().insert(hwnd);
}

ComboBox::~ComboBox()
{
    LiveCombos().erase(m_hwnd);
}

bool ComboBox::Lives(HWND hwnd)
{
    return LiveCombos().count(hwnd) != 0;
}

// Word 0 holds the object's address only in windows of this class; for a handle of unknown class,
// ask Lives first.
ComboBox* ComboBox::Of(HWND hwnd)
{
    return reinterpret_cast<ComboBox*>(GetWindowLongPtrA(hwnd, 0));
}

DWORD ComboBox::Style() const
{
    return static_cast<DWORD>(GetWindowLongPtrA(m_hwnd, GWL_STYLE));
}

// This replaces a height set through SetFieldHeight and moves nothing itself: the caller must
// resize the window and lay out its parts afterwards.
void ComboBox::SetFont(HFONT font)
{
    m_font = font;
    m_fieldHeight = HeightOfFont(m_hwnd, font) + 2 * kItemGap;
}

// The gap counts here as well as in the field height: a font 16 high gives a field height of 18
// and a closed height of 18 + 2 * (2 + 1) = 24. ItemRect takes the same amounts off again, running
// from 3 to 21, which is 18.
int ComboBox::ClosedHeight() const
{
    return m_fieldHeight + 2 * (kEdge + kItemGap);
}

RECT ComboBox::ButtonRect() const
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    if (Simple()) {
        return RECT{};
    }
    const int bottom = std::min<int>(client.bottom, ClosedHeight()) - kEdge;
    const int right = client.right - kEdge;
    // In a window narrower than the scroll bar's width the button shrinks and stops at the left
    // edge.
    const int left = std::max<int>(kEdge, right - GetSystemMetrics(SM_CXVSCROLL));
    return RECT{left, kEdge, right, std::max(bottom, kEdge)};
}

RECT ComboBox::FieldRect() const
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    const int bottom = std::min<int>(client.bottom, ClosedHeight()) - kEdge;
    // A simple combo box's ButtonRect is all zeros, so taking its left side here would leave the
    // field no width.
    const int right = Simple() ? client.right - kEdge : ButtonRect().left;
    return RECT{kEdge, kEdge, std::max(right, kEdge), std::max(bottom, kEdge)};
}

RECT ComboBox::ItemRect() const
{
    RECT item = FieldRect();
    InflateRect(&item, -kItemGap, -kItemGap);
    // Shrinking a field under two pixels wide or high would turn the rectangle inside out; it is
    // made empty instead.
    item.right = std::max(item.right, item.left);
    item.bottom = std::max(item.bottom, item.top);
    return item;
}

int ComboBox::Selection() const
{
    return static_cast<int>(SendMessageW(m_list, LB_GETCURSEL, 0, 0));
}

std::wstring ComboBox::ItemText(int index) const
{
    // The list answers a negative length (LB_ERR) for an index it does not have, -1 included.
    const LRESULT length = SendMessageW(m_list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) {
        return std::wstring();
    }
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(m_list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return std::wstring(text.data());
}

void ComboBox::Layout()
{
    const RECT item = ItemRect();
    if (m_edit) {
        MoveWindow(m_edit, item.left, item.top, item.right - item.left, item.bottom - item.top, TRUE);
    }
    if (Simple() && m_list) {
        RECT client{};
        GetClientRect(m_hwnd, &client);
        const int top = ClosedHeight();
        const int height = std::max<int>(client.bottom - top, 0);
        MoveWindow(m_list, 0, top, client.right, height, TRUE);
        // The list kept whole items: the combo box ends where the list does.
        RECT list{};
        GetWindowRect(m_list, &list);
        // If 100 pixels were offered and the list settled at 96, the window loses 4. The resize
        // brings WM_SIZE and so Layout again, which stops here once the list fills its room.
        if (!(Style() & CBS_NOINTEGRALHEIGHT) && list.bottom - list.top < height) {
            RECT window{};
            GetWindowRect(m_hwnd, &window);
            SetWindowPos(m_hwnd, nullptr, 0, 0, window.right - window.left,
                         window.bottom - window.top - (height - (list.bottom - list.top)),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

void ComboBox::ShowSelectionInField()
{
    if (m_edit) {
        const int selected = Selection();
        const std::wstring text = selected < 0 ? std::wstring() : ItemText(selected);
        // The handle is copied because this object may be deleted during the call below; no member
        // is read after it.
        const HWND edit = m_edit;
        // The field may go with its combo box while it is told.
        SetFieldText(m_hwnd, text.c_str());
        if (IsWindow(edit)) {
            SendMessageW(edit, EM_SETSEL, 0, -1);
        }
        return;
    }
    Invalidate();
}

void ComboBox::Invalidate() const
{
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

// The object may be gone when the send returns, so nothing here touches it afterwards.
void ComboBox::Notify(int code) const
{
    if (const HWND parent = GetParent(m_hwnd)) {
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hwnd), static_cast<WORD>(code)),
                     reinterpret_cast<LPARAM>(m_hwnd));
    }
}

} // namespace thinwin

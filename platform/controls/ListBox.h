// ListBox: one list box window's state: its items, its font and item height, and which items it shows.
#pragma once

#include "controls/ListBoxItems.h"

#include <windows.h>

namespace thinwin {

// Kept behind the window's only extra word from WM_NCCREATE to WM_NCDESTROY. Anything that sends a message may
// destroy the window, so a caller that sent one fetches the state again through Of before touching it.
class ListBox {
public:
    explicit ListBox(HWND hwnd);
    ~ListBox();
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    // Null before WM_NCCREATE, after WM_NCDESTROY and once the window is gone.
    static ListBox* Of(HWND hwnd);
    // Whether a list box's state lives for the window: from its WM_NCCREATE to its WM_NCDESTROY.
    static bool Lives(HWND hwnd);

    HWND Window() const { return m_hwnd; }
    ListBoxItems& Items() { return m_items; }
    const ListBoxItems& Items() const { return m_items; }

    DWORD Style() const;
    // LBS_MULTIPLESEL or LBS_EXTENDEDSEL: more than one item may be selected.
    bool AllowsSeveral() const;
    bool Extended() const { return (Style() & LBS_EXTENDEDSEL) != 0; }

    HFONT Font() const { return m_font; }
    // The items take the font's height, as they do on the platform.
    void SetFont(HFONT font);
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);
    // Without LBS_NOINTEGRALHEIGHT the window is shrunk so that its client area holds whole items: when it is
    // made, when it is resized and when the item height changes.
    void FitIntegralHeight();

    int Top() const { return m_top; }
    // Clamped so that the last page is full; repaints and shows the new state when the top moves.
    void SetTop(int top);
    // The items wholly in the client area; one at least, so that a page always moves.
    int VisibleCount() const;
    int MaxTop() const;
    // Scrolls the least that shows the item whole, or at all when partly is enough.
    void ScrollIntoView(int index, bool partlyIsEnough = false);
    // The top moved or the items changed: the top is clamped again and the scroll state shown.
    void Relayout();

    // Client coordinates of the item's slot; those above the top lie above the client area.
    RECT ItemRect(int index) const;
    // The item in the slot at the client height y, which may be past the last item, or -1 above the client area.
    int SlotAt(int y) const;

    // Repaints on the next paint; a change of the list repaints the whole client area.
    void Invalidate() const;

    // The window told of the list's changes and asked for its colours: its parent, or the window that made it its
    // part (a combo box's list, a pop-up whose owner is the combo box's top-level window).
    HWND Owner() const;
    void SetOwner(HWND owner) { m_owner = owner; }
    // WM_COMMAND to the owner; the caller fetches the state again afterwards.
    void Notify(WORD code) const;
    bool Notifies() const { return (Style() & LBS_NOTIFY) != 0; }

    // Input state.
    bool focused = false;
    bool tracking = false; // the left button went down on the list and has not come up
    bool changedWhileTracking = false;
    POINT lastPointer{};    // where the pointer was at the last move of a press, in client coordinates
    int wheelRemainder = 0; // part of a notch left over from the last WM_MOUSEWHEEL

private:
    HWND m_hwnd;
    HWND m_owner = nullptr;
    ListBoxItems m_items;
    HFONT m_font = nullptr;
    int m_itemHeight = 0;
    int m_top = 0;
    // Made with WS_VSCROLL: the bar comes and goes with the need to scroll, so the style no longer says.
    bool m_scrollBar = false;
};

} // namespace thinwin

// ComboBox: one combo box window's state: its parts (the list, the edit field), its sizes and its drop-down state.
#pragma once

#include <windows.h>

#include <string>

namespace thinwin {

// The control identifiers the platform gives a combo box's own windows.
constexpr int kComboListId = 1000;
constexpr int kComboEditId = 1001;

// Kept behind the window's only extra word from WM_NCCREATE to WM_NCDESTROY. Anything that sends a message may
// destroy the window, so a caller that sent one fetches the state again through Of before touching it.
class ComboBox {
public:
    explicit ComboBox(HWND hwnd);
    ~ComboBox();
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

    // Null before WM_NCCREATE, after WM_NCDESTROY and once the window is gone.
    static ComboBox* Of(HWND hwnd);
    // Whether a combo box's state lives for the window: from its WM_NCCREATE to its WM_NCDESTROY.
    static bool Lives(HWND hwnd);

    HWND Window() const { return m_hwnd; }
    DWORD Style() const;
    // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST.
    DWORD Kind() const { return Style() & CBS_DROPDOWNLIST; }
    bool Simple() const { return Kind() == CBS_SIMPLE; }
    bool DropDownList() const { return Kind() == CBS_DROPDOWNLIST; }

    HWND List() const { return m_list; }
    void SetList(HWND list) { m_list = list; }
    // Null in a drop-down list, which draws the selected item itself.
    HWND Edit() const { return m_edit; }
    void SetEdit(HWND edit) { m_edit = edit; }

    HFONT Font() const { return m_font; }
    void SetFont(HFONT font);
    // The height of the field's item: the font's with a pixel above and below, or what CB_SETITEMHEIGHT set.
    int FieldHeight() const { return m_fieldHeight; }
    void SetFieldHeight(int height) { m_fieldHeight = height; }
    // The combo box window's own height while its list is closed: the field within the sunken edge.
    int ClosedHeight() const;
    // The height the program gave the combo box: with the list dropped, for the drop-down styles.
    int GivenHeight() const { return m_givenHeight; }
    void SetGivenHeight(int height) { m_givenHeight = height; }

    // Client coordinates: the button at the right, inside the edge (empty in a simple combo box), and the field
    // left of it.
    RECT ButtonRect() const;
    RECT FieldRect() const;
    // The field's item within the field: where the selection is highlighted and the focus rectangle drawn.
    RECT ItemRect() const;

    // The list's selection, or -1.
    int Selection() const;
    // The item's text, or an empty string for an index outside the list.
    std::wstring ItemText(int index) const;
    // Places the layout of the parts: the edit field over the field, and a simple combo box's list below it.
    void Layout();
    // The edit field shows the selected item's text, all of it selected, as the platform's does when the selection
    // changes; a drop-down list repaints its field.
    void ShowSelectionInField();

    void Invalidate() const;
    // WM_COMMAND to the parent; the caller fetches the state again afterwards.
    void Notify(int code) const;

    // Input state.
    bool focused = false;
    bool dropped = false;
    bool extendedUi = false;
    bool buttonPressed = false;  // the press that opened the list is held
    bool pressInList = false;    // a press went down on the dropped list and has not come up
    bool closing = false;        // the list is being closed: the capture it lets go of is no cancel
    bool lendingCapture = false; // the list's scroll bar tracks a press with the capture of its own
    bool sizing = false;         // the control sets its own height: no new given height
    bool settingText = false;    // the combo box sets its edit field's text: no typing to tell of
    HWND focusGoingTo = nullptr; // where the focus goes from the edit field as it leaves
    // The selection the parent was last told of; a cancelled drop-down returns to it.
    int toldSelection = -1;

private:
    HWND m_hwnd;
    HWND m_list = nullptr;
    HWND m_edit = nullptr;
    HFONT m_font = nullptr;
    int m_fieldHeight = 0;
    int m_givenHeight = 0;
};

} // namespace thinwin

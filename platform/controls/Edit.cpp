// Edit: the state of an edit control window, its scroll bars and caret, and what follows each edit.
#include "controls/Edit.h"

#include <windows.h>

#include <algorithm>
#include <unordered_set>

namespace thinwin {
namespace {

// The windows that hold an edit control's state; a hash set, since every text message across the forms asks.
std::unordered_set<HWND>& LiveEdits()
{
    static std::unordered_set<HWND> edits;
    return edits;
}

DWORD StyleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
}

} // namespace

Edit::Edit(HWND hwnd)
    : m_hwnd(hwnd)
    , m_text((StyleOf(hwnd) & ES_MULTILINE) != 0)
    , m_view(hwnd, m_text)
{
    LiveEdits().insert(hwnd);
    ApplyStyle();
}

Edit::~Edit()
{
    LiveEdits().erase(m_hwnd);
}

bool Edit::Lives(HWND hwnd)
{
    return LiveEdits().count(hwnd) != 0;
}

Edit* Edit::Of(HWND hwnd)
{
    return Lives(hwnd) ? reinterpret_cast<Edit*>(GetWindowLongPtrA(hwnd, 0)) : nullptr;
}

DWORD Edit::Style() const
{
    return StyleOf(m_hwnd);
}

void Edit::ApplyStyle()
{
    const DWORD style = Style();
    m_text.SetDigitsOnly((style & ES_NUMBER) != 0);
    m_text.SetCase((style & ES_UPPERCASE)   ? EditText::Case::Upper
                   : (style & ES_LOWERCASE) ? EditText::Case::Lower
                                            : EditText::Case::AsTyped);
    // A multi-line control shows its text as it is, whatever ES_PASSWORD says.
    m_text.SetPassword((style & ES_PASSWORD) && !MultiLine());
}

void Edit::Invalidate() const
{
    InvalidateRect(m_hwnd, nullptr, TRUE);
}

void Edit::ShowState()
{
    const DWORD style = Style();
    if (style & WS_VSCROLL) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = static_cast<int>(std::max<std::size_t>(m_text.LineCount(), 1) - 1);
        info.nPage = static_cast<UINT>(m_view.VisibleLines());
        info.nPos = static_cast<int>(m_view.FirstLine());
        SetScrollInfo(m_hwnd, SB_VERT, &info, TRUE);
    }
    if (style & WS_HSCROLL) {
        const RECT rect = m_view.FormatRect();
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = std::max(m_view.Widest() - 1, 0);
        info.nPage = static_cast<UINT>(std::max(static_cast<int>(rect.right - rect.left), 0));
        info.nPos = m_view.XOffset();
        SetScrollInfo(m_hwnd, SB_HORZ, &info, TRUE);
    }
}

void Edit::PlaceCaret() const
{
    if (focused) {
        const POINT at = m_view.PositionOf(m_text.Caret());
        SetCaretPos(at.x, at.y);
    }
}

void Edit::Notify(WORD code) const
{
    if (const HWND parent = GetParent(m_hwnd)) {
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_hwnd), code), reinterpret_cast<LPARAM>(m_hwnd));
    }
}

Edit* AfterEdit(HWND hwnd, const EditOutcome& outcome, bool notify)
{
    Edit* edit = Edit::Of(hwnd);
    if (edit && outcome.changed) {
        edit->modified = true;
        edit->View().ScrollToCaret();
        edit->ShowState();
        // EN_UPDATE comes once the text is laid out and before it is drawn, EN_CHANGE once it is on the screen.
        if (notify) {
            edit->Notify(EN_UPDATE);
            edit = Edit::Of(hwnd);
        }
        if (edit) {
            edit->Invalidate();
            UpdateWindow(hwnd);
            edit = Edit::Of(hwnd);
        }
        if (edit) {
            edit->PlaceCaret();
            if (notify) {
                edit->Notify(EN_CHANGE);
                edit = Edit::Of(hwnd);
            }
        }
    }
    if (edit && outcome.cutByLimit) {
        edit->Notify(EN_MAXTEXT);
        edit = Edit::Of(hwnd);
    }
    return edit;
}

void AfterMove(Edit& edit)
{
    edit.View().ScrollToCaret();
    edit.ShowState();
    edit.Invalidate();
    edit.PlaceCaret();
}

} // namespace thinwin

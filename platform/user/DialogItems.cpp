// DialogItems: the calls that reach a dialog's control by its identifier: its text, a number in it, its check
// state, any message.
#include "user/Window.h"

#include <climits>
#include <cstdint>
#include <string>

namespace thinwin {
namespace {

// The longest text GetDlgItemInt reads: far more than any number the result can hold, with spaces around it.
constexpr int kNumberTextLimit = 256;

// A decimal number after leading spaces, with a minus sign when signed, and nothing but spaces after it; false for
// anything else and for a number the result cannot hold.
bool ParseNumber(const std::wstring& text, bool isSigned, UINT& value)
{
    // Only spaces are skipped, so a leading tab fails as a non-digit. Empty or all-space text ends
    // here, which keeps the text[at] read below in range.
    std::size_t at = text.find_first_not_of(L' ');
    if (at == std::wstring::npos) {
        return false;
    }
    bool negative = false;
    // When unsigned, a minus stays in place, stops the digit loop at once and fails the check for
    // at least one digit.
    if (isSigned && text[at] == L'-') {
        negative = true;
        ++at;
    }
    const std::size_t digitsStart = at;
    std::uint64_t number = 0;
    // The negative side reaches one further: signed "-2147483648" passes and "2147483648" does
    // not, while unsigned text may go up to 4294967295.
    const std::uint64_t limit = isSigned ? (negative ? std::uint64_t{INT_MAX} + 1 : INT_MAX) : UINT_MAX;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        number = number * 10 + static_cast<std::uint64_t>(text[at] - L'0');
        // Checking after each digit keeps number within 32 bits before the next multiplication, so
        // a long run of digits cannot overflow the 64-bit sum.
        if (number > limit) {
            return false;
        }
    }
    // "12  " passes; "-", "12a" and "1 2" fail.
    if (at == digitsStart || text.find_first_not_of(L' ', at) != std::wstring::npos) {
        return false;
    }
    // Negating as unsigned avoids signed overflow for the lowest int: "-5" becomes 0xFFFFFFFB,
    // which the caller casts back to int.
    value = negative ? static_cast<UINT>(0U - static_cast<UINT>(number)) : static_cast<UINT>(number);
    return true;
}

// Leaves an empty string where no control will fill the buffer; a null buffer or a size of zero or
// less is left untouched.
template <typename Char>
void ClearBuffer(Char* buffer, int size)
{
    if (buffer && size > 0) {
        buffer[0] = Char{};
    }
}

} // namespace
} // namespace thinwin

using thinwin::ClearBuffer;
using thinwin::kNumberTextLimit;
using thinwin::ParseNumber;

extern "C" {

UINT WINAPI GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax)
{
    const HWND control = GetDlgItem(hDlg, nIDDlgItem);
    if (!control) {
        ClearBuffer(lpString, cchMax);
        return 0;
    }
    // WM_GETTEXT counts the terminator in cchMax but not in the length it returns.
    return static_cast<UINT>(
        SendMessageA(control, WM_GETTEXT, static_cast<WPARAM>(cchMax), reinterpret_cast<LPARAM>(lpString)));
}

UINT WINAPI GetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPWSTR lpString, int cchMax)
{
    const HWND control = GetDlgItem(hDlg, nIDDlgItem);
    if (!control) {
        ClearBuffer(lpString, cchMax);
        return 0;
    }
    return static_cast<UINT>(
        SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(cchMax), reinterpret_cast<LPARAM>(lpString)));
}

BOOL WINAPI SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString)
{
    const HWND control = GetDlgItem(hDlg, nIDDlgItem);
    return control ? static_cast<BOOL>(SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)))
                   : FALSE;
}

BOOL WINAPI SetDlgItemTextW(HWND hDlg, int nIDDlgItem, LPCWSTR lpString)
{
    const HWND control = GetDlgItem(hDlg, nIDDlgItem);
    return control ? static_cast<BOOL>(SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)))
                   : FALSE;
}

UINT WINAPI GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned)
{
    // Cleared first, so each early return reports failure; a result of 0 alone could also be a
    // real zero.
    if (lpTranslated) {
        *lpTranslated = FALSE;
    }
    const HWND control = GetDlgItem(hDlg, nIDDlgItem);
    if (!control) {
        return 0;
    }
    // Zero-filled, so a control that writes nothing yields empty text, which ParseNumber rejects.
    wchar_t buffer[kNumberTextLimit] = {};
    SendMessageW(control, WM_GETTEXT, kNumberTextLimit, reinterpret_cast<LPARAM>(buffer));
    UINT value = 0;
    if (!ParseNumber(buffer, bSigned != FALSE, value)) {
        return 0;
    }
    if (lpTranslated) {
        *lpTranslated = TRUE;
    }
    return value;
}

BOOL WINAPI SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned)
{
    // The same bits print differently: 0xFFFFFFFF gives "-1" when signed and "4294967295" when
    // not.
    const std::wstring text =
        bSigned ? std::to_wstring(static_cast<int>(uValue)) : std::to_wstring(static_cast<unsigned>(uValue));
    return SetDlgItemTextW(hDlg, nIDDlgItem, text.c_str());
}

BOOL WINAPI CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    const HWND control = GetDlgItem(hDlg, nIDButton);
    if (!control) {
        return FALSE;
    }
    SendMessageA(control, BM_SETCHECK, uCheck, 0);
    // TRUE says that the control was found, not that it changed its state.
    return TRUE;
}

// A missing control gives 0, the same value as BST_UNCHECKED.
UINT WINAPI IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    const HWND control = GetDlgItem(hDlg, nIDButton);
    return control ? static_cast<UINT>(SendMessageA(control, BM_GETCHECK, 0, 0)) : 0;
}

BOOL WINAPI CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    // Tells a handle without a window record, which fails, from a window without children, which
    // succeeds with nothing to do.
    if (!thinwin::FindWindowRecord(hDlg)) {
        return FALSE;
    }
    // Walks direct children only and picks them by identifier, whatever their class or order. With
    // 10 to 12 as the range and 11 to check, 10 and 12 are cleared and 11 is set; an identifier to
    // check outside the range leaves the whole range cleared.
    for (HWND child = GetWindow(hDlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        if (id >= nIDFirstButton && id <= nIDLastButton) {
            SendMessageA(child, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    return TRUE;
}

// A 0 may be the control's own answer or mean that there is no such control.
LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(hDlg, nIDDlgItem);
    return control ? SendMessageA(control, Msg, wParam, lParam) : 0;
}

LRESULT WINAPI SendDlgItemMessageW(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(hDlg, nIDDlgItem);
    return control ? SendMessageW(control, Msg, wParam, lParam) : 0;
}

} // extern "C"

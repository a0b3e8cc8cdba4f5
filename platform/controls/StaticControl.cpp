// StaticControl: the predefined "STATIC" window class: text laid out by its SS_ style in the colours its parent
// picks through WM_CTLCOLORSTATIC, transparent to the mouse unless SS_NOTIFY asks for its clicks.
#include "controls/StaticControl.h"

#include "controls/DefaultProcInForm.h"

#include <windows.h>

#include <string>

namespace thinwin {
namespace {

// The window's extra bytes hold the font WM_SETFONT gave it: null until then, when it draws in the system font.
constexpr int kFontOffset = 0;
constexpr int kExtraBytes = sizeof(LONG_PTR);

DWORD StyleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

bool DrawsText(DWORD style)
{
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: return true;
    default: return false;
    }
}

UINT TextFormat(DWORD style)
{
    UINT format = 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER: format = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS; break;
    case SS_RIGHT: format = DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS; break;
    case SS_SIMPLE: format = DT_LEFT | DT_SINGLELINE; break;
    case SS_LEFTNOWORDWRAP: format = DT_LEFT | DT_EXPANDTABS; break;
    default: format = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS; break;
    }
    if (style & SS_NOPREFIX) {
        format |= DT_NOPREFIX;
    }
    // Centring vertically is defined for one line only, so the text is kept to one.
    if (style & SS_CENTERIMAGE) {
        format = (format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE | DT_VCENTER;
    }
    return format;
}

// The window the control asks for colours: its parent, or itself when it has none.
HWND ParentOf(HWND hwnd)
{
    const HWND parent = GetParent(hwnd);
    return parent ? parent : hwnd;
}

void Notify(HWND hwnd, WORD code)
{
    if (const HWND parent = GetParent(hwnd)) {
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code), reinterpret_cast<LPARAM>(hwnd));
    }
}

// The parent sets the context's colours and answers the background brush; one that answers nothing gets what its
// default procedure would have given, as if it had passed the message on.
HBRUSH ChooseColors(HWND hwnd, HDC hdc)
{
    const HWND parent = ParentOf(hwnd);
    const auto dc = reinterpret_cast<WPARAM>(hdc);
    const auto self = reinterpret_cast<LPARAM>(hwnd);
    if (const LRESULT brush = SendMessageA(parent, WM_CTLCOLORSTATIC, dc, self)) {
        return reinterpret_cast<HBRUSH>(brush);
    }
    return reinterpret_cast<HBRUSH>(DefWindowProcA(parent, WM_CTLCOLORSTATIC, dc, self));
}

// Read in the wide form, so that text set by either form draws whole, characters outside the code page included.
std::wstring TextOf(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Paint(HWND hwnd, HDC hdc)
{
    auto font = reinterpret_cast<HFONT>(GetWindowLongPtrA(hwnd, kFontOffset));
    if (!font) {
        font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    }
    // The font goes in first, so that a parent may still choose another while it picks the colours.
    const HGDIOBJ previousFont = SelectObject(hdc, font);
    const HBRUSH brush = ChooseColors(hwnd, hdc);
    // The parent may have destroyed the control while it was asked.
    if (IsWindow(hwnd)) {
        const DWORD style = StyleOf(hwnd);
        RECT client;
        GetClientRect(hwnd, &client);
        if (brush) {
            FillRect(hdc, &client, brush);
        }
        if (DrawsText(style)) {
            if (!IsWindowEnabled(hwnd) && (style & SS_TYPEMASK) != SS_SIMPLE) {
                SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
            }
            const std::wstring text = TextOf(hwnd);
            DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &client, TextFormat(style));
        }
    }
    SelectObject(hdc, previousFont);
}

// The control draws at once rather than when the queue next gets to it, as the platform's own controls do.
void Repaint(HWND hwnd)
{
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
}

template <bool kUnicode>
LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NCHITTEST: return (StyleOf(hwnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    // The press reports the click; the release does nothing.
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        if (StyleOf(hwnd) & SS_NOTIFY) {
            Notify(hwnd, STN_CLICKED);
        }
        break;
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
        if (StyleOf(hwnd) & SS_NOTIFY) {
            Notify(hwnd, STN_DBLCLK);
        }
        break;
    case WM_ENABLE:
        if (StyleOf(hwnd) & SS_NOTIFY) {
            Notify(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        }
        if (IsWindow(hwnd)) {
            Repaint(hwnd);
        }
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = DefaultProcInForm<kUnicode>(hwnd, msg, wParam, lParam);
        Repaint(hwnd);
        return result;
    }
    case WM_SETFONT:
        SetWindowLongPtrA(hwnd, kFontOffset, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam)) {
            Repaint(hwnd);
        }
        return 0;
    case WM_GETFONT: return GetWindowLongPtrA(hwnd, kFontOffset);
    // Painting fills the background with the parent's brush, so there is nothing to erase beforehand.
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        if (hdc) {
            Paint(hwnd, hdc);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: break;
    }
    return DefaultProcInForm<kUnicode>(hwnd, msg, wParam, lParam);
}

} // namespace

WNDCLASSA StaticClassInfo()
{
    WNDCLASSA info{};
    // No CS_HREDRAW or CS_VREDRAW: a resize repaints only what it uncovers, as the platform's class does.
    info.style = CS_DBLCLKS | CS_PARENTDC;
    info.lpfnWndProc = StaticProc<false>;
    info.cbWndExtra = kExtraBytes;
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.lpszClassName = "STATIC";
    return info;
}

WNDPROC StaticUnicodeProc()
{
    return StaticProc<true>;
}

} // namespace thinwin

// StaticControl: the predefined "STATIC" window class: text laid out by its SS_ style in the colours its parent
// picks through WM_CTLCOLORSTATIC, an icon, or a fixed rectangle, frame or etched line; transparent to the mouse
// unless SS_NOTIFY asks for its clicks.
#include "controls/StaticControl.h"

#include "controls/DefaultProcInForm.h"

#include <windows.h>

#include <string>
#include <type_traits>

namespace thinwin {
namespace {

// The window's extra bytes hold the font WM_SETFONT gave it (null until then, when it draws in the system font) and
// the icon an SS_ICON control shows (null while it has none).
constexpr int kFontOffset = 0;
constexpr int kIconOffset = sizeof(LONG_PTR);
constexpr int kExtraBytes = 2 * sizeof(LONG_PTR);

DWORD StyleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

DWORD TypeOf(DWORD style)
{
    return style & SS_TYPEMASK;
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
    // An ellipsis also keeps the text to one line. SS_SIMPLE's line is never shortened. On a single line a word
    // ellipsis falls where an end ellipsis does: the word that crosses the edge is the end that is cut.
    const DWORD ellipsis = style & SS_ELLIPSISMASK;
    if (ellipsis && TypeOf(style) != SS_SIMPLE) {
        format = (format & ~static_cast<UINT>(DT_WORDBREAK)) | DT_SINGLELINE;
        format |= ellipsis == SS_PATHELLIPSIS ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS;
    }
    return format;
}

// The fixed colours of the rectangles and frames. Their names come from the window colours they once were; since
// the three-dimensional look they are the 3-D colours, whatever the parent answers to WM_CTLCOLORSTATIC.
int FixedColorOf(DWORD type)
{
    switch (type) {
    case SS_BLACKRECT:
    case SS_BLACKFRAME: return COLOR_3DDKSHADOW;
    case SS_GRAYRECT:
    case SS_GRAYFRAME: return COLOR_3DSHADOW;
    default: return COLOR_3DHILIGHT;
    }
}

// Draws the styles that ignore the text and the parent's colours; answers false for the others. A frame or an
// etched line leaves its inside as it was, so that what lies under the control shows through.
bool PaintFixedLook(HDC hdc, DWORD type, RECT client)
{
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: FillRect(hdc, &client, GetSysColorBrush(FixedColorOf(type))); return true;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: FrameRect(hdc, &client, GetSysColorBrush(FixedColorOf(type))); return true;
    case SS_ETCHEDFRAME: DrawEdge(hdc, &client, EDGE_ETCHED, BF_RECT); return true;
    case SS_ETCHEDHORZ: DrawEdge(hdc, &client, EDGE_ETCHED, BF_TOP | BF_BOTTOM); return true;
    case SS_ETCHEDVERT: DrawEdge(hdc, &client, EDGE_ETCHED, BF_LEFT | BF_RIGHT); return true;
    default: return false;
    }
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

// The icons the control loads are the system's standard size, as LoadIcon gives them.
SIZE IconSize()
{
    return SIZE{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
}

HICON IconOf(HWND hwnd)
{
    return reinterpret_cast<HICON>(GetWindowLongPtrA(hwnd, kIconOffset));
}

// The icon sits at the top-left at its own size. SS_CENTERIMAGE centres it, clipped by a control too small for it;
// SS_REALSIZECONTROL alone stretches it over the control.
void PaintIcon(HDC hdc, HICON icon, DWORD style, const RECT& client)
{
    if (!icon) {
        return;
    }
    const SIZE size = IconSize();
    if (style & SS_CENTERIMAGE) {
        DrawIconEx(hdc, (client.right - size.cx) / 2, (client.bottom - size.cy) / 2, icon, size.cx, size.cy, 0, nullptr,
                   DI_NORMAL);
    } else if (style & SS_REALSIZECONTROL) {
        DrawIconEx(hdc, 0, 0, icon, client.right, client.bottom, 0, nullptr, DI_NORMAL);
    } else {
        DrawIconEx(hdc, 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    }
}

// Sizes the control to hold its icon, frame included, unless SS_CENTERIMAGE or SS_REALSIZECONTROL keep the size the
// program gave it. SS_RIGHTJUST keeps the bottom-right corner in place rather than the top-left.
void FitToIcon(HWND hwnd, DWORD style)
{
    if (style & (SS_CENTERIMAGE | SS_REALSIZECONTROL)) {
        return;
    }
    RECT window;
    RECT client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    const SIZE icon = IconSize();
    const int width = icon.cx + (window.right - window.left) - client.right;
    const int height = icon.cy + (window.bottom - window.top) - client.bottom;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE;
    POINT corner{window.right, window.bottom};
    if (style & SS_RIGHTJUST) {
        if (style & WS_CHILD) {
            ScreenToClient(GetParent(hwnd), &corner);
        }
        flags &= ~static_cast<UINT>(SWP_NOMOVE);
    }
    SetWindowPos(hwnd, nullptr, corner.x - width, corner.y - height, width, height, flags);
}

// STM_SETICON and STM_SETIMAGE: only an SS_ICON control holds an icon; any other answers 0 and keeps what it has.
LRESULT SetIcon(HWND hwnd, HICON icon)
{
    const DWORD style = StyleOf(hwnd);
    if (TypeOf(style) != SS_ICON) {
        return 0;
    }
    const LONG_PTR previous = SetWindowLongPtrA(hwnd, kIconOffset, reinterpret_cast<LONG_PTR>(icon));
    if (icon) {
        FitToIcon(hwnd, style);
    }
    if (IsWindow(hwnd)) {
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
    }
    return previous;
}

// A resource name of '#' and decimal digits stands for the number, as everywhere resources are named.
LPCWSTR ResourceName(const std::wstring& name)
{
    if (name.size() < 2 || name.size() > 6 || name[0] != L'#') {
        return name.c_str();
    }
    unsigned long number = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] < L'0' || name[i] > L'9') {
            return name.c_str();
        }
        number = number * 10 + static_cast<unsigned long>(name[i] - L'0');
    }
    return number <= 0xFFFF ? MAKEINTRESOURCEW(number) : name.c_str();
}

// The icon the window text names at creation: from the program's module as an icon, then as a cursor, then among
// the system's own images; SS_REALSIZEIMAGE tries the module's icon alone. The loads are shared images, which
// nobody destroys, so the control owns nothing it would have to free.
HICON LoadNamedIcon(HINSTANCE instance, const std::wstring& text, DWORD style)
{
    const LPCWSTR name = ResourceName(text);
    if (style & SS_REALSIZEIMAGE) {
        return static_cast<HICON>(LoadImageW(instance, name, IMAGE_ICON, 0, 0, LR_SHARED));
    }
    if (const HICON icon = LoadIconW(instance, name)) {
        return icon;
    }
    if (const HCURSOR cursor = LoadCursorW(instance, name)) {
        return cursor;
    }
    return static_cast<HICON>(LoadImageW(nullptr, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

void Paint(HWND hwnd, HDC hdc)
{
    RECT client;
    GetClientRect(hwnd, &client);
    if (PaintFixedLook(hdc, TypeOf(StyleOf(hwnd)), client)) {
        return;
    }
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
        GetClientRect(hwnd, &client);
        if (brush) {
            FillRect(hdc, &client, brush);
        }
        if (TypeOf(style) == SS_ICON) {
            PaintIcon(hdc, IconOf(hwnd), style, client);
        } else if (DrawsText(style)) {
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
    // The half-sunken border of SS_SUNKEN is the static edge, decided when the control is made.
    case WM_NCCREATE:
        if (StyleOf(hwnd) & SS_SUNKEN) {
            SetWindowLongA(hwnd, GWL_EXSTYLE, GetWindowLongA(hwnd, GWL_EXSTYLE) | static_cast<LONG>(WS_EX_STATICEDGE));
        }
        break;
    case WM_CREATE:
        if (TypeOf(StyleOf(hwnd)) == SS_ICON) {
            using CreateStruct = std::conditional_t<kUnicode, CREATESTRUCTW, CREATESTRUCTA>;
            const HINSTANCE instance = reinterpret_cast<const CreateStruct*>(lParam)->hInstance;
            if (const HICON icon = LoadNamedIcon(instance, TextOf(hwnd), StyleOf(hwnd))) {
                SetIcon(hwnd, icon);
            }
        }
        return 0;
    case STM_SETICON: return SetIcon(hwnd, reinterpret_cast<HICON>(wParam));
    case STM_GETICON: return GetWindowLongPtrA(hwnd, kIconOffset);
    // Icons and cursors are one kind of image; bitmaps and metafiles have no style of their own here.
    case STM_SETIMAGE:
        return wParam == IMAGE_ICON || wParam == IMAGE_CURSOR ? SetIcon(hwnd, reinterpret_cast<HICON>(lParam)) : 0;
    case STM_GETIMAGE: return wParam == IMAGE_ICON || wParam == IMAGE_CURSOR ? GetWindowLongPtrA(hwnd, kIconOffset) : 0;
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

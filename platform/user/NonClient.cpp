// NonClient: the frame's widths, hit-testing and painting (border, edges, caption, its window menu icon and its
// close, minimise and maximise boxes), and the tracking of a press on a caption box.
#include "core/RectArithmetic.h"
#include "user/Menu.h"
#include "user/NonClient.h"
#include "user/ScrollBars.h"
#include "user/Window.h"
#include "user/WindowClass.h"

#include <windowsx.h>

#include <algorithm>

namespace thinwin {
namespace {

struct FrameLayout {
    RECT wm{};       // the window manager's frame on each side, around everything the stand-in draws
    int frame = 0;   // outer frame width on every side
    int caption = 0; // caption height, its bottom line included
    int menu = 0;    // menu bar height
    int edge = 0;    // client edge width inside all of the above
};

MenuRow MenuRowFor(bool hasMenu)
{
    return hasMenu ? MenuRow::Shown : MenuRow::None;
}

Nesting NestingOf(bool isChild)
{
    return isChild ? Nesting::Child : Nesting::TopLevel;
}

bool StandInDrawsFrame(DWORD style, Nesting nesting)
{
    // A window manager draws top-level frames and captions itself, but leaves bare pop-ups alone; children are
    // always ours.
    return nesting == Nesting::Child || CurrentBackend().DrawsFrames() || IsBareTopLevelStyle(style);
}

FrameLayout LayoutFor(DWORD style, DWORD exStyle, MenuRow menuRow, Nesting nesting)
{
    FrameLayout l;
    const bool ours = StandInDrawsFrame(style, nesting);
    if (!ours) {
        l.wm = CurrentBackend().FrameInsets(style);
    }
    if (ours) {
        if (style & WS_THICKFRAME) {
            l.frame = GetSystemMetrics(SM_CXFRAME);
        } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
            l.frame = GetSystemMetrics(SM_CXDLGFRAME);
        } else if (style & WS_BORDER) {
            l.frame = GetSystemMetrics(SM_CXBORDER);
        }
        if ((style & WS_CAPTION) == WS_CAPTION) {
            l.caption =
                (exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
        }
    }
    if (menuRow == MenuRow::Shown && nesting == Nesting::TopLevel) {
        l.menu = GetSystemMetrics(SM_CYMENU);
    }
    if (exStyle & WS_EX_CLIENTEDGE) {
        l.edge += GetSystemMetrics(SM_CXEDGE);
    }
    if (exStyle & WS_EX_STATICEDGE) {
        l.edge += GetSystemMetrics(SM_CXBORDER);
    }
    return l;
}

FrameLayout LayoutOf(const Window& w)
{
    if (w.frameLaidOut) {
        return LayoutFor(w.frameStyle, w.frameExStyle, MenuRowFor(w.frameHasMenu), NestingOf(IsChildStyle(w)));
    }
    return LayoutFor(w.style, w.exStyle, MenuRowFor(w.menu != nullptr), NestingOf(IsChildStyle(w)));
}

// The part of a window rectangle inside the window manager's frame: what the host window shows.
RECT InsideWindowManagerFrame(const FrameLayout& l, RECT r)
{
    return RECT{r.left + l.wm.left, r.top + l.wm.top, r.right - l.wm.right, r.bottom - l.wm.bottom};
}

void Fill(HDC hdc, int left, int top, int right, int bottom, int sysColor)
{
    const RECT r{left, top, right, bottom};
    FillRect(hdc, &r, GetSysColorBrush(sysColor));
}

RECT Inset(RECT r, int by)
{
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// The caption buttons are small push buttons: soft edges, raised or pressed in.
void DrawBoxFace(HDC hdc, RECT box, bool pressed)
{
    DrawEdge(hdc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
}

void DrawCross(HDC hdc, const RECT& box, int shift, int color = COLOR_BTNTEXT)
{
    // Two strokes two pixels wide, eight across and seven down.
    const int x0 = box.left + (box.right - box.left - 8) / 2 + shift;
    const int y0 = box.top + (box.bottom - box.top - 7) / 2 + shift;
    for (int i = 0; i < 7; ++i) {
        Fill(hdc, x0 + i, y0 + i, x0 + i + 2, y0 + i + 1, color);
        Fill(hdc, x0 + 6 - i, y0 + i, x0 + 8 - i, y0 + i + 1, color);
    }
}

// The close box follows the window menu's Close item: grey there, it is drawn embossed and takes no clicks.
bool CloseEnabled(const Window& w)
{
    if (const Menu* menu = FindMenuRecord(w.windowMenu)) {
        for (const MenuItem& item : menu->items) {
            if (item.id == SC_CLOSE && !(item.flags & MF_POPUP)) {
                return !(item.flags & (MF_GRAYED | MF_DISABLED));
            }
        }
    }
    return true;
}

// A window outline with the thick top line of a caption.
void DrawWindowGlyph(HDC hdc, int left, int top, int width, int height, int color)
{
    Fill(hdc, left, top, left + width, top + 2, color);
    Fill(hdc, left, top + 2, left + 1, top + height, color);
    Fill(hdc, left + width - 1, top + 2, left + width, top + height, color);
    Fill(hdc, left, top + height - 1, left + width, top + height, color);
}

enum class Glyph { Minimize, Maximize, Restore };

void DrawGlyph(HDC hdc, const RECT& box, Glyph glyph, int shift, int color)
{
    const int x0 = box.left + 3 + shift;
    const int y0 = box.top + 2 + shift;
    switch (glyph) {
    case Glyph::Minimize: Fill(hdc, x0 + 1, y0 + 7, x0 + 7, y0 + 9, color); break;
    case Glyph::Maximize: DrawWindowGlyph(hdc, x0, y0, 9, 9, color); break;
    case Glyph::Restore:
        // The window behind, then the one in front over it.
        DrawWindowGlyph(hdc, x0 + 2, y0, 6, 6, color);
        Fill(hdc, x0, y0 + 3, x0 + 6, y0 + 9, COLOR_BTNFACE);
        DrawWindowGlyph(hdc, x0, y0 + 3, 6, 6, color);
        break;
    }
}

void DrawStateBox(HDC hdc, const RECT& box, Glyph glyph, bool pressed, bool enabled)
{
    DrawBoxFace(hdc, box, pressed);
    const int shift = pressed ? 1 : 0;
    if (enabled) {
        DrawGlyph(hdc, box, glyph, shift, COLOR_BTNTEXT);
        return;
    }
    // A box the style leaves out is drawn embossed, as a disabled button is.
    DrawGlyph(hdc, box, glyph, shift + 1, COLOR_BTNHIGHLIGHT);
    DrawGlyph(hdc, box, glyph, shift, COLOR_BTNSHADOW);
}

// The window menu's icon: the small picture of a window the platform shows for a program without an icon of its own.
void DrawMenuIcon(HDC hdc, const RECT& area)
{
    const int x = area.left + 1;
    const int y = area.top + (area.bottom - area.top - 12) / 2;
    Fill(hdc, x, y, x + 14, y + 12, COLOR_WINDOWFRAME);
    Fill(hdc, x + 1, y + 1, x + 13, y + 3, COLOR_ACTIVECAPTION);
    Fill(hdc, x + 1, y + 3, x + 13, y + 11, COLOR_WINDOW);
}

Glyph MaximizeGlyph(const Window& w)
{
    return (w.style & WS_MAXIMIZE) ? Glyph::Restore : Glyph::Maximize;
}

Glyph MinimizeGlyph(const Window& w)
{
    return (w.style & WS_MINIMIZE) ? Glyph::Restore : Glyph::Minimize;
}

void DrawCaption(HDC hdc, const Window& w, const RECT& bar)
{
    const bool active = w.activeCaption;
    Fill(hdc, bar.left, bar.top, bar.right, bar.bottom - 1, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The caption's last row is a line of the face colour between caption and menu or client.
    Fill(hdc, bar.left, bar.bottom - 1, bar.right, bar.bottom, COLOR_BTNFACE);
    RECT textRect{bar.left + 3, bar.top, bar.right - 2, bar.bottom - 1};
    if (const RECT icon = CaptionBoxRect(w, HTSYSMENU); !IsEmpty(icon)) {
        DrawMenuIcon(hdc, icon);
        textRect.left = icon.right + 2;
    }
    if (const RECT box = CaptionBoxRect(w, HTCLOSE); !IsEmpty(box)) {
        textRect.right = box.left - 2;
        DrawBoxFace(hdc, box, w.pressedBox == HTCLOSE);
        if (CloseEnabled(w)) {
            DrawCross(hdc, box, w.pressedBox == HTCLOSE ? 1 : 0);
        } else {
            DrawCross(hdc, box, 1, COLOR_BTNHIGHLIGHT);
            DrawCross(hdc, box, 0, COLOR_BTNSHADOW);
        }
    }
    if (const RECT box = CaptionBoxRect(w, HTMAXBUTTON); !IsEmpty(box)) {
        DrawStateBox(hdc, box, MaximizeGlyph(w), w.pressedBox == HTMAXBUTTON, (w.style & WS_MAXIMIZEBOX) != 0);
    }
    if (const RECT box = CaptionBoxRect(w, HTMINBUTTON); !IsEmpty(box)) {
        textRect.right = box.left - 2;
        DrawStateBox(hdc, box, MinimizeGlyph(w), w.pressedBox == HTMINBUTTON, (w.style & WS_MINIMIZEBOX) != 0);
    }
    LOGFONTA captionFont{};
    captionFont.lfHeight = -11;
    captionFont.lfWeight = FW_BOLD;
    const HFONT font = CreateFontIndirectA(&captionFont);
    const HGDIOBJ previous = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // The caption is drawn from the text as kept, so characters outside the code page show.
    DrawTextW(hdc, w.text.c_str(), static_cast<int>(w.text.size()), &textRect,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(hdc, previous);
    DeleteObject(font);
}

// The command a click on a caption box gives, for the window's present state.
WPARAM CommandOfBox(const Window& w, LRESULT box)
{
    switch (box) {
    case HTMINBUTTON: return (w.style & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON: return (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    default: return SC_CLOSE;
    }
}

// A disabled box is part of the caption: it takes no clicks of its own.
bool BoxAnswers(const Window& w, LRESULT box)
{
    switch (box) {
    case HTMINBUTTON: return (w.style & WS_MINIMIZEBOX) != 0;
    case HTMAXBUTTON: return (w.style & WS_MAXIMIZEBOX) != 0;
    default: return CloseEnabled(w);
    }
}

} // namespace

RECT ClientRectForStyle(const RECT& windowRect, DWORD style, DWORD exStyle, MenuRow menuRow, Nesting nesting)
{
    const FrameLayout l = LayoutFor(style, exStyle, menuRow, nesting);
    RECT r = InsideWindowManagerFrame(l, windowRect);
    r.left += l.frame + l.edge;
    r.right -= l.frame + l.edge;
    r.top += l.frame + l.caption + l.menu + l.edge;
    r.bottom -= l.frame + l.edge;
    if (style & WS_VSCROLL) {
        r.right -= GetSystemMetrics(SM_CXVSCROLL);
    }
    if (style & WS_HSCROLL) {
        r.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    }
    // A frame wider than its window leaves an empty client at the frame's inner corner.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

RECT MenuBarRect(const Window& w)
{
    const FrameLayout l = LayoutOf(w);
    if (!l.menu) {
        return RECT{};
    }
    const RECT inside = InsideWindowManagerFrame(l, RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top});
    const int top = inside.top + l.frame + l.caption;
    return RECT{inside.left + l.frame, top, inside.right - l.frame, top + l.menu};
}

RECT CaptionBoxRect(const Window& w, LRESULT box)
{
    const FrameLayout l = LayoutOf(w);
    if (!l.caption || !(w.style & WS_SYSMENU)) {
        return RECT{};
    }
    const bool tool = (w.exStyle & WS_EX_TOOLWINDOW) != 0;
    if (box == HTSYSMENU) {
        // A dialog frame and a tool window's caption show no icon.
        if (tool || (w.exStyle & WS_EX_DLGMODALFRAME)) {
            return RECT{};
        }
        return RECT{l.frame, l.frame, l.frame + GetSystemMetrics(SM_CXSIZE), l.frame + l.caption - 1};
    }
    const int width = w.rect.right - w.rect.left;
    const int boxWidth = GetSystemMetrics(SM_CXSIZE) - 2;
    const int boxHeight = GetSystemMetrics(SM_CYSIZE) - 4;
    const int top = l.frame + 2;
    int right = width - l.frame - 2;
    if (box == HTCLOSE) {
        return RECT{right - boxWidth, top, right, top + boxHeight};
    }
    // Either box brings both, the one the style leaves out disabled; a tool window has neither.
    if (tool || !(w.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
        return RECT{};
    }
    right -= boxWidth + 2;
    if (box == HTMAXBUTTON) {
        return RECT{right - boxWidth, top, right, top + boxHeight};
    }
    if (box == HTMINBUTTON) {
        right -= boxWidth;
        return RECT{right - boxWidth, top, right, top + boxHeight};
    }
    return RECT{};
}

LRESULT DefaultHitTest(Window& w, POINT screen)
{
    const FrameLayout l = LayoutOf(w);
    // The window manager's frame belongs to it, not to the window.
    const RECT outer = InsideWindowManagerFrame(l, ScreenRect(w));
    if (!PtInRect(&outer, screen)) {
        return HTNOWHERE;
    }
    const RECT client = ScreenClientRect(w);
    if (PtInRect(&client, screen)) {
        return HTCLIENT;
    }
    const POINT origin = WindowOrigin(w);
    if (const LRESULT bar = HitTestScrollBars(w, POINT{screen.x - origin.x, screen.y - origin.y}); bar != HTNOWHERE) {
        return bar;
    }
    const POINT p{screen.x - outer.left, screen.y - outer.top};
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const bool inFrame = p.x < l.frame || p.y < l.frame || p.x >= width - l.frame || p.y >= height - l.frame;
    if (inFrame) {
        if (!(w.style & WS_THICKFRAME)) {
            return HTBORDER;
        }
        // The corners take a caption button's length along each side.
        const int corner = GetSystemMetrics(SM_CXSIZE) + l.frame;
        const bool left = p.x < corner;
        const bool right = p.x >= width - corner;
        const bool top = p.y < corner;
        const bool bottom = p.y >= height - corner;
        if (p.y < l.frame) {
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        }
        if (p.y >= height - l.frame) {
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        }
        if (p.x < l.frame) {
            return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        }
        return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
    if (p.y < l.frame + l.caption) {
        for (const LRESULT box : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTSYSMENU}) {
            const RECT r = CaptionBoxRect(w, box);
            if (PtInRect(&r, p)) {
                return BoxAnswers(w, box) ? box : HTCAPTION;
            }
        }
        return HTCAPTION;
    }
    if (p.y < l.frame + l.caption + l.menu) {
        return HTMENU;
    }
    return HTBORDER;
}

void PaintFrame(HWND hwnd)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return;
    }
    const FrameLayout l = LayoutOf(*w);
    const bool drawsOuter = StandInDrawsFrame(w->frameLaidOut ? w->frameStyle : w->style, NestingOf(IsChildStyle(*w)));
    const bool scrollBars = ((w->frameLaidOut ? w->frameStyle : w->style) & (WS_HSCROLL | WS_VSCROLL)) != 0;
    if (!drawsOuter && !l.edge && !l.menu && !scrollBars) {
        return;
    }
    const HDC hdc = GetWindowDC(hwnd);
    const RECT outer{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    RECT r = outer;
    if (l.frame == 1) {
        FrameRect(hdc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    } else if (l.frame > 1) {
        DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT);
        const DWORD style = w->frameLaidOut ? w->frameStyle : w->style;
        const int fill =
            (style & WS_THICKFRAME) ? (w->activeCaption ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_BTNFACE;
        for (int i = 2; i < l.frame; ++i) {
            FrameRect(hdc, &(r = Inset(outer, i)), GetSysColorBrush(fill));
        }
    }
    r = Inset(InsideWindowManagerFrame(l, outer), l.frame);
    if (l.caption) {
        const RECT bar{r.left, r.top, r.right, r.top + l.caption};
        DrawCaption(hdc, *w, bar);
        r.top += l.caption;
    }
    if (l.menu) {
        const RECT bar{r.left, r.top, r.right, r.top + l.menu};
        RedrawMenuBar(hwnd, hdc, bar);
        r.top += l.menu;
    }
    const DWORD exStyle = w->frameLaidOut ? w->frameExStyle : w->exStyle;
    if (exStyle & WS_EX_CLIENTEDGE) {
        DrawEdge(hdc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    if (exStyle & WS_EX_STATICEDGE) {
        DrawEdge(hdc, &r, BDR_SUNKENOUTER, BF_RECT);
    }
    PaintScrollBars(*w, hdc);
    ReleaseDC(hwnd, hdc);
}

void TrackCaptionBox(HWND hwnd, LRESULT box)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return;
    }
    SetCapture(hwnd);
    w->pressedBox = box;
    PaintFrame(hwnd);
    for (;;) {
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The quit message belongs to the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!(w = PeekWindowRecord(hwnd)) || GetCapture() != hwnd) {
            break;
        }
        if (msg.hwnd == hwnd && (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)) {
            POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            ClientToScreen(hwnd, &p);
            const RECT outer = ScreenRect(*w);
            const POINT local{p.x - outer.left, p.y - outer.top};
            const RECT boxRect = CaptionBoxRect(*w, box);
            const bool inside = PtInRect(&boxRect, local) != FALSE;
            const bool release = msg.message == WM_LBUTTONUP;
            const LRESULT pressed = inside && !release ? box : HTNOWHERE;
            if (w->pressedBox != pressed) {
                w->pressedBox = pressed;
                PaintFrame(hwnd);
            }
            if (release) {
                ReleaseCapture();
                if (inside) {
                    Send(hwnd, WM_SYSCOMMAND, CommandOfBox(*w, box), MAKELPARAM(p.x, p.y));
                }
                return;
            }
            continue;
        }
        // Other mouse input is held by the press; everything else carries on.
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if ((w = PeekWindowRecord(hwnd))) {
        w->pressedBox = HTNOWHERE;
        PaintFrame(hwnd);
    }
    if (GetCapture() == hwnd) {
        ReleaseCapture();
    }
}

HBRUSH ClassBrush(const Window& w)
{
    return w.windowClass->info.hbrBackground;
}

} // namespace thinwin

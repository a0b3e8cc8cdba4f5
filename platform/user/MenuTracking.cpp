// MenuTracking: the modal loop of a menu bar and its pop-ups, or of the window menu alone, driven by the mouse or
// the keyboard, with the platform's messages: WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT,
// WM_UNINITMENUPOPUP, WM_EXITMENULOOP, then the chosen command posted as WM_COMMAND (WM_SYSCOMMAND for the window
// menu's items).
#include "core/RectArithmetic.h"
#include "user/Menu.h"
#include "user/MenuPainter.h"
#include "user/NonClient.h"
#include "user/Window.h"
#include "user/WindowMenu.h"

#include <windowsx.h>

#include <algorithm>
#include <cctype>

namespace thinwin {
namespace {

// The pop-up window's class, named as the platform names its menu windows.
constexpr char kPopupClass[] = "#32768";

// Whether the highlighted bar item shows its pop-up.
enum class BarPopup { Closed, Dropped };
// Whether a pop-up opens with its first selectable item highlighted, as the keyboard opens it.
enum class PopupStart { Unhighlighted, FirstHighlighted };
// What moved the highlight: WM_MENUSELECT says so with MF_MOUSESELECT.
enum class SelectedBy { Keyboard, Mouse };
// Whether closing a pop-up tells the owner at once with WM_UNINITMENUPOPUP.
enum class Announce { No, Yes };

UINT SelectFlags(const MenuItem& item, SelectedBy by)
{
    return (item.flags & (MF_GRAYED | MF_DISABLED | MF_POPUP)) | MF_HILITE |
           (by == SelectedBy::Mouse ? MF_MOUSESELECT : 0);
}

class MenuTracker;
MenuTracker* g_tracker = nullptr; // the pop-up window's procedure paints what the running tracker shows

class MenuTracker {
public:
    MenuTracker(HWND owner, HMENU bar)
        : m_owner(owner)
        , m_bar(bar)
    {
    }
    // The window menu alone, its pop-up at a screen point.
    MenuTracker(HWND owner, HMENU windowMenu, POINT at)
        : m_owner(owner)
        , m_bar(nullptr)
        , m_windowMenu(windowMenu)
        , m_popupAt(at)
    {
    }

    void Run(int firstItem, BarPopup firstPopup, SelectedBy by);
    void PaintPopup(HWND popupWindow, HDC hdc);

    HWND Owner() const { return m_owner; }
    HMENU ShownPopup() const { return m_popupWindow ? m_popup : nullptr; }
    HWND ShownPopupWindow() const { return m_popupWindow; }

private:
    Menu* Bar() const { return FindMenuRecord(m_bar); }
    Menu* Popup() const { return FindMenuRecord(m_popup); }
    // The owner gone, its bar destroyed or taken off it, or the capture taken away: nothing is left to track.
    bool Abandoned() const
    {
        if (!IsWindow(m_owner) || GetCapture() != m_owner) {
            return true;
        }
        if (m_windowMenu) {
            return !FindMenuRecord(m_windowMenu);
        }
        return !Bar() || GetMenu(m_owner) != m_bar;
    }
    UINT SystemFlag() const { return m_windowMenu ? MF_SYSMENU : 0; }

    void SelectBarItem(int index, BarPopup popup, PopupStart start, SelectedBy by);
    void OpenPopup(PopupStart start);
    void ClosePopup(Announce announce);
    void SelectPopupItem(int index, SelectedBy by);
    void Choose(const MenuItem& item);
    void RedrawBar();
    void HandleMouse(const MSG& msg);
    void HandleKey(const MSG& msg);
    void HandleCharacter(char typed);
    int PopupItemAt(POINT screen) const;
    int NextSelectable(const Menu& menu, int from, int step) const;

    HWND m_owner;
    HMENU m_bar;
    HMENU m_windowMenu = nullptr; // the window menu this loop tracks instead of a bar
    POINT m_popupAt{};            // where the window menu's pop-up opens
    int m_barItem = -1;
    HMENU m_popup = nullptr;
    HWND m_popupWindow = nullptr;
    // Dropped: the bar item under the highlight shows its pop-up, and the next one will when the highlight moves on;
    // a command on the bar has none, so the pop-up window cannot tell.
    bool m_dropped = false;
    // Where the pointer was last seen: a move to the same place is no move.
    POINT m_pointer{};
    bool m_done = false;
    bool m_chosen = false;
    UINT_PTR m_command = 0;
    bool m_altAlone = false;
};

LRESULT CALLBACK PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_NCHITTEST: return HTCLIENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        if (g_tracker) {
            g_tracker->PaintPopup(hwnd, hdc);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void MenuTracker::Run(int firstItem, BarPopup firstPopup, SelectedBy by)
{
    Send(m_owner, WM_ENTERMENULOOP, FALSE, 0);
    SetCapture(m_owner);
    Send(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(m_windowMenu ? m_windowMenu : m_bar), 0);
    // An owner that took its bar away (or went) in WM_INITMENU has no menu to track, but the loop it entered still
    // ends as every menu loop does.
    if (!Abandoned()) {
        g_tracker = this;
        GetCursorPos(&m_pointer);
        const PopupStart start = by == SelectedBy::Keyboard ? PopupStart::FirstHighlighted : PopupStart::Unhighlighted;
        if (m_windowMenu) {
            m_popup = m_windowMenu;
            OpenPopup(start);
        } else {
            SelectBarItem(firstItem, firstPopup, start, by);
        }
    } else {
        m_done = true;
    }

    // Every message the owner hears may destroy it (or take its bar or the capture away), so the loop asks
    // before each wait: input for an owner that is gone would never come.
    while (!m_done && !Abandoned()) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            Send(m_owner, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(m_popupWindow));
            if (Abandoned()) {
                break;
            }
        }
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The quit message belongs to the program's own loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (Abandoned()) {
            break;
        }
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
            HandleMouse(msg);
        } else if (msg.message >= WM_KEYDOWN && msg.message <= WM_SYSKEYUP && msg.message != WM_CHAR &&
                   msg.message != WM_SYSCHAR && msg.message != WM_DEADCHAR && msg.message != WM_SYSDEADCHAR) {
            TranslateMessage(&msg);
            HandleKey(msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            HandleCharacter(static_cast<char>(msg.wParam));
        } else if (msg.message < WM_NCMOUSEMOVE || msg.message > WM_NCMBUTTONDBLCLK) {
            DispatchMessageA(&msg);
        }
    }

    const HMENU popup = m_popup;
    // The last pop-up is announced once the capture is released, as the menu's ending goes.
    ClosePopup(Announce::No);
    if (Menu* bar = Bar()) {
        bar->highlighted = -1;
    }
    g_tracker = nullptr;
    if (!IsWindow(m_owner)) {
        return;
    }
    RedrawBar();
    if (GetCapture() == m_owner) {
        ReleaseCapture();
    }
    if (popup) {
        Send(m_owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    }
    Send(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Send(m_owner, WM_EXITMENULOOP, FALSE, 0);
    // The command is posted, so it arrives once the menu loop is over; the window menu's items are system commands.
    if (m_chosen && IsWindow(m_owner)) {
        if (m_windowMenu) {
            PostMessageA(m_owner, WM_SYSCOMMAND, m_command, 0);
        } else {
            PostMessageA(m_owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_command), 0), 0);
        }
    }
}

void MenuTracker::RedrawBar()
{
    Window* w = PeekWindowRecord(m_owner);
    if (!w || !m_bar) {
        return;
    }
    const HDC hdc = GetWindowDC(m_owner);
    RedrawMenuBar(m_owner, hdc, MenuBarRect(*w));
    ReleaseDC(m_owner, hdc);
}

void MenuTracker::SelectBarItem(int index, BarPopup popup, PopupStart start, SelectedBy by)
{
    Menu* bar = Bar();
    if (!bar || index < 0 || index >= static_cast<int>(bar->items.size())) {
        return;
    }
    const bool dropping = popup == BarPopup::Dropped;
    const MenuItem& next = bar->items[static_cast<std::size_t>(index)];
    const bool showsPopup = dropping && next.Popup() && IsSelectable(next);
    if (index == m_barItem && dropping == m_dropped && (m_popupWindow != nullptr) == showsPopup) {
        return;
    }
    ClosePopup(Announce::Yes);
    // The owner heard of the closing pop-up and may have changed the bar meanwhile.
    bar = Bar();
    if (!bar || index >= static_cast<int>(bar->items.size()) || !IsWindow(m_owner)) {
        return;
    }
    m_dropped = dropping;
    m_barItem = index;
    bar->highlighted = index;
    RedrawBar();
    const MenuItem item = bar->items[static_cast<std::size_t>(index)];
    // A pop-up item is named by its place, a command by its identifier.
    const WORD idOrIndex = item.Popup() ? static_cast<WORD>(index) : static_cast<WORD>(item.id);
    Send(m_owner, WM_MENUSELECT, MAKEWPARAM(idOrIndex, SelectFlags(item, by)), reinterpret_cast<LPARAM>(m_bar));
    if (dropping && item.Popup() && IsSelectable(item) && IsWindow(m_owner)) {
        m_popup = item.Popup();
        OpenPopup(start);
    }
}

void MenuTracker::OpenPopup(PopupStart start)
{
    if (m_windowMenu) {
        // The items follow the window's state as it is when the menu opens; the owner may change them after.
        if (const Window* owner = PeekWindowRecord(m_owner)) {
            EnableWindowMenuItems(*owner, m_windowMenu);
        }
        Send(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_popup), MAKELPARAM(0, TRUE));
    } else {
        Send(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_popup), MAKELPARAM(m_barItem, FALSE));
    }
    Menu* popup = Popup();
    Window* owner = PeekWindowRecord(m_owner);
    Menu* bar = Bar();
    if (!popup || !owner || (!bar && !m_windowMenu)) {
        return;
    }
    const SIZE size = LayoutPopupMenu(*popup);

    // Below its bar item or the window menu's icon, kept on the screen.
    const SIZE screen = CurrentBackend().ScreenSize();
    int x = m_popupAt.x;
    int top = m_popupAt.y;
    int above = m_popupAt.y;
    if (!m_windowMenu) {
        const RECT barItem = bar->items[static_cast<std::size_t>(m_barItem)].rect;
        const POINT origin = WindowOrigin(*owner);
        x = origin.x + barItem.left;
        top = origin.y + barItem.bottom;
        above = origin.y + barItem.top;
    }
    x = std::max(0, std::min<int>(x, screen.cx - size.cx));
    if (top + size.cy > screen.cy) {
        top = std::max(0, above - size.cy);
    }
    // A minimised window lies off the screen; its menu still shows on it.
    top = std::max(0, top);

    popup->highlighted = start == PopupStart::FirstHighlighted ? NextSelectable(*popup, -1, 1) : -1;
    m_popupWindow = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kPopupClass, "", WS_POPUP, x, top, size.cx,
                                    size.cy, m_owner, nullptr, nullptr, nullptr);
    ShowWindow(m_popupWindow, SW_SHOWNA);
    UpdateWindow(m_popupWindow);
    if (popup->highlighted >= 0) {
        SelectPopupItem(popup->highlighted, SelectedBy::Keyboard);
    }
}

void MenuTracker::ClosePopup(Announce announce)
{
    if (m_popupWindow) {
        const HWND window = m_popupWindow;
        m_popupWindow = nullptr;
        DestroyWindow(window);
    }
    if (Menu* popup = Popup()) {
        popup->highlighted = -1;
    }
    const HMENU closed = m_popup;
    m_popup = nullptr;
    if (closed && announce == Announce::Yes && IsWindow(m_owner)) {
        Send(m_owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(closed), 0);
    }
}

void MenuTracker::SelectPopupItem(int index, SelectedBy by)
{
    Menu* popup = Popup();
    if (!popup) {
        return;
    }
    popup->highlighted = index;
    InvalidateRect(m_popupWindow, nullptr, FALSE);
    UpdateWindow(m_popupWindow);
    if (index < 0) {
        return;
    }
    const MenuItem& item = popup->items[static_cast<std::size_t>(index)];
    Send(m_owner, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(item.id), SelectFlags(item, by) | SystemFlag()),
         reinterpret_cast<LPARAM>(m_popup));
}

void MenuTracker::Choose(const MenuItem& item)
{
    if (!IsSelectable(item) || item.Popup()) {
        return;
    }
    m_command = item.id;
    m_chosen = true;
    m_done = true;
}

int MenuTracker::PopupItemAt(POINT screen) const
{
    const Menu* popup = Popup();
    const Window* w = PeekWindowRecord(m_popupWindow);
    if (!popup || !w) {
        return -2;
    }
    const RECT r = ScreenRect(*w);
    if (!PtInRect(&r, screen)) {
        return -2;
    }
    const int at = MenuItemAt(*popup, POINT{screen.x - r.left, screen.y - r.top});
    return at >= 0 && IsSelectable(popup->items[static_cast<std::size_t>(at)]) ? at : -1;
}

int MenuTracker::NextSelectable(const Menu& menu, int from, int step) const
{
    const int n = static_cast<int>(menu.items.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((from + step * k) % n + n) % n;
        if (IsSelectable(menu.items[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

void MenuTracker::HandleMouse(const MSG& msg)
{
    // The owner holds the capture, so every mouse message comes to it in its client coordinates.
    POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ClientToScreen(m_owner, &screen);
    // The menu follows the mouse only when it really moves: a display reports the pointer again where it rests,
    // as when the menu's own grab begins, and that must not take the keyboard's highlight away.
    if (msg.message == WM_MOUSEMOVE && screen.x == m_pointer.x && screen.y == m_pointer.y) {
        return;
    }
    m_pointer = screen;
    const int inPopup = PopupItemAt(screen);
    if (inPopup != -2) {
        const Menu* popup = Popup();
        if (msg.message == WM_MOUSEMOVE && inPopup != popup->highlighted) {
            SelectPopupItem(inPopup, SelectedBy::Mouse);
        } else if (msg.message == WM_LBUTTONUP && inPopup >= 0) {
            Choose(popup->items[static_cast<std::size_t>(inPopup)]);
        }
        return;
    }
    const Window* owner = PeekWindowRecord(m_owner);
    const POINT origin = WindowOrigin(*owner);
    const int onBar = m_windowMenu ? -1 : MenuBarItemAt(m_owner, POINT{screen.x - origin.x, screen.y - origin.y});
    if (onBar >= 0) {
        switch (msg.message) {
        case WM_MOUSEMOVE:
            // A press on the bar drops the menu, so a button held since then needs no check of its own.
            if (onBar != m_barItem && m_dropped) {
                SelectBarItem(onBar, BarPopup::Dropped, PopupStart::Unhighlighted, SelectedBy::Mouse);
            }
            break;
        case WM_LBUTTONDOWN:
            // A press on the title of the open pop-up closes the menu.
            if (onBar == m_barItem && m_popupWindow) {
                m_done = true;
            } else {
                SelectBarItem(onBar, BarPopup::Dropped, PopupStart::Unhighlighted, SelectedBy::Mouse);
            }
            break;
        case WM_LBUTTONUP:
            // A command on the bar itself is chosen when the button comes up over it.
            if (const Menu* bar = Bar(); bar && !bar->items[static_cast<std::size_t>(onBar)].Popup()) {
                Choose(bar->items[static_cast<std::size_t>(onBar)]);
            }
            break;
        default: break;
        }
        return;
    }
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN) {
        m_done = true;
    } else if (msg.message == WM_MOUSEMOVE && m_popupWindow && Popup() && Popup()->highlighted >= 0) {
        SelectPopupItem(-1, SelectedBy::Mouse);
    }
}

void MenuTracker::HandleKey(const MSG& msg)
{
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const Menu* bar = Bar();
    const int barCount = bar ? static_cast<int>(bar->items.size()) : 0;
    if (!down) {
        // Alt pressed and released alone inside the menu leaves it, as it entered.
        if ((msg.wParam == VK_MENU || msg.wParam == VK_F10) && m_altAlone) {
            m_done = true;
        }
        return;
    }
    m_altAlone = msg.wParam == VK_MENU || msg.wParam == VK_F10;
    switch (msg.wParam) {
    case VK_LEFT:
    case VK_RIGHT:
        if (barCount > 0) {
            const int step = msg.wParam == VK_LEFT ? -1 : 1;
            SelectBarItem(((m_barItem + step) % barCount + barCount) % barCount,
                          m_dropped ? BarPopup::Dropped : BarPopup::Closed, PopupStart::FirstHighlighted,
                          SelectedBy::Keyboard);
        }
        break;
    case VK_DOWN:
    case VK_UP:
        if (Menu* popup = Popup()) {
            const int next = NextSelectable(*popup, popup->highlighted, msg.wParam == VK_DOWN ? 1 : -1);
            if (next >= 0) {
                SelectPopupItem(next, SelectedBy::Keyboard);
            }
        } else if (bar && m_barItem >= 0 && bar->items[static_cast<std::size_t>(m_barItem)].Popup()) {
            SelectBarItem(m_barItem, BarPopup::Dropped, PopupStart::FirstHighlighted, SelectedBy::Keyboard);
        }
        break;
    case VK_RETURN:
        if (const Menu* popup = Popup()) {
            if (popup->highlighted >= 0) {
                Choose(popup->items[static_cast<std::size_t>(popup->highlighted)]);
            }
        } else if (bar && m_barItem >= 0) {
            const MenuItem& item = bar->items[static_cast<std::size_t>(m_barItem)];
            if (item.Popup()) {
                SelectBarItem(m_barItem, BarPopup::Dropped, PopupStart::FirstHighlighted, SelectedBy::Keyboard);
            } else {
                Choose(item);
            }
        }
        break;
    case VK_ESCAPE:
        // Escape closes an open pop-up back to the bar first; a second one leaves the menu. The window menu has no
        // bar to go back to.
        if (m_popupWindow && !m_windowMenu) {
            const int item = m_barItem;
            ClosePopup(Announce::Yes);
            m_barItem = -1;
            SelectBarItem(item, BarPopup::Closed, PopupStart::Unhighlighted, SelectedBy::Keyboard);
        } else {
            m_done = true;
        }
        break;
    default: break;
    }
}

void MenuTracker::HandleCharacter(char typed)
{
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    if (Menu* popup = Popup()) {
        for (std::size_t i = 0; i < popup->items.size(); ++i) {
            if (MnemonicOf(popup->items[i]) == wanted && IsSelectable(popup->items[i])) {
                SelectPopupItem(static_cast<int>(i), SelectedBy::Keyboard);
                if (Menu* still = Popup()) {
                    Choose(still->items[i]);
                }
                return;
            }
        }
    }
    if (Menu* bar = Bar()) {
        for (std::size_t i = 0; i < bar->items.size(); ++i) {
            if (MnemonicOf(bar->items[i]) == wanted) {
                SelectBarItem(static_cast<int>(i), BarPopup::Dropped, PopupStart::FirstHighlighted,
                              SelectedBy::Keyboard);
                if (Menu* still = Bar(); still && !still->items[i].Popup()) {
                    Choose(still->items[i]);
                }
                return;
            }
        }
    }
    MessageBeep(0);
}

void MenuTracker::PaintPopup(HWND popupWindow, HDC hdc)
{
    RECT client;
    GetClientRect(popupWindow, &client);
    PaintPopupMenu(hdc, Popup(), client);
}

HMENU BarOf(HWND window)
{
    const Window* w = PeekWindowRecord(window);
    if (!w || IsChildStyle(*w) || !FindMenuRecord(w->menu)) {
        return nullptr;
    }
    return w->menu;
}

} // namespace

WNDCLASSA MenuPopupClassInfo()
{
    WNDCLASSA info{};
    info.style = CS_SAVEBITS;
    info.lpfnWndProc = PopupProc;
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.lpszClassName = kPopupClass;
    return info;
}

void TrackWindowMenu(HWND window, bool byMouse)
{
    const Window* w = PeekWindowRecord(window);
    if (!w || g_tracker || IsChildStyle(*w) || !(w->style & WS_SYSMENU)) {
        return;
    }
    const HMENU menu = WindowMenuOf(window);
    if (!menu) {
        return;
    }
    // Below the icon, or at the client's corner where the caption shows none.
    const POINT origin = WindowOrigin(*w);
    const RECT icon = CaptionBoxRect(*w, HTSYSMENU);
    const RECT client = ScreenClientRect(*w);
    const POINT at =
        IsEmpty(icon) ? POINT{client.left, client.top} : POINT{origin.x + icon.left, origin.y + icon.bottom + 1};
    MenuTracker(window, menu, at).Run(-1, BarPopup::Dropped, byMouse ? SelectedBy::Mouse : SelectedBy::Keyboard);
}

void TrackMenuBarByMouse(HWND window, POINT screen)
{
    if (const Window* w = PeekWindowRecord(window)) {
        const POINT origin = WindowOrigin(*w);
        const RECT icon = CaptionBoxRect(*w, HTSYSMENU);
        if (PtInRect(&icon, POINT{screen.x - origin.x, screen.y - origin.y})) {
            TrackWindowMenu(window, true);
            return;
        }
    }
    const HMENU bar = BarOf(window);
    if (!bar || g_tracker) {
        return;
    }
    const Window* w = PeekWindowRecord(window);
    const POINT origin = WindowOrigin(*w);
    const int item = MenuBarItemAt(window, POINT{screen.x - origin.x, screen.y - origin.y});
    if (item < 0) {
        return;
    }
    MenuTracker(window, bar).Run(item, BarPopup::Dropped, SelectedBy::Mouse);
}

void TrackMenuBarByKey(HWND window, char mnemonic)
{
    // Alt with Space opens the window menu, whether or not the window has a bar.
    if (mnemonic == ' ') {
        TrackWindowMenu(window, false);
        return;
    }
    const HMENU bar = BarOf(window);
    if (!bar || g_tracker) {
        if (mnemonic) {
            MessageBeep(0);
        }
        return;
    }
    const Menu* menu = FindMenuRecord(bar);
    if (menu->items.empty()) {
        return;
    }
    int item = 0;
    if (mnemonic) {
        const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(mnemonic)));
        item = -1;
        // The first item with that access key, as in the menu itself.
        for (std::size_t i = 0; i < menu->items.size() && item < 0; ++i) {
            if (MnemonicOf(menu->items[i]) == wanted) {
                item = static_cast<int>(i);
            }
        }
        if (item < 0) {
            MessageBeep(0);
            return;
        }
    }
    MenuTracker tracker(window, bar);
    const MenuItem& named = menu->items[static_cast<std::size_t>(item)];
    if (mnemonic && !named.Popup() && IsSelectable(named)) {
        // Alt with the letter of a command on the bar chooses it at once; a grayed one is only highlighted.
        Send(window, WM_ENTERMENULOOP, FALSE, 0);
        Send(window, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
        Send(window, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        Send(window, WM_EXITMENULOOP, FALSE, 0);
        PostMessageA(window, WM_COMMAND,
                     MAKEWPARAM(static_cast<WORD>(menu->items[static_cast<std::size_t>(item)].id), 0), 0);
        return;
    }
    tracker.Run(item, mnemonic ? BarPopup::Dropped : BarPopup::Closed, SelectedBy::Keyboard);
}

HMENU PopupMenuShownIn(HWND window)
{
    return g_tracker && window && g_tracker->ShownPopupWindow() == window ? g_tracker->ShownPopup() : nullptr;
}

HWND WindowShowingPopup(HMENU popup)
{
    return g_tracker && popup && g_tracker->ShownPopup() == popup ? g_tracker->ShownPopupWindow() : nullptr;
}

bool IsTrackingMenuBar(HWND window)
{
    return g_tracker && window && g_tracker->Owner() == window;
}

} // namespace thinwin

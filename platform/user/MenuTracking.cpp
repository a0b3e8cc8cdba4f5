// MenuTracking: the modal loop of a menu bar and its pop-ups, of the window menu alone or of a context menu
// (TrackPopupMenu), with their cascading sub-menus, driven by the mouse or the keyboard, with the platform's
// messages: WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_UNINITMENUPOPUP, WM_EXITMENULOOP, then
// the chosen command posted as WM_COMMAND (WM_SYSCOMMAND for the window menu's items) or returned.
#include "core/RectArithmetic.h"
#include "user/Menu.h"
#include "user/MenuPainter.h"
#include "user/NonClient.h"
#include "user/Window.h"
#include "user/WindowMenu.h"

#include <windowsx.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace thinwin {
namespace {

// The pop-up window's class, named as the platform names its menu windows.
constexpr char kPopupClass[] = "#32768";

// What the loop tracks: a menu bar and its pop-ups, the window menu alone, or a context menu (TrackPopupMenu).
enum class Tracked { Bar, WindowMenu, Context };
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

// WM_MENUSELECT names a pop-up item by its place, a command by its identifier.
WORD IdOrIndex(const MenuItem& item, int index)
{
    return item.Popup() ? static_cast<WORD>(index) : static_cast<WORD>(item.id);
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
    // A pop-up alone at a screen point: the window menu, or a context menu placed as TrackPopupMenu's flags say,
    // kept off the excluded rectangle when there is one.
    MenuTracker(HWND owner, Tracked tracked, HMENU menu, POINT at, UINT flags, const RECT* exclude)
        : m_owner(owner)
        , m_bar(nullptr)
        , m_tracked(tracked)
        , m_root(menu)
        , m_popupAt(at)
        , m_flags(flags)
        , m_hasExclude(exclude != nullptr)
        , m_exclude(exclude ? *exclude : RECT{})
    {
    }

    void Run(int firstItem, BarPopup firstPopup, SelectedBy by);
    void PaintPopup(HWND popupWindow, HDC hdc);

    HWND Owner() const { return m_owner; }
    Tracked What() const { return m_tracked; }
    // The chosen item's identifier, or 0 when the menu closed with nothing chosen.
    UINT_PTR Chosen() const { return m_chosen ? m_command : 0; }
    HMENU PopupShownIn(HWND window) const
    {
        for (const Level& level : m_levels) {
            if (level.window == window) {
                return level.menu;
            }
        }
        return nullptr;
    }
    HWND WindowShowing(HMENU menu) const
    {
        for (const Level& level : m_levels) {
            if (level.menu == menu) {
                return level.window;
            }
        }
        return nullptr;
    }

private:
    // One pop-up showing: the first opens from the bar item (or alone), each after it from the highlighted item of
    // the one before.
    struct Level {
        HMENU menu;
        HWND window;
    };

    Menu* Bar() const { return FindMenuRecord(m_bar); }
    Menu* LevelMenu(std::size_t level) const
    {
        return level < m_levels.size() ? FindMenuRecord(m_levels[level].menu) : nullptr;
    }
    // The innermost pop-up's level; meaningful only while one shows.
    std::size_t Innermost() const { return m_levels.size() - 1; }
    // The owner gone, its menu destroyed (or the bar taken off it), or the capture taken away: nothing is left to
    // track.
    bool Abandoned() const
    {
        if (!IsWindow(m_owner) || GetCapture() != m_owner) {
            return true;
        }
        if (m_tracked != Tracked::Bar) {
            return !FindMenuRecord(m_root);
        }
        return !Bar() || GetMenu(m_owner) != m_bar;
    }
    UINT SystemFlag() const { return m_tracked == Tracked::WindowMenu ? MF_SYSMENU : 0; }
    // TPM_NONOTIFY keeps every message of the menu from the owner.
    void Notify(UINT msg, WPARAM wParam, LPARAM lParam) const
    {
        if (!(m_tracked == Tracked::Context && (m_flags & TPM_NONOTIFY))) {
            Send(m_owner, msg, wParam, lParam);
        }
    }

    void SelectBarItem(int index, BarPopup popup, PopupStart start, SelectedBy by);
    void MoveAlongBar(int step);
    void OpenPopup(HMENU menu, int index, PopupStart start);
    bool OpenSubmenuOf(std::size_t level, PopupStart start);
    POINT FirstPopupPlace(const Window& owner, SIZE size) const;
    POINT ContextPlace(SIZE size) const;
    void CloseLevelsFrom(std::size_t level, Announce announce);
    void SelectPopupItem(std::size_t level, int index, SelectedBy by);
    void Hover(std::size_t level, int at);
    void Choose(const MenuItem& item);
    void RedrawBar();
    void HandleMouse(const MSG& msg);
    void HandleKey(const MSG& msg);
    void HandleCharacter(char typed);
    int LevelAt(POINT screen) const;
    int ItemAt(std::size_t level, POINT screen) const;
    int NextSelectable(const Menu& menu, int from, int step) const;

    HWND m_owner;
    HMENU m_bar;
    Tracked m_tracked = Tracked::Bar;
    HMENU m_root = nullptr; // the window menu or context menu this loop tracks instead of a bar
    POINT m_popupAt{};      // where that pop-up opens
    UINT m_flags = 0;       // a context menu's TPM_ flags
    bool m_hasExclude = false;
    RECT m_exclude{}; // the screen rectangle a context menu keeps off
    int m_barItem = -1;
    std::vector<Level> m_levels;
    // Dropped: the bar item under the highlight shows its pop-up, and the next one will when the highlight moves on;
    // a command on the bar has none, so the pop-ups cannot tell.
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
    const BOOL shortcutMenu = m_tracked == Tracked::Context ? TRUE : FALSE;
    Notify(WM_ENTERMENULOOP, shortcutMenu, 0);
    SetCapture(m_owner);
    Notify(WM_INITMENU, reinterpret_cast<WPARAM>(m_tracked == Tracked::Bar ? m_bar : m_root), 0);
    // An owner that took its menu away (or went) in WM_INITMENU has no menu to track, but the loop it entered still
    // ends as every menu loop does.
    if (!Abandoned()) {
        g_tracker = this;
        GetCursorPos(&m_pointer);
        const PopupStart start = by == SelectedBy::Keyboard ? PopupStart::FirstHighlighted : PopupStart::Unhighlighted;
        if (m_tracked == Tracked::Bar) {
            SelectBarItem(firstItem, firstPopup, start, by);
        } else {
            OpenPopup(m_root, 0, start);
        }
    } else {
        m_done = true;
    }

    // Every message the owner hears may destroy it (or take its menu or the capture away), so the loop asks
    // before each wait: input for an owner that is gone would never come.
    while (!m_done && !Abandoned()) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            const HWND innermost = m_levels.empty() ? nullptr : m_levels.back().window;
            Notify(WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(innermost));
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

    // The pop-ups still showing are announced once the capture is released, as the menu's ending goes, the
    // innermost first.
    std::vector<HMENU> closed;
    closed.reserve(m_levels.size());
    for (const Level& level : m_levels) {
        closed.insert(closed.begin(), level.menu);
    }
    CloseLevelsFrom(0, Announce::No);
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
    for (const HMENU menu : closed) {
        Notify(WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    }
    Notify(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Notify(WM_EXITMENULOOP, shortcutMenu, 0);
    // The command is posted, so it arrives once the menu loop is over; the window menu's items are system commands.
    // A context menu that returns its command, or tells nothing, posts none.
    if (!m_chosen || !IsWindow(m_owner)) {
        return;
    }
    switch (m_tracked) {
    case Tracked::WindowMenu: PostMessageA(m_owner, WM_SYSCOMMAND, m_command, 0); break;
    case Tracked::Context:
        if (m_flags & (TPM_RETURNCMD | TPM_NONOTIFY)) {
            break;
        }
        [[fallthrough]];
    case Tracked::Bar: PostMessageA(m_owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_command), 0), 0); break;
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
    if (index == m_barItem && dropping == m_dropped && !m_levels.empty() == showsPopup) {
        return;
    }
    CloseLevelsFrom(0, Announce::Yes);
    // The owner heard of the closing pop-ups and may have changed the bar meanwhile.
    bar = Bar();
    if (!bar || index >= static_cast<int>(bar->items.size()) || !IsWindow(m_owner)) {
        return;
    }
    m_dropped = dropping;
    m_barItem = index;
    bar->highlighted = index;
    RedrawBar();
    const MenuItem item = bar->items[static_cast<std::size_t>(index)];
    Send(m_owner, WM_MENUSELECT, MAKEWPARAM(IdOrIndex(item, index), SelectFlags(item, by)),
         reinterpret_cast<LPARAM>(m_bar));
    if (dropping && item.Popup() && IsSelectable(item) && IsWindow(m_owner)) {
        OpenPopup(item.Popup(), index, start);
    }
}

void MenuTracker::MoveAlongBar(int step)
{
    const Menu* bar = Bar();
    const int count = bar ? static_cast<int>(bar->items.size()) : 0;
    if (count > 0) {
        SelectBarItem(((m_barItem + step) % count + count) % count, m_dropped ? BarPopup::Dropped : BarPopup::Closed,
                      PopupStart::FirstHighlighted, SelectedBy::Keyboard);
    }
}

POINT MenuTracker::FirstPopupPlace(const Window& owner, SIZE size) const
{
    if (m_tracked == Tracked::Context) {
        return ContextPlace(size);
    }
    // Below its bar item or at the window menu's point, kept on the screen.
    const SIZE screen = CurrentBackend().ScreenSize();
    int x = m_popupAt.x;
    int top = m_popupAt.y;
    int above = m_popupAt.y;
    if (const Menu* bar = Bar(); bar && m_tracked == Tracked::Bar) {
        const RECT barItem = bar->items[static_cast<std::size_t>(m_barItem)].rect;
        const POINT origin = WindowOrigin(owner);
        x = origin.x + barItem.left;
        top = origin.y + barItem.bottom;
        above = origin.y + barItem.top;
    }
    x = std::max(0, std::min<int>(x, screen.cx - size.cx));
    if (top + size.cy > screen.cy) {
        top = std::max(0, above - size.cy);
    }
    // A minimised window lies off the screen; its menu still shows on it.
    return POINT{x, std::max(0, top)};
}

// The flags place the menu's corner, edge middle or middle at the point. A menu that would leave the screen turns
// to the other side of the point, as one opened near the screen's edge does, then is kept on the screen; one that
// would cover the excluded rectangle moves beside it (TPM_HORIZONTAL) or above or below it (TPM_VERTICAL).
POINT MenuTracker::ContextPlace(SIZE size) const
{
    const SIZE screen = CurrentBackend().ScreenSize();
    const auto place = [](int at, int length, int limit, bool toEnd, bool toMiddle) {
        int start = toEnd ? at - length : toMiddle ? at - length / 2 : at;
        if (start + length > limit) {
            start = at - length;
        } else if (start < 0) {
            start = at;
        }
        return std::max(0, std::min(start, limit - length));
    };
    const auto beside = [](int before, int after, int length, int limit) {
        return std::max(0, after + length <= limit ? after : std::min(before - length, limit - length));
    };
    int x = place(m_popupAt.x, size.cx, screen.cx, (m_flags & TPM_RIGHTALIGN) != 0, (m_flags & TPM_CENTERALIGN) != 0);
    int y = place(m_popupAt.y, size.cy, screen.cy, (m_flags & TPM_BOTTOMALIGN) != 0, (m_flags & TPM_VCENTERALIGN) != 0);
    const RECT shown{x, y, x + size.cx, y + size.cy};
    RECT overlap{};
    if (m_hasExclude && IntersectRect(&overlap, &shown, &m_exclude)) {
        if (m_flags & TPM_VERTICAL) {
            y = beside(m_exclude.top, m_exclude.bottom, size.cy, screen.cy);
        } else {
            x = beside(m_exclude.left, m_exclude.right, size.cx, screen.cx);
        }
    }
    return POINT{x, y};
}

void MenuTracker::OpenPopup(HMENU menu, int index, PopupStart start)
{
    // A menu that holds itself, or a pop-up showing already, as a sub-menu shows once: each menu has one place.
    if (std::any_of(m_levels.begin(), m_levels.end(), [menu](const Level& shown) { return shown.menu == menu; })) {
        return;
    }
    const std::size_t level = m_levels.size();
    const bool windowMenu = m_tracked == Tracked::WindowMenu && level == 0;
    if (windowMenu) {
        // The items follow the window's state as it is when the menu opens; the owner may change them after.
        if (const Window* owner = PeekWindowRecord(m_owner)) {
            EnableWindowMenuItems(*owner, menu);
        }
    }
    Notify(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(index, windowMenu ? TRUE : FALSE));
    // The owner may have closed pop-ups, destroyed menus or taken the bar away meanwhile.
    Menu* popup = FindMenuRecord(menu);
    const Window* owner = PeekWindowRecord(m_owner);
    if (!popup || !owner || (m_tracked == Tracked::Bar && !Bar()) || m_levels.size() != level) {
        return;
    }
    const SIZE size = LayoutPopupMenu(*popup);
    POINT at{};
    if (level == 0) {
        at = FirstPopupPlace(*owner, size);
    } else {
        const Menu* parent = LevelMenu(level - 1);
        const Window* parentWindow = PeekWindowRecord(m_levels[level - 1].window);
        if (!parent || !parentWindow || index < 0 || index >= static_cast<int>(parent->items.size())) {
            return;
        }
        const RECT parentRect = ScreenRect(*parentWindow);
        RECT item = parent->items[static_cast<std::size_t>(index)].rect;
        OffsetRect(&item, parentRect.left, parentRect.top);
        at = PlaceSubmenu(parentRect, item, size, CurrentBackend().ScreenSize());
    }
    popup->highlighted = -1;
    // The level is there before its window paints, so the paint finds the menu it shows.
    m_levels.push_back(Level{menu, nullptr});
    m_levels.back().window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kPopupClass, "", WS_POPUP, at.x, at.y,
                                             size.cx, size.cy, m_owner, nullptr, nullptr, nullptr);
    const HWND window = m_levels.back().window;
    if (!window) {
        m_levels.pop_back();
        return;
    }
    ShowWindow(window, SW_SHOWNA);
    UpdateWindow(window);
    if (start == PopupStart::FirstHighlighted) {
        if (const Menu* shown = LevelMenu(level)) {
            if (const int first = NextSelectable(*shown, -1, 1); first >= 0) {
                SelectPopupItem(level, first, SelectedBy::Keyboard);
            }
        }
    }
}

// Opens the sub-menu of the level's highlighted item when that item has one; true when it has, opened or not, so
// that the item is not chosen as a command.
bool MenuTracker::OpenSubmenuOf(std::size_t level, PopupStart start)
{
    const Menu* menu = LevelMenu(level);
    if (!menu || menu->highlighted < 0 || menu->highlighted >= static_cast<int>(menu->items.size())) {
        return false;
    }
    const MenuItem& item = menu->items[static_cast<std::size_t>(menu->highlighted)];
    if (!item.Popup()) {
        return false;
    }
    if (IsSelectable(item) && level + 1 == m_levels.size()) {
        OpenPopup(item.Popup(), menu->highlighted, start);
    }
    return true;
}

void MenuTracker::CloseLevelsFrom(std::size_t level, Announce announce)
{
    while (m_levels.size() > level) {
        const Level closing = m_levels.back();
        m_levels.pop_back();
        if (closing.window) {
            DestroyWindow(closing.window);
        }
        if (Menu* menu = FindMenuRecord(closing.menu)) {
            menu->highlighted = -1;
        }
        if (announce == Announce::Yes && IsWindow(m_owner)) {
            Notify(WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(closing.menu), 0);
        }
    }
}

void MenuTracker::SelectPopupItem(std::size_t level, int index, SelectedBy by)
{
    Menu* popup = LevelMenu(level);
    if (!popup || index >= static_cast<int>(popup->items.size())) {
        return;
    }
    popup->highlighted = index;
    const HWND window = m_levels[level].window;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    if (index < 0 || !(popup = LevelMenu(level)) || index >= static_cast<int>(popup->items.size())) {
        return;
    }
    const MenuItem& item = popup->items[static_cast<std::size_t>(index)];
    Notify(WM_MENUSELECT, MAKEWPARAM(IdOrIndex(item, index), SelectFlags(item, by) | SystemFlag()),
           reinterpret_cast<LPARAM>(m_levels[level].menu));
}

// The pointer over an item of a pop-up: whatever opened from another item of that pop-up closes, and an item with a
// sub-menu opens it at once.
void MenuTracker::Hover(std::size_t level, int at)
{
    const Menu* menu = LevelMenu(level);
    if (!menu) {
        return;
    }
    // Back on the item whose sub-menu shows, the sub-menu stays; only what opened from it closes.
    const bool showsNext = at >= 0 && level + 1 < m_levels.size() &&
                           menu->items[static_cast<std::size_t>(at)].Popup() == m_levels[level + 1].menu;
    CloseLevelsFrom(showsNext ? level + 2 : level + 1, Announce::Yes);
    menu = LevelMenu(level);
    if (!menu) {
        return;
    }
    if (at != menu->highlighted) {
        SelectPopupItem(level, at, SelectedBy::Mouse);
    }
    if (!showsNext && at >= 0) {
        OpenSubmenuOf(level, PopupStart::Unhighlighted);
    }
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

// The innermost pop-up under a screen point, or -1: a sub-menu lies over the edge of the pop-up it opened from.
int MenuTracker::LevelAt(POINT screen) const
{
    for (std::size_t k = m_levels.size(); k-- > 0;) {
        if (const Window* w = PeekWindowRecord(m_levels[k].window)) {
            const RECT r = ScreenRect(*w);
            if (PtInRect(&r, screen)) {
                return static_cast<int>(k);
            }
        }
    }
    return -1;
}

// The selectable item of the level's pop-up under a screen point, or -1.
int MenuTracker::ItemAt(std::size_t level, POINT screen) const
{
    const Menu* popup = LevelMenu(level);
    const Window* w = PeekWindowRecord(m_levels[level].window);
    if (!popup || !w) {
        return -1;
    }
    const RECT r = ScreenRect(*w);
    const int at = MenuItemAt(*popup, POINT{screen.x - r.left, screen.y - r.top});
    return at >= 0 && IsSelectable(popup->items[static_cast<std::size_t>(at)]) ? at : -1;
}

int MenuTracker::NextSelectable(const Menu& menu, int from, int step) const
{
    const int n = static_cast<int>(menu.items.size());
    // With nothing highlighted, Down starts from the first item and Up from the last.
    if (from < 0) {
        from = step > 0 ? -1 : n;
    }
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
    if (const int level = LevelAt(screen); level >= 0) {
        const auto k = static_cast<std::size_t>(level);
        const int at = ItemAt(k, screen);
        // A context menu tracked with TPM_RIGHTBUTTON takes its command from either button.
        const bool rightChooses = m_tracked == Tracked::Context && (m_flags & TPM_RIGHTBUTTON);
        const bool release = msg.message == WM_LBUTTONUP || (msg.message == WM_RBUTTONUP && rightChooses);
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN || release) {
            Hover(k, at);
        }
        if (const Menu* popup = LevelMenu(k);
            release && popup && at >= 0 && at < static_cast<int>(popup->items.size())) {
            Choose(popup->items[static_cast<std::size_t>(at)]);
        }
        return;
    }
    const Window* owner = PeekWindowRecord(m_owner);
    const POINT origin = WindowOrigin(*owner);
    const int onBar =
        m_tracked == Tracked::Bar ? MenuBarItemAt(m_owner, POINT{screen.x - origin.x, screen.y - origin.y}) : -1;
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
            if (onBar == m_barItem && !m_levels.empty()) {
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
    } else if (msg.message == WM_MOUSEMOVE && !m_levels.empty()) {
        // Only the innermost pop-up lets its highlight go: the items the others show theirs from stay highlighted.
        if (const Menu* innermost = LevelMenu(Innermost()); innermost && innermost->highlighted >= 0) {
            SelectPopupItem(Innermost(), -1, SelectedBy::Mouse);
        }
    }
}

void MenuTracker::HandleKey(const MSG& msg)
{
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const Menu* bar = Bar();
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
        // Left closes a sub-menu back to its parent; from the first pop-up it goes to the bar's previous item.
        if (m_levels.size() > 1) {
            CloseLevelsFrom(Innermost(), Announce::Yes);
        } else {
            MoveAlongBar(-1);
        }
        break;
    case VK_RIGHT:
        if (m_levels.empty() || !OpenSubmenuOf(Innermost(), PopupStart::FirstHighlighted)) {
            MoveAlongBar(1);
        }
        break;
    case VK_DOWN:
    case VK_UP:
        if (const Menu* popup = LevelMenu(m_levels.empty() ? 0 : Innermost())) {
            const int next = NextSelectable(*popup, popup->highlighted, msg.wParam == VK_DOWN ? 1 : -1);
            if (next >= 0) {
                SelectPopupItem(Innermost(), next, SelectedBy::Keyboard);
            }
        } else if (bar && m_barItem >= 0 && bar->items[static_cast<std::size_t>(m_barItem)].Popup()) {
            SelectBarItem(m_barItem, BarPopup::Dropped, PopupStart::FirstHighlighted, SelectedBy::Keyboard);
        }
        break;
    case VK_RETURN:
        if (const Menu* popup = LevelMenu(m_levels.empty() ? 0 : Innermost())) {
            const int highlighted = popup->highlighted;
            if (highlighted >= 0 && !OpenSubmenuOf(Innermost(), PopupStart::FirstHighlighted)) {
                Choose(popup->items[static_cast<std::size_t>(highlighted)]);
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
        // Escape closes the innermost sub-menu, or the bar's pop-up back to the bar; with nothing to go back to it
        // leaves the menu.
        if (m_levels.size() > 1) {
            CloseLevelsFrom(Innermost(), Announce::Yes);
        } else if (!m_levels.empty() && m_tracked == Tracked::Bar) {
            const int item = m_barItem;
            CloseLevelsFrom(0, Announce::Yes);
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
    if (!m_levels.empty()) {
        const std::size_t level = Innermost();
        if (const Menu* popup = LevelMenu(level)) {
            for (std::size_t i = 0; i < popup->items.size(); ++i) {
                if (MnemonicOf(popup->items[i]) == wanted && IsSelectable(popup->items[i])) {
                    SelectPopupItem(level, static_cast<int>(i), SelectedBy::Keyboard);
                    if (OpenSubmenuOf(level, PopupStart::FirstHighlighted)) {
                        return;
                    }
                    if (const Menu* still = LevelMenu(level); still && i < still->items.size()) {
                        Choose(still->items[i]);
                    }
                    return;
                }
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
    PaintPopupMenu(hdc, FindMenuRecord(PopupShownIn(popupWindow)), client);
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
    if (!w) {
        return;
    }
    // Below the icon, or at the client's corner where the caption shows none.
    const POINT origin = WindowOrigin(*w);
    const RECT icon = CaptionBoxRect(*w, HTSYSMENU);
    const RECT client = ScreenClientRect(*w);
    const POINT at =
        IsEmpty(icon) ? POINT{client.left, client.top} : POINT{origin.x + icon.left, origin.y + icon.bottom + 1};
    TrackWindowMenuAt(window, at, byMouse);
}

void TrackWindowMenuAt(HWND window, POINT screen, bool byMouse)
{
    const Window* w = PeekWindowRecord(window);
    if (!w || g_tracker || IsChildStyle(*w) || !(w->style & WS_SYSMENU)) {
        return;
    }
    const HMENU menu = WindowMenuOf(window);
    if (!menu) {
        return;
    }
    MenuTracker(window, Tracked::WindowMenu, menu, screen, 0, nullptr)
        .Run(-1, BarPopup::Dropped, byMouse ? SelectedBy::Mouse : SelectedBy::Keyboard);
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
    return g_tracker && window ? g_tracker->PopupShownIn(window) : nullptr;
}

HWND WindowShowingPopup(HMENU popup)
{
    return g_tracker && popup ? g_tracker->WindowShowing(popup) : nullptr;
}

bool IsTrackingMenuBar(HWND window)
{
    return g_tracker && window && g_tracker->Owner() == window && g_tracker->What() != Tracked::Context;
}

namespace {

BOOL TrackContextMenu(HMENU menu, UINT flags, POINT at, HWND owner, const TPMPARAMS* params)
{
    if (!FindMenuRecord(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!PeekWindowRecord(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (params && params->cbSize != sizeof(TPMPARAMS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // One menu is tracked at a time: a context menu asked for inside another menu's loop does not open.
    if (g_tracker) {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    MenuTracker tracker(owner, Tracked::Context, menu, at, flags, params ? &params->rcExclude : nullptr);
    tracker.Run(-1, BarPopup::Dropped, SelectedBy::Mouse);
    return (flags & TPM_RETURNCMD) ? static_cast<BOOL>(tracker.Chosen()) : TRUE;
}

} // namespace
} // namespace thinwin

using thinwin::TrackContextMenu;

extern "C" {

BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect)
{
    // The reserved value and the rectangle are ignored, as documented.
    (void)nReserved;
    (void)prcRect;
    return TrackContextMenu(hMenu, uFlags, POINT{x, y}, hWnd, nullptr);
}

BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm)
{
    return TrackContextMenu(hMenu, uFlags, POINT{x, y}, hwnd, lptpm);
}

} // extern "C"

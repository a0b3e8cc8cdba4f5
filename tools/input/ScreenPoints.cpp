// ScreenPoints: window and menu item centres, where the platform reports it shows them.
#include "input/ScreenPoints.h"

namespace thinwin::input {
namespace {

constexpr POINT kNowhere{-1, -1};

POINT Centre(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The window of the pop-up menu showing now: of the top-level windows, the visible one that reports a pop-up menu.
// Any top-level window leads to the first of them, and the walk goes over all of them from there.
HWND ShownPopupMenuWindow()
{
    const HWND start = FindWindowA(nullptr, nullptr);
    for (HWND w = start ? GetWindow(start, GW_HWNDFIRST) : nullptr; w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        MENUBARINFO info{};
        info.cbSize = sizeof(info);
        if (IsWindowVisible(w) && GetMenuBarInfo(w, OBJID_CLIENT, 0, &info)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

POINT WindowCentre(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return Centre(outer);
}

POINT MenuBarItemCentre(HWND window, int index)
{
    RECT item{};
    if (index < 0 || !GetMenuItemRect(window, GetMenu(window), static_cast<UINT>(index), &item)) {
        return kNowhere;
    }
    return Centre(item);
}

POINT PopupItemCentre(int index)
{
    const HWND popup = ShownPopupMenuWindow();
    MENUBARINFO info{};
    info.cbSize = sizeof(info);
    if (popup == nullptr || index < 0 || !GetMenuBarInfo(popup, OBJID_CLIENT, index + 1, &info)) {
        return kNowhere;
    }
    return Centre(info.rcBar);
}

} // namespace thinwin::input

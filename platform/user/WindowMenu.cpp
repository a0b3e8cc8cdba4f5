// WindowMenu: the standard items of the window menu, their enabling by state and style, and GetSystemMenu.
#include "user/WindowMenu.h"

#include "user/Menu.h"
#include "user/Window.h"

namespace thinwin {
namespace {

struct StandardItem {
    UINT command; // 0 for the separator
    const char* text;
};

constexpr StandardItem kStandardItems[] = {
    {SC_RESTORE, "&Restore"},   {SC_MOVE, "&Move"}, {SC_SIZE, "&Size"},           {SC_MINIMIZE, "Mi&nimize"},
    {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},       {SC_CLOSE, "&Close\tAlt+F4"},
};

HMENU MakeWindowMenu()
{
    const HMENU menu = CreatePopupMenu();
    if (!menu) {
        return nullptr;
    }
    for (const StandardItem& item : kStandardItems) {
        if (item.command) {
            AppendMenuA(menu, MF_STRING, item.command, item.text);
        } else {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
    }
    return menu;
}

bool Enabled(const Window& w, UINT_PTR command)
{
    const bool minimized = (w.style & WS_MINIMIZE) != 0;
    const bool maximized = (w.style & WS_MAXIMIZE) != 0;
    switch (command) {
    case SC_RESTORE: return minimized || maximized;
    case SC_MOVE: return !maximized;
    case SC_SIZE: return (w.style & WS_THICKFRAME) && !minimized && !maximized;
    case SC_MINIMIZE: return (w.style & WS_MINIMIZEBOX) && !minimized;
    case SC_MAXIMIZE: return (w.style & WS_MAXIMIZEBOX) && !maximized;
    default: return true;
    }
}

} // namespace

HMENU WindowMenuOf(HWND window)
{
    Window* w = PeekWindowRecord(window);
    if (!w) {
        return nullptr;
    }
    // A program may have destroyed the copy it was given; the window then makes a new one.
    if (!FindMenuRecord(w->windowMenu)) {
        w->windowMenu = MakeWindowMenu();
    }
    return w->windowMenu;
}

void EnableWindowMenuItems(const Window& w, HMENU handle)
{
    Menu* menu = FindMenuRecord(handle);
    if (!menu) {
        return;
    }
    for (MenuItem& item : menu->items) {
        if (item.flags & (MF_SEPARATOR | MF_POPUP)) {
            continue;
        }
        const bool standard = item.id == SC_RESTORE || item.id == SC_MOVE || item.id == SC_SIZE ||
                              item.id == SC_MINIMIZE || item.id == SC_MAXIMIZE;
        if (standard) {
            item.flags = Enabled(w, item.id) ? (item.flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED))
                                             : (item.flags | MF_GRAYED);
        }
    }
}

} // namespace thinwin

using thinwin::FindMenuRecord;
using thinwin::FindWindowRecord;
using thinwin::Window;
using thinwin::WindowMenuOf;

extern "C" {

HMENU WINAPI GetSystemMenu(HWND hWnd, BOOL bRevert)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    if (bRevert) {
        // Back to the standard menu: the copy goes, and the next use makes a fresh one.
        if (FindMenuRecord(w->windowMenu)) {
            DestroyMenu(w->windowMenu);
        }
        w->windowMenu = nullptr;
        return nullptr;
    }
    return WindowMenuOf(hWnd);
}

} // extern "C"

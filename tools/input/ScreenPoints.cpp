// ScreenPoints: window and menu item centres measured as the platform lays them out.
#include "input/ScreenPoints.h"

#include <string>

namespace thinwin::input {
namespace {

// The class of the windows that show pop-up menus.
constexpr char kPopupMenuClass[] = "#32768";

// A bar item is its text without the '&' plus this much on each side.
constexpr int kBarItemPadding = 7;

// The pop-up's items are 17 pixels high below a 3-pixel edge.
constexpr int kPopupEdge = 3;
constexpr int kPopupItemHeight = 17;

} // namespace

POINT WindowCentre(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return POINT{(outer.left + outer.right) / 2, (outer.top + outer.bottom) / 2};
}

POINT MenuBarItemCentre(HWND window, int index)
{
    // The bar sits under the caption and its items follow each other from the left. Measuring the texts as the
    // bar does keeps callers free of the font's exact widths.
    RECT outer{};
    GetWindowRect(window, &outer);
    const HMENU bar = GetMenu(window);
    const int top = outer.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    const HDC dc = GetDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int x = outer.left + GetSystemMetrics(SM_CXFRAME);
    POINT centre{};
    for (int i = 0; i <= index; ++i) {
        char text[64] = {};
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        std::string shown;
        for (const char* c = text; *c != '\0'; ++c) {
            if (*c != '&') {
                shown += *c;
            }
        }
        SIZE size{};
        GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        const int width = size.cx + 2 * kBarItemPadding;
        centre = POINT{x + width / 2, top + GetSystemMetrics(SM_CYMENU) / 2};
        x += width;
    }
    ReleaseDC(nullptr, dc);
    return centre;
}

POINT PopupItemCentre(int index)
{
    const HWND popup = FindWindowA(kPopupMenuClass, nullptr);
    if (popup == nullptr) {
        return POINT{-1, -1};
    }
    RECT outer{};
    GetWindowRect(popup, &outer);
    return POINT{(outer.left + outer.right) / 2,
                 outer.top + kPopupEdge + index * kPopupItemHeight + kPopupItemHeight / 2};
}

} // namespace thinwin::input

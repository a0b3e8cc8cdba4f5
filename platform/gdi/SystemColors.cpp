// SystemColors: the classic colour scheme, and the system colour brushes that follow it.
#include "gdi/GdiObjects.h"

#include <windows.h>

#include <array>

namespace thinwin {
namespace {

// The classic "Windows Standard" scheme: grey faces, navy captions, a teal desktop.
constexpr std::array<COLORREF, 31> kClassicScheme = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(0, 128, 128),   // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(192, 192, 192), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(192, 192, 192), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),       // COLOR_3DDKSHADOW
    RGB(192, 192, 192), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(181, 181, 181), // index 25 has no name
    RGB(0, 0, 255),     // COLOR_HOTLIGHT
    RGB(16, 132, 208),  // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181), // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 0, 128),     // COLOR_MENUHILIGHT
    RGB(192, 192, 192), // COLOR_MENUBAR
};

} // namespace

bool IsSysColorIndex(int index)
{
    return index >= 0 && index < static_cast<int>(kClassicScheme.size());
}

} // namespace thinwin

using thinwin::IsSysColorIndex;
using thinwin::kClassicScheme;
using thinwin::SysColorBrush;

extern "C" {

DWORD WINAPI GetSysColor(int nIndex)
{
    // Indices outside the scheme answer 0, as the platform does for colours it does not know.
    return IsSysColorIndex(nIndex) ? kClassicScheme[static_cast<std::size_t>(nIndex)] : 0;
}

HBRUSH WINAPI GetSysColorBrush(int nIndex)
{
    return IsSysColorIndex(nIndex) ? SysColorBrush(nIndex) : nullptr;
}

} // extern "C"

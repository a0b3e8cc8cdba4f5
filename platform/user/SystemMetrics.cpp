// SystemMetrics: the classic theme's sizes at 96 dots per inch, and the screen the backend reports.
#include "backend/Backend.h"

#include <windows.h>

using thinwin::CurrentBackend;

extern "C" {

int WINAPI GetSystemMetrics(int nIndex)
{
    // Frame 4, caption 19 and menu 19: a 500 by 400 overlapped window with a menu bar has a 492 by 354 client.
    constexpr int kFrame = 4;
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN: return CurrentBackend().ScreenSize().cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN: return CurrentBackend().ScreenSize().cy;
    case SM_CYFULLSCREEN: return CurrentBackend().ScreenSize().cy - 19;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK: return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE:
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return kFrame;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 15;
    case SM_CXMAXTRACK:
    case SM_CXMAXIMIZED: return CurrentBackend().ScreenSize().cx + 2 * kFrame;
    case SM_CYMAXTRACK:
    case SM_CYMAXIMIZED: return CurrentBackend().ScreenSize().cy + 2 * kFrame;
    case SM_CMONITORS: return 1;
    default: return 0;
    }
}

} // extern "C"

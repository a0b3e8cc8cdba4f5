// SystemMetrics: the classic theme's sizes at 96 dots per inch, the screen the backend reports, and the machine.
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
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 16;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    // Three buttons, the ones the stand-in's input carries, and a wheel that also tilts sideways.
    case SM_CMOUSEBUTTONS: return 3;
    case SM_MOUSEWHEELPRESENT:
    case SM_MOUSEHORIZONTALWHEELPRESENT: return 1;
    // A minimised window is a caption bar in a fixed frame, 160 wide, and minimised windows are hidden.
    case SM_CXMINSPACING:
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINSPACING:
    case SM_CYMINIMIZED: return 24;
    case SM_ARRANGE: return ARW_HIDE;
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 14;
    case SM_NETWORK: return 1;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_SAMEDISPLAYFORMAT:
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
    case SM_CARETBLINKINGENABLED:
    // Nonzero means the machine is not in slate mode: a desktop with a keyboard.
    case SM_CONVERTIBLESLATEMODE: return 1;
    // The rest answer 0 as documented for this machine: no pen, touch or tablet, no right-to-left or double-byte
    // system, the buttons not swapped, a normal start, a local session, the origin of one screen at (0, 0).
    default: return 0;
    }
}

} // extern "C"

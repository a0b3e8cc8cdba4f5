// ButtonControl: the predefined "BUTTON" window class.
#include "controls/ButtonControl.h"

#include "user/WindowClass.h"

#include <windows.h>

namespace thinwin {

void RegisterButtonClass()
{
    WNDCLASSA info{};
    info.style = CS_DBLCLKS | CS_PARENTDC;
    info.lpfnWndProc = DefWindowProcA;
    info.lpszClassName = "BUTTON";
    RegisterSystemClass(info);
}

} // namespace thinwin

// GuiResources: GetGuiResources, the count of the GDI and user objects the process holds.
#include "gdi/GdiObjects.h"
#include "user/Menu.h"
#include "user/Resources.h"
#include "user/Window.h"

#include <windows.h>

using thinwin::LiveGdiObjectCount;
using thinwin::LiveImageCount;
using thinwin::LiveMenuCount;
using thinwin::LiveWindowCount;

extern "C" {

DWORD WINAPI GetGuiResources(HANDLE hProcess, DWORD uiFlags)
{
    if (hProcess != GetCurrentProcess()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (uiFlags) {
    case GR_GDIOBJECTS: return static_cast<DWORD>(LiveGdiObjectCount());
    // Windows, menus, and the cursors and icons loaded.
    case GR_USEROBJECTS: return static_cast<DWORD>(LiveWindowCount() + LiveMenuCount() + LiveImageCount());
    default: SetLastError(ERROR_INVALID_PARAMETER); return 0;
    }
}

} // extern "C"

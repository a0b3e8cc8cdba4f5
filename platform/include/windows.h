/* windows.h: the Win32 API as a program sees it; it pulls in the headers of each service. */
#ifndef THINWIN_WINDOWS_H
#define THINWIN_WINDOWS_H

#include <windef.h>
#include <winerror.h>
#include <winbase.h>
#include <wingdi.h>
#include <winuser.h>
#include <winver.h>

#endif

/* windowsx.h: the message crackers' helpers that programs include beside <windows.h>. */
#ifndef THINWIN_WINDOWSX_H
#define THINWIN_WINDOWSX_H

#include <windows.h>

/* The signed client coordinates of a mouse message's lParam: a point left of or above the window is negative. */
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

#endif

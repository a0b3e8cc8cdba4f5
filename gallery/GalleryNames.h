// GalleryNames: the documented style, message and answer names the gallery uses, for headers that lack them.
#pragma once

#include <windows.h>

// Each name is defined here only where <windows.h> does not define it, with the platform's documented value; a
// header that has it wins, so this file adds nothing on Windows and nothing once the stand-in's headers name
// them all.

#ifndef BS_AUTO3STATE
#define BS_AUTO3STATE 0x00000006L
#endif
#ifndef BS_AUTORADIOBUTTON
#define BS_AUTORADIOBUTTON 0x00000009L
#endif
#ifndef BS_OWNERDRAW
#define BS_OWNERDRAW 0x0000000BL
#endif
#ifndef BS_LEFT
#define BS_LEFT 0x00000100L
#endif
#ifndef BS_RIGHT
#define BS_RIGHT 0x00000200L
#endif
#ifndef BS_TOP
#define BS_TOP 0x00000400L
#endif
#ifndef BS_BOTTOM
#define BS_BOTTOM 0x00000800L
#endif
#ifndef BS_PUSHLIKE
#define BS_PUSHLIKE 0x00001000L
#endif
#ifndef BS_MULTILINE
#define BS_MULTILINE 0x00002000L
#endif
#ifndef BST_INDETERMINATE
#define BST_INDETERMINATE 0x0002
#endif

#ifndef SS_ICON
#define SS_ICON 0x00000003L
#endif
#ifndef SS_BLACKRECT
#define SS_BLACKRECT 0x00000004L
#endif
#ifndef SS_GRAYRECT
#define SS_GRAYRECT 0x00000005L
#endif
#ifndef SS_WHITERECT
#define SS_WHITERECT 0x00000006L
#endif
#ifndef SS_BLACKFRAME
#define SS_BLACKFRAME 0x00000007L
#endif
#ifndef SS_GRAYFRAME
#define SS_GRAYFRAME 0x00000008L
#endif
#ifndef SS_WHITEFRAME
#define SS_WHITEFRAME 0x00000009L
#endif
#ifndef SS_ETCHEDFRAME
#define SS_ETCHEDFRAME 0x00000012L
#endif
#ifndef SS_ENDELLIPSIS
#define SS_ENDELLIPSIS 0x00004000L
#endif

#ifndef MB_YESNOCANCEL
#define MB_YESNOCANCEL 0x00000003L
#endif

// The message and its record travel together: a header that has one has the other.
#ifndef WM_DRAWITEM
#define WM_DRAWITEM 0x002B
#define ODT_BUTTON 4
#define ODA_DRAWENTIRE 0x0001
#define ODS_SELECTED 0x0001
#define ODS_DISABLED 0x0004
#define ODS_FOCUS 0x0010
typedef struct tagDRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;
#endif

// TControlSpec: one control of the gallery as a table row: its class, text, style, identifier and first check.
#pragma once

#include <windows.h>

struct TControlSpec {
    LPCSTR ClassName;
    LPCSTR Text;
    // The whole style word but WS_CHILD and WS_VISIBLE, which every control of the gallery has.
    DWORD Style;
    WORD Id;
    // Sent with BM_SETCHECK once the control exists; BST_UNCHECKED sends nothing, since a button starts so.
    WPARAM Check = BST_UNCHECKED;
};

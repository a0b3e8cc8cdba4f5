// TMessageRec: the four-word message record every window procedure hands to an object, and TMessageProc.
#pragma once

#include <windows.h>

// The words carry window handles and object references as well as numbers, so each is as wide as a pointer.
struct TMessageRec {
    UINT_PTR Msg;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};

// A plain procedure, bound to no object: the type of the window hooks, the message-table entries and OnClick.
using TMessageProc = void (*)(TMessageRec& message);

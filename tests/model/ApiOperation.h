// ApiOperation: one step of the operation language over the Win32 API, decoded from bytes.
#pragma once

#include "ByteSource.h"

#include <cstdint>
#include <string>

namespace thinwin::model {

enum class OperationKind : std::uint8_t {
    CreateWindowCall,
    DestroyWindow,
    SetText,
    GetText,
    SetStyle,
    SetWindowPos,
    MoveWindow,
    ShowWindow,
    Invalidate,
    Update,
    GetDC,
    Draw,
    ReleaseDC,
    PostMessageCall,
    Pump,
    Click,
    Key,
    SetPropCall,
    RemovePropCall,
    CreateBrush,
    CreateFontCall,
    SelectObject,
    DeleteObject,
    CreateMenu,
    AppendMenuCall,
    SetMenu,
    DestroyMenu,
    Count
};

// The operation's choices stay raw numbers: which window, object or menu they name is decided against the state
// when the operation runs, so the same bytes make a valid sequence whatever happened before.
struct ApiOperation {
    OperationKind kind = OperationKind::Pump;
    std::uint32_t target = 0; // which window, device context, object or menu
    std::uint32_t other = 0;  // a second one: the parent, the object to select, the window behind
    std::uint32_t choice = 0; // a class, style, command, flag set or name, by the kind
    std::int32_t values[4] = {0, 0, 0, 0};
};

ApiOperation DecodeOperation(ByteSource& bytes);

// The operation with its raw choices, for replaying a failure by hand.
std::string Describe(const ApiOperation& operation);

const char* KindName(OperationKind kind);

} // namespace thinwin::model

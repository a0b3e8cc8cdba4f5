// ApiOperation: decoding operations from bytes, and describing them.
#include "ApiOperation.h"

#include <climits>
#include <sstream>

namespace thinwin::model {
namespace {

// The edges of the window range and of int, where clamping and overflow faults live.
constexpr std::int32_t kExtremes[] = {INT_MIN, INT_MIN + 1, -65536, -32769, -32768, -32767, -1,          0,
                                      1,       32766,       32767,  32768,  65535,  65536,  INT_MAX - 1, INT_MAX};

std::int32_t DecodeValue(ByteSource& bytes)
{
    const std::uint8_t form = bytes.Byte();
    if (form < 40) {
        return kExtremes[form % std::size(kExtremes)];
    }
    // Mostly values on and around the 1024 by 768 screen.
    return static_cast<std::int32_t>(bytes.Word() % 1400) - 200;
}

} // namespace

ApiOperation DecodeOperation(ByteSource& bytes)
{
    ApiOperation operation;
    operation.kind = static_cast<OperationKind>(bytes.Below(static_cast<std::uint32_t>(OperationKind::Count)));
    operation.target = bytes.Byte();
    operation.other = bytes.Byte();
    operation.choice = bytes.Word();
    for (std::int32_t& value : operation.values) {
        value = DecodeValue(bytes);
    }
    return operation;
}

const char* KindName(OperationKind kind)
{
    switch (kind) {
    case OperationKind::CreateWindowCall: return "CreateWindow";
    case OperationKind::DestroyWindow: return "DestroyWindow";
    case OperationKind::SetText: return "SetText";
    case OperationKind::GetText: return "GetText";
    case OperationKind::SetStyle: return "SetStyle";
    case OperationKind::SetWindowPos: return "SetWindowPos";
    case OperationKind::MoveWindow: return "MoveWindow";
    case OperationKind::ShowWindow: return "ShowWindow";
    case OperationKind::Invalidate: return "Invalidate";
    case OperationKind::Update: return "Update";
    case OperationKind::GetDC: return "GetDC";
    case OperationKind::Draw: return "Draw";
    case OperationKind::ReleaseDC: return "ReleaseDC";
    case OperationKind::PostMessageCall: return "PostMessage";
    case OperationKind::Pump: return "Pump";
    case OperationKind::Click: return "Click";
    case OperationKind::Key: return "Key";
    case OperationKind::SetPropCall: return "SetProp";
    case OperationKind::RemovePropCall: return "RemoveProp";
    case OperationKind::CreateBrush: return "CreateBrush";
    case OperationKind::CreateFontCall: return "CreateFont";
    case OperationKind::SelectObject: return "SelectObject";
    case OperationKind::DeleteObject: return "DeleteObject";
    case OperationKind::CreateMenu: return "CreateMenu";
    case OperationKind::AppendMenuCall: return "AppendMenu";
    case OperationKind::SetMenu: return "SetMenu";
    case OperationKind::DestroyMenu: return "DestroyMenu";
    case OperationKind::Count: break;
    }
    return "?";
}

std::string Describe(const ApiOperation& operation)
{
    std::ostringstream out;
    out << KindName(operation.kind) << " target " << operation.target << " other " << operation.other << " choice "
        << operation.choice << " values " << operation.values[0] << ' ' << operation.values[1] << ' '
        << operation.values[2] << ' ' << operation.values[3];
    return out.str();
}

} // namespace thinwin::model

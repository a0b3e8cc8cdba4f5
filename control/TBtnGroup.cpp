// TBtnGroup: a control group of push buttons that reports a click on any of them, with its index.
#include "control/TBtnGroup.h"

#include "util/MakeRect.h"
#include "util/StartupValues.h"

std::int32_t NextControlId = 10000;

namespace {

constexpr char kButtonClass[] = "BUTTON";
constexpr char kButtonCaption[] = "GroupBtn";
constexpr int kPlaceholderWidth = 100;
constexpr int kPlaceholderHeight = 30;

} // namespace

HWND TBtnGroup::CreateControl()
{
    const HWND button = CreateWindowExA(
        0, kButtonClass, kButtonCaption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, kPlaceholderWidth,
        kPlaceholderHeight, Handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId)),
        thinwin::Startup().Instance, nullptr);
    if (Font != nullptr) {
        SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(Font), MAKELPARAM(TRUE, 0));
    }
    ++NextControlId;
    return button;
}

void TBtnGroup::HandleMessage(TMessageRec& message)
{
    TMessageRec copy = message;
    if (copy.Msg != WM_COMMAND || HIWORD(copy.WParam) != BN_CLICKED) {
        return;
    }
    // A menu command carries no control, and a button whose creation failed is stored as 0: that 0 must not
    // turn every menu command into a click on it.
    if (copy.LParam == 0) {
        return;
    }
    const std::int32_t index = Controls.IndexOf(copy.LParam);
    if (index < 0 || OnClick == nullptr) {
        return;
    }
    copy.Msg = reinterpret_cast<UINT_PTR>(this);
    copy.WParam = static_cast<WPARAM>(index);
    // The click procedure may destroy the parent window, which frees this group: nothing may follow it here.
    OnClick(copy);
}

void TBtnGroup::SetCaption(std::int32_t index, const std::string& text)
{
    if (index < 0 || index >= Count) {
        return;
    }
    SetWindowTextA(reinterpret_cast<HWND>(Controls.Get(index)), text.c_str());
}

TBtnGroup* NewBtnGroup(HWND parent, bool vertical, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::int32_t height, std::int32_t count, TMessageProc onClick)
{
    auto* group = new TBtnGroup(parent);
    group->Vertical = vertical;
    group->Bounds = MakeRect(x, y, width, height);
    group->OnClick = onClick;
    group->SetCount(count);
    return group;
}

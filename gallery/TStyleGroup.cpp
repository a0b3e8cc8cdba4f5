// TStyleGroup: a control group whose controls are made one by one from a table of TControlSpec rows.
#include "gallery/TStyleGroup.h"

#include "util/StartupValues.h"

#include <utility>

namespace {

// The real place comes from Arrange, once the whole run exists.
constexpr int kPlaceholderSize = 10;

} // namespace

TStyleGroup::TStyleGroup(HWND parentHandle, std::vector<TControlSpec> specs)
    : TControlGroup(parentHandle)
    , Specs(std::move(specs))
{
}

HWND TStyleGroup::CreateControl()
{
    const auto index = static_cast<std::size_t>(Controls.Count());
    if (index >= Specs.size()) {
        return nullptr;
    }
    const TControlSpec& spec = Specs[index];
    const HWND control = CreateWindowExA(
        0, spec.ClassName, spec.Text, WS_CHILD | WS_VISIBLE | spec.Style, 0, 0, kPlaceholderSize, kPlaceholderSize,
        Handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.Id)), thinwin::Startup().Instance, nullptr);
    if (Font != nullptr) {
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), MAKELPARAM(FALSE, 0));
    }
    if (spec.Check != BST_UNCHECKED) {
        SendMessageA(control, BM_SETCHECK, spec.Check, 0);
    }
    return control;
}

TStyleGroup* NewStyleGroup(HWND parent, bool vertical, RECT bounds, std::int32_t spacing, HFONT font,
                           std::vector<TControlSpec> specs)
{
    auto* group = new TStyleGroup(parent, std::move(specs));
    group->Vertical = vertical;
    group->Bounds = bounds;
    group->Spacing = spacing;
    group->Font = font;
    group->SetCount(static_cast<std::int32_t>(group->Specs.size()));
    return group;
}

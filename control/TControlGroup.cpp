// TControlGroup: a run of child controls of one window, created, destroyed and laid out evenly as one.
#include "control/TControlGroup.h"

namespace {

HWND WindowOf(LONG_PTR cell)
{
    return reinterpret_cast<HWND>(cell);
}

// The layout is defined in signed 32-bit numbers; worked in 64 bits, no Bounds or Spacing can overflow it, and
// the result wraps as the 32-bit sum would.
std::int32_t Place(std::int64_t origin, std::int64_t index, std::int64_t step)
{
    return static_cast<std::int32_t>(origin + index * step);
}

} // namespace

TControlGroup::TControlGroup(HWND parentHandle)
    : TSubClass(parentHandle)
{
    Dispatcher->RegisterHandler(WM_COMMAND, this);
}

TControlGroup::~TControlGroup()
{
    SetCount(0);
}

void TControlGroup::SetCount(std::int32_t count)
{
    const std::int32_t old = Count;
    if (count == old) {
        return;
    }
    if (count > old) {
        for (std::int32_t i = old; i < count; ++i) {
            // Stored whatever it is, 0 included, so that indices keep following creation order.
            Controls.Add(reinterpret_cast<LONG_PTR>(CreateControl()));
        }
        Count = count;
        Arrange();
        return;
    }
    if (count <= 0) {
        for (std::int32_t i = 0; i < old; ++i) {
            DestroyWindow(WindowOf(Controls.Get(i)));
        }
        Controls.Clear();
        Count = 0;
        return;
    }
    TIntegerList kept(0, 10);
    for (std::int32_t i = 0; i < count; ++i) {
        kept.Add(Controls.Get(i));
    }
    for (std::int32_t i = count; i < old; ++i) {
        DestroyWindow(WindowOf(Controls.Get(i)));
    }
    kept.CopyTo(Controls);
    Count = count;
    Arrange();
}

HWND TControlGroup::CreateControl()
{
    return nullptr;
}

void TControlGroup::Arrange()
{
    const std::int32_t n = Count;
    if (n <= 0) {
        return;
    }
    const std::int64_t length = Vertical ? Bounds.bottom : Bounds.right;
    // Division truncates toward zero, and the remainder stays empty after the last control.
    const auto cell = static_cast<std::int32_t>((length - static_cast<std::int64_t>(n - 1) * Spacing) / n);
    const std::int64_t step = static_cast<std::int64_t>(cell) + Spacing;
    for (std::int32_t i = 0; i < n; ++i) {
        const HWND control = WindowOf(Controls.Get(i));
        if (Vertical) {
            MoveWindow(control, Bounds.left, Place(Bounds.top, i, step), Bounds.right, cell, TRUE);
        } else {
            MoveWindow(control, Place(Bounds.left, i, step), Bounds.top, cell, Bounds.bottom, TRUE);
        }
    }
}

// TControlGroup: a run of child controls of one window, created, destroyed and laid out evenly as one.
#include "control/TControlGroup.h"

namespace {

HWND WindowOf(LONG_PTR cell)
{
    return reinterpret_cast<HWND>(cell);
}

// Signed 32-bit arithmetic as the layout is defined, worked in 64 bits so that no Bounds can overflow it; the
// result wraps like the 32-bit sum would.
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
    const std::int64_t x = Bounds.left;
    const std::int64_t y = Bounds.top;
    const std::int64_t width = Bounds.right;
    const std::int64_t height = Bounds.bottom;
    const std::int64_t gaps = static_cast<std::int64_t>(n - 1) * Spacing;
    // Division truncates toward zero, and the remainder stays empty after the last control.
    const auto cell = static_cast<std::int32_t>(((Vertical ? height : width) - gaps) / n);
    const std::int64_t step = static_cast<std::int64_t>(cell) + Spacing;
    for (std::int32_t i = 0; i < n; ++i) {
        const HWND control = WindowOf(Controls.Get(i));
        if (Vertical) {
            MoveWindow(control, static_cast<std::int32_t>(x), Place(y, i, step), static_cast<std::int32_t>(width),
                       cell, TRUE);
        } else {
            MoveWindow(control, Place(x, i, step), static_cast<std::int32_t>(y), cell,
                       static_cast<std::int32_t>(height), TRUE);
        }
    }
}

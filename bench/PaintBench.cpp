// PaintBench: one full repaint of a window the size of the demo's main window, background erase included.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

namespace {

constexpr int kClientWidth = 360;
constexpr int kClientHeight = 310;

void FullRepaint(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchPaint", thinwin::CountingPaintProc,
                                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), kClientWidth, kClientHeight, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    RECT client;
    GetClientRect(window.Handle(), &client);
    if (client.right != kClientWidth || client.bottom != kClientHeight) {
        state.SkipWithError("the client area is not 360 by 310");
        return;
    }

    thinwin::ResetPaintCount();
    for ([[maybe_unused]] auto _ : state) {
        InvalidateRect(window.Handle(), nullptr, TRUE);
        UpdateWindow(window.Handle());
    }
    if (thinwin::PaintsCounted() != state.iterations()) {
        state.SkipWithError("UpdateWindow did not paint once per invalidation");
    }
    state.SetItemsProcessed(state.iterations() * kClientWidth * kClientHeight);
    state.counters["pixels"] = kClientWidth * kClientHeight;
}
BENCHMARK(FullRepaint);

} // namespace

namespace {

// DrawFocusRect of a rectangle range(0) pixels on each side around the window, of which only the window shows.
void HugeFocusRect(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchFocusRect", thinwin::CountingPaintProc,
                                reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), kClientWidth, kClientHeight, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const LONG reach = static_cast<LONG>(state.range(0));
    const RECT rect{-reach, -reach, kClientWidth + reach, kClientHeight + reach};
    const HDC hdc = GetDC(window.Handle());
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(DrawFocusRect(hdc, &rect));
    }
    ReleaseDC(window.Handle(), hdc);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(HugeFocusRect)->RangeMultiplier(16)->Range(1 << 8, 1 << 28)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace

// TextBench: text whose cost must follow what can show, not how long it is: a long caption painted with the frame,
// and wrapped text with long runs of tabs or spaces.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>

namespace {

LRESULT CALLBACK TextProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// One paint of the frame of a window whose caption holds range(0) characters, most of them cut by the ellipsis.
void LongCaptionFramePaint(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchCaption", TextProc, nullptr, 360, 310, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const std::string caption(static_cast<std::size_t>(state.range(0)), 'W');
    if (!SetWindowTextA(window.Handle(), caption.c_str())) {
        state.SkipWithError("the caption could not be set");
        return;
    }
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(SendMessageA(window.Handle(), WM_NCPAINT, 1, 0));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LongCaptionFramePaint)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// DrawTextA of two words, each followed by range(0) tabs (or spaces), wrapped in a rectangle narrower than a run.
void WrappedRun(benchmark::State& state, char blank)
{
    thinwin::BenchWindow window(blank == '\t' ? "ThinwinBenchWrapTabs" : "ThinwinBenchWrapSpaces", TextProc, nullptr,
                                360, 310, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const std::string run(static_cast<std::size_t>(state.range(0)), blank);
    const std::string text = "word" + run + "word" + run;
    const HDC hdc = GetDC(window.Handle());
    for ([[maybe_unused]] auto _ : state) {
        RECT rect{0, 0, 200, 300};
        benchmark::DoNotOptimize(
            DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &rect, DT_WORDBREAK | DT_EXPANDTABS));
    }
    ReleaseDC(window.Handle(), hdc);
    state.SetComplexityN(state.range(0));
}

void WrappedTabs(benchmark::State& state)
{
    WrappedRun(state, '\t');
}
BENCHMARK(WrappedTabs)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity();

void WrappedSpaces(benchmark::State& state)
{
    WrappedRun(state, ' ');
}
BENCHMARK(WrappedSpaces)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace

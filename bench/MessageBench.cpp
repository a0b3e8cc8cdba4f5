// MessageBench: the cost of one sent message, and of one posted message taken through the queue and dispatched.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

namespace {

constexpr UINT kBenchMessage = WM_USER + 1; // sent or posted by the loops below; answered by MessageProc alone

LRESULT CALLBACK MessageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kBenchMessage) {
        return static_cast<LRESULT>(wParam + 1);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void SendMessageToWindowProc(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchSend", MessageProc, nullptr, 100, 100, false);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    WPARAM value = 0;
    for ([[maybe_unused]] auto _ : state) {
        value = static_cast<WPARAM>(SendMessageA(window.Handle(), kBenchMessage, value, 0));
        benchmark::DoNotOptimize(value);
    }
    if (value != static_cast<WPARAM>(state.iterations())) {
        state.SkipWithError("a sent message did not reach the window procedure");
    }
}
BENCHMARK(SendMessageToWindowProc);

void PostPeekDispatch(benchmark::State& state)
{
    // Hidden, so the window never has an update region and the queue yields nothing but the posted message.
    thinwin::BenchWindow window("ThinwinBenchPost", MessageProc, nullptr, 100, 100, false);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }

    for ([[maybe_unused]] auto _ : state) {
        PostMessageA(window.Handle(), kBenchMessage, 1, 0);
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) || msg.message != kBenchMessage) {
            state.SkipWithError("the posted message did not come out of the queue");
            break;
        }
        benchmark::DoNotOptimize(DispatchMessageA(&msg));
    }
}
BENCHMARK(PostPeekDispatch);

} // namespace

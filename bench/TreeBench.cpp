// TreeBench: windows by the thousand: a deep chain of children painted, many children or top-level windows
// destroyed, many properties on one window, a long menu built.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace {

constexpr char kChildClass[] = "ThinwinBenchTreeChild";

bool RegisterChildClass()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = thinwin::CountingPaintProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kChildClass;
    return RegisterClassA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateChild(HWND parent, int x, int y, int width, int height)
{
    return CreateWindowExA(0, kChildClass, "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// One repaint of a window and a chain of range(0) children, each inside the one before: run by UpdateWindow, or
// taken from the queue as a program's message loop takes it.
void RepaintNestedChildren(benchmark::State& state, bool fromQueue)
{
    thinwin::BenchWindow window(fromQueue ? "ThinwinBenchNestedQueue" : "ThinwinBenchNested",
                                thinwin::CountingPaintProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 360, 310,
                                true);
    if (!window.Handle() || !RegisterChildClass()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const int depth = static_cast<int>(state.range(0));
    HWND parent = window.Handle();
    for (int i = 0; i < depth && parent; ++i) {
        parent = CreateChild(parent, 0, 0, 20, 20);
    }
    if (!parent) {
        state.SkipWithError("a child could not be created");
        return;
    }
    UpdateWindow(window.Handle());
    thinwin::ResetPaintCount();
    MSG msg;
    for ([[maybe_unused]] auto _ : state) {
        InvalidateRect(window.Handle(), nullptr, TRUE);
        if (fromQueue) {
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&msg);
            }
        } else {
            UpdateWindow(window.Handle());
        }
    }
    if (thinwin::PaintsCounted() != state.iterations() * (depth + 1)) {
        state.SkipWithError("not every window painted once per repaint");
    }
    state.SetComplexityN(state.range(0));
}

void NestedChildrenPaint(benchmark::State& state)
{
    RepaintNestedChildren(state, false);
}
BENCHMARK(NestedChildrenPaint)->RangeMultiplier(4)->Range(16, 4096)->Unit(benchmark::kMicrosecond)->Complexity();

void NestedChildrenPaintFromQueue(benchmark::State& state)
{
    RepaintNestedChildren(state, true);
}
BENCHMARK(NestedChildrenPaintFromQueue)
    ->RangeMultiplier(4)
    ->Range(16, 4096)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// Destroying a window with range(0) children.
void DestroyManyChildren(benchmark::State& state)
{
    if (!RegisterChildClass()) {
        state.SkipWithError("the class could not be registered");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        thinwin::BenchWindow window("ThinwinBenchManyChildren", thinwin::CountingPaintProc, nullptr, 360, 310, false);
        for (int i = 0; i < count; ++i) {
            if (!CreateChild(window.Handle(), i % 300, i % 200, 20, 20)) {
                state.SkipWithError("a child could not be created");
            }
        }
        state.ResumeTiming();
        DestroyWindow(window.Handle());
        state.PauseTiming();
        if (IsWindow(window.Handle())) {
            state.SkipWithError("the window outlived DestroyWindow");
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
// Up to 8,192 windows: a process holds at most 10,000 at once, as the platform's default quota allows.
BENCHMARK(DestroyManyChildren)->RangeMultiplier(4)->Range(256, 8192)->Unit(benchmark::kMillisecond)->Complexity();

// Destroying range(0) small pop-up windows, one by one, newest first.
void DestroyManyTopLevels(benchmark::State& state)
{
    if (!RegisterChildClass()) {
        state.SkipWithError("the class could not be registered");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<HWND> windows;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        windows.clear();
        for (int i = 0; i < count; ++i) {
            windows.push_back(CreateWindowExA(0, kChildClass, "", WS_POPUP, i % 300, i % 200, 8, 8, nullptr, nullptr,
                                              GetModuleHandleA(nullptr), nullptr));
        }
        if (std::find(windows.begin(), windows.end(), nullptr) != windows.end()) {
            state.SkipWithError("a window could not be created");
        }
        state.ResumeTiming();
        for (HWND made : std::views::reverse(windows)) {
            DestroyWindow(made);
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DestroyManyTopLevels)->RangeMultiplier(4)->Range(256, 8192)->Unit(benchmark::kMillisecond)->Complexity();

// Setting, reading and removing range(0) properties of one window. Their names are string atoms, of which a
// process has 16,384 in all.
void ManyProperties(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchProperties", thinwin::CountingPaintProc, nullptr, 100, 100, false);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        names.push_back("Property" + std::to_string(i));
    }
    for ([[maybe_unused]] auto _ : state) {
        for (int i = 0; i < count; ++i) {
            SetPropA(window.Handle(), names[i].c_str(), reinterpret_cast<HANDLE>(static_cast<INT_PTR>(i + 1)));
        }
        for (int i = 0; i < count; ++i) {
            if (GetPropA(window.Handle(), names[i].c_str()) != reinterpret_cast<HANDLE>(static_cast<INT_PTR>(i + 1))) {
                state.SkipWithError("a property did not read back");
            }
        }
        for (int i = 0; i < count; ++i) {
            RemovePropA(window.Handle(), names[i].c_str());
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ManyProperties)->RangeMultiplier(4)->Range(256, 8192)->Unit(benchmark::kMillisecond)->Complexity();

// Building a pop-up menu of range(0) items.
void AppendMenuItems(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        const HMENU menu = CreatePopupMenu();
        for (int i = 0; i < count; ++i) {
            AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(i) + 1, "Item");
        }
        if (GetMenuItemCount(menu) != count) {
            state.SkipWithError("the menu lost items");
        }
        DestroyMenu(menu);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AppendMenuItems)->RangeMultiplier(4)->Range(256, 65536)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

// WindowCountBench: calls whose cost must not grow with the number of windows or classes the process holds,
// each timed with 10, 1,000 and 10,000 windows (or classes) alive.
#include "BenchWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kCountChildClass[] = "ThinwinBenchCountChild";

LRESULT CALLBACK QuietProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool RegisterCountChildClass()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = QuietProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kCountChildClass;
    return RegisterClassA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void Drain()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&msg);
    }
}

// A shown window holding range(0) - 1 shown children in a grid, all painted: range(0) windows in all.
class Populated {
public:
    explicit Populated(benchmark::State& state)
        : m_window("ThinwinBenchCountParent", QuietProc, nullptr, 400, 400, true)
    {
        if (!m_window.Handle() || !RegisterCountChildClass()) {
            return;
        }
        const auto children = static_cast<int>(state.range(0)) - 1;
        for (int i = 0; i < children; ++i) {
            const HWND child =
                CreateWindowExA(0, kCountChildClass, "", WS_CHILD | WS_VISIBLE, (i % 100) * 4, (i / 100 % 100) * 4, 4,
                                4, m_window.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
            if (!child) {
                return;
            }
        }
        UpdateWindow(m_window.Handle());
        Drain();
        m_ready = true;
    }

    HWND Handle() const { return m_ready ? m_window.Handle() : nullptr; }

private:
    thinwin::BenchWindow m_window;
    bool m_ready = false;
};

void WindowCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(1000)->Arg(10000);
}

// A program's idle loop asks again and again; with nothing to paint and nothing posted there is nothing to find.
void PeekEmptyQueue(benchmark::State& state)
{
    Populated windows(state);
    if (!windows.Handle()) {
        state.SkipWithError("the windows could not be created");
        return;
    }
    MSG msg;
    for ([[maybe_unused]] auto _ : state) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            state.SkipWithError("the queue was not empty");
            break;
        }
    }
}
BENCHMARK(PeekEmptyQueue)->Apply(WindowCounts);

// The child found under a point of the parent's last row, where a walk in z-order meets it last.
void WindowFromPointAmongChildren(benchmark::State& state)
{
    Populated windows(state);
    if (!windows.Handle()) {
        state.SkipWithError("the windows could not be created");
        return;
    }
    const auto last = static_cast<int>(state.range(0)) - 2;
    POINT point{(last % 100) * 4 + 1, (last / 100 % 100) * 4 + 1};
    ClientToScreen(windows.Handle(), &point);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(WindowFromPoint(point));
    }
}
BENCHMARK(WindowFromPointAmongChildren)->Apply(WindowCounts);

// Destroying a window that holds range(0) - 1 children.
void DestroyParentOfChildren(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<Populated>(state);
        const HWND parent = windows->Handle();
        if (!parent) {
            state.SkipWithError("the windows could not be created");
            break;
        }
        state.ResumeTiming();
        DestroyWindow(parent);
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DestroyParentOfChildren)->Apply(WindowCounts)->Unit(benchmark::kMicrosecond);

// range(0) classes of the program's own registered, and what a class lookup then costs.
class ManyClasses {
public:
    explicit ManyClasses(benchmark::State& state)
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        for (int i = 0; i < state.range(0); ++i) {
            m_names.push_back("ThinwinBenchClass" + std::to_string(i));
            windowClass.lpszClassName = m_names.back().c_str();
            if (!RegisterClassA(&windowClass)) {
                m_names.pop_back();
                return;
            }
        }
        m_ready = true;
    }
    ~ManyClasses()
    {
        for (const std::string& name : m_names) {
            UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr));
        }
    }
    ManyClasses(const ManyClasses&) = delete;
    ManyClasses& operator=(const ManyClasses&) = delete;

    bool Ready() const { return m_ready; }

private:
    std::vector<std::string> m_names;
    bool m_ready = false;
};

void ClassCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(1000)->Arg(10000);
}

void RegisterClassAmongMany(benchmark::State& state)
{
    ManyClasses classes(state);
    if (!classes.Ready()) {
        state.SkipWithError("the classes could not be registered");
        return;
    }
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ThinwinBenchOneMoreClass";
    for ([[maybe_unused]] auto _ : state) {
        if (!RegisterClassA(&windowClass) || !UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance)) {
            state.SkipWithError("the class could not be registered and unregistered");
            break;
        }
    }
}
BENCHMARK(RegisterClassAmongMany)->Apply(ClassCounts);

// A system class found by name behind the program's own.
void CreateButtonAmongManyClasses(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchButtonParent", QuietProc, nullptr, 100, 100, false);
    ManyClasses classes(state);
    if (!window.Handle() || !classes.Ready()) {
        state.SkipWithError("the window or the classes could not be made");
        return;
    }
    for ([[maybe_unused]] auto _ : state) {
        const HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_PUSHBUTTON, 0, 0, 20, 20, window.Handle(),
                                            nullptr, GetModuleHandleA(nullptr), nullptr);
        if (!button) {
            state.SkipWithError("the button could not be created");
            break;
        }
        DestroyWindow(button);
    }
}
BENCHMARK(CreateButtonAmongManyClasses)->Apply(ClassCounts);

} // namespace

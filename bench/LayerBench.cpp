// LayerBench: one button's WM_COMMAND sent through the object layer, beside the same message sent to a bare
// window procedure, so that the cost of each layer reads as a ratio of the two.
#include "BenchWindow.h"

#include "control/TBtnGroup.h"
#include "control/TSubClass.h"
#include "util/StartupValues.h"
#include "window/TSDIMainWindow.h"

#include <benchmark/benchmark.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kClickedButton = 3;

std::int64_t g_clicks = 0;

void CountClick(TMessageRec&)
{
    ++g_clicks;
}

LRESULT CALLBACK BareProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The program's main window object, with the demonstration's group of seven buttons when asked for: it is the
// group's subclassing that puts the dispatcher in front of the window's own procedure.
class LayeredWindow {
public:
    LayeredWindow(const char* className, bool withGroup)
        : m_className(className)
    {
        auto* object = new TSDIMainWindow(nullptr, m_className);
        if (!object->Execute()) {
            return;
        }
        m_handle = object->Handle;
        if (withGroup) {
            TBtnGroup* group = NewBtnGroup(m_handle, true, 70, 50, 200, 250, 7, CountClick);
            m_button = reinterpret_cast<HWND>(group->Controls.Get(kClickedButton));
        }
    }
    ~LayeredWindow()
    {
        if (m_handle != nullptr) {
            DestroyWindow(m_handle);
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
        UnregisterClassA(m_className.c_str(), thinwin::Startup().Instance);
    }
    LayeredWindow(const LayeredWindow&) = delete;
    LayeredWindow& operator=(const LayeredWindow&) = delete;

    HWND Handle() const { return m_handle; }
    HWND Button() const { return m_button; }

private:
    std::string m_className;
    HWND m_handle = nullptr;
    HWND m_button = nullptr;
};

// The notification a button sends its parent when clicked; without a group, the window stands in for the button.
void SendClicks(benchmark::State& state, HWND window, HWND button)
{
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED);
    const auto sender = reinterpret_cast<LPARAM>(button);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(SendMessageA(window, WM_COMMAND, command, sender));
    }
}

void CommandToBareWindowProc(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchBareCommand", BareProc, nullptr, 360, 310, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    SendClicks(state, window.Handle(), window.Handle());
}
BENCHMARK(CommandToBareWindowProc);

void CommandToWindowObject(benchmark::State& state)
{
    LayeredWindow window("ThinwinBenchObjectCommand", false);
    if (!window.Handle()) {
        state.SkipWithError("the window object could not be created");
        return;
    }
    SendClicks(state, window.Handle(), window.Handle());
}
BENCHMARK(CommandToWindowObject);

void CommandThroughButtonGroup(benchmark::State& state)
{
    LayeredWindow window("ThinwinBenchGroupCommand", true);
    if (!window.Handle() || !window.Button()) {
        state.SkipWithError("the window object or its buttons could not be created");
        return;
    }
    g_clicks = 0;
    SendClicks(state, window.Handle(), window.Button());
    if (g_clicks != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a command did not reach the group's OnClick");
    }
}
BENCHMARK(CommandThroughButtonGroup);

// An object that, at every command, frees another object attached to the window and attaches a new one in its
// place, as a handler that swaps out a part of its window does: the rest of that walk must ask of each entry
// whether its object is still attached and registered.
class ReplacingObject : public TSubClass {
public:
    explicit ReplacingObject(HWND handle)
        : TSubClass(handle)
        , m_spare(new TSubClass(handle))
    {
        Dispatcher->RegisterHandler(WM_COMMAND, this);
    }
    void HandleMessage(TMessageRec&) override
    {
        delete m_spare;
        m_spare = new TSubClass(Handle);
    }

private:
    TSubClass* m_spare;
};

// A click on a window that holds range(0) button groups, the clicked button in the last one made: every group
// is offered the command, and only the last takes it.
void ClickAmongGroups(benchmark::State& state, bool replacing)
{
    thinwin::BenchWindow window("ThinwinBenchManyGroups", BareProc, nullptr, 360, 310, false);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    if (replacing) {
        new ReplacingObject(window.Handle());
    }
    const auto groups = static_cast<int>(state.range(0));
    for (int i = 1; i < groups; ++i) {
        NewBtnGroup(window.Handle(), true, 0, 0, 100, 100, 0, CountClick);
    }
    TBtnGroup* last = NewBtnGroup(window.Handle(), true, 0, 0, 100, 100, 1, CountClick);
    const auto button = reinterpret_cast<HWND>(last->Controls.Get(0));
    if (!button) {
        state.SkipWithError("the button could not be created");
        return;
    }
    g_clicks = 0;
    SendClicks(state, window.Handle(), button);
    if (g_clicks != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a click did not reach the group's OnClick");
    }
}

void ClickAmongButtonGroups(benchmark::State& state)
{
    ClickAmongGroups(state, false);
}
BENCHMARK(ClickAmongButtonGroups)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ClickAmongButtonGroupsWhileOneIsReplaced(benchmark::State& state)
{
    ClickAmongGroups(state, true);
}
BENCHMARK(ClickAmongButtonGroupsWhileOneIsReplaced)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Laying out again a group of range(0) - 1 buttons, the window itself being the one more; timed per button.
void ArrangeButtonGroup(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchArrange", BareProc, nullptr, 360, 310, true);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const auto buttons = static_cast<int>(state.range(0)) - 1;
    TBtnGroup* group = NewBtnGroup(window.Handle(), true, 0, 0, 100, 30000, buttons, CountClick);
    if (group->Controls.Get(buttons - 1) == 0) {
        state.SkipWithError("a button could not be created");
        return;
    }
    std::int32_t width = 100;
    for ([[maybe_unused]] auto _ : state) {
        // A new width each time, so every button really moves.
        width = width == 100 ? 101 : 100;
        group->Bounds.right = width;
        group->Arrange();
    }
    state.SetItemsProcessed(state.iterations() * buttons);
}
BENCHMARK(ArrangeButtonGroup)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The lookup every message to a window object makes, by a name and by an atom.
void PropertyLookup(benchmark::State& state, bool byAtom)
{
    thinwin::BenchWindow window("ThinwinBenchProperty", BareProc, nullptr, 100, 100, false);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const LPCSTR name = byAtom ? MAKEINTATOM(0x1234) : "OBJECT";
    int value = 0;
    SetPropA(window.Handle(), "OTHER", &value);
    SetPropA(window.Handle(), name, &value);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(GetPropA(window.Handle(), name));
    }
    RemovePropA(window.Handle(), name);
    RemovePropA(window.Handle(), "OTHER");
}

void PropertyByName(benchmark::State& state)
{
    PropertyLookup(state, false);
}
BENCHMARK(PropertyByName);

void PropertyByAtom(benchmark::State& state)
{
    PropertyLookup(state, true);
}
BENCHMARK(PropertyByAtom);

constexpr UINT kCountedMessage = WM_USER + 2; // sent by DispatchAmongManySubclassed, answered by CountingObject

// An object attached to one window that answers one message number.
class CountingObject : public TSubClass {
public:
    explicit CountingObject(HWND handle)
        : TSubClass(handle)
    {
        Dispatcher->RegisterHandler(kCountedMessage, this);
    }
    void HandleMessage(TMessageRec& message) override
    {
        ++g_clicks;
        message.Result = 1;
    }
};

// One message sent to each of range(0) windows, every one of them subclassed with an object of its own.
void DispatchAmongManySubclassed(benchmark::State& state)
{
    thinwin::BenchWindow window("ThinwinBenchManySubclassed", BareProc, nullptr, 360, 310, false);
    if (!window.Handle()) {
        state.SkipWithError("the window could not be created");
        return;
    }
    const auto count = static_cast<int>(state.range(0));
    std::vector<HWND> children;
    for (int i = 0; i < count; ++i) {
        const HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, window.Handle(), nullptr,
                                           GetModuleHandleA(nullptr), nullptr);
        new CountingObject(child);
        children.push_back(child);
    }
    g_clicks = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (HWND child : children) {
            benchmark::DoNotOptimize(SendMessageA(child, kCountedMessage, 0, 0));
        }
    }
    if (g_clicks != static_cast<std::int64_t>(state.iterations()) * count) {
        state.SkipWithError("a message did not reach its window's object");
    }
    state.SetComplexityN(state.range(0));
}
// Up to 8,192 windows: a process holds at most 10,000 at once, as the platform's default quota allows.
BENCHMARK(DispatchAmongManySubclassed)
    ->RangeMultiplier(4)
    ->Range(64, 8192)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

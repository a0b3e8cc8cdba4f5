// WindowTable: the handles of windows and the records behind them, the window manager's shared state, and sending.
#include "user/Window.h"

#include "core/HandleTable.h"
#include "user/MessageForms.h"

namespace thinwin {
namespace {

using WindowTable = HandleTable<Window, HandleKind::Window>;

// Every call that names a window comes through here, so the table is reached through a pointer set once: the
// made-on-first-use table's guard, and all it costs to keep the first use apart, stay out of the hot path.
WindowTable* g_table = nullptr;

[[gnu::noinline]] WindowTable& MakeTable()
{
    static WindowTable table;
    g_table = &table;
    return table;
}

WindowTable& Table()
{
    return g_table ? *g_table : MakeTable();
}

std::uintptr_t ValueOf(HWND hwnd)
{
    return reinterpret_cast<std::uintptr_t>(hwnd);
}

} // namespace

WindowManager& Manager()
{
    static WindowManager manager;
    return manager;
}

Window* PeekWindowRecord(HWND hwnd)
{
    // The desktop's fixed handle never names a window of the table, so the table is asked first: a program's own
    // window, the one nearly every call names, is found without the desktop's test.
    if (Window* w = Table().Find(ValueOf(hwnd))) {
        return w;
    }
    return IsDesktop(hwnd) ? &DesktopRecord() : nullptr;
}

Window* FindWindowRecord(HWND hwnd)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

Window* FindProgramWindow(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd);
    if (w && IsDesktop(hwnd)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return w;
}

HWND InsertWindowRecord(std::unique_ptr<Window> window)
{
    Window* record = window.get();
    const HWND hwnd = reinterpret_cast<HWND>(Table().Insert(std::move(window)));
    if (hwnd) {
        record->handle = hwnd;
    }
    return hwnd;
}

void RemoveWindowRecord(HWND hwnd)
{
    Table().Remove(ValueOf(hwnd));
}

std::size_t LiveWindowCount()
{
    return Table().LiveCount();
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendInForm(hwnd, msg, wParam, lParam, false);
}

LRESULT SendInForm(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool senderUnicode)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || !w->proc) {
        return 0;
    }
    return CallInForm(w->proc, w->unicode, hwnd, msg, wParam, lParam, senderUnicode);
}

bool IsChildStyle(const Window& w)
{
    return (w.style & WS_CHILD) != 0;
}

bool IsTopLevel(const Window& w)
{
    return w.parent == nullptr && !IsDesktop(w.handle);
}

void SetOwner(Window& w, HWND owner)
{
    // The desktop owns no window: named as the owner, it leaves the window unowned, as it does when it is the
    // parent a top-level window is made with.
    if (IsDesktop(owner)) {
        owner = nullptr;
    }
    if (Window* previous = PeekWindowRecord(w.owner)) {
        previous->ownedWindows--;
    }
    w.owner = owner;
    if (Window* next = PeekWindowRecord(owner)) {
        next->ownedWindows++;
    }
}

} // namespace thinwin

using thinwin::PeekWindowRecord;

extern "C" {

BOOL WINAPI IsWindow(HWND hWnd)
{
    return PeekWindowRecord(hWnd) != nullptr;
}

} // extern "C"

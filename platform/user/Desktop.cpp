// Desktop: the desktop window's record, which covers the screen and belongs to the system, not to the program.
#include "user/Window.h"

#include "core/CodePage.h"
#include "user/WindowClass.h"

namespace thinwin {
namespace {

// The value the desktop is known by. Its generation is 0, which the handle table never gives out, so no window
// of the program can ever have it.
constexpr ULONG_PTR kDesktopHandle = 0x00010010;

// The platform names the desktop's class by its atom.
constexpr ATOM kDesktopAtom = 32769;
constexpr char kDesktopClassName[] = "#32769";

// The system's own procedure answers for the desktop; what the program sends it changes nothing here.
LRESULT CALLBACK DesktopProc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

WindowClass& DesktopClass()
{
    static WindowClass desktopClass = [] {
        WindowClass c;
        c.name = kDesktopClassName;
        c.wideName = WideFromAnsi(kDesktopClassName);
        c.key = c.wideName;
        c.atom = kDesktopAtom;
        c.info.lpfnWndProc = DesktopProc;
        c.info.lpszClassName = kDesktopClassName;
        c.systemClass = true;
        return c;
    }();
    return desktopClass;
}

Window& MakeDesktop()
{
    static Window desktop;
    desktop.handle = reinterpret_cast<HWND>(kDesktopHandle);
    desktop.windowClass = &DesktopClass();
    desktop.proc = DesktopProc;
    desktop.style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    desktop.frameStyle = desktop.style;
    desktop.frameLaidOut = true;
    desktop.created = true;
    desktop.sizeAndMoveSent = true;
    return desktop;
}

} // namespace

bool IsDesktop(HWND hwnd)
{
    return reinterpret_cast<ULONG_PTR>(hwnd) == kDesktopHandle;
}

Window& DesktopRecord()
{
    static Window& desktop = MakeDesktop();
    // The screen is whatever the backend in use has: the desktop follows it rather than the size it first saw.
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (!EqualRect(&desktop.rect, &screen) || !EqualRect(&desktop.client, &screen)) {
        desktop.rect = screen;
        desktop.client = screen;
        WindowLayoutChanged();
    }
    return desktop;
}

} // namespace thinwin

using thinwin::kDesktopHandle;

extern "C" {

HWND WINAPI GetDesktopWindow(void)
{
    return reinterpret_cast<HWND>(kDesktopHandle);
}

} // extern "C"

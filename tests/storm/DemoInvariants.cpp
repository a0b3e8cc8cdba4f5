// DemoInvariants: the main window's size, its static control and buttons, and the GDI objects it holds.
#include "DemoInvariants.h"

#include "demo/DemoState.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace thinwin::storm {
namespace {

// The client size of the window in its restored state, which BrokenLayout compares exactly. If the
// program's window changes size, these two have to change with it.
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 310;
// Left, top, right and bottom in the main window's client coordinates, borders included, so the
// control is 150 wide and 35 high.
constexpr RECT kStaticOuter{10, 10, 160, 45};
constexpr int kButtons = 7;
constexpr char kButtonClass[] = "Button";

// The system's own class names for menu windows and dialog boxes.
constexpr char kPopupMenuClass[] = "#32768";
constexpr char kDialogClass[] = "#32770";

// The four-iterator std::equal also compares lengths, so a longer name that merely starts with
// "Button" does not match. If GetClassNameA fails, the zeroed buffer reads as an empty name and
// the answer is false.
bool IsButton(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    const std::string found = name;
    const std::string wanted = kButtonClass;
    // Class names compare without regard to case.
    return std::equal(found.begin(), found.end(), wanted.begin(), wanted.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string Describe(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom) + ")";
}

// Counts the GDI objects of the whole process, not only those the main window made.
DWORD GdiObjects()
{
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

bool Shows(const char* className)
{
    const HWND window = FindWindowA(className, nullptr);
    return window != nullptr && IsWindowVisible(window);
}

} // namespace

// The baseline is taken during construction, so an object that the program first makes later and
// then keeps counts as a broken invariant.
DemoInvariants::DemoInvariants(HWND main)
    : m_main(main)
    , m_gdiObjectsAtStart(GdiObjects())
{
}

// Answers only the first invariant found broken. The handle is tested first because the layout
// checks query the window through it.
std::string DemoInvariants::Broken() const
{
    if (!IsWindow(m_main)) {
        return "the program waits for input with its main window gone";
    }
    std::string layout = BrokenLayout();
    if (!layout.empty()) {
        return layout;
    }
    // The count must match exactly, so fewer objects than at the start is a break too. While a
    // menu, dialog or capture is up, the comparison is skipped.
    if (Quiet() && GdiObjects() != m_gdiObjectsAtStart) {
        return "the program holds " + std::to_string(GdiObjects()) + " GDI objects, " +
               std::to_string(m_gdiObjectsAtStart) + " at start-up";
    }
    return {};
}

// The client area the main window's state gives it: the program's own size, none while minimised, and the
// screen less the frame's inner parts while maximised.
SIZE DemoInvariants::ExpectedClient() const
{
    if (IsIconic(m_main)) {
        return SIZE{0, 0};
    }
    if (!IsZoomed(m_main)) {
        return SIZE{kClientWidth, kClientHeight};
    }
    // Adjusting an empty rectangle pushes its edges outward. With 4 pixels on each side, left is
    // -4 and right is 4, and the difference, 8, is what the frame takes from the width.
    RECT frame{};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(m_main, GWL_STYLE)), GetMenu(m_main) != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrA(m_main, GWL_EXSTYLE)));
    return SIZE{GetSystemMetrics(SM_CXMAXIMIZED) - (frame.right - frame.left),
                GetSystemMetrics(SM_CYMAXIMIZED) - (frame.bottom - frame.top)};
}

std::string DemoInvariants::BrokenLayout() const
{
    RECT client{};
    GetClientRect(m_main, &client);
    const SIZE expected = ExpectedClient();
    if (client.right != expected.cx || client.bottom != expected.cy) {
        return "the main window's client area is " + std::to_string(client.right) + " by " +
               std::to_string(client.bottom);
    }
    const HWND staticControl = GetDlgItem(m_main, kStaticControlId);
    if (staticControl == nullptr) {
        return "the static control is gone";
    }
    RECT outer{};
    GetWindowRect(staticControl, &outer);
    // The rectangle goes through as two points, turning screen coordinates into the client
    // coordinates kStaticOuter uses.
    MapWindowPoints(nullptr, m_main, reinterpret_cast<POINT*>(&outer), 2);
    if (!EqualRect(&outer, &kStaticOuter)) {
        return "the static control lies at " + Describe(outer) + ", not " + Describe(kStaticOuter);
    }
    int buttons = 0;
    // Walks the direct children only. A button that is hidden or destroyed lowers the count and so
    // breaks the invariant.
    for (HWND child = GetWindow(m_main, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsButton(child) && IsWindowVisible(child)) {
            ++buttons;
        }
    }
    if (buttons != kButtons) {
        return "the main window shows " + std::to_string(buttons) + " buttons";
    }
    return {};
}

bool DemoInvariants::Quiet() const
{
    return !Shows(kPopupMenuClass) && !Shows(kDialogClass) && GetCapture() == nullptr;
}

} // namespace thinwin::storm

// MenuWindow: the menu tests' window, its class and its bar, made shown and painted and destroyed with its class.
#include "MenuWindow.h"

#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

namespace thinwin::test {
namespace {

// Builds a window with a filled menu bar and takes it down again. The class is registered before
// the window that needs it and unregistered once that window is gone; the queue is pumped after
// creation and after destruction.
constexpr char kClassName[] = "MenuTestWindow";

} // namespace

MenuWindow::MenuWindow()
{
    // A class brush can be a system colour's index plus one, so that index 0 is not taken for no
    // brush.
    RegisterRecordingClass(kClassName, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));

    m_bar = CreateMenu();
    HMENU file = CreateMenu();
    AppendMenuA(file, MF_STRING, 200, "E&xit");
    AppendMenuA(m_bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(m_bar, MF_STRING, 201, "&Test!");
    HMENU help = CreateMenu();
    AppendMenuA(help, MF_STRING, 202, "&About..");
    AppendMenuA(m_bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");

    m_window = CreateWindowExA(0, kClassName, "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    SetMenu(m_window, m_bar);
    UpdateWindow(m_window);
    input::Pump();
}

MenuWindow::~MenuWindow()
{
    // A test may already have destroyed the window, as the one whose owner goes while its box
    // waits.
    if (IsWindow(m_window)) {
        DestroyWindow(m_window);
    }
    input::Pump();
    UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
}

} // namespace thinwin::test

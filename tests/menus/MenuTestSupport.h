// MenuTestSupport: input through SendInput, message pumping, and steps to run when a modal loop waits.
#pragma once

#include "MessageLog.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace thinwin::test {

void ClickAt(POINT screen);
void PressAt(POINT screen);
void ReleaseAt(POINT screen);
void Key(WORD virtualKey, bool up);
void Tap(WORD virtualKey);
// Takes every message waiting, as a program's loop would, without ever waiting itself.
void Pump();

// Modal loops (menus, the message box) wait in GetMessageA. While one of these is alive, each wait runs the
// next step instead; a wait with no step left fails the test and ends the wait by leaving the process, rather
// than hanging.
class WhenIdle {
public:
    explicit WhenIdle(std::vector<std::function<void()>> steps);
    ~WhenIdle();
    WhenIdle(const WhenIdle&) = delete;
    WhenIdle& operator=(const WhenIdle&) = delete;
    std::size_t StepsRun() const { return m_next; }

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

// A top-level window of the recording class with a menu bar: File (Exit 200), Test! (201), Help (About.. 202).
class MenuWindow {
public:
    MenuWindow();
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    HWND Handle() const { return m_window; }
    HMENU Bar() const { return m_bar; }
    // Screen point at the middle of bar item i.
    POINT BarItemCentre(int index) const;

private:
    HWND m_window = nullptr;
    HMENU m_bar = nullptr;
};

// The screen centre of a menu pop-up's item, or of the open pop-up window itself; (-1, -1) when none is open.
POINT OpenPopupItemCentre(int index);

} // namespace thinwin::test

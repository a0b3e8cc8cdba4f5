// MenuWindow: a top-level window of a recording class with a menu bar, the window the menu tests choose from.
#pragma once

#include <windows.h>

namespace thinwin::test {

// The bar: File (Exit 200), Test! (201), Help (About.. 202).
class MenuWindow {
public:
    MenuWindow();
    ~MenuWindow();
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    HWND Handle() const { return m_window; }
    HMENU Bar() const { return m_bar; }

private:
    HWND m_window = nullptr;
    HMENU m_bar = nullptr;
};

} // namespace thinwin::test

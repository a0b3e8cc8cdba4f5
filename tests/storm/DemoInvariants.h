// DemoInvariants: what holds of the demonstration's main window whatever the user does to it.
#pragma once

#include <windows.h>

#include <string>

namespace thinwin::storm {

// Made at the program's first wait, once the window is up and painted: the GDI objects held then are the count
// every later quiet moment has to come back to.
class DemoInvariants {
public:
    explicit DemoInvariants(HWND main);

    // What no longer holds, empty when everything does.
    std::string Broken() const;

private:
    std::string BrokenLayout() const;
    SIZE ExpectedClient() const;
    // No pop-up menu, no About box and no capture: nothing the program shows for the moment, so whatever it made
    // for a click or a paint is given back by now.
    bool Quiet() const;

    HWND m_main = nullptr;
    DWORD m_gdiObjectsAtStart = 0;
};

} // namespace thinwin::storm

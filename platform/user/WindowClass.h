// WindowClass: registered window classes, found by name without regard to case, or by atom.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace thinwin {

struct WindowClass {
    std::string name;
    std::string key; // lower-case name
    ATOM atom = 0;
    WNDCLASSA info{};          // lpszClassName and lpszMenuName point into the strings here
    HICON smallIcon = nullptr; // as registered through RegisterClassExA; null takes the large icon's place
    std::string menuName;
    bool menuIsOrdinal = false;
    std::vector<BYTE> extraBytes;
    int windowCount = 0;
    bool systemClass = false; // a control class every module can use
};

// The class a window of that name (or atom, MAKEINTATOM) is made from for the given module: the module's own
// class first, then a system class. Null with ERROR_CANNOT_FIND_WND_CLASS when there is none.
WindowClass* FindClassForCreate(LPCSTR nameOrAtom, HINSTANCE instance);

// Registers one of the stand-in's own control classes.
void RegisterSystemClass(const WNDCLASSA& info);

} // namespace thinwin

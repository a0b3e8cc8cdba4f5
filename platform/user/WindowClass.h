// WindowClass: registered window classes, found by name without regard to case, or by atom.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace thinwin {

struct WindowClass {
    std::string name;      // the name in the ANSI code page, as A calls read it
    std::wstring wideName; // the name as registered, in Unicode
    std::wstring key;      // the case-blind name
    ATOM atom = 0;
    // lpszClassName and lpszMenuName point into the ANSI strings here; lpfnWndProc is the procedure in the form the
    // class was registered in (unicode), or a system class's ANSI one.
    WNDCLASSA info{};
    HICON smallIcon = nullptr; // as registered through RegisterClassEx; null takes the large icon\'s place
    std::string menuName;
    std::wstring wideMenuName;
    bool menuIsOrdinal = false;
    bool unicode = false; // registered through a W call: its procedure takes Unicode text
    // A system class answers both forms: this procedure takes Unicode, for windows made through a W call.
    WNDPROC unicodeProc = nullptr;
    std::vector<BYTE> extraBytes;
    int windowCount = 0;
    bool systemClass = false; // a control class every module can use
};

// The class a window of that name (or atom, MAKEINTATOM) is made from for the given module: the module's own
// class first, then a system class. Null with ERROR_CANNOT_FIND_WND_CLASS when there is none.
WindowClass* FindClassForCreate(LPCSTR nameOrAtom, HINSTANCE instance);
WindowClass* FindClassForCreate(LPCWSTR nameOrAtom, HINSTANCE instance);

// Whether the class matches a name (in either form) or an atom, as FindWindow compares.
bool ClassMatches(const WindowClass& c, LPCSTR nameOrAtom);
bool ClassMatches(const WindowClass& c, LPCWSTR nameOrAtom);

// Registers one of the stand-in's own control classes; unicodeProc, when given, is its procedure for windows made
// through a W call.
void RegisterSystemClass(const WNDCLASSA& info, WNDPROC unicodeProc = nullptr);

} // namespace thinwin

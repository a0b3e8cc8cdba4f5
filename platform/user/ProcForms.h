// ProcForms: what a window procedure is, seen from a caller of the other form: the value GetWindowLongPtr and
// GetClassInfo give for it, and what CallWindowProc and SetWindowLongPtr make of such a value.
#pragma once

#include <windows.h>

namespace thinwin {

// A procedure together with the form of the messages it takes.
struct FormedProc {
    WNDPROC proc = nullptr;
    bool unicode = false;
};

// The value a caller of one form is given for a procedure of a form: the procedure itself when the forms agree;
// otherwise the other half of a system class's pair, or a procedure of the stand-in's own that converts each
// message it is called with and passes it on, so that even a program that calls it directly is answered right.
WNDPROC ProcForCaller(WNDPROC proc, bool procUnicode, bool callerUnicode);

// What a value a caller of the given form passes as a procedure stands for: a converting procedure made above
// stands for the procedure behind it, a half of a system pair for itself in its own form, and anything else for
// a procedure of the caller's form.
FormedProc ResolveProc(WNDPROC given, bool callerUnicode);

// A system class's two procedures, one for each form, which stand for each other.
void RegisterProcPair(WNDPROC ansiProc, WNDPROC unicodeProc);

} // namespace thinwin

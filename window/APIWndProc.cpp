// APIWndProc: the window procedure of every window-object class, binding each window to its object.
#include "window/APIWndProc.h"

#include "util/TMessageRec.h"
#include "window/TAPIWindow.h"

LPCSTR thinwin::ObjectProperty()
{
    // Added once and kept for the program's life, so that the atom stays the property's name while any window
    // object may need it. A plain variable, not a guarded static: this runs for every message.
    static ATOM atom = 0;
    if (atom == 0) {
        atom = GlobalAddAtomA(kObjectPropertyName);
    }
    return atom != 0 ? MAKEINTATOM(atom) : kObjectPropertyName;
}

LRESULT CALLBACK APIWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        auto* created = create != nullptr ? static_cast<TAPIWindow*>(create->lpCreateParams) : nullptr;
        if (created != nullptr) {
            SetPropA(window, thinwin::ObjectProperty(), created);
            created->Handle = window;
        }
    }

    TMessageRec record{message, wParam, lParam, 0};
    // Before WM_NCCREATE, and once the object has freed itself, there is no object and the default answers.
    auto* object = static_cast<TAPIWindow*>(GetPropA(window, thinwin::ObjectProperty()));

    if (message == WM_DESTROY) {
        if (object != nullptr) {
            object->HandleMessage(record);
            delete object;
        }
        return 0;
    }

    if (object != nullptr) {
        // A hook may destroy the window and so free the object; nothing below touches the object again.
        object->HandleMessage(record);
    }
    if (record.Result != 0) {
        return record.Result;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

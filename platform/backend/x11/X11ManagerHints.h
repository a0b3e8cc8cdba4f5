// X11ManagerHints: what a managed window tells the window manager of itself: whether it is a dialog, and which
// parts and actions of a frame it has, read from the styles that give the platform's frame its boxes.
#pragma once

#include <windows.h>

namespace thinwin {

struct X11ManagerHints {
    // The bits of the Motif window manager hints, which window managers still read for a frame's parts.
    static constexpr unsigned long kFunctionsGiven = 1UL << 0;
    static constexpr unsigned long kDecorationsGiven = 1UL << 1;
    static constexpr unsigned long kFunctionResize = 1UL << 1;
    static constexpr unsigned long kFunctionMove = 1UL << 2;
    static constexpr unsigned long kFunctionMinimize = 1UL << 3;
    static constexpr unsigned long kFunctionMaximize = 1UL << 4;
    static constexpr unsigned long kFunctionClose = 1UL << 5;
    static constexpr unsigned long kDecorationBorder = 1UL << 1;
    static constexpr unsigned long kDecorationResizeHandle = 1UL << 2;
    static constexpr unsigned long kDecorationTitle = 1UL << 3;
    static constexpr unsigned long kDecorationMenu = 1UL << 4;
    static constexpr unsigned long kDecorationMinimize = 1UL << 5;
    static constexpr unsigned long kDecorationMaximize = 1UL << 6;
    // Flags, functions, decorations, input mode and status: the property's five values.
    static constexpr int kMotifHintsLength = 5;

    // A window of the dialog class, with a dialog's frame, or an owned captioned pop-up without minimise and
    // maximise boxes is a dialog; any other managed window is a normal one.
    enum class ClassKind { Other, Dialog };
    enum class Owner { Unowned, Owned };
    static X11ManagerHints For(DWORD style, DWORD exStyle, ClassKind classKind, Owner owner);
    // Whether the caption has a minimise box, which comes with its system menu; the window menu's Minimize follows
    // it.
    static bool HasMinimizeBox(DWORD style);

    bool dialog = false;
    unsigned long functions = 0;
    unsigned long decorations = 0;

    bool operator==(const X11ManagerHints&) const = default;
};

} // namespace thinwin

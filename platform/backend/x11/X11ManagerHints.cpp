// X11ManagerHints: the platform's frame boxes and dialog rules as window manager hints.
#include "backend/x11/X11ManagerHints.h"

namespace thinwin {

bool X11ManagerHints::HasMinimizeBox(DWORD style)
{
    return (style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX);
}

X11ManagerHints X11ManagerHints::For(DWORD style, DWORD exStyle, ClassKind classKind, Owner owner)
{
    const bool captioned = (style & WS_CAPTION) == WS_CAPTION;
    // The caption's boxes come with its system menu: without WS_SYSMENU there are none, whatever else is set.
    const bool systemMenu = captioned && (style & WS_SYSMENU);
    const bool minimizeBox = HasMinimizeBox(style);
    const bool maximizeBox = systemMenu && (style & WS_MAXIMIZEBOX);
    const bool sizable = (style & WS_THICKFRAME) != 0;

    X11ManagerHints hints;
    hints.dialog = classKind == ClassKind::Dialog || (exStyle & WS_EX_DLGMODALFRAME) ||
                   (owner == Owner::Owned && (style & WS_POPUP) && captioned && !minimizeBox && !maximizeBox);
    hints.functions = kFunctionMove;
    hints.decorations = kDecorationBorder;
    if (captioned) {
        hints.decorations |= kDecorationTitle;
    }
    if (sizable) {
        hints.functions |= kFunctionResize;
        hints.decorations |= kDecorationResizeHandle;
    }
    if (systemMenu) {
        hints.functions |= kFunctionClose;
        hints.decorations |= kDecorationMenu;
    }
    if (minimizeBox) {
        hints.functions |= kFunctionMinimize;
        hints.decorations |= kDecorationMinimize;
    }
    if (maximizeBox) {
        hints.functions |= kFunctionMaximize;
        hints.decorations |= kDecorationMaximize;
    }
    return hints;
}

} // namespace thinwin

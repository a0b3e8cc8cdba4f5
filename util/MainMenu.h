// MainMenu: the program's menu bar and the commands chosen on it, for any window.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

// The procedure a menu command hands its window to; Test! calls it.
using TWindowHandleProc = void (*)(HWND window);

// Builds File (Exit), Test! and Help (About..) and attaches the bar to the window, which owns the menus from
// then on.
void CreateMainMenu(HWND window);

// Carries out Exit, Test! and About.. on the window whose handle the record's Msg word holds: Exit destroys it,
// Test! calls onTest with it, About.. shows the About box owned by it. A nonzero notification code and every
// other identifier are ignored. The record is left as it came.
void HandleMenuCommand(const TMessageRec& message, TWindowHandleProc onTest);

namespace thinwin {

inline constexpr WORD kExitCommand = 200;
inline constexpr WORD kTestCommand = 201;
inline constexpr WORD kAboutCommand = 202;

// A space before the dots, where the menu item has two dots and none.
inline constexpr char kAboutCaption[] = "About ...";

// The box makes a line break of each carriage return; the spaces set the middle lines in from the edge.
inline constexpr char kAboutText[] = "Static Control Demo"
                                     "\r\r"
                                     "          "
                                     "a thin object layer over native windows"
                                     "\r\r"
                                     "         "
                                     "Have fun!"
                                     "\r\r";

} // namespace thinwin

// GalleryMenu: the gallery's menu bar, which shows every kind of menu item, and the commands chosen on it.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

namespace thinwin::gallery {

inline constexpr WORD kFirstRecentCommand = 201;
inline constexpr WORD kSecondRecentCommand = 202;
inline constexpr WORD kPrintCommand = 203;
inline constexpr WORD kExitCommand = 204;
inline constexpr WORD kStatusBarCommand = 211;
// The radio group of the View menu, in its order.
inline constexpr WORD kLargeIconsCommand = 212;
inline constexpr WORD kSmallIconsCommand = 213;
inline constexpr WORD kListCommand = 214;
inline constexpr WORD kAboutCommand = 221;

// File holds a cascading Recent files menu, a grayed Print... and Exit; View a checked Status bar and a radio
// group of three with Large icons chosen; Help the About box. The window owns the menus from then on.
void CreateGalleryMenu(HWND window);

// Exit destroys the window, About... shows the About box owned by it, and any other item of the bar names
// itself in the answer line. A control's notification, which carries its window in LParam, is no menu command.
void HandleGalleryMenu(HWND window, const TMessageRec& message);

} // namespace thinwin::gallery

// GallerySetup: the main window's create hook, which lays out every control of the gallery in labelled boxes.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

namespace thinwin::gallery {

// The identifiers the program's procedures tell their controls apart by.
inline constexpr WORD kOwnerDrawnId = 141;
inline constexpr WORD kAskButtonId = 151;
inline constexpr WORD kAnswerId = 152;
inline constexpr WORD kListBoxId = 201;
// The text entry group: a single-line edit, a password edit, a drop-down combo box and a drop-down list.
inline constexpr WORD kLineEditId = 211;
inline constexpr WORD kPasswordEditId = 212;
inline constexpr WORD kDropDownComboId = 213;
inline constexpr WORD kDropDownListId = 214;

inline constexpr int kClientWidth = 780;
inline constexpr int kClientHeight = 426;

// The text the answer line starts with.
inline constexpr char kNoAnswer[] = "No answer yet";

// The main window's OnCreate hook: the menu bar, the controls in their groups, the boxes that frame the groups,
// the owner-draw procedure, a client area of 780 by 426 and the centred place, in that order. The record is
// neither read nor written, so the default procedure answers WM_CREATE.
void GalleryCreate(TMessageRec& message);

} // namespace thinwin::gallery

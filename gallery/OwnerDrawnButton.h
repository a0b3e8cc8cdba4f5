// OwnerDrawnButton: how the gallery draws its BS_OWNERDRAW button, in answer to WM_DRAWITEM.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

namespace thinwin::gallery {

// The button's face when it is up and when it is pressed; its caption is white on either.
inline constexpr COLORREF kOwnerFace = RGB(0, 128, 128);
inline constexpr COLORREF kOwnerPressedFace = RGB(0, 96, 96);

// The main window's WM_DRAWITEM procedure: draws the owner-drawn button whole, as its state in the record asks
// (pressed, focused, disabled), and answers TRUE. A record for any other control is left with Result 0.
void DrawOwnerButton(TMessageRec& message);

} // namespace thinwin::gallery

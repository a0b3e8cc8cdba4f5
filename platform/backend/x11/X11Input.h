// X11Input: X pointer and key events reported as the stand-in's raw input, in screen coordinates and virtual keys.
#pragma once

#include "backend/BackendEvents.h"
#include "backend/x11/X11Scale.h"

#include <X11/Xlib.h>

namespace thinwin {

// The pointer moves to where the event happened before its button changes, as the platform's input does.
void ReportButtonInput(const XButtonEvent& event, const X11Scale& scale, BackendEvents& events);
// A move to that point of the screen, in logical pixels.
void ReportPointerMove(POINT position, BackendEvents& events);
// A key the platform knows goes as its virtual key; a character the keyboard layout makes on a key the platform's
// layout lacks goes as that character.
void ReportKeyInput(XKeyEvent& event, BackendEvents& events);

} // namespace thinwin

// DemoSetup: the main window's create hook, which builds the demonstration, and its static control.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

#include <string>

// The main window's OnCreate hook: the menu, the first colours, the static control, the seven captioned
// buttons, the seeded colour source, a client area of 360 by 310, the colour procedure and the centred place,
// in that order. The record is neither read nor written, so the default procedure answers WM_CREATE.
void MainCreate(TMessageRec& message);

// The static control, centred "Static Control" at 10, 10 of the main window's client area, 150 by 35, with
// SS_NOTIFY so that a click on it reaches the main window; 0 when it cannot be created.
HWND CreateStaticControl();

// The static control's current text; empty for an empty text and for a control that does not exist.
std::string GetStaticText();

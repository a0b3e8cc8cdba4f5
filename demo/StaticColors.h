// StaticColors: the static control's background brush, and the colours it is painted in.
#pragma once

#include "util/TMessageRec.h"

#include <windows.h>

// Makes colour the background: BackColor takes it, and the old brush is deleted before a solid brush of it is
// made, so the demonstration never holds two.
void SetBackColor(COLORREF colour);

// The WM_CTLCOLORSTATIC procedure of the main window: for the demonstration's static control it sets the device
// context's colours and answers with BackBrush. Any other control's record is left as it came, with Result 0,
// and the default procedure answers it.
void CtlColorStatic(TMessageRec& message);

// DemoState: the static-control demonstration's process-wide state.
#pragma once

#include "control/TBtnGroup.h"

#include <windows.h>

// The static control, made once by the create hook; 0 until then, and when its creation failed.
extern HWND StaticHandle;
// The column of seven buttons. The dispatcher frees it with the main window, so it is not used after that.
extern TBtnGroup* BtnGroup;
// Handed to SetTextColor at every paint of the static control. The complement that "Change Color" makes has
// 0xFF in its high byte, and goes to the platform as it is.
extern COLORREF TextColor;
// Changed only through SetBackColor, which keeps BackBrush a solid brush of this colour.
extern COLORREF BackColor;
// The brush of the static control's background colour, the only brush the demonstration holds; the main
// window's destroy hook deletes it.
extern HBRUSH BackBrush;
// Whether the static control's style has WS_BORDER, and its extended style WS_EX_STATICEDGE; each action flips
// its flag as it writes the word, so the two agree after every click.
extern bool BorderOn;
extern bool EdgeOn;

namespace thinwin {

// The static control's child identifier: none of the menu commands (200 to 202) and none of the buttons
// (10000 upward).
inline constexpr int kStaticControlId = 12345;

} // namespace thinwin

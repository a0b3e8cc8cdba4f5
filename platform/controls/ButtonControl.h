// ButtonControl: the predefined "BUTTON" window class.
#pragma once

namespace thinwin {

// Registers "BUTTON" as a system class: push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) that draw themselves in
// the classic look and report clicks to their parent with WM_COMMAND(BN_CLICKED). The other button types are
// drawn and behave as push buttons for now.
void RegisterButtonClass();

} // namespace thinwin

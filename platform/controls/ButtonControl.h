// ButtonControl: the predefined "BUTTON" window class.
#pragma once

namespace thinwin {

void RegisterButtonClass();

} // namespace thinwin

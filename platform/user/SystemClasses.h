// SystemClasses: the classes the system predefines (the controls, the menu pop-up, the dialog), registered once
// before any class is looked up, so each exists from a program's first call.
#pragma once

namespace thinwin {

void EnsureSystemClasses();

} // namespace thinwin

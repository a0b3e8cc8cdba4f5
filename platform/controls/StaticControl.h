// StaticControl: the predefined "STATIC" window class.
#pragma once

namespace thinwin {

void RegisterStaticClass();

} // namespace thinwin

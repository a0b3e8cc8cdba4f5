// SystemClasses: the stand-in's own control classes, registered once before the first window is made.
#pragma once

namespace thinwin {

void EnsureSystemClasses();

} // namespace thinwin

// SystemClasses: registers the predefined control classes the first time any window is made.
#include "controls/SystemClasses.h"

#include "controls/ButtonControl.h"
#include "controls/StaticControl.h"

namespace thinwin {

void EnsureSystemClasses()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterButtonClass();
    RegisterStaticClass();
}

} // namespace thinwin

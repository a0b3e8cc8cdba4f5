// SystemClasses: registers every predefined class, from one list, the first time any class is asked for.
#include "controls/SystemClasses.h"

#include "controls/ButtonControl.h"
#include "controls/StaticControl.h"
#include "user/Menu.h"
#include "user/MessageBox.h"

namespace thinwin {

void EnsureSystemClasses()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterMenuPopupClass();
    RegisterMessageBoxClass();
}

} // namespace thinwin

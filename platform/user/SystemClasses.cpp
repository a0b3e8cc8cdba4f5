// SystemClasses: registers every predefined class, from one list, the first time any class is asked for.
#include "user/SystemClasses.h"

#include "controls/ButtonControl.h"
#include "controls/StaticControl.h"
#include "user/Menu.h"
#include "user/MessageBox.h"
#include "user/WindowClass.h"

namespace thinwin {

void EnsureSystemClasses()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // The controls describe their classes and the list registers them, so the controls reach the window
    // services only through the public calls.
    const WNDCLASSA predefined[] = {ButtonClassInfo(), StaticClassInfo(), MenuPopupClassInfo(), MessageBoxClassInfo()};
    for (const WNDCLASSA& info : predefined) {
        RegisterSystemClass(info);
    }
}

} // namespace thinwin

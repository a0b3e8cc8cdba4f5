// SystemClasses: registers every predefined class, from one list, the first time any class is asked for.
#include "user/SystemClasses.h"

#include "controls/ButtonControl.h"
#include "controls/ComboBoxControl.h"
#include "controls/ComboBoxDropDown.h"
#include "controls/EditControl.h"
#include "controls/ListBoxControl.h"
#include "controls/ScrollBarControl.h"
#include "controls/StaticControl.h"
#include "user/Dialog.h"
#include "user/Menu.h"
#include "user/MessageForms.h"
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
    // A class with a Unicode procedure answers each form in its own; the others take Unicode text converted.
    struct Predefined {
        WNDCLASSA info;
        WNDPROC unicodeProc;
    };
    const Predefined predefined[] = {{ButtonClassInfo(), ButtonUnicodeProc()},
                                     {StaticClassInfo(), StaticUnicodeProc()},
                                     {ListBoxClassInfo(), ListBoxUnicodeProc()},
                                     {ComboBoxClassInfo(), ComboBoxUnicodeProc()},
                                     {ComboListClassInfo(), ComboListUnicodeProc()},
                                     {EditClassInfo(), EditUnicodeProc()},
                                     {ScrollBarClassInfo(), nullptr},
                                     {MenuPopupClassInfo(), nullptr},
                                     {DialogClassInfo(), DialogUnicodeProc()}};
    for (const Predefined& each : predefined) {
        RegisterSystemClass(each.info, each.unicodeProc);
    }
    SetListBoxTest(IsListBoxWindow);
    SetComboBoxTest(IsComboBoxWindow);
    SetEditTest(IsEditWindow);
}

} // namespace thinwin

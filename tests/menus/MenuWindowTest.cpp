// MenuWindowTest: the menu tests' fixture, which names the menu window in the log and starts the log empty.
#include "MenuWindowTest.h"

namespace thinwin::test {

void MenuWindowTest::SetUp()
{
    log.Name(window.Handle(), "main");
    log.Clear();
}

} // namespace thinwin::test

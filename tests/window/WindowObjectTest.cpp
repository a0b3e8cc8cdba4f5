// WindowObjectTest: the fixture of the window-object tests, and a probe that watches one object's life.
#include "WindowObjectTest.h"

#include <utility>

namespace thinwin::test {

namespace {
int g_serial = 0;
}

std::string WindowObjectTest::UniqueName()
{
    return "WindowObject" + std::to_string(++g_serial);
}

HWND WindowObjectTest::Open(TAPIWindow* object)
{
    const std::string name = object->AppName;
    // Execute registers the class, unless it fails before it gets that far.
    TrackClass(name, ClassAtEnd::UnregisterIfThere);
    if (!object->Execute()) {
        ADD_FAILURE() << "Execute failed for " << name;
        return nullptr;
    }
    HeadlessWindowTest::Track(object->Handle);
    return object->Handle;
}

void WindowObjectTest::Track(HWND window, std::string className)
{
    HeadlessWindowTest::Track(window);
    TrackClass(std::move(className), ClassAtEnd::UnregisterIfThere);
}

} // namespace thinwin::test

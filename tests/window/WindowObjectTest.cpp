// WindowObjectTest: the fixture of the window-object tests, and a probe that watches one object's life.
#include "WindowObjectTest.h"

#include "MessageLog.h"
#include "util/StartupValues.h"

#include <ranges>

namespace thinwin::test {

namespace {
int g_serial = 0;
}

void WindowObjectTest::SetUp()
{
    m_gdiObjectsAtStart = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

void WindowObjectTest::TearDown()
{
    for (HWND window : std::views::reverse(m_windows)) {
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
    }
    DispatchPending();
    TakeQuit();
    for (const std::string& name : m_classes) {
        UnregisterClassA(name.c_str(), Startup().Instance);
    }
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), m_gdiObjectsAtStart)
        << "GDI objects left behind by the test";
}

std::string WindowObjectTest::UniqueName()
{
    return "WindowObject" + std::to_string(++g_serial);
}

HWND WindowObjectTest::Open(TAPIWindow* object)
{
    const std::string name = object->AppName;
    m_classes.push_back(name);
    if (!object->Execute()) {
        ADD_FAILURE() << "Execute failed for " << name;
        return nullptr;
    }
    m_windows.push_back(object->Handle);
    return object->Handle;
}

void WindowObjectTest::Track(HWND window, std::string className)
{
    m_windows.push_back(window);
    m_classes.push_back(std::move(className));
}

} // namespace thinwin::test

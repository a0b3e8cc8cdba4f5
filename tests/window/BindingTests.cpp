// BindingTests: Execute registers, creates and binds; the class and creation values; a failed creation.
#include "WindowObjectTest.h"

#include "WindowText.h"
#include "util/StartupValues.h"
#include "window/APIWndProc.h"
#include "window/TAPIWindow.h"
#include "window/TSDIMainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace thinwin::test {
namespace {

using BindingTest = WindowObjectTest;

// Checks how a window object gets its class, its window and its "OBJECT" property, and who frees
// it when creation fails. The tests give an object a fresh name and often a hook or a Probe, open
// it, and compare what Win32 reports with what the hook or Probe noted. A Probe is read even after
// its object is gone, so its counts must live outside the object. Where creation is meant to fail,
// the test calls Execute itself and expects false and exactly one destruction.
std::string ClassOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

// The OnCreate hook captures nothing and so counts here; the test sets it back to 0 before the
// window opens.
int g_creates = 0;

TEST_F(BindingTest, BindsTheObjectAtNcCreateBeforeItSeesAnyMessage)
{
    Probe& probe = NewProbe();
    const std::string name = UniqueName();
    auto* object = new TProbe<TAPIWindow>(probe, name);
    g_creates = 0;
    object->OnCreate = [](TMessageRec&) { ++g_creates; };
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);

    // Messages before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object.
    ASSERT_FALSE(probe.messages.empty());
    EXPECT_EQ(probe.messages.front(), static_cast<UINT>(WM_NCCREATE));
    // The handle and the property noted during WM_NCCREATE must already be the final ones, so
    // binding has to come before the object handles that message.
    EXPECT_EQ(probe.handleAtNcCreate, window);
    EXPECT_EQ(probe.propertyAtNcCreate, static_cast<HANDLE>(object));
    EXPECT_EQ(GetPropA(window, "OBJECT"), static_cast<HANDLE>(object));
    // The default procedure still answered WM_NCCREATE (it sets the caption) and WM_CREATE (creation went on).
    EXPECT_EQ(TextOf(window), name);
    EXPECT_EQ(g_creates, 1);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(probe.destroyed, 0);
}

TEST_F(BindingTest, RegistersTheClassUnderAppName)
{
    const std::string name = UniqueName();
    HWND window = Open(new TSDIMainWindow(nullptr, name));
    ASSERT_NE(window, nullptr);

    WNDCLASSA registered{};
    ASSERT_TRUE(GetClassInfoA(Startup().Instance, name.c_str(), &registered));
    EXPECT_EQ(registered.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW));
    EXPECT_EQ(registered.lpfnWndProc, &APIWndProc);
    EXPECT_EQ(registered.cbClsExtra, 0);
    EXPECT_EQ(registered.cbWndExtra, 0);
    EXPECT_EQ(registered.hIcon, LoadIconA(nullptr, IDI_APPLICATION));
    EXPECT_EQ(registered.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    // A class background may be a system colour index plus one instead of a real brush:
    // COLOR_WINDOW is 5, so the expected value is 6.
    EXPECT_EQ(registered.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)));
    EXPECT_EQ(registered.lpszMenuName, nullptr);

    EXPECT_EQ(ClassOf(window), name);
    EXPECT_EQ(TextOf(window), name);
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    // Only the requested bits are compared, because the system adds others of its own, such as
    // WS_CLIPSIBLINGS on a top-level window.
    EXPECT_EQ(style & (WS_VISIBLE | WS_OVERLAPPEDWINDOW), static_cast<DWORD>(WS_VISIBLE | WS_OVERLAPPEDWINDOW));
    // The system sets WS_EX_WINDOWEDGE by itself on a window with such a frame, so that bit is
    // masked out before the comparison with 0.
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, 0);
    EXPECT_EQ(GetParent(window), nullptr);
}

// Copies taken inside the hooks before they change anything, so the test can tell the values first
// filled in from those that took effect. The copy of the class record is shallow: the text behind
// lpszClassName must still be alive when the test reads it after Open.
WNDCLASSA g_classSeenByHook{};
TWindowCreateParams g_paramsSeenByHook{};

TEST_F(BindingTest, HooksSeeTheFilledRecordsAndTheirChangesCount)
{
    const std::string name = UniqueName();
    auto* object = new TAPIWindow(nullptr, name);
    object->OnClassInfo = [](WNDCLASSA& classInfo) {
        g_classSeenByHook = classInfo;
        classInfo.style |= CS_DBLCLKS;
    };
    object->OnCreateParams = [](TWindowCreateParams& params) {
        g_paramsSeenByHook = params;
        params.WindowName = "Changed caption";
    };
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(g_classSeenByHook.lpfnWndProc, &APIWndProc);
    EXPECT_EQ(std::string(g_classSeenByHook.lpszClassName), name);
    WNDCLASSA registered{};
    ASSERT_TRUE(GetClassInfoA(Startup().Instance, name.c_str(), &registered));
    // The hook adds its bit with |=, so the two default bits must survive beside CS_DBLCLKS.
    EXPECT_EQ(registered.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));

    EXPECT_EQ(g_paramsSeenByHook.ExStyle, 0u);
    EXPECT_EQ(std::string(g_paramsSeenByHook.ClassName), name);
    EXPECT_EQ(g_paramsSeenByHook.Style, static_cast<DWORD>(WS_VISIBLE | WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(g_paramsSeenByHook.X, CW_USEDEFAULT);
    EXPECT_EQ(g_paramsSeenByHook.Y, 0);
    // With CW_USEDEFAULT as the width the system chooses both width and height, so the Height of 0
    // does not ask for a flat window.
    EXPECT_EQ(g_paramsSeenByHook.Width, CW_USEDEFAULT);
    EXPECT_EQ(g_paramsSeenByHook.Height, 0);
    EXPECT_EQ(g_paramsSeenByHook.WndParent, nullptr);
    EXPECT_EQ(g_paramsSeenByHook.Menu, nullptr);
    EXPECT_EQ(g_paramsSeenByHook.Instance, Startup().Instance);
    // The object travels as the creation parameter, which CreateWindowExA hands to the window
    // procedure in the CREATESTRUCT of WM_NCCREATE.
    EXPECT_EQ(g_paramsSeenByHook.Param, static_cast<LPVOID>(object));
    EXPECT_EQ(TextOf(window), "Changed caption");
}

TEST_F(BindingTest, TwoObjectsOfOneNameShareTheFirstClassAndKeepTheirOwnWindows)
{
    const std::string name = UniqueName();
    Probe& first = NewProbe();
    Probe& second = NewProbe();
    auto* firstObject = new TProbe<TAPIWindow>(first, name);
    auto* secondObject = new TProbe<TAPIWindow>(second, name);
    HWND firstWindow = Open(firstObject);
    // A module cannot register one class name twice, so the second window has to come from the
    // class the first object registered. Both windows then run the same procedure, and only the
    // property on each tells it which object to use.
    HWND secondWindow = Open(secondObject);
    ASSERT_NE(firstWindow, nullptr);
    ASSERT_NE(secondWindow, nullptr);
    EXPECT_NE(firstWindow, secondWindow);
    EXPECT_EQ(GetPropA(firstWindow, "OBJECT"), static_cast<HANDLE>(firstObject));
    EXPECT_EQ(GetPropA(secondWindow, "OBJECT"), static_cast<HANDLE>(secondObject));

    DestroyWindow(firstWindow);
    EXPECT_EQ(first.destroyed, 1);
    EXPECT_EQ(second.destroyed, 0);
}

TEST_F(BindingTest, CreationRefusedByOnCreateFreesTheObjectOnceAndExecuteAnswersFalse)
{
    Probe& probe = NewProbe();
    const std::string name = UniqueName();
    auto* object = new TProbe<TSDIMainWindow>(probe, name);
    // Answering -1 to WM_CREATE makes CreateWindowExA destroy the window and return null. The
    // WM_DESTROY sent on the way frees the object, so Execute must not free it again; a second
    // destruction would show as a count of 2.
    object->OnCreate = [](TMessageRec& message) { message.Result = -1; };
    Track(nullptr, name);

    // The object frees itself inside CreateWindowExA; the sanitizer build catches any later use of it.
    EXPECT_FALSE(object->Execute());
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_NE(std::find(probe.messages.begin(), probe.messages.end(), static_cast<UINT>(WM_DESTROY)),
              probe.messages.end());
    EXPECT_EQ(FindWindowA(name.c_str(), nullptr), nullptr);
}

TEST_F(BindingTest, CreationThatNeverBindsTheObjectFreesItInExecute)
{
    Probe& probe = NewProbe();
    const std::string name = UniqueName();
    auto* object = new TProbe<TAPIWindow>(probe, name);
    // The class goes in under another name, so no class of the object's name exists to create from.
    object->OnClassInfo = [](WNDCLASSA& classInfo) { classInfo.lpszClassName = "WindowObjectElsewhere"; };
    Track(nullptr, "WindowObjectElsewhere");

    // Creation fails before any window exists, so no WM_DESTROY can free the object and Execute
    // has to do it. The empty message list confirms that the object was never reached.
    EXPECT_FALSE(object->Execute());
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_TRUE(probe.messages.empty());
}

TEST_F(BindingTest, AForeignClassOfTheSameNameGivesNoWindowToTheObject)
{
    const std::string name = UniqueName();
    WNDCLASSA foreign{};
    // With DefWindowProcA as its procedure, a window of this class can be created, but APIWndProc
    // never runs for it and nothing binds the object.
    foreign.lpfnWndProc = DefWindowProcA;
    foreign.hInstance = Startup().Instance;
    foreign.lpszClassName = name.c_str();
    ASSERT_NE(RegisterClassA(&foreign), 0);
    Track(nullptr, name);

    Probe& probe = NewProbe();
    auto* object = new TProbe<TAPIWindow>(probe, name);
    // Here creation itself succeeds, so a window handle alone is not proof of success: Execute
    // must notice the missing binding, remove the window and free the object.
    EXPECT_FALSE(object->Execute());
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_TRUE(probe.messages.empty());
    EXPECT_EQ(FindWindowA(name.c_str(), nullptr), nullptr) << "the unbound window is not left on the screen";
}

TEST_F(BindingTest, AWindowOfTheProcedureWithoutAnObjectGetsTheDefaultAnswers)
{
    const std::string name = UniqueName();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = APIWndProc;
    windowClass.hInstance = Startup().Instance;
    windowClass.lpszClassName = name.c_str();
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    // The last argument is null, so WM_NCCREATE brings no object to bind and the procedure has to
    // manage without one through to WM_DESTROY.
    HWND window = CreateWindowExA(0, name.c_str(), "No object", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                  Startup().Instance, nullptr);
    Track(window, name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetPropA(window, "OBJECT"), nullptr);
    EXPECT_EQ(TextOf(window), "No object");
    EXPECT_TRUE(DestroyWindow(window));
}

} // namespace
} // namespace thinwin::test

// DestroyTests: a window object frees itself at its window's WM_DESTROY, and WM_DESTROY always answers 0.
#include "WindowObjectTest.h"

#include "window/TAPIWindow.h"
#include "window/TAPIWindow2.h"
#include "window/TSDIMainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace thinwin::test {
namespace {

using DestroyTest = WindowObjectTest;

// Sits in front of APIWndProc and notes what the window's last two messages find and answer.
struct DestroyWatch {
    WNDPROC previous = nullptr;
    const Probe* probe = nullptr;
    HWND window = nullptr;
    // This and the -1 below are values the checks never expect, so a WM_DESTROY that did not
    // arrive cannot pass for an answer of 0.
    LRESULT destroyAnswer = -99;
    int freedWhenDestroyAnswered = -1;
    HANDLE propertyInOnDestroy = nullptr;
    bool sawNcDestroy = false;
    HANDLE propertyAtNcDestroy = nullptr;
};

// Global because a window procedure and a hook without captures have no other way to reach the
// test's state.
DestroyWatch g_watch;

LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        g_watch.sawNcDestroy = true;
        // Read before the message is passed on, while the window can still be asked for its
        // properties.
        g_watch.propertyAtNcDestroy = GetPropA(window, "OBJECT");
    }
    // The object may be freed inside this call, so afterwards only the watch and the probe are
    // read, never the object.
    const LRESULT answer = CallWindowProcA(g_watch.previous, window, message, wParam, lParam);
    if (message == WM_DESTROY) {
        g_watch.destroyAnswer = answer;
        g_watch.freedWhenDestroyAnswered = g_watch.probe->destroyed;
    }
    return answer;
}

void DestroyWatched(HWND window, const Probe& probe)
{
    // Starts from fresh values so that nothing noted in an earlier test can satisfy this one.
    g_watch = DestroyWatch{};
    g_watch.probe = &probe;
    g_watch.window = window;
    g_watch.previous =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchProc)));
    // A failed ASSERT leaves only this function, not the calling test, and it needs a function
    // that returns void.
    ASSERT_NE(g_watch.previous, nullptr);
    EXPECT_TRUE(DestroyWindow(window));
}

template <class Window>
class DestroyEachClassTest : public WindowObjectTest {};

using WindowClasses = ::testing::Types<TAPIWindow, TAPIWindow2, TSDIMainWindow>;
TYPED_TEST_SUITE(DestroyEachClassTest, WindowClasses);

TYPED_TEST(DestroyEachClassTest, FreesTheObjectAtWmDestroyAndAnswersZeroWhateverTheHookSets)
{
    // The fixture is a template here, so its members are found only through this->.
    Probe& probe = this->NewProbe();
    auto* object = new TProbe<TypeParam>(probe, this->UniqueName());
    object->OnDestroy = [](TMessageRec& message) {
        g_watch.propertyInOnDestroy = GetPropA(g_watch.window, "OBJECT");
        // Any value but 0 would do; the answer of 0 checked below then shows that the hook's
        // result is not passed on.
        message.Result = 77;
    };
    HWND window = this->Open(object);
    ASSERT_NE(window, nullptr);

    DestroyWatched(window, probe);

    EXPECT_NE(g_watch.propertyInOnDestroy, nullptr) << "the object is still bound while its hook runs";
    EXPECT_EQ(g_watch.destroyAnswer, 0);
    // The count was taken as soon as WM_DESTROY was answered, so 1 means the object went during
    // that message and not at WM_NCDESTROY.
    EXPECT_EQ(g_watch.freedWhenDestroyAnswered, 1);
    EXPECT_TRUE(g_watch.sawNcDestroy);
    EXPECT_EQ(g_watch.propertyAtNcDestroy, nullptr);
    // Nothing after WM_DESTROY reaches the freed object.
    ASSERT_FALSE(probe.messages.empty());
    EXPECT_EQ(probe.messages.back(), static_cast<UINT>(WM_DESTROY));
    EXPECT_EQ(probe.destroyed, 1);
}

TEST_F(DestroyTest, WithoutAnObjectWmDestroyStillAnswersZero)
{
    Probe& probe = NewProbe();
    auto* object = new TProbe<TAPIWindow>(probe, UniqueName());
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);
    // Unbinding by hand leaves a window of the procedure that has no object at WM_DESTROY.
    RemovePropA(window, "OBJECT");

    DestroyWatched(window, probe);
    EXPECT_EQ(g_watch.destroyAnswer, 0);
    EXPECT_EQ(probe.destroyed, 0);
    // With the property gone, WM_DESTROY could not find the object and the count stayed 0, so the
    // test still owns it.
    delete object;
}

TEST_F(DestroyTest, AHookThatDestroysTheWindowIsTheLastToTouchTheObject)
{
    Probe& probe = NewProbe();
    auto* object = new TProbe<TSDIMainWindow>(probe, UniqueName());
    object->OnCommand = [](TMessageRec& message) {
        // DestroyWindow sends WM_DESTROY before it returns, so the object is already freed when
        // the next line runs. The 5 therefore has to travel back in the message record, without
        // another look at the object.
        DestroyWindow(g_watch.window);
        message.Result = 5;
    };
    HWND window = Open(object);
    ASSERT_NE(window, nullptr);
    // WatchProc is not installed in this test; the watch only tells the hook which window to
    // destroy.
    g_watch = DestroyWatch{};
    g_watch.window = window;

    // The sanitizer build catches any use of the object after the hook has freed it.
    EXPECT_EQ(SendMessageA(window, WM_COMMAND, 200, 0), 5);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(probe.destroyed, 1);
}

} // namespace
} // namespace thinwin::test

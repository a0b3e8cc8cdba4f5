// ControlTest: the fixture of the subclassing and group tests, with a handler object that records what it hears.
#pragma once

#include "HeadlessWindowTest.h"
#include "MessageLog.h"
#include "control/TSubClass.h"
#include "window/TSDIMainWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace thinwin::test {

// The message the tests offer to handlers. The fixture's windows answer it with kPreviousAnswer in their own
// procedure, the one the dispatcher finds when it hooks them.
inline constexpr UINT kProbe = WM_APP + 1;
inline constexpr LRESULT kPreviousAnswer = 42;

// What happened, in order, across windows and objects: "prev" when a window's own procedure saw kProbe,
// "prev destroy" and "prev ncdestroy" for its last two messages, a handler's name when it was offered a message
// and "~name" when it was freed. Objects write here after they are gone, so it lives outside them.
std::vector<std::string>& Events();

// A handler object that records every offer and every freeing in Events().
class TRecorder : public TSubClass {
public:
    TRecorder(HWND window, std::string name);
    ~TRecorder() override;

    TRecorder& Register(UINT msgId);
    // Records, answers with Answer, then runs Action, which may free this object or destroy its window.
    void HandleMessage(TMessageRec& message) override;

    LRESULT Answer = 0;
    std::function<void()> Action;
    // Runs in the destructor, as a group's destruction of its controls does.
    std::function<void()> AtDestroy;

private:
    std::string m_name;
};

class ControlTest : public HeadlessWindowTest {
protected:
    void SetUp() override;
    // Closes the test's windows, which frees every object attached to them, and checks that the dispatcher's
    // tables hold exactly what they held before the test; then the common end of a test.
    void TearDown() override;

    // A visible top-level window of a class of its own whose procedure records into Log() and answers kProbe.
    HWND OpenParent(int width = 400, int height = 360);
    // A visible child of the parent, of the same kind.
    HWND OpenChild(HWND parent);
    // A window object as the program makes its main window, shown.
    TSDIMainWindow* OpenMainWindow();

    MessageLog& Log() { return m_log; }

private:
    std::string NewClass();

    MessageLog m_log;
    std::int32_t m_subClassesAtStart = 0;
    std::int32_t m_handlesAtStart = 0;
    std::int32_t m_registrationsAtStart = 0;
};

// A child window's position in its parent's client area and its size, as the platform holds them.
RECT PlaceInParent(HWND child);

} // namespace thinwin::test

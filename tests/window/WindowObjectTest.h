// WindowObjectTest: the fixture of the window-object tests, and a probe that watches one object's life.
#pragma once

#include "HeadlessWindowTest.h"
#include "window/TAPIWindow.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace thinwin::test {

// What a probe object saw, kept outside the object so that it can be read after the object has freed itself.
struct Probe {
    std::vector<UINT> messages;
    int destroyed = 0;
    HWND handleAtNcCreate = nullptr;
    HANDLE propertyAtNcCreate = nullptr;
};

// A window object of any of the classes that records every record its HandleMessage receives and counts its
// destruction, then behaves exactly as its base.
template <class Base>
class TProbe : public Base {
public:
    TProbe(Probe& probe, std::string appName)
        : Base(nullptr, std::move(appName))
        , m_probe(probe)
    {
    }
    ~TProbe() override { ++m_probe.destroyed; }

    void HandleMessage(TMessageRec& message) override
    {
        const auto number = static_cast<UINT>(message.Msg);
        m_probe.messages.push_back(number);
        if (number == WM_NCCREATE) {
            m_probe.handleAtNcCreate = this->Handle;
            m_probe.propertyAtNcCreate = GetPropA(this->Handle, "OBJECT");
        }
        Base::HandleMessage(message);
    }

private:
    Probe& m_probe;
};

class WindowObjectTest : public HeadlessWindowTest {
protected:
    // A window-class name no other test uses.
    std::string UniqueName();

    // Runs Execute, which must succeed; the window is destroyed at the end of the test, which frees its object.
    // Answers the handle.
    HWND Open(TAPIWindow* object);
    // Marks a window (and its class) for clean-up at the end of the test.
    void Track(HWND window, std::string className);
    // A probe that outlives every window of the test, since the windows' objects write to it until TearDown.
    Probe& NewProbe() { return m_probes.emplace_back(); }

private:
    std::deque<Probe> m_probes;
};

} // namespace thinwin::test

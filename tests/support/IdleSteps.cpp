// IdleSteps: the headless screen's idle driver, handing out a test's steps in order.
#include "IdleSteps.h"

#include <thinwin/backend.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace thinwin::test {

IdleSteps::IdleSteps(std::vector<std::function<void()>> steps)
    : m_steps(std::move(steps))
{
    SetHeadlessIdleDriver([this] {
        if (m_next >= m_steps.size()) {
            // Leaving here, not by returning false: a pending timer would end the wait, and the loop would run on
            // the timers alone with nothing left to drive it.
            std::fputs("tests: a modal loop waited with no step left to run\n", stderr);
            std::fflush(nullptr);
            std::_Exit(3);
        }
        m_steps[m_next++]();
        return true;
    });
}

IdleSteps::~IdleSteps()
{
    SetHeadlessIdleDriver(nullptr);
}

} // namespace thinwin::test

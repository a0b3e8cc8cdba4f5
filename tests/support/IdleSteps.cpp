// IdleSteps: the headless screen's idle driver, handing out a test's steps in order.
#include "IdleSteps.h"

#include <thinwin/backend.h>

#include <cstdio>
#include <utility>

namespace thinwin::test {

IdleSteps::IdleSteps(std::vector<std::function<void()>> steps)
    : m_steps(std::move(steps))
{
    SetHeadlessIdleDriver([this] {
        if (m_next >= m_steps.size()) {
            std::fputs("tests: a modal loop waited with no step left to run\n", stderr);
            return false;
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

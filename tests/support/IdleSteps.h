// IdleSteps: steps a test runs, one each time a modal loop of the test waits on the headless screen.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace thinwin::test {

// Modal loops (menus, the message box) wait in GetMessageA. While one of these is alive, each wait runs the next
// step instead; a wait with no step left fails the test and ends the wait by leaving the process, rather than
// hanging.
class IdleSteps {
public:
    explicit IdleSteps(std::vector<std::function<void()>> steps);
    ~IdleSteps();
    IdleSteps(const IdleSteps&) = delete;
    IdleSteps& operator=(const IdleSteps&) = delete;

    std::size_t StepsRun() const { return m_next; }

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

} // namespace thinwin::test

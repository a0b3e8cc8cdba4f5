// StormDriver: the headless screen's idle driver for one start of the program under the storm.
#pragma once

#include "DemoInvariants.h"
#include "StormInput.h"
#include "StormRecord.h"

#include <cstdint>
#include <memory>

namespace thinwin::storm {

// At each wait of the program it checks the invariants, then sends an input (now and then a few), until the run's
// inputs are all fed; then it lets go of every key, sends Escape a few times and chooses File, Exit, after which the
// program must end. A broken invariant goes into the record, and the program ends with kBrokenExitCode.
class StormDriver {
public:
    static constexpr int kBrokenExitCode = 70;

    StormDriver(StormRecord& record, std::uint64_t seed, std::uint64_t start, std::uint64_t inputs);

    // What the idle driver does at each wait: it always has something to do, or ends the program.
    bool Step();

private:
    [[noreturn]] void Break(const std::string& what);
    void WindDown();

    StormRecord& m_record;
    std::uint64_t m_seed = 0;
    std::uint64_t m_start = 0;
    std::uint64_t m_inputs = 0;
    // Taken at the first wait, when the main window is up; the window object frees itself with its window, so
    // the storm keeps to the handle.
    HWND m_main = nullptr;
    std::unique_ptr<StormInput> m_input;
    std::unique_ptr<DemoInvariants> m_invariants;
    int m_windDownStep = 0;
};

// Starts the program as its entry does, with the storm's driver; ends the process as the program does.
[[noreturn]] void RunProgramUnderStorm(StormRecord& record, std::uint64_t seed, std::uint64_t start,
                                       std::uint64_t inputs);

} // namespace thinwin::storm

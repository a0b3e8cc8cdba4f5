// StormRun: one run of the storm, the program started again in a child process whenever it ends before the
// run's inputs are all fed.
#pragma once

#include <cstdint>
#include <string>

namespace thinwin::storm {

struct StormOutcome {
    bool passed = false;
    // How many times the program was started, and what went wrong, with the inputs before it and how to replay it.
    std::uint64_t starts = 0;
    std::string report;
};

// Feeds the run's inputs, from the seed's sequence, to the program started as at program entry. Each start ends
// with exit code 0, by an input or by File, Exit once the inputs are fed; a start that crashes, reports through a
// sanitizer, breaks an invariant or stops taking input fails the run.
StormOutcome RunStorm(std::uint64_t seed, std::uint64_t inputs);

} // namespace thinwin::storm

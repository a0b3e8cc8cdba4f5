// StormTests: the whole program under ten runs of a thousand random inputs each, and a replay of any one run.
#include "StormRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace thinwin::storm {
namespace {

constexpr std::uint64_t kInputsPerRun = 1000;

void ExpectStormPasses(std::uint64_t seed, std::uint64_t inputs)
{
    const StormOutcome outcome = RunStorm(seed, inputs);
    ASSERT_TRUE(outcome.passed) << outcome.report;
    std::printf("storm seed %llu: %llu inputs over %llu starts of the program\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(inputs), static_cast<unsigned long long>(outcome.starts));
}

class Storm : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Storm, TheProgramTakesAThousandRandomInputsAndEndsCleanly)
{
    ExpectStormPasses(GetParam(), kInputsPerRun);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

// By hand: THINWIN_STORM_SEED chooses the run, THINWIN_STORM_INPUTS its length (a thousand without it), as a
// failing run's report gives them.
TEST(Storm, Replay)
{
    const char* seed = std::getenv("THINWIN_STORM_SEED");
    if (seed == nullptr) {
        GTEST_SKIP() << "THINWIN_STORM_SEED is not set";
    }
    const char* inputs = std::getenv("THINWIN_STORM_INPUTS");
    ExpectStormPasses(std::strtoull(seed, nullptr, 10),
                      inputs != nullptr ? std::strtoull(inputs, nullptr, 10) : kInputsPerRun);
}

} // namespace
} // namespace thinwin::storm

// ModelTests: seeded runs of the operation language, each step checked against the model the driver keeps.
#include "ApiModel.h"
#include "ApiOperation.h"
#include "ByteSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace thinwin::model {
namespace {

// The seeds CI runs; THINWIN_MODEL_SEED runs another one in their place, THINWIN_MODEL_STEPS sets the steps.
std::vector<std::uint64_t> Seeds()
{
    if (const char* seed = std::getenv("THINWIN_MODEL_SEED")) {
        return {std::strtoull(seed, nullptr, 0)};
    }
    return {1, 2, 3, 4, 5, 6};
}

int Steps()
{
    if (const char* steps = std::getenv("THINWIN_MODEL_STEPS")) {
        return std::atoi(steps);
    }
    return 6000;
}

class SeededModelTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SeededModelTest, StandInKeepsToTheModel)
{
    const std::uint64_t seed = GetParam();
    const int steps = Steps();
    ByteSource bytes(seed);
    // THINWIN_MODEL_TRACE lists every step, to follow a replay up to its divergence.
    const bool trace = std::getenv("THINWIN_MODEL_TRACE") != nullptr;
    ApiModel model;
    for (int step = 0; step < steps; ++step) {
        const ApiOperation operation = DecodeOperation(bytes);
        const std::vector<std::string> divergences = model.Apply(operation);
        if (trace) {
            std::printf("step %d: %s\n  call %s\n", step, Describe(operation).c_str(), model.LastCall().c_str());
        }
        if (!divergences.empty()) {
            std::string all;
            for (const std::string& d : divergences) {
                all += "\n  " + d;
            }
            ADD_FAILURE() << "seed " << seed << ", step " << step << " (THINWIN_MODEL_SEED=" << seed
                          << " THINWIN_MODEL_STEPS=" << step + 1 << " replays it): " << Describe(operation)
                          << "\n  call " << model.LastCall() << all;
            // Later steps would only repeat the first difference; what the run made is still taken apart.
            break;
        }
    }
    for (const std::string& d : model.Finish()) {
        ADD_FAILURE() << "seed " << seed << ", after the last step: " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededModelTest, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<std::uint64_t>& seedInfo) {
                             return "Seed" + std::to_string(seedInfo.param);
                         });

} // namespace
} // namespace thinwin::model

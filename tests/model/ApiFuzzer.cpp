// ApiFuzzer: a libFuzzer target that runs the operation language from the fuzzer's bytes and stops at the first
// divergence from the model, as at a crash.
#include "ApiModel.h"
#include "ApiOperation.h"
#include "ByteSource.h"

#include <thinwin/backend.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace thinwin::model {
namespace {

// Enough steps to build a tree, dirty it and take it apart, few enough that every input runs quickly.
constexpr int kMaxSteps = 400;

} // namespace
} // namespace thinwin::model

using thinwin::SelectBackend;
using thinwin::model::ApiModel;
using thinwin::model::ApiOperation;
using thinwin::model::ByteSource;
using thinwin::model::DecodeOperation;
using thinwin::model::Describe;
using thinwin::model::kMaxSteps;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!SelectBackend("headless")) {
        std::fprintf(stderr, "ApiFuzzer: the headless backend is not available\n");
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteSource bytes(data, size);
    ApiModel model;
    for (int step = 0; step < kMaxSteps && !bytes.Exhausted(); ++step) {
        const ApiOperation operation = DecodeOperation(bytes);
        const auto divergences = model.Apply(operation);
        if (!divergences.empty()) {
            std::fprintf(stderr, "ApiFuzzer: step %d: %s\n  call %s\n", step, Describe(operation).c_str(),
                         model.LastCall().c_str());
            for (const auto& d : divergences) {
                std::fprintf(stderr, "  %s\n", d.c_str());
            }
            std::abort();
        }
    }
    // Every input ends with nothing alive, so the next one starts from the same screen.
    const auto left = model.Finish();
    if (!left.empty()) {
        for (const auto& d : left) {
            std::fprintf(stderr, "ApiFuzzer: after the last step: %s\n", d.c_str());
        }
        std::abort();
    }
    return 0;
}

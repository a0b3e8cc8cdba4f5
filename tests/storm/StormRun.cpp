// StormRun: forking the program's starts, watching them, and reading what each wrote into the shared record.
#include "StormRun.h"

#include "StormDriver.h"
#include "StormRecord.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <thread>

namespace thinwin::storm {
namespace {

// A program that takes no input for this long is not waiting for any: it loops, or is stuck inside a call.
constexpr std::chrono::seconds kStallLimit{15};
constexpr std::chrono::milliseconds kPollInterval{5};

// The record lives in memory the children share with the run, so that a child that dies still leaves it behind.
class SharedRecord {
public:
    SharedRecord()
    {
        void* memory = mmap(nullptr, sizeof(StormRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        m_record = memory == MAP_FAILED ? nullptr : new (memory) StormRecord();
    }
    ~SharedRecord()
    {
        if (m_record != nullptr) {
            m_record->~StormRecord();
            munmap(m_record, sizeof(StormRecord));
        }
    }
    SharedRecord(const SharedRecord&) = delete;
    SharedRecord& operator=(const SharedRecord&) = delete;

    StormRecord* Get() const { return m_record; }

private:
    StormRecord* m_record = nullptr;
};

std::string ThisProgram()
{
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string("storm_tests");
}

// Waits for the child to end, killing it once it stops waiting for input; answers its wait status, and whether it
// had to be killed.
int AwaitChild(pid_t child, const StormRecord& record, bool& stalled)
{
    stalled = false;
    std::uint64_t waitsSeen = record.waits.load();
    auto lastProgress = std::chrono::steady_clock::now();
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            return status;
        }
        if (ended < 0) {
            return -1;
        }
        const std::uint64_t waits = record.waits.load();
        const auto now = std::chrono::steady_clock::now();
        if (waits != waitsSeen) {
            waitsSeen = waits;
            lastProgress = now;
        } else if (now - lastProgress > kStallLimit) {
            stalled = true;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return status;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::string WhatEnded(int status, bool stalled)
{
    if (stalled) {
        return "took no input for " + std::to_string(kStallLimit.count()) + " s (a hang) and was killed";
    }
    if (status < 0) {
        return "could not be waited for";
    }
    if (WIFSIGNALED(status)) {
        return "died of signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    }
    return "ended with exit code " + std::to_string(WEXITSTATUS(status)) + " (any sanitizer report is above)";
}

} // namespace

StormOutcome RunStorm(std::uint64_t seed, std::uint64_t inputs)
{
    StormOutcome outcome;
    SharedRecord shared;
    StormRecord* record = shared.Get();
    if (record == nullptr) {
        outcome.report = "no memory to share with the program's starts";
        return outcome;
    }
    const std::string replay = "replay with: THINWIN_STORM_SEED=" + std::to_string(seed) +
                               " THINWIN_STORM_INPUTS=" + std::to_string(inputs) + " " + ThisProgram() +
                               " --gtest_filter=Storm.Replay";
    for (;;) {
        const std::uint64_t firstInput = record->fed + 1;
        record->fedThisStart = 0;
        record->windingDown = false;
        const std::uint64_t start = outcome.starts++;
        // What the test's output holds so far would otherwise be written out again by the child as it exits.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            outcome.report = std::string("could not start the program: ") + std::strerror(errno);
            return outcome;
        }
        if (child == 0) {
            RunProgramUnderStorm(*record, seed, start, inputs);
        }
        bool stalled = false;
        const int status = AwaitChild(child, *record, stalled);
        const bool cleanExit = !stalled && status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::string failure;
        if (record->broken) {
            failure = record->failure;
        } else if (!cleanExit) {
            failure = "the program " + WhatEnded(status, stalled);
        } else if (record->fedThisStart == 0 && !record->windingDown) {
            failure = "the program ended before it was given any input";
        }
        if (!failure.empty()) {
            outcome.report = "storm seed " + std::to_string(seed) + ", " + std::to_string(inputs) + " inputs: start ";
            outcome.report += std::to_string(start + 1) + " (from input " + std::to_string(firstInput) + ")";
            outcome.report += " failed after input " + std::to_string(record->fed) + ": " + failure;
            outcome.report += "\nthe last inputs:\n" + record->RecentInputs() + replay;
            return outcome;
        }
        if (record->windingDown || record->fed >= inputs) {
            outcome.passed = true;
            return outcome;
        }
    }
}

} // namespace thinwin::storm

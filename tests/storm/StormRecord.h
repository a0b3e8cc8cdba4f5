// StormRecord: what a program start under the storm tells the run that started it, kept in memory both share.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace thinwin::storm {

// The program runs in a child process that may die at any moment (a sanitizer report, a crash, a kill after a
// hang), so it writes down each input before it sends it and the run reads the record only once the child is gone.
// Everything here is plain data, written by one process at a time.
struct StormRecord {
    static constexpr std::size_t kRecentInputs = 12;
    static constexpr std::size_t kLineLength = 160;

    // Counted at every wait of the program, so the run, watching from its own process, tells a program that
    // waits for input from one that never does.
    std::atomic<std::uint64_t> waits{0};
    // The run's inputs so far, over every start, and those of the start now running.
    std::uint64_t fed = 0;
    std::uint64_t fedThisStart = 0;
    // Set once the run's inputs are all fed and the driver ends the program by File, Exit.
    bool windingDown = false;
    // Set by the child when an invariant broke, with what broke, just before it ends itself.
    bool broken = false;
    char failure[512] = {};
    // The last inputs sent, oldest first from recentNext, for the report of a failing run.
    std::uint64_t recentNext = 0;
    char recent[kRecentInputs][kLineLength] = {};

    // Input number goes with the text: a drag's moves and the end's steps belong to an input already counted.
    void Note(std::uint64_t number, const std::string& input);
    void Break(const std::string& what);
    // Writes the line on stderr when THINWIN_STORM_TRACE is set.
    static void Trace(const std::string& line);
    // The recent inputs, oldest first, one a line.
    std::string RecentInputs() const;
};

} // namespace thinwin::storm

// StormRecord: writing the recent inputs and a broken invariant down where the run finds them.
#include "StormRecord.h"

#include <cstdio>
#include <cstdlib>

namespace thinwin::storm {
namespace {

template <std::size_t Size>
void CopyInto(char (&target)[Size], const std::string& text)
{
    std::snprintf(target, Size, "%s", text.c_str());
}

} // namespace

void StormRecord::Note(std::uint64_t number, const std::string& input)
{
    CopyInto(recent[recentNext % kRecentInputs], "input " + std::to_string(number) + ": " + input);
    Trace(recent[recentNext % kRecentInputs]);
    ++recentNext;
}

void StormRecord::Trace(const std::string& line)
{
    // A replay by hand may want every input, not only the last few.
    static const bool kTracing = std::getenv("THINWIN_STORM_TRACE") != nullptr;
    if (kTracing) {
        std::fprintf(stderr, "storm: %s\n", line.c_str());
    }
}

void StormRecord::Break(const std::string& what)
{
    broken = true;
    CopyInto(failure, what);
}

std::string StormRecord::RecentInputs() const
{
    std::string lines;
    const std::uint64_t first = recentNext > kRecentInputs ? recentNext - kRecentInputs : 0;
    for (std::uint64_t i = first; i < recentNext; ++i) {
        lines += "  ";
        lines += recent[i % kRecentInputs];
        lines += '\n';
    }
    return lines;
}

} // namespace thinwin::storm

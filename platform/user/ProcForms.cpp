// ProcForms: converting procedures, one per procedure a caller of the other form has been given, and the pairs
// of the system classes.
#include "user/ProcForms.h"

#include "user/MessageForms.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <utility>

namespace thinwin {
namespace {

// How many procedures of one form a program may be given in the other before it is given the procedure itself:
// a program has a handful of window procedures, each needing at most one converter.
constexpr std::size_t kConverterCount = 256;

struct Converter {
    WNDPROC target = nullptr;
    bool targetUnicode = false;
};

struct ProcTable {
    std::array<Converter, kConverterCount> converters{};
    std::size_t used = 0;
    std::unordered_map<WNDPROC, std::size_t> slotOfConverter;
    std::unordered_map<WNDPROC, WNDPROC> partner; // each half of a system pair to the other
    std::unordered_map<WNDPROC, bool> pairForm;   // each half of a system pair to its form
    // The last procedure resolved and what it resolved to: a subclassing procedure calls the one it replaced
    // with every message, the same one each time. Forgotten whenever the tables above change.
    WNDPROC lastGiven = nullptr;
    bool lastCallerUnicode = false;
    FormedProc lastResolved{};
};

ProcTable& Table()
{
    static ProcTable table;
    return table;
}

// Each converter is a real procedure: one called directly converts just as CallWindowProc would.
template <std::size_t N>
LRESULT CALLBACK Convert(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const Converter& c = Table().converters[N];
    return CallInForm(c.target, c.targetUnicode, hwnd, msg, wParam, lParam, !c.targetUnicode);
}

template <std::size_t... N>
constexpr std::array<WNDPROC, sizeof...(N)> MakeConverters(std::index_sequence<N...>)
{
    return {&Convert<N>...};
}

constexpr std::array<WNDPROC, kConverterCount> kConverters =
    MakeConverters(std::make_index_sequence<kConverterCount>{});

} // namespace

WNDPROC ProcForCaller(WNDPROC proc, bool procUnicode, bool callerUnicode)
{
    if (!proc || procUnicode == callerUnicode) {
        return proc;
    }
    ProcTable& t = Table();
    if (const auto pair = t.partner.find(proc); pair != t.partner.end()) {
        return pair->second;
    }
    for (std::size_t i = 0; i < t.used; ++i) {
        if (t.converters[i].target == proc && t.converters[i].targetUnicode == procUnicode) {
            return kConverters[i];
        }
    }
    if (t.used == kConverterCount) {
        return proc;
    }
    const std::size_t slot = t.used++;
    t.converters[slot] = {proc, procUnicode};
    t.slotOfConverter[kConverters[slot]] = slot;
    t.lastGiven = nullptr;
    return kConverters[slot];
}

FormedProc ResolveProc(WNDPROC given, bool callerUnicode)
{
    ProcTable& t = Table();
    if (given != nullptr && given == t.lastGiven && callerUnicode == t.lastCallerUnicode) {
        return t.lastResolved;
    }
    FormedProc resolved{given, callerUnicode};
    if (const auto slot = t.slotOfConverter.find(given); slot != t.slotOfConverter.end()) {
        const Converter& c = t.converters[slot->second];
        resolved = {c.target, c.targetUnicode};
    } else if (const auto form = t.pairForm.find(given); form != t.pairForm.end()) {
        resolved = {given, form->second};
    }
    t.lastGiven = given;
    t.lastCallerUnicode = callerUnicode;
    t.lastResolved = resolved;
    return resolved;
}

void RegisterProcPair(WNDPROC ansiProc, WNDPROC unicodeProc)
{
    ProcTable& t = Table();
    t.partner[ansiProc] = unicodeProc;
    t.partner[unicodeProc] = ansiProc;
    t.pairForm[ansiProc] = false;
    t.pairForm[unicodeProc] = true;
    t.lastGiven = nullptr;
}

} // namespace thinwin

// StringApi: the lstr* family: copying and joining that fail with NULL, and comparison in word-sort order.
#include "core/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace thinwin {
namespace {

enum class CaseSense { Sensitive, Insensitive };

// A character's place in the sort: its primary weight orders symbols before digits before letters, with a letter
// weighing the same in either case; the case level breaks ties, small letters first, as the platform sorts.
struct SortKey {
    int primary;
    int caseLevel;
};

bool IsIgnoredInWordSort(char32_t c)
{
    // A word sort keeps "co-op" beside "coop" and "can't" beside "cant".
    return c == U'-' || c == U'\'';
}

SortKey KeyOf(char32_t c)
{
    constexpr int kSymbols = 0x100;
    constexpr int kDigits = 0x1000;
    constexpr int kLetters = 0x2000;
    constexpr int kOthers = 0x3000;
    if (c >= U'0' && c <= U'9') {
        return {kDigits + static_cast<int>(c - U'0'), 0};
    }
    if (c >= U'a' && c <= U'z') {
        return {kLetters + static_cast<int>(c - U'a'), 0};
    }
    if (c >= U'A' && c <= U'Z') {
        return {kLetters + static_cast<int>(c - U'A'), 1};
    }
    if (c < 0x80) {
        return {kSymbols + static_cast<int>(c), 0};
    }
    return {kOthers + static_cast<int>(c), 0};
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

int Compare(std::string_view a, std::string_view b, CaseSense sense)
{
    std::vector<SortKey> keysA;
    std::vector<SortKey> keysB;
    int ignoredA = 0;
    int ignoredB = 0;
    auto collect = [](std::string_view text, std::vector<SortKey>& keys, int& ignored) {
        for (unsigned char byte : text) {
            const char32_t c = UnicodeFromAnsi(byte);
            if (IsIgnoredInWordSort(c)) {
                ++ignored;
            } else {
                keys.push_back(KeyOf(c));
            }
        }
    };
    collect(a, keysA, ignoredA);
    collect(b, keysB, ignoredB);

    const std::size_t common = std::min(keysA.size(), keysB.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (keysA[i].primary != keysB[i].primary) {
            return Sign(keysA[i].primary - keysB[i].primary);
        }
    }
    if (keysA.size() != keysB.size()) {
        return keysA.size() < keysB.size() ? -1 : 1;
    }
    if (sense == CaseSense::Sensitive) {
        for (std::size_t i = 0; i < common; ++i) {
            if (keysA[i].caseLevel != keysB[i].caseLevel) {
                return Sign(keysA[i].caseLevel - keysB[i].caseLevel);
            }
        }
    }
    if (ignoredA != ignoredB) {
        return ignoredA < ignoredB ? -1 : 1;
    }
    if (sense == CaseSense::Insensitive) {
        // Only the places of the hyphens and apostrophes can still differ; letters differing in case are equal.
        std::string foldedA(a);
        std::string foldedB(b);
        for (std::string* s : {&foldedA, &foldedB}) {
            for (char& c : *s) {
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
            }
        }
        return Sign(foldedA.compare(foldedB));
    }
    return Sign(a.compare(b));
}

// NULL sorts before every string, an empty one included, and equals only NULL.
int CompareOrNull(LPCSTR a, LPCSTR b, CaseSense sense)
{
    if (!a || !b) {
        return (a != nullptr) - (b != nullptr);
    }
    return Compare(a, b, sense);
}

} // namespace
} // namespace thinwin

using thinwin::CaseSense;
using thinwin::CompareOrNull;

extern "C" {

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2)
{
    // The platform answers NULL where it would read or write through a NULL pointer, instead of faulting.
    if (!lpString1 || !lpString2) {
        return nullptr;
    }
    std::memmove(lpString1, lpString2, std::strlen(lpString2) + 1);
    return lpString1;
}

LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength)
{
    if (!lpString1 || !lpString2) {
        return nullptr;
    }
    if (iMaxLength <= 0) {
        return lpString1;
    }
    std::size_t n = 0;
    const auto limit = static_cast<std::size_t>(iMaxLength - 1);
    while (n < limit && lpString2[n] != '\0') {
        ++n;
    }
    std::memmove(lpString1, lpString2, n);
    lpString1[n] = '\0';
    return lpString1;
}

LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2)
{
    if (!lpString1 || !lpString2) {
        return nullptr;
    }
    std::memmove(lpString1 + std::strlen(lpString1), lpString2, std::strlen(lpString2) + 1);
    return lpString1;
}

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Sensitive);
}

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Insensitive);
}

} // extern "C"

// StringApi: the lstr* calls in both forms: copying and joining that fail with NULL, and word-sort comparison.
#include "core/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace thinwin {
namespace {

// Both forms share one body: the narrow form's bytes and the wide form's units differ only in their type, and
// comparison works on the characters they stand for, so a string sorts the same whichever form it was passed in.
template <typename Char>
using Traits = std::char_traits<Char>;

template <typename Char>
Char* Copy(Char* destination, const Char* source)
{
    // The platform answers NULL where it would read or write through a NULL pointer, instead of faulting.
    if (!destination || !source) {
        return nullptr;
    }
    Traits<Char>::move(destination, source, Traits<Char>::length(source) + 1);
    return destination;
}

template <typename Char>
Char* CopyAtMost(Char* destination, const Char* source, int maxLength)
{
    if (!destination || !source) {
        return nullptr;
    }
    if (maxLength <= 0) {
        return destination;
    }
    std::size_t n = 0;
    const auto limit = static_cast<std::size_t>(maxLength - 1);
    while (n < limit && source[n] != Char{}) {
        ++n;
    }
    Traits<Char>::move(destination, source, n);
    destination[n] = Char{};
    return destination;
}

template <typename Char>
Char* Append(Char* destination, const Char* source)
{
    if (!destination || !source) {
        return nullptr;
    }
    Traits<Char>::move(destination + Traits<Char>::length(destination), source, Traits<Char>::length(source) + 1);
    return destination;
}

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

int Sign(long long value)
{
    return (value > 0) - (value < 0);
}

char32_t FoldAsciiCase(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

int Compare(const std::u32string& a, const std::u32string& b, CaseSense sense)
{
    std::vector<SortKey> keysA;
    std::vector<SortKey> keysB;
    int ignoredA = 0;
    int ignoredB = 0;
    auto collect = [](const std::u32string& text, std::vector<SortKey>& keys, int& ignored) {
        keys.reserve(text.size());
        for (const char32_t c : text) {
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
    // Only the places of the hyphens and apostrophes can still differ; letters differing in case are equal when
    // case is ignored.
    const std::size_t length = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t x = sense == CaseSense::Insensitive ? FoldAsciiCase(a[i]) : a[i];
        const char32_t y = sense == CaseSense::Insensitive ? FoldAsciiCase(b[i]) : b[i];
        if (x != y) {
            return Sign(static_cast<long long>(x) - static_cast<long long>(y));
        }
    }
    return Sign(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
}

std::u32string CodePoints(const char* text)
{
    return CodePointsFromAnsi(text);
}

std::u32string CodePoints(const wchar_t* text)
{
    return CodePointsFromWide(text);
}

// NULL sorts before every string, an empty one included, and equals only NULL.
template <typename Char>
int CompareOrNull(const Char* a, const Char* b, CaseSense sense)
{
    if (!a || !b) {
        return (a != nullptr) - (b != nullptr);
    }
    return Compare(CodePoints(a), CodePoints(b), sense);
}

} // namespace
} // namespace thinwin

using thinwin::Append;
using thinwin::CaseSense;
using thinwin::CompareOrNull;
using thinwin::Copy;
using thinwin::CopyAtMost;

extern "C" {

int WINAPI lstrlenW(LPCWSTR lpString)
{
    return lpString ? static_cast<int>(std::char_traits<wchar_t>::length(lpString)) : 0;
}

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2)
{
    return Copy(lpString1, lpString2);
}

LPWSTR WINAPI lstrcpyW(LPWSTR lpString1, LPCWSTR lpString2)
{
    return Copy(lpString1, lpString2);
}

LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength)
{
    return CopyAtMost(lpString1, lpString2, iMaxLength);
}

LPWSTR WINAPI lstrcpynW(LPWSTR lpString1, LPCWSTR lpString2, int iMaxLength)
{
    return CopyAtMost(lpString1, lpString2, iMaxLength);
}

LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2)
{
    return Append(lpString1, lpString2);
}

LPWSTR WINAPI lstrcatW(LPWSTR lpString1, LPCWSTR lpString2)
{
    return Append(lpString1, lpString2);
}

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Sensitive);
}

int WINAPI lstrcmpW(LPCWSTR lpString1, LPCWSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Sensitive);
}

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Insensitive);
}

int WINAPI lstrcmpiW(LPCWSTR lpString1, LPCWSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Insensitive);
}

} // extern "C"

// WideStringApi: the wide kernel string calls: the lstr*W family, wsprintfW and wvsprintfW, OutputDebugStringW.
#include "core/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace thinwin {
namespace {

// wsprintfW writes at most this many characters, its terminating NUL included.
constexpr std::size_t kMaxOutput = 1024;

enum class CaseSense { Sensitive, Insensitive };

// A character's place in a word sort: symbols before digits before letters, a letter weighing the same in either
// case, with the case (small letters first) breaking a tie.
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

int Compare(std::wstring_view a, std::wstring_view b, CaseSense sense)
{
    const std::u32string codesA = CodePointsFromWide(a);
    const std::u32string codesB = CodePointsFromWide(b);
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
    collect(codesA, keysA, ignoredA);
    collect(codesB, keysB, ignoredB);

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
    // Only the places of the hyphens and apostrophes can still differ.
    const std::size_t length = std::min(codesA.size(), codesB.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t x = sense == CaseSense::Insensitive ? FoldAsciiCase(codesA[i]) : codesA[i];
        const char32_t y = sense == CaseSense::Insensitive ? FoldAsciiCase(codesB[i]) : codesB[i];
        if (x != y) {
            return Sign(static_cast<long long>(x) - static_cast<long long>(y));
        }
    }
    return Sign(static_cast<long long>(codesA.size()) - static_cast<long long>(codesB.size()));
}

// NULL sorts before every string, an empty one included, and equals only NULL.
int CompareOrNull(LPCWSTR a, LPCWSTR b, CaseSense sense)
{
    if (!a || !b) {
        return (a != nullptr) - (b != nullptr);
    }
    return Compare(a, b, sense);
}

struct Field {
    bool left = false;
    bool zero = false;
    bool alternate = false;
    std::size_t width = 0;
    bool hasPrecision = false;
    std::size_t precision = 0;
};

void Pad(std::wstring& out, const std::wstring& body, const Field& field, bool zeroAllowed)
{
    const std::size_t fill = field.width > body.size() ? field.width - body.size() : 0;
    if (field.left) {
        out += body;
        out.append(fill, L' ');
        return;
    }
    if (field.zero && zeroAllowed) {
        // The sign goes before the zeros.
        const bool sign = !body.empty() && body.front() == L'-';
        if (sign) {
            out += L'-';
        }
        out.append(fill, L'0');
        out.append(body, sign ? 1 : 0, std::wstring::npos);
        return;
    }
    out.append(fill, L' ');
    out += body;
}

std::wstring Digits(unsigned long long value, unsigned base, bool upper, const Field& field)
{
    std::wstring digits;
    const wchar_t* set = upper ? L"0123456789ABCDEF" : L"0123456789abcdef";
    do {
        digits.insert(digits.begin(), set[value % base]);
        value /= base;
    } while (value != 0);
    if (field.hasPrecision && digits.size() < field.precision) {
        digits.insert(0, field.precision - digits.size(), L'0');
    }
    return digits;
}

// The format's characters are wide; %s and %c take wide arguments, %S and %C (or the h size) narrow ones read
// through the code page, and the l size wide ones again.
std::wstring Format(const wchar_t* format, va_list args)
{
    std::wstring out;
    for (const wchar_t* p = format; *p != L'\0' && out.size() < kMaxOutput; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        ++p;
        Field field;
        for (;; ++p) {
            if (*p == L'-') {
                field.left = true;
            } else if (*p == L'0') {
                field.zero = true;
            } else if (*p == L'#') {
                field.alternate = true;
            } else {
                break;
            }
        }
        while (*p >= L'0' && *p <= L'9') {
            field.width = std::min<std::size_t>(field.width * 10 + static_cast<std::size_t>(*p++ - L'0'), kMaxOutput);
        }
        if (*p == L'.') {
            field.hasPrecision = true;
            ++p;
            while (*p >= L'0' && *p <= L'9') {
                field.precision =
                    std::min<std::size_t>(field.precision * 10 + static_cast<std::size_t>(*p++ - L'0'), kMaxOutput);
            }
        }
        bool narrowSize = false;
        bool wideSize = false;
        bool longLong = false;
        if (*p == L'h') {
            narrowSize = true;
            ++p;
        } else if (*p == L'l') {
            wideSize = true;
            ++p;
        } else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
            longLong = true;
            p += 3;
        }
        const wchar_t type = *p;
        if (type == L'\0') {
            break;
        }
        switch (type) {
        case L'%': out += L'%'; break;
        case L'c':
        case L'C': {
            const int value = va_arg(args, int);
            const bool narrow = narrowSize || (type == L'C' && !wideSize);
            std::wstring body;
            if (narrow) {
                body += static_cast<wchar_t>(UnicodeFromAnsi(static_cast<unsigned char>(value)));
            } else {
                body += static_cast<wchar_t>(value);
            }
            Pad(out, body, field, false);
            break;
        }
        case L's':
        case L'S': {
            const bool narrow = narrowSize || (type == L'S' && !wideSize);
            std::wstring body;
            if (narrow) {
                const char* text = va_arg(args, const char*);
                body = WideFromAnsi(text ? text : "(null)");
            } else {
                const wchar_t* text = va_arg(args, const wchar_t*);
                body = text ? text : L"(null)";
            }
            if (field.hasPrecision && body.size() > field.precision) {
                body.resize(field.precision);
            }
            Pad(out, body, field, false);
            break;
        }
        case L'd':
        case L'i': {
            const long long value = longLong ? va_arg(args, long long) : va_arg(args, int);
            const unsigned long long magnitude =
                value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
            std::wstring body = Digits(magnitude, 10, false, field);
            if (value < 0) {
                body.insert(body.begin(), L'-');
            }
            Pad(out, body, field, !field.hasPrecision);
            break;
        }
        case L'u':
        case L'x':
        case L'X':
        case L'p': {
            unsigned long long value = 0;
            if (type == L'p') {
                value = reinterpret_cast<ULONG_PTR>(va_arg(args, void*));
            } else {
                value = longLong ? va_arg(args, unsigned long long) : va_arg(args, unsigned int);
            }
            const unsigned base = type == L'u' ? 10 : 16;
            Field digitsField = field;
            if (type == L'p') {
                digitsField.hasPrecision = true;
                digitsField.precision = sizeof(void*) * 2;
            }
            std::wstring body = Digits(value, base, type != L'x', digitsField);
            if (field.alternate && base == 16 && value != 0) {
                body.insert(0, type == L'x' ? L"0x" : L"0X");
            }
            Pad(out, body, field, !field.hasPrecision);
            break;
        }
        default:
            // An unknown type is shown as itself, as the platform copies what it does not understand.
            out += type;
            break;
        }
    }
    if (out.size() > kMaxOutput - 1) {
        out.resize(kMaxOutput - 1);
    }
    return out;
}

} // namespace
} // namespace thinwin

using thinwin::CaseSense;
using thinwin::CompareOrNull;
using thinwin::Format;

extern "C" {

int WINAPI lstrlenW(LPCWSTR lpString)
{
    return lpString ? static_cast<int>(std::wcslen(lpString)) : 0;
}

LPWSTR WINAPI lstrcpyW(LPWSTR lpString1, LPCWSTR lpString2)
{
    // The platform answers NULL where it would read or write through a NULL pointer, instead of faulting.
    if (!lpString1 || !lpString2) {
        return nullptr;
    }
    std::wmemmove(lpString1, lpString2, std::wcslen(lpString2) + 1);
    return lpString1;
}

LPWSTR WINAPI lstrcpynW(LPWSTR lpString1, LPCWSTR lpString2, int iMaxLength)
{
    if (!lpString1 || !lpString2) {
        return nullptr;
    }
    if (iMaxLength <= 0) {
        return lpString1;
    }
    std::size_t n = 0;
    const auto limit = static_cast<std::size_t>(iMaxLength - 1);
    while (n < limit && lpString2[n] != L'\0') {
        ++n;
    }
    std::wmemmove(lpString1, lpString2, n);
    lpString1[n] = L'\0';
    return lpString1;
}

LPWSTR WINAPI lstrcatW(LPWSTR lpString1, LPCWSTR lpString2)
{
    if (!lpString1 || !lpString2) {
        return nullptr;
    }
    std::wmemmove(lpString1 + std::wcslen(lpString1), lpString2, std::wcslen(lpString2) + 1);
    return lpString1;
}

int WINAPI lstrcmpW(LPCWSTR lpString1, LPCWSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Sensitive);
}

int WINAPI lstrcmpiW(LPCWSTR lpString1, LPCWSTR lpString2)
{
    return CompareOrNull(lpString1, lpString2, CaseSense::Insensitive);
}

int WINAPI wvsprintfW(LPWSTR lpOutput, LPCWSTR lpFmt, va_list arglist)
{
    if (!lpOutput || !lpFmt) {
        return -1;
    }
    const std::wstring text = Format(lpFmt, arglist);
    std::wmemcpy(lpOutput, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

int WINAPIV wsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, ...)
{
    va_list args;
    va_start(args, lpFmt);
    const int written = wvsprintfW(lpOut, lpFmt, args);
    va_end(args);
    return written;
}

void WINAPI OutputDebugStringW(LPCWSTR lpOutputString)
{
    if (!lpOutputString) {
        return;
    }
    // No debugger listens here: the text goes to standard error as UTF-8, as given, with no line end added.
    const std::string utf8 = thinwin::Utf8FromUnicode(thinwin::CodePointsFromWide(lpOutputString));
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

} // extern "C"

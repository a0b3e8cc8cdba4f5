// RuntimeStrings: the platform runtime's case-blind comparisons and its conversions between integers and text.
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <type_traits>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

namespace thinwin {
namespace {

// The "C" locale's folding, which the platform's runtime starts in: only A to Z become a to z. Characters compare
// as unsigned code units, as the platform's are; wchar_t is signed here.
template <typename Char>
int Folded(Char c)
{
    const auto code = static_cast<long>(static_cast<std::make_unsigned_t<Char>>(c));
    return static_cast<int>(code >= 'A' && code <= 'Z' ? code + ('a' - 'A') : code);
}

template <typename Char>
int CompareIgnoringCase(const Char* a, const Char* b, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const int x = Folded(a[i]);
        const int y = Folded(b[i]);
        if (x != y || x == 0) {
            return x - y;
        }
    }
    return 0;
}

// Only base 10 shows a negative value with a minus sign; in any other base the value's 32 bits are written as an
// unsigned number.
template <typename Char>
Char* IntegerText(int value, Char* buffer, int radix)
{
    if (!buffer) {
        return buffer;
    }
    if (radix < 2 || radix > 36) {
        buffer[0] = 0;
        return buffer;
    }
    const bool negative = radix == 10 && value < 0;
    unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    Char digits[33];
    int n = 0;
    do {
        const unsigned digit = magnitude % static_cast<unsigned>(radix);
        digits[n++] = static_cast<Char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    Char* out = buffer;
    if (negative) {
        *out++ = static_cast<Char>('-');
    }
    while (n > 0) {
        *out++ = digits[--n];
    }
    *out = 0;
    return buffer;
}

} // namespace
} // namespace thinwin

using thinwin::CompareIgnoringCase;
using thinwin::IntegerText;

extern "C" {

int _stricmp(const char* string1, const char* string2)
{
    return CompareIgnoringCase(reinterpret_cast<const unsigned char*>(string1),
                               reinterpret_cast<const unsigned char*>(string2), SIZE_MAX);
}

int _strnicmp(const char* string1, const char* string2, size_t count)
{
    return CompareIgnoringCase(reinterpret_cast<const unsigned char*>(string1),
                               reinterpret_cast<const unsigned char*>(string2), count);
}

int _wcsicmp(const wchar_t* string1, const wchar_t* string2)
{
    return CompareIgnoringCase(string1, string2, SIZE_MAX);
}

int _wcsnicmp(const wchar_t* string1, const wchar_t* string2, size_t count)
{
    return CompareIgnoringCase(string1, string2, count);
}

char* _itoa(int value, char* buffer, int radix)
{
    return IntegerText(value, buffer, radix);
}

wchar_t* _itow(int value, wchar_t* buffer, int radix)
{
    return IntegerText(value, buffer, radix);
}

// Like atoi, a value beyond an int's range answers INT_MAX or INT_MIN, with errno ERANGE.
int _wtoi(const wchar_t* str)
{
    if (!str) {
        errno = EINVAL;
        return 0;
    }
    const long value = std::wcstol(str, nullptr, 10);
    if (value > INT_MAX || value < INT_MIN) {
        errno = ERANGE;
        return value > 0 ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(value);
}

} // extern "C"

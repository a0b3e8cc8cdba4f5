// FormatApi: wsprintf and wvsprintf in both forms, the formatting of characters, strings and integers into 1024 units.
#include "core/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace thinwin {
namespace {

// The platform's documented bound on the output buffer, terminating NUL included.
constexpr std::size_t kMaxOutput = 1024;

enum class Size { Default, Short, Long, Wide64 };

struct Field {
    bool leftAlign = false;
    bool hexPrefix = false;
    bool zeroPad = false;
    std::size_t width = 0;
    bool hasPrecision = false;
    std::size_t precision = 0;
    Size size = Size::Default;
};

// A character or string argument in the form of the text being written: the two forms read the same fields and
// differ only in which argument type is their own, so the conversion between them is all that is chosen by type.
char InForm(char narrow, char /*form*/)
{
    return narrow;
}

char InForm(wchar_t wide, char /*form*/)
{
    // A wide character the code page lacks comes out as its default character, '?'.
    return AnsiFromUnicode(static_cast<char32_t>(wide));
}

wchar_t InForm(char narrow, wchar_t /*form*/)
{
    return static_cast<wchar_t>(UnicodeFromAnsi(static_cast<unsigned char>(narrow)));
}

wchar_t InForm(wchar_t wide, wchar_t /*form*/)
{
    return wide;
}

template <typename Char, typename Source>
std::basic_string<Char> StringInForm(const Source* text)
{
    std::basic_string<Char> converted;
    if (!text) {
        for (const char c : std::string_view("(null)")) {
            converted += static_cast<Char>(c);
        }
        return converted;
    }
    for (; *text != Source{}; ++text) {
        converted += InForm(*text, Char{});
    }
    return converted;
}

template <typename Char>
void Pad(std::basic_string<Char>& out, const std::basic_string<Char>& body, const Field& field)
{
    const std::size_t fill = field.width > body.size() ? field.width - body.size() : 0;
    if (field.leftAlign) {
        out += body;
        out.append(fill, static_cast<Char>(' '));
    } else {
        out.append(fill, static_cast<Char>(' '));
        out += body;
    }
}

template <typename Char>
void PutNumber(std::basic_string<Char>& out, ULONGLONG magnitude, bool negative, unsigned base, bool upper,
               const Field& field)
{
    const char* digitSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::basic_string<Char> digits;
    do {
        digits.insert(digits.begin(), static_cast<Char>(digitSet[magnitude % base]));
        magnitude /= base;
    } while (magnitude != 0);
    // A precision of 0, or none, means at least one digit: 0 prints as "0".
    const std::size_t minimum = field.hasPrecision && field.precision > 0 ? field.precision : 1;
    if (digits.size() < minimum) {
        digits.insert(0, minimum - digits.size(), static_cast<Char>('0'));
    }
    std::basic_string<Char> prefix;
    if (negative) {
        prefix += static_cast<Char>('-');
    }
    if (base == 16 && field.hexPrefix) {
        prefix += static_cast<Char>('0');
        prefix += static_cast<Char>(upper ? 'X' : 'x');
    }
    if (field.zeroPad && !field.leftAlign && field.width > prefix.size() + digits.size()) {
        digits.insert(0, field.width - prefix.size() - digits.size(), static_cast<Char>('0'));
    }
    Pad(out, prefix + digits, field);
}

template <typename Char>
void PutText(std::basic_string<Char>& out, std::basic_string<Char> text, const Field& field)
{
    if (field.hasPrecision && text.size() > field.precision) {
        text.resize(field.precision);
    }
    Pad(out, text, field);
}

template <typename Char>
bool Is(Char c, char ascii)
{
    return c == static_cast<Char>(ascii);
}

template <typename Char>
std::basic_string<Char> Format(const Char* format, va_list args)
{
    constexpr bool kWideForm = std::is_same_v<Char, wchar_t>;
    std::basic_string<Char> out;
    const Char* p = format;
    while (*p != Char{} && out.size() < kMaxOutput) {
        if (!Is(*p, '%')) {
            out += *p++;
            continue;
        }
        ++p;
        Field field;
        for (;; ++p) {
            if (Is(*p, '-')) {
                field.leftAlign = true;
            } else if (Is(*p, '#')) {
                field.hexPrefix = true;
            } else if (Is(*p, '0')) {
                field.zeroPad = true;
            } else {
                break;
            }
        }
        while (*p >= static_cast<Char>('0') && *p <= static_cast<Char>('9')) {
            field.width = std::min<std::size_t>(field.width * 10 + static_cast<std::size_t>(*p++ - '0'), kMaxOutput);
        }
        if (Is(*p, '.')) {
            field.hasPrecision = true;
            ++p;
            while (*p >= static_cast<Char>('0') && *p <= static_cast<Char>('9')) {
                field.precision =
                    std::min<std::size_t>(field.precision * 10 + static_cast<std::size_t>(*p++ - '0'), kMaxOutput);
            }
        }
        if (Is(*p, 'h')) {
            field.size = Size::Short;
            ++p;
        } else if (Is(*p, 'l')) {
            field.size = Size::Long;
            ++p;
        } else if (Is(p[0], 'I') && Is(p[1], '6') && Is(p[2], '4')) {
            field.size = Size::Wide64;
            p += 3;
        }
        const Char type = *p;
        if (type == Char{}) {
            break;
        }
        ++p;
        // A lower-case c or s is the form's own character type and a capital the other form's; h makes either
        // narrow and l wide.
        const bool wideArgument =
            field.size == Size::Long || (field.size != Size::Short && (Is(type, 'C') || Is(type, 'S')) != kWideForm);
        if (Is(type, 'c') || Is(type, 'C')) {
            const Char c = wideArgument ? InForm(static_cast<wchar_t>(va_arg(args, wint_t)), Char{})
                                        : InForm(static_cast<char>(va_arg(args, int)), Char{});
            PutText(out, std::basic_string<Char>(1, c), field);
        } else if (Is(type, 's') || Is(type, 'S')) {
            // Both kinds of string pass as a pointer; which characters it points at is the field's to say.
            const void* text = va_arg(args, const void*);
            std::basic_string<Char> body = wideArgument ? StringInForm<Char>(static_cast<const wchar_t*>(text))
                                                        : StringInForm<Char>(static_cast<const char*>(text));
            PutText(out, std::move(body), field);
        } else if (Is(type, 'd') || Is(type, 'i')) {
            const LONGLONG value = field.size == Size::Wide64 ? va_arg(args, LONGLONG) : va_arg(args, int);
            const ULONGLONG magnitude =
                value < 0 ? static_cast<ULONGLONG>(0) - static_cast<ULONGLONG>(value) : static_cast<ULONGLONG>(value);
            PutNumber(out, magnitude, value < 0, 10, false, field);
        } else if (Is(type, 'u') || Is(type, 'x') || Is(type, 'X')) {
            const ULONGLONG value = field.size == Size::Wide64 ? va_arg(args, ULONGLONG) : va_arg(args, unsigned int);
            PutNumber(out, value, false, Is(type, 'u') ? 10 : 16, Is(type, 'X'), field);
        } else if (Is(type, 'p')) {
            // A pointer is all its hexadecimal digits, in capitals.
            Field pointer = field;
            pointer.hasPrecision = true;
            pointer.precision = 2 * sizeof(void*);
            pointer.hexPrefix = false;
            PutNumber(out, reinterpret_cast<ULONG_PTR>(va_arg(args, void*)), false, 16, true, pointer);
        } else {
            // A character that means nothing as a field is copied: "%%" writes one percent sign.
            out += type;
        }
    }
    if (out.size() > kMaxOutput - 1) {
        out.resize(kMaxOutput - 1);
    }
    return out;
}

template <typename Char>
int FormatInto(Char* output, const Char* format, va_list args)
{
    if (!output || !format) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    const std::basic_string<Char> text = Format(format, args);
    std::char_traits<Char>::copy(output, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

} // namespace
} // namespace thinwin

using thinwin::FormatInto;

extern "C" {

int WINAPI wvsprintfA(LPSTR lpOutput, LPCSTR lpFmt, va_list arglist)
{
    return FormatInto(lpOutput, lpFmt, arglist);
}

int WINAPI wvsprintfW(LPWSTR lpOutput, LPCWSTR lpFmt, va_list arglist)
{
    return FormatInto(lpOutput, lpFmt, arglist);
}

int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...)
{
    va_list args;
    va_start(args, lpFmt);
    const int written = wvsprintfA(lpOut, lpFmt, args);
    va_end(args);
    return written;
}

int WINAPIV wsprintfW(LPWSTR lpOut, LPCWSTR lpFmt, ...)
{
    va_list args;
    va_start(args, lpFmt);
    const int written = wvsprintfW(lpOut, lpFmt, args);
    va_end(args);
    return written;
}

} // extern "C"

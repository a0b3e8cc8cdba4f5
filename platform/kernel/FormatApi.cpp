// FormatApi: wsprintfA and wvsprintfA, the formatting of characters, strings and integers into 1024 bytes.
#include "core/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <string>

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

// A wide character in the narrow (ANSI) code page: the byte that stands for it, or '?' where none does.
char AnsiFromUnicode(wint_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (unsigned b = 0x80; b < 0xA0; ++b) {
        if (UnicodeFromAnsi(static_cast<unsigned char>(b)) == static_cast<char32_t>(c)) {
            return static_cast<char>(b);
        }
    }
    return '?';
}

void Pad(std::string& out, const std::string& body, const Field& field)
{
    const std::size_t fill = field.width > body.size() ? field.width - body.size() : 0;
    if (field.leftAlign) {
        out += body;
        out.append(fill, ' ');
    } else {
        out.append(fill, ' ');
        out += body;
    }
}

std::string Digits(ULONGLONG value, unsigned base, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % base]);
        value /= base;
    } while (value != 0);
    return text;
}

void PutNumber(std::string& out, ULONGLONG magnitude, bool negative, unsigned base, bool upper, const Field& field)
{
    std::string digits = Digits(magnitude, base, upper);
    // A precision of 0, or none, means at least one digit: 0 prints as "0".
    const std::size_t minimum = field.hasPrecision && field.precision > 0 ? field.precision : 1;
    if (digits.size() < minimum) {
        digits.insert(0, minimum - digits.size(), '0');
    }
    std::string prefix = negative ? "-" : "";
    if (base == 16 && field.hexPrefix) {
        prefix += upper ? "0X" : "0x";
    }
    if (field.zeroPad && !field.leftAlign && field.width > prefix.size() + digits.size()) {
        digits.insert(0, field.width - prefix.size() - digits.size(), '0');
    }
    Pad(out, prefix + digits, field);
}

void PutText(std::string& out, std::string text, const Field& field)
{
    if (field.hasPrecision && text.size() > field.precision) {
        text.resize(field.precision);
    }
    Pad(out, text, field);
}

std::string NarrowFromWide(const wchar_t* text)
{
    std::string narrow;
    for (; *text != L'\0'; ++text) {
        narrow += AnsiFromUnicode(static_cast<wint_t>(*text));
    }
    return narrow;
}

std::string Format(const char* format, va_list args)
{
    std::string out;
    const char* p = format;
    while (*p != '\0' && out.size() < kMaxOutput) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        Field field;
        for (;; ++p) {
            if (*p == '-') {
                field.leftAlign = true;
            } else if (*p == '#') {
                field.hexPrefix = true;
            } else if (*p == '0') {
                field.zeroPad = true;
            } else {
                break;
            }
        }
        while (*p >= '0' && *p <= '9') {
            field.width = std::min<std::size_t>(field.width * 10 + static_cast<std::size_t>(*p++ - '0'), kMaxOutput);
        }
        if (*p == '.') {
            field.hasPrecision = true;
            ++p;
            while (*p >= '0' && *p <= '9') {
                field.precision =
                    std::min<std::size_t>(field.precision * 10 + static_cast<std::size_t>(*p++ - '0'), kMaxOutput);
            }
        }
        if (*p == 'h') {
            field.size = Size::Short;
            ++p;
        } else if (*p == 'l') {
            field.size = Size::Long;
            ++p;
        } else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
            field.size = Size::Wide64;
            p += 3;
        }
        const char type = *p;
        if (type == '\0') {
            break;
        }
        ++p;
        switch (type) {
        case 'c':
        case 'C': {
            // In the narrow function c is a narrow character and C a wide one; h makes either narrow, l wide.
            const bool wide = field.size == Size::Long || (type == 'C' && field.size != Size::Short);
            const char c = wide ? AnsiFromUnicode(va_arg(args, wint_t)) : static_cast<char>(va_arg(args, int));
            PutText(out, std::string(1, c), field);
            break;
        }
        case 's':
        case 'S': {
            const bool wide = field.size == Size::Long || (type == 'S' && field.size != Size::Short);
            std::string text;
            if (wide) {
                const wchar_t* s = va_arg(args, const wchar_t*);
                text = s ? NarrowFromWide(s) : "(null)";
            } else {
                const char* s = va_arg(args, const char*);
                text = s ? s : "(null)";
            }
            PutText(out, std::move(text), field);
            break;
        }
        case 'd':
        case 'i': {
            const LONGLONG value = field.size == Size::Wide64 ? va_arg(args, LONGLONG) : va_arg(args, int);
            const ULONGLONG magnitude =
                value < 0 ? static_cast<ULONGLONG>(0) - static_cast<ULONGLONG>(value) : static_cast<ULONGLONG>(value);
            PutNumber(out, magnitude, value < 0, 10, false, field);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            const ULONGLONG value = field.size == Size::Wide64 ? va_arg(args, ULONGLONG) : va_arg(args, unsigned int);
            PutNumber(out, value, false, type == 'u' ? 10 : 16, type == 'X', field);
            break;
        }
        case 'p': {
            // A pointer is all its hexadecimal digits, in capitals.
            Field pointer = field;
            pointer.hasPrecision = true;
            pointer.precision = 2 * sizeof(void*);
            pointer.hexPrefix = false;
            PutNumber(out, reinterpret_cast<ULONG_PTR>(va_arg(args, void*)), false, 16, true, pointer);
            break;
        }
        default:
            // A character that means nothing as a field is copied: "%%" writes one percent sign.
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

using thinwin::Format;

extern "C" {

int WINAPI wvsprintfA(LPSTR lpOutput, LPCSTR lpFmt, va_list arglist)
{
    if (!lpOutput || !lpFmt) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    const std::string text = Format(lpFmt, arglist);
    std::memcpy(lpOutput, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...)
{
    va_list args;
    va_start(args, lpFmt);
    const int written = wvsprintfA(lpOut, lpFmt, args);
    va_end(args);
    return written;
}

} // extern "C"

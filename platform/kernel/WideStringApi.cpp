// WideStringApi: the wide kernel string calls: wsprintfW and wvsprintfW, OutputDebugStringW.
#include "core/CodePage.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace thinwin {
namespace {

// wsprintfW writes at most this many characters, its terminating NUL included.
constexpr std::size_t kMaxOutput = 1024;

// What one % sequence asked for, made afresh for each. Width is a minimum; precision is the least
// number of digits for a number but the most characters for text. hasPrecision tells "%.s", which
// shows no text at all, from "%s", which shows all of it.
struct Field {
    bool left = false;
    bool zero = false;
    bool alternate = false;
    std::size_t width = 0;
    bool hasPrecision = false;
    std::size_t precision = 0;
};

// Fills the body up to the field's width and never cuts a longer one. Left alignment wins over
// zeros: 42 under "%-05d" is followed by three spaces, while -42 under "%05d" becomes "-0042".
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
    // Digits come out lowest first, so each goes in at the front. Testing after the body lets zero
    // give "0" instead of nothing.
    do {
        digits.insert(digits.begin(), set[value % base]);
        value /= base;
    } while (value != 0);
    // With a precision of 4, the value 0x2A in base 16 becomes "002a".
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
        // Flags may come in any order and repeat. A zero is a flag only before the width starts:
        // in "%10d" the 1 ends this loop and the 0 belongs to the width.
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
            // Capping at every digit keeps a long run of digits from overflowing and bounds the
            // fill that Pad adds.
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
        // The format ended inside a sequence. Leaving the loop here matters, as its ++p would step
        // past the terminating NUL.
        if (type == L'\0') {
            break;
        }
        switch (type) {
        case L'%': out += L'%'; break;
        case L'c':
        case L'C': {
            // Character arguments are promoted when passed through "...", so they are fetched as
            // int.
            const int value = va_arg(args, int);
            const bool narrow = narrowSize || (type == L'C' && !wideSize);
            std::wstring body;
            if (narrow) {
                // The cast to unsigned char keeps bytes from 0x80 up from arriving as negative
                // values.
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
            // Precision counts characters after conversion, not bytes. The text has been read to
            // its NUL by then, so a precision doesn't excuse a missing one.
            if (field.hasPrecision && body.size() > field.precision) {
                body.resize(field.precision);
            }
            Pad(out, body, field, false);
            break;
        }
        case L'd':
        case L'i': {
            // The l size has no effect on integers: "%ld" takes a 32-bit int, the width of the
            // platform's LONG. Only I64 takes 64 bits.
            const long long value = longLong ? va_arg(args, long long) : va_arg(args, int);
            // Negating as unsigned also works for the lowest 64-bit value, whose magnitude no long
            // long can hold.
            const unsigned long long magnitude =
                value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
            std::wstring body = Digits(magnitude, 10, false, field);
            if (value < 0) {
                body.insert(body.begin(), L'-');
            }
            // An explicit precision turns zero padding off: 7 under "%05.3d" is "007" after two
            // spaces.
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
            // A copy, so that the full digit count forced on a pointer doesn't look like the
            // caller's own precision when Pad is told whether zeros are allowed.
            Field digitsField = field;
            if (type == L'p') {
                digitsField.hasPrecision = true;
                digitsField.precision = sizeof(void*) * 2;
            }
            std::wstring body = Digits(value, base, type != L'x', digitsField);
            // Added after the digits are counted, so the prefix uses up width but not precision.
            // Zero gets none.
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
    // The loop tests the length only between sequences, so one long string can overshoot; this
    // leaves room for the NUL.
    if (out.size() > kMaxOutput - 1) {
        out.resize(kMaxOutput - 1);
    }
    return out;
}

} // namespace
} // namespace thinwin

using thinwin::Format;

extern "C" {

// The buffer's size isn't known here: it must hold the whole result, up to 1024 characters with
// the NUL. The count returned leaves the NUL out.
int WINAPI wvsprintfW(LPWSTR lpOutput, LPCWSTR lpFmt, va_list arglist)
{
    if (!lpOutput || !lpFmt) {
        return -1;
    }
    const std::wstring text = Format(lpFmt, arglist);
    // Copied by length, because "%c" with 0 puts a NUL in the middle of the text.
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
    // Flushed at once, so the text is out even if the program has given standard error a buffer
    // and then stops abruptly.
    std::fflush(stderr);
}

} // extern "C"

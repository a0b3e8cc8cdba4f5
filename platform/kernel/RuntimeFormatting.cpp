// RuntimeFormatting: the platform runtime's counted and wide sprintf, and the wide printf that <tchar.h> maps to.
#include "core/CodePage.h"
#include "kernel/PlatformFormat.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <stdio.h>
#include <tchar.h>
#include <wchar.h>

namespace thinwin {
namespace {

// A text of exactly count characters fills the buffer with no terminating NUL; a longer one is cut there and the
// call answers -1, so that a caller can tell it apart from one that fitted.
template <typename Char>
int CopyCounted(const std::basic_string<Char>& text, int length, Char* buffer, std::size_t count)
{
    if (length < 0) {
        return -1;
    }
    if (!buffer) {
        return count == 0 ? length : -1;
    }
    const std::size_t n = std::min(text.size(), count);
    std::copy_n(text.data(), n, buffer);
    if (text.size() < count) {
        buffer[text.size()] = 0;
    }
    return text.size() <= count ? length : -1;
}

// Wide text reaches a byte stream as UTF-8, the encoding Linux terminals and files use, so that it can follow narrow
// output on the same stream (a C library stream that has taken narrow output refuses wide).
int WriteWide(std::FILE* stream, const wchar_t* format, std::va_list arguments)
{
    std::wstring text;
    const int length = FormatInto(text, format, arguments);
    if (length < 0 || !stream) {
        return -1;
    }
    const std::string utf8 =
        Utf8FromUnicode(std::u32string_view(reinterpret_cast<const char32_t*>(text.data()), text.size()));
    return std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size() ? length : -1;
}

} // namespace
} // namespace thinwin

using thinwin::CopyCounted;
using thinwin::FormatInto;
using thinwin::WriteWide;

extern "C" {

int _snprintf(char* buffer, size_t count, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text;
    const int length = FormatInto(text, format, arguments);
    va_end(arguments);
    return CopyCounted(text, length, buffer, count);
}

int _snwprintf(wchar_t* buffer, size_t count, const wchar_t* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::wstring text;
    const int length = FormatInto(text, format, arguments);
    va_end(arguments);
    return CopyCounted(text, length, buffer, count);
}

int _swprintf(wchar_t* buffer, const wchar_t* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::wstring text;
    const int length = FormatInto(text, format, arguments);
    va_end(arguments);
    if (length < 0 || !buffer) {
        return -1;
    }
    std::copy_n(text.c_str(), text.size() + 1, buffer);
    return length;
}

int _thinwin_wprintf(const wchar_t* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = WriteWide(stdout, format, arguments);
    va_end(arguments);
    return length;
}

int _thinwin_fwprintf(FILE* stream, const wchar_t* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const int length = WriteWide(stream, format, arguments);
    va_end(arguments);
    return length;
}

} // extern "C"

// PlatformFormat: the rewriting of conversions, and formatting through the C library's narrow and wide printf.
#include "kernel/PlatformFormat.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace thinwin {
namespace {

template <typename Char>
bool IsOneOf(Char c, std::string_view set)
{
    for (char s : set) {
        if (c == static_cast<Char>(s)) {
            return true;
        }
    }
    return false;
}

template <typename Char>
void Append(std::basic_string<Char>& out, std::string_view ascii)
{
    for (char c : ascii) {
        out += static_cast<Char>(c);
    }
}

template <typename Char>
std::basic_string<Char> Rewrite(std::basic_string_view<Char> format, bool wideFunction)
{
    std::basic_string<Char> out;
    out.reserve(format.size() + 8);
    std::size_t i = 0;
    while (i < format.size()) {
        const Char c = format[i++];
        out += c;
        if (c != static_cast<Char>('%')) {
            continue;
        }
        if (i < format.size() && format[i] == static_cast<Char>('%')) {
            out += format[i++];
            continue;
        }
        while (i < format.size() && IsOneOf(format[i], "-+ #0'")) {
            out += format[i++];
        }
        while (i < format.size() && (IsOneOf(format[i], "*.") || (format[i] >= '0' && format[i] <= '9'))) {
            out += format[i++];
        }
        // The size as the platform spells it: "" for none, "h", "l", "w", "I64", ...
        std::string size;
        auto takes = [&](std::string_view word) {
            if (format.size() - i < word.size()) {
                return false;
            }
            for (std::size_t k = 0; k < word.size(); ++k) {
                if (format[i + k] != static_cast<Char>(word[k])) {
                    return false;
                }
            }
            size = word;
            i += word.size();
            return true;
        };
        takes("I64") || takes("I32") || takes("I") || takes("hh") || takes("h") || takes("ll") || takes("l") ||
            takes("w") || takes("L") || takes("j") || takes("z") || takes("t");
        if (i == format.size()) {
            Append(out, size);
            break;
        }
        const Char conversion = format[i++];
        const bool text = IsOneOf(conversion, "sScC");
        if (text) {
            // Which width of text the argument is, as the platform reads it.
            const bool upper = conversion == static_cast<Char>('S') || conversion == static_cast<Char>('C');
            bool wideArgument = wideFunction != upper;
            if (size == "h") {
                wideArgument = false;
            } else if (size == "l" || size == "w") {
                wideArgument = true;
            }
            const bool isString = IsOneOf(conversion, "sS");
            // The C library reads a plain %s as narrow in both kinds of function, and %ls as wide.
            Append(out, wideArgument ? "l" : "");
            out += static_cast<Char>(isString ? 's' : 'c');
            continue;
        }
        if (size == "I64") {
            Append(out, "ll");
        } else if (size == "I") {
            Append(out, "z");
        } else if (size == "w") {
            Append(out, "l");
        } else if (size != "I32") {
            Append(out, size);
        }
        out += conversion;
    }
    return out;
}

} // namespace

std::string LibraryFormat(std::string_view platformFormat)
{
    return Rewrite(platformFormat, false);
}

std::wstring LibraryFormat(std::wstring_view platformFormat)
{
    return Rewrite(platformFormat, true);
}

int FormatInto(std::string& text, const char* platformFormat, std::va_list arguments)
{
    text.clear();
    const std::string format = LibraryFormat(platformFormat);
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), measuring);
    va_end(measuring);
    if (length < 0) {
        return -1;
    }
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format.c_str(), arguments);
    text.resize(static_cast<std::size_t>(length));
    return length;
}

int FormatInto(std::wstring& text, const wchar_t* platformFormat, std::va_list arguments)
{
    text.clear();
    const std::wstring format = LibraryFormat(platformFormat);
    // vswprintf cannot say how long a text would be, so the wide text goes to a stream that grows as it is written.
    wchar_t* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_wmemstream(&buffer, &size);
    if (!stream) {
        return -1;
    }
    const int length = std::vfwprintf(stream, format.c_str(), arguments);
    std::fclose(stream);
    if (length >= 0) {
        text.assign(buffer, size);
    }
    std::free(buffer);
    return length < 0 ? -1 : static_cast<int>(text.size());
}

} // namespace thinwin

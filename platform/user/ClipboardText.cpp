// ClipboardText: reading and writing the clipboard's text formats, and the conversions to and from the desktop's.
#include "user/ClipboardText.h"

#include "core/CodePage.h"

#include <cstring>

namespace thinwin {

bool IsTextFormat(UINT format)
{
    return format == CF_TEXT || format == CF_UNICODETEXT;
}

std::optional<std::wstring> ReadClipboardText(HGLOBAL data, UINT format)
{
    const SIZE_T size = GlobalSize(data);
    const void* bytes = size > 0 ? GlobalLock(data) : nullptr;
    if (!bytes) {
        return std::nullopt;
    }
    std::wstring text;
    if (format == CF_UNICODETEXT) {
        const auto* characters = static_cast<const WCHAR*>(bytes);
        const std::size_t count = size / sizeof(WCHAR);
        std::size_t length = 0;
        while (length < count && characters[length] != 0) {
            ++length;
        }
        text.assign(characters, length);
    } else {
        const auto* characters = static_cast<const char*>(bytes);
        const auto* end = static_cast<const char*>(std::memchr(characters, 0, size));
        text = WideFromAnsi(std::string_view(characters, end ? static_cast<std::size_t>(end - characters) : size));
    }
    GlobalUnlock(data);
    return text;
}

HGLOBAL MakeClipboardText(std::wstring_view text, UINT format)
{
    const std::string ansi = format == CF_TEXT ? AnsiFromWide(text) : std::string();
    const SIZE_T size = format == CF_TEXT ? ansi.size() + 1 : (text.size() + 1) * sizeof(WCHAR);
    HGLOBAL data = GlobalAlloc(GHND, size);
    void* bytes = data ? GlobalLock(data) : nullptr;
    if (!bytes) {
        GlobalFree(data);
        return nullptr;
    }
    if (format == CF_TEXT) {
        std::memcpy(bytes, ansi.data(), ansi.size());
    } else {
        std::memcpy(bytes, text.data(), text.size() * sizeof(WCHAR));
    }
    GlobalUnlock(data);
    return data;
}

std::string DesktopFromClipboardText(std::wstring_view text)
{
    std::wstring lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            continue;
        }
        lines.push_back(text[i]);
    }
    return Utf8FromWide(lines);
}

std::wstring ClipboardTextFromDesktop(std::string_view utf8)
{
    const std::u32string characters = UnicodeFromUtf8(utf8);
    std::wstring text;
    text.reserve(characters.size());
    char32_t previous = 0;
    for (const char32_t c : characters) {
        if (c == U'\n' && previous != U'\r') {
            text.push_back(L'\r');
        }
        // WCHAR holds a whole character where the stand-in runs.
        static_assert(sizeof(WCHAR) == sizeof(char32_t));
        text.push_back(static_cast<WCHAR>(c));
        previous = c;
    }
    return text;
}

} // namespace thinwin

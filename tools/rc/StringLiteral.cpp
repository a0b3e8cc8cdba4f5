// StringLiteral: escapes, code page 1252 and UTF-8 decoding of a script's strings.
#include "StringLiteral.h"

#include <cctype>

namespace thinwin::rc {

namespace {

constexpr int kUtf8CodePage = 65001;

// Code page 1252's characters at 0x80 to 0x9F; the rest of the page is Latin-1. Its five unassigned bytes map to
// the same control code points, as the platform's conversion does.
constexpr char16_t kCodePage1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendCodePoint(std::u16string& out, std::uint32_t c)
{
    if (c >= 0x10000) {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}

std::u16string Decode(const std::string& bytes, int codePage)
{
    std::u16string out;
    if (codePage != kUtf8CodePage) {
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            out += byte >= 0x80 && byte < 0xA0 ? kCodePage1252High[byte - 0x80] : static_cast<char16_t>(byte);
        }
        return out;
    }
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        std::uint32_t c = length == 1   ? lead
                          : length == 2 ? (lead & 0x1FU)
                          : length == 3 ? (lead & 0x0FU)
                                        : (lead & 0x07U);
        if (length == 0 || at + static_cast<std::size_t>(length) > bytes.size()) {
            // A byte that starts no sequence is the replacement character, as the platform's conversion gives.
            out += u'\xFFFD';
            ++at;
            continue;
        }
        for (int i = 1; i < length; ++i) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]) & 0x3FU);
        }
        AppendCodePoint(out, c);
        at += static_cast<std::size_t>(length);
    }
    return out;
}

int HexValue(char c)
{
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
        return c - '0';
    }
    return std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
}

// Walks a string's contents, handing each run of written text to text() and each escape's value to escaped().
template <typename TextFn, typename EscapeFn>
void Walk(const Token& token, TextFn text, EscapeFn escaped)
{
    const std::string& s = token.text;
    const std::size_t hexDigits = token.wide ? 4 : 2;
    std::string run;
    for (std::size_t at = 0; at < s.size();) {
        const char c = s[at];
        if (c == '"' && at + 1 < s.size() && s[at + 1] == '"') {
            run += '"';
            at += 2;
            continue;
        }
        if (c != '\\' || at + 1 >= s.size()) {
            run += c;
            ++at;
            continue;
        }
        text(run);
        run.clear();
        const char e = s[at + 1];
        at += 2;
        switch (e) {
        case 'n': escaped(0x0A); break;
        case 't': escaped(0x09); break;
        case 'r': escaped(0x0D); break;
        // A script's \a is the backspace that right-aligns a menu item's text, not C's bell.
        case 'a':
        case 'b': escaped(0x08); break;
        case 'f': escaped(0x0C); break;
        case 'v': escaped(0x0B); break;
        case '\\': escaped('\\'); break;
        case '"': escaped('"'); break;
        case '\'': escaped('\''); break;
        case 'x':
        case 'X': {
            std::uint32_t value = 0;
            std::size_t digits = 0;
            while (digits < hexDigits && at < s.size() && std::isxdigit(static_cast<unsigned char>(s[at])) != 0) {
                value = value * 16 + static_cast<std::uint32_t>(HexValue(s[at++]));
                ++digits;
            }
            escaped(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                std::uint32_t value = static_cast<std::uint32_t>(e - '0');
                for (int digits = 1; digits < 3 && at < s.size() && s[at] >= '0' && s[at] <= '7'; ++digits) {
                    value = value * 8 + static_cast<std::uint32_t>(s[at++] - '0');
                }
                escaped(token.wide ? value : (value & 0xFFU));
            } else {
                // An escape the language does not know keeps its backslash.
                run += '\\';
                run += e;
            }
        }
    }
    text(run);
}

} // namespace

std::u16string StringLiteral::Utf16(const Token& token)
{
    if (!token.wide) {
        std::string bytes;
        Walk(
            token, [&](const std::string& run) { bytes += run; },
            [&](std::uint32_t value) { bytes += static_cast<char>(value & 0xFFU); });
        return Decode(bytes, token.codePage);
    }
    std::u16string out;
    Walk(
        token, [&](const std::string& run) { out += Decode(run, token.codePage); },
        [&](std::uint32_t value) { out += static_cast<char16_t>(value & 0xFFFFU); });
    return out;
}

std::vector<std::uint8_t> StringLiteral::Bytes(const Token& token)
{
    std::vector<std::uint8_t> bytes;
    Walk(
        token, [&](const std::string& run) { bytes.insert(bytes.end(), run.begin(), run.end()); },
        [&](std::uint32_t value) { bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU)); });
    return bytes;
}

std::u16string StringLiteral::FromUtf8(const std::string& text)
{
    return Decode(text, kUtf8CodePage);
}

} // namespace thinwin::rc

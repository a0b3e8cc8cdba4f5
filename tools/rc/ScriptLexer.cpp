// ScriptLexer: the tokens of one logical line, and the value of a number token.
#include "ScriptLexer.h"

#include "ScriptError.h"

#include <cctype>

namespace thinwin::rc {

namespace {

// Walks one logical line left to right and cuts it into tokens stamped with its file and line.
// Whitespace yields no token but is remembered on the token after it. Strings and numbers keep
// their source spelling here: ReadNumber turns a number's text into a value later, when a caller
// asks for it. Tokenize throws on an unterminated string, while ReadNumber reports malformed text
// by returning empty, so its caller can put the error at the right token.
bool IsIdentifierStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsIdentifierPart(char c)
{
    // The cast matters: the C character functions are undefined for negative values, which a plain
    // char can hold for bytes above 0x7F.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Tried before a single character is accepted, so "<<" comes out as one token and not as two "<".
const char* const kTwoCharacterPunctuators[] = {"||", "&&", "==", "!=", "<=", ">=", "<<", ">>", "##"};

// The end of a string whose opening quote is at start: a doubled quote is a quote inside the string, as the script
// language writes it, and a backslash escapes the character after it, as C does.
std::size_t StringEnd(const std::string& text, std::size_t start)
{
    std::size_t at = start + 1;
    while (at < text.size()) {
        // A backslash that ends the text has nothing to escape; it is stepped over as an ordinary
        // character and the search then ends in npos.
        if (text[at] == '\\' && at + 1 < text.size()) {
            at += 2;
        } else if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
                // In "a""b" the quotes at 2 and 3 are skipped as a pair, and the one at 5 is
                // returned.
                at += 2;
            } else {
                return at;
            }
        } else {
            ++at;
        }
    }
    return std::string::npos;
}

} // namespace

std::vector<Token> ScriptLexer::Tokenize(const std::string& text, const std::shared_ptr<const std::string>& file,
                                         int line)
{
    std::vector<Token> tokens;
    std::size_t at = 0;
    bool space = false;
    while (at < text.size()) {
        const char c = text[at];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            space = true;
            ++at;
            continue;
        }
        Token token;
        token.file = file;
        token.line = line;
        token.spaceBefore = space;
        space = false;
        // Tested before the identifier branch, which would otherwise take the L as a name. The
        // quote must follow directly: L "x" is an identifier and a narrow string.
        const bool wide = (c == 'L' || c == 'l') && at + 1 < text.size() && text[at + 1] == '"';
        if (c == '"' || wide) {
            const std::size_t open = wide ? at + 1 : at;
            const std::size_t close = StringEnd(text, open);
            if (close == std::string::npos) {
                throw ScriptError(*file, line, "unterminated string");
            }
            token.kind = TokenKind::String;
            token.wide = wide;
            // The quotes are dropped, but escapes and doubled quotes stay as written.
            token.text = text.substr(open + 1, close - open - 1);
            at = close + 1;
        } else if (IsIdentifierStart(c)) {
            const std::size_t start = at;
            while (at < text.size() && IsIdentifierPart(text[at])) {
                ++at;
            }
            token.kind = TokenKind::Identifier;
            token.text = text.substr(start, at - start);
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            const std::size_t start = at;
            // Letters are taken too, so 0x1F and 10L are single tokens. So is 12ab, which
            // ReadNumber later refuses.
            while (at < text.size() && IsIdentifierPart(text[at])) {
                ++at;
            }
            token.kind = TokenKind::Number;
            token.text = text.substr(start, at - start);
        } else if (c == '\'') {
            // A character constant; a lone quote (an apostrophe in a header's text) stays a punctuator.
            std::size_t close = at + 1;
            // An escape is stepped over whole, so '\'' ends at its last quote. The step of two can
            // pass the end of the text, hence the bounds test below.
            while (close < text.size() && text[close] != '\'') {
                close += text[close] == '\\' ? 2 : 1;
            }
            if (close < text.size() && close > at + 1) {
                token.kind = TokenKind::Number;
                // The quotes stay in the text, because they are how ReadNumber tells a character
                // constant from digits.
                token.text = text.substr(at, close - at + 1);
                at = close + 1;
            } else {
                token.text = "'";
                ++at;
            }
        } else {
            token.text = std::string(1, c);
            for (const char* two : kTwoCharacterPunctuators) {
                if (text.compare(at, 2, two) == 0) {
                    token.text = two;
                    break;
                }
            }
            at += token.text.size();
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<NumberValue> ScriptLexer::ReadNumber(const std::string& text)
{
    NumberValue number;
    if (text.size() >= 3 && text.front() == '\'' && text.back() == '\'') {
        const std::string inside = text.substr(1, text.size() - 2);
        if (inside.size() == 1) {
            number.value = static_cast<unsigned char>(inside[0]);
            return number;
        }
        if (inside.size() == 2 && inside[0] == '\\') {
            const char escaped = inside[1];
            number.value = escaped == 'n'   ? '\n'
                           : escaped == 't' ? '\t'
                           : escaped == 'r' ? '\r'
                           : escaped == '0' ? 0
                                            : static_cast<unsigned char>(escaped);
            return number;
        }
        return std::nullopt;
    }
    std::size_t end = text.size();
    // Suffix letters are stripped in whatever order or case they come: 10UL and 10lu both give 10
    // with isLong set. U alone changes nothing.
    while (end > 0 && (std::toupper(static_cast<unsigned char>(text[end - 1])) == 'L' ||
                       std::toupper(static_cast<unsigned char>(text[end - 1])) == 'U')) {
        if (std::toupper(static_cast<unsigned char>(text[end - 1])) == 'L') {
            number.isLong = true;
        }
        --end;
    }
    std::string digits = text.substr(0, end);
    int base = 10;
    // A bare "0x" is too short for this branch; it is taken as octal and refused at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    } else if (digits.size() > 1 && digits[0] == '0') {
        // 010 gives 8. A lone "0" is not shortened and stays decimal, so its digits are not left
        // empty.
        base = 8;
        digits = digits.substr(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        int digit = 0;
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digit = c - '0';
        } else if (std::isxdigit(static_cast<unsigned char>(c)) != 0) {
            digit = std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Catches digits that exist but not in this base, such as the 8 in 08 or the A in 1A.
        if (digit >= base) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    number.value = value;
    return number;
}

} // namespace thinwin::rc

// Preprocessor: includes, macros and conditionals of a script, the way a C preprocessor reads them.
//
// Sections: reading a file into logical lines; directives; macro expansion; #if expressions; include search.
#include "Preprocessor.h"

#include "ScriptError.h"
#include "ScriptLexer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

namespace thinwin::rc {

namespace {

// Turns a script and the files it includes into one flat list of tokens, with directives carried
// out and macros expanded. ReadFile strips comments, joins continued lines and hands each line
// either to Directive or, when it is active and not in a C header or source, through Expand to
// m_output. Directive can reach ReadFile again through Include, so macros, once-only files and
// output are shared by all files, while open conditionals and the code page belong to one file.
// Expansion recurses through Expand, ExpandLevel and Substitute. Errors leave as ScriptError with
// a file and line.
constexpr int kMaximumIncludeDepth = 32;
// Parentheses in #if and macro calls within macro arguments, as deep as the stack safely holds.
constexpr int kMaximumNesting = 256;

// The C library's headers, which the platform's headers include for their types: written for a C compiler, holding
// no resource, and never read, wherever the include path would find them.
const char* const kCLibraryHeaders[] = {"assert.h",   "ctype.h",  "errno.h",   "fenv.h",   "float.h",  "inttypes.h",
                                        "iso646.h",   "limits.h", "locale.h",  "math.h",   "setjmp.h", "signal.h",
                                        "stdalign.h", "stdarg.h", "stdbool.h", "stddef.h", "stdint.h", "stdio.h",
                                        "stdlib.h",   "string.h", "time.h",    "uchar.h",  "wchar.h",  "wctype.h"};
constexpr int kUtf8CodePage = 65001;

// Comments become a space, and the line breaks inside a block comment stay, so line numbers hold. Quotes are
// followed so that a // inside a string is kept.
std::string StripComments(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"' || c == '\'') {
            out += c;
            ++at;
            // A literal ends at the line break even when its quote is never closed, so a lone
            // apostrophe hides comments on its own line only.
            while (at < text.size() && text[at] != '\n') {
                // An escape is copied as a pair so that \" does not close the string. A backslash
                // before the line break is left to the ordinary path, because ReadFile needs it to
                // join lines.
                if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] != '\n') {
                    out += text.substr(at, 2);
                    at += 2;
                    continue;
                }
                out += text[at];
                if (text[at++] == c) {
                    // A doubled quote is a quote inside a script's string.
                    if (c == '"' && at < text.size() && text[at] == '"') {
                        // In "a""//b" the second quote seems to close the string, but the third
                        // follows at once, so scanning goes on inside it and the // is kept.
                        out += text[at++];
                        continue;
                    }
                    break;
                }
            }
        } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '/') {
            // Stops in front of the line break, which the main loop then copies, so the line count
            // stays right.
            while (at < text.size() && text[at] != '\n') {
                ++at;
            }
            out += ' ';
        } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '*') {
            at += 2;
            out += ' ';
            while (at < text.size() && text.compare(at, 2, "*/") != 0) {
                if (text[at] == '\n') {
                    out += '\n';
                }
                ++at;
            }
            // An unclosed comment runs to the end of the text, where at + 2 would lie beyond it;
            // the minimum keeps the index in range.
            at = std::min(text.size(), at + 2);
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}

// Writes one code point in one to four bytes: the first carries the length and the top bits, the
// others six bits each. For example, 0x20AC falls in the three-byte range and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A script saved as UTF-16 (with its byte order mark, as editors on the platform save them) read as UTF-8.
std::string Utf16ToUtf8(const std::string& bytes)
{
    std::string out;
    // Starts at 2 to skip the byte order mark and reads units low byte first. The condition needs
    // a full pair of bytes, so an odd byte at the end is dropped.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        std::uint32_t unit = static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
        if (unit >= 0xD800 && unit < 0xDC00 && at + 3 < bytes.size()) {
            const std::uint32_t low =
                static_cast<unsigned char>(bytes[at + 2]) | (static_cast<unsigned char>(bytes[at + 3]) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600. The extra step passes the low half; a surrogate without
                // its partner is encoded as it stands.
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        AppendUtf8(out, unit);
    }
    return out;
}

std::string Trim(const std::string& text)
{
    std::size_t start = 0;
    std::size_t end = text.size();
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // bytes from 0x80 up.
    while (start < end && std::isspace(static_cast<unsigned char>(text[start])) != 0) {
        ++start;
    }
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    return text.substr(start, end - start);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The integer expression of #if and #elif, over tokens whose macros are expanded and whose remaining names are 0.
class IfExpression {
public:
    // Keeps references to the tokens and the file name, so both must outlive the object; Evaluate
    // builds, runs and drops it in one expression.
    IfExpression(const std::vector<Token>& tokens, const std::string& file, int line)
        : m_tokens(tokens)
        , m_file(file)
        , m_line(line)
    {
    }

    // Parsing and computing are one pass: each level returns a value and m_at moves over the
    // tokens it used. Tokens left at the end, as in "1 2", are an error, not ignored.
    long long Parse()
    {
        if (m_tokens.empty()) {
            Fail("expected an expression after #if");
        }
        const long long value = Conditional();
        if (m_at != m_tokens.size()) {
            Fail("unexpected '" + m_tokens[m_at].text + "' in #if expression");
        }
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(m_file, m_line, what); }

    bool Accept(const char* punctuator)
    {
        if (m_at < m_tokens.size() && m_tokens[m_at].IsPunctuator(punctuator)) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Both branches are parsed whichever is chosen, since the tokens of the other must be passed
    // too. The recursion makes the operator group to the right: a ? b : c ? d : e reads as a ? b :
    // (c ? d : e).
    long long Conditional()
    {
        const long long condition = Binary(0);
        if (!Accept("?")) {
            return condition;
        }
        const long long whenTrue = Conditional();
        if (!Accept(":")) {
            Fail("expected ':' in #if expression");
        }
        const long long whenFalse = Conditional();
        return condition != 0 ? whenTrue : whenFalse;
    }

    // Binary operators from the loosest (level 0) to the tightest.
    long long Binary(int level)
    {
        static const std::vector<std::vector<std::string>> kLevels = {
            {"||"},       {"&&"},     {"|"},          {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="},
            {"<<", ">>"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == static_cast<int>(kLevels.size())) {
            return Unary();
        }
        long long left = Binary(level + 1);
        for (;;) {
            const auto& operators = kLevels[static_cast<std::size_t>(level)];
            if (m_at >= m_tokens.size() || m_tokens[m_at].kind != TokenKind::Punctuator ||
                std::find(operators.begin(), operators.end(), m_tokens[m_at].text) == operators.end()) {
                return left;
            }
            const std::string op = m_tokens[m_at++].text;
            const long long right = Binary(level + 1);
            left = Apply(op, left, right);
        }
    }

    // Both operands are already computed here, also for || and &&. Sums, products and left shifts
    // go through the unsigned copies, where overflow wraps instead of being undefined; comparisons
    // use the signed values, so -1 < 0 holds.
    long long Apply(const std::string& op, long long left, long long right) const
    {
        const auto uleft = static_cast<unsigned long long>(left);
        const auto uright = static_cast<unsigned long long>(right);
        if (op == "||") {
            return static_cast<long long>(left != 0 || right != 0);
        }
        if (op == "&&") {
            return static_cast<long long>(left != 0 && right != 0);
        }
        if (op == "|") {
            return static_cast<long long>(uleft | uright);
        }
        if (op == "^") {
            return static_cast<long long>(uleft ^ uright);
        }
        if (op == "&") {
            return static_cast<long long>(uleft & uright);
        }
        if (op == "==") {
            return static_cast<long long>(left == right);
        }
        if (op == "!=") {
            return static_cast<long long>(left != right);
        }
        if (op == "<") {
            return static_cast<long long>(left < right);
        }
        if (op == ">") {
            return static_cast<long long>(left > right);
        }
        if (op == "<=") {
            return static_cast<long long>(left <= right);
        }
        if (op == ">=") {
            return static_cast<long long>(left >= right);
        }
        if (op == "<<") {
            // The count is masked to 0 to 63 because a shift by 64 or more is undefined: 1 << 65
            // gives 2.
            return static_cast<long long>(uleft << (uright & 63U));
        }
        if (op == ">>") {
            // Shifts the signed value, so the sign is kept: -8 >> 1 is -4.
            return left >> (uright & 63U);
        }
        if (op == "+") {
            return static_cast<long long>(uleft + uright);
        }
        if (op == "-") {
            return static_cast<long long>(uleft - uright);
        }
        if (op == "*") {
            return static_cast<long long>(uleft * uright);
        }
        // Only / and % get this far, as each of the other operators has returned above, so one
        // test for zero serves both.
        if (right == 0) {
            Fail("division by zero in #if expression");
        }
        if (op == "/") {
            return left / right;
        }
        return left % right;
    }

    // Counts nesting around UnaryValue. Prefix operators and parentheses both come back through
    // here, so "!!!!1" and "((((1))))" each use up levels, and too many end in an error instead of
    // exhausting the stack.
    long long Unary()
    {
        if (++m_depth > kMaximumNesting) {
            Fail("nesting deeper than " + std::to_string(kMaximumNesting) + " levels");
        }
        const long long value = UnaryValue();
        --m_depth;
        return value;
    }

    long long UnaryValue()
    {
        if (Accept("!")) {
            return static_cast<long long>(Unary() == 0);
        }
        if (Accept("~")) {
            return static_cast<long long>(~static_cast<unsigned long long>(Unary()));
        }
        if (Accept("-")) {
            // Subtracts in unsigned arithmetic, as negating the lowest long long would overflow.
            return static_cast<long long>(0ULL - static_cast<unsigned long long>(Unary()));
        }
        if (Accept("+")) {
            return Unary();
        }
        if (Accept("(")) {
            // Starts again at the loosest level, so a parenthesised part may hold any expression,
            // including ?:.
            const long long value = Conditional();
            if (!Accept(")")) {
                Fail("expected ')' in #if expression");
            }
            return value;
        }
        if (m_at >= m_tokens.size()) {
            Fail("expected a number at the end of #if expression");
        }
        const Token& token = m_tokens[m_at++];
        // Names that are still here were not expanded, so #if UNKNOWN is false, not an error.
        if (token.kind == TokenKind::Identifier) {
            return 0;
        }
        if (token.kind == TokenKind::Number) {
            const auto number = ScriptLexer::ReadNumber(token.text);
            if (!number) {
                Fail("bad number '" + token.text + "'");
            }
            return static_cast<long long>(number->value);
        }
        Fail("unexpected '" + token.text + "' in #if expression");
    }

    const std::vector<Token>& m_tokens;
    const std::string& m_file;
    int m_line;
    std::size_t m_at = 0;
    int m_depth = 0;
};

} // namespace

Preprocessor::Preprocessor(PreprocessOptions options)
    : m_options(std::move(options))
{
    const auto builtIn = std::make_shared<const std::string>("<built-in>");
    auto define = [&](const std::string& name, const std::string& value) {
        Macro macro;
        macro.body = ScriptLexer::Tokenize(value, builtIn, 0);
        m_macros[name] = std::move(macro);
    };
    define("RC_INVOKED", "1");
    define("_WIN32", "1");
    for (const auto& [name, value] : m_options.definitions) {
        define(name, value);
    }
}

std::vector<Token> Preprocessor::Run(const std::filesystem::path& script)
{
    m_output.clear();
    // The null pointer marks the script itself, which no #include names; ReadFile then words a
    // failed opening differently.
    ReadFile(script, 0, nullptr);
    return std::move(m_output);
}

// Reads one file from start to end and calls itself, through Directive and Include, at the place
// of each #include, so an included file's tokens land in m_output between those before and after
// the directive. Depth is 0 for the script and grows by one with each include.
void Preprocessor::ReadFile(const std::filesystem::path& path, int depth, const Token* includedAt)
{
    Source source;
    source.path = path;
    source.name = std::make_shared<const std::string>(path.string());
    // In a C header or source only the directives count, as on the platform: its declarations are not resources.
    const std::string extension = Lower(path.extension().string());
    source.headerOnly = extension == ".h" || extension == ".hpp" || extension == ".c" || extension == ".cpp";

    // Binary mode leaves the bytes untouched, which the byte order mark tests and the UTF-16
    // reading need; carriage returns are removed further down.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (includedAt != nullptr) {
            throw ScriptError(*includedAt->file, includedAt->line, "cannot open include file '" + path.string() + "'");
        }
        throw ScriptError(path.string(), 0, "cannot open the script");
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    std::string text = contents.str();
    // Recorded once the file has opened, so the list names files that were read, in reading order;
    // a file read twice appears twice.
    m_dependencies.push_back(path);
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF &&
        static_cast<unsigned char>(text[1]) == 0xFE) {
        text = Utf16ToUtf8(text);
        source.codePage = kUtf8CodePage;
    } else if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        // Drops the three bytes of the mark, which would otherwise stand before the first
        // directive or token of the file.
        text = text.substr(3);
        source.codePage = kUtf8CodePage;
    }
    // Done on the whole text before it is split, since a block comment may cross lines, and after
    // the conversion to UTF-8, since it looks at single bytes.
    text = StripComments(text);

    // The last folder is that of the file being read and the first that of the script; FindInclude
    // relies on this order. The pop after the loop must match.
    m_includerFolders.push_back(path.parent_path());
    // Local to this call, so a conditional has to be closed in the file that opened it and an
    // #endif cannot close one of the includer.
    std::vector<Conditional> conditionals;
    std::istringstream lines(text);
    std::string physical;
    int lineNumber = 0;
    while (std::getline(lines, physical)) {
        ++lineNumber;
        const int startLine = lineNumber;
        std::string logical = physical;
        // Removes carriage returns and joins lines that end in a backslash. With "A \", "B \" and
        // "C" the loop runs on until the line is "A B C". The carriage return has to go first, or
        // it would hide the backslash before it.
        while (!logical.empty() && (logical.back() == '\\' || logical.back() == '\r')) {
            if (logical.back() == '\r') {
                logical.pop_back();
                continue;
            }
            logical.pop_back();
            if (!std::getline(lines, physical)) {
                break;
            }
            ++lineNumber;
            logical += physical;
        }
        const std::string trimmed = Trim(logical);
        const bool active = conditionals.empty() || conditionals.back().active;
        // Directives are passed on even in skipped parts, because Directive has to follow nested
        // #if and #endif there to find where skipping ends.
        if (!trimmed.empty() && trimmed[0] == '#') {
            Directive(source, trimmed.substr(1), startLine, conditionals, depth);
            continue;
        }
        if (!active || source.headerOnly || trimmed.empty()) {
            continue;
        }
        std::vector<Token> tokens = ScriptLexer::Tokenize(logical, source.name, startLine);
        for (Token& token : tokens) {
            token.codePage = source.codePage;
        }
        std::set<std::string> disabled;
        // Expand sees one logical line at a time, so a macro call must close on the line it starts
        // on.
        for (Token& token : Expand(tokens, disabled)) {
            // Set again after expansion, because tokens from a macro's body do not have this
            // file's code page yet; text is read with the code page of the place where the macro
            // is used.
            token.codePage = source.codePage;
            m_output.push_back(std::move(token));
        }
    }
    m_includerFolders.pop_back();
    if (!conditionals.empty()) {
        throw ScriptError(*source.name, conditionals.back().line,
                          "expected #endif for this conditional before the end of the file");
    }
}

// Handles the conditional directives first, active or not, and returns; the rest are reached only
// in active text. The conditionals belong to the calling ReadFile, and each entry holds whether
// its current branch is active and whether some branch was already taken.
void Preprocessor::Directive(Source& source, const std::string& text, int line, std::vector<Conditional>& conditionals,
                             int depth)
{
    std::size_t nameEnd = 0;
    const std::string body = Trim(text);
    while (nameEnd < body.size() &&
           (std::isalnum(static_cast<unsigned char>(body[nameEnd])) != 0 || body[nameEnd] == '_')) {
        ++nameEnd;
    }
    const std::string name = body.substr(0, nameEnd);
    const std::string rest = Trim(body.substr(nameEnd));
    const bool active = conditionals.empty() || conditionals.back().active;
    const std::string& file = *source.name;

    // Replaces each "defined" by a Number token 1 or 0, then expands and evaluates what is left.
    // If expansion came first, defined(WIDTH) with WIDTH as 5 would turn into defined(5) and fail.
    auto condition = [&](const std::string& expression) {
        std::vector<Token> tokens = ScriptLexer::Tokenize(expression, source.name, line);
        // "defined NAME" and "defined(NAME)" are read before any macro is expanded.
        std::vector<Token> resolved;
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            if (!tokens[at].Is(TokenKind::Identifier, "defined")) {
                resolved.push_back(tokens[at]);
                continue;
            }
            const bool parenthesised = at + 1 < tokens.size() && tokens[at + 1].IsPunctuator("(");
            const std::size_t nameAt = at + (parenthesised ? 2 : 1);
            if (nameAt >= tokens.size() || tokens[nameAt].kind != TokenKind::Identifier ||
                (parenthesised && (nameAt + 1 >= tokens.size() || !tokens[nameAt + 1].IsPunctuator(")")))) {
                throw ScriptError(file, line, "expected a macro name after 'defined'");
            }
            Token value = tokens[at];
            value.kind = TokenKind::Number;
            value.text = m_macros.contains(tokens[nameAt].text) ? "1" : "0";
            resolved.push_back(value);
            // Moves to the last token used, and the loop steps past it: for defined(A) at 0 the
            // name is at 2, so this gives 3 and reading goes on at 4.
            at = nameAt + (parenthesised ? 1 : 0);
        }
        std::set<std::string> disabled;
        return Evaluate(source, Expand(resolved, disabled), line) != 0;
    };
    // Uses the first token of the rest and ignores what follows it.
    auto macroName = [&]() {
        std::vector<Token> tokens = ScriptLexer::Tokenize(rest, source.name, line);
        if (tokens.empty() || tokens[0].kind != TokenKind::Identifier) {
            throw ScriptError(file, line, "expected a macro name after #" + name);
        }
        return tokens[0].text;
    };

    if (name == "if" || name == "ifdef" || name == "ifndef") {
        Conditional entered;
        entered.line = line;
        if (active) {
            // The comparison serves both forms: #ifdef wants contains to be true, #ifndef wants it
            // false.
            entered.active = name == "if" ? condition(rest) : (m_macros.contains(macroName()) == (name == "ifdef"));
            entered.taken = entered.active;
        } else {
            // Inside a skipped part nothing is taken, and nothing of it is read.
            entered.taken = true;
        }
        conditionals.push_back(entered);
        return;
    }
    if (name == "elif" || name == "else" || name == "endif") {
        if (conditionals.empty()) {
            throw ScriptError(file, line, "#" + name + " without #if");
        }
        // Refers to the innermost open conditional, so it must not be used once that entry is
        // popped.
        Conditional& current = conditionals.back();
        if (name == "endif") {
            conditionals.pop_back();
            return;
        }
        if (current.sawElse) {
            throw ScriptError(file, line, "#" + name + " after #else");
        }
        // The entry below the current one belongs to the enclosing conditional. A branch can
        // become active only if that one is, whatever its own expression says.
        const bool outerActive = conditionals.size() < 2 || conditionals[conditionals.size() - 2].active;
        if (name == "else") {
            current.sawElse = true;
            current.active = outerActive && !current.taken;
        } else {
            // The order of the tests matters: the expression is not evaluated once a branch was
            // taken or when the enclosing part is skipped, so an error in it does not count there.
            current.active = outerActive && !current.taken && condition(rest);
        }
        // Remembers a taken branch for the rest of the chain: with #if 0, #elif 1, #else, the
        // second sets it and the #else stays skipped.
        current.taken = current.taken || current.active;
        return;
    }
    // From here on a skipped part has no effect: its #define, #include and #error are passed over,
    // and unknown names in it are no error.
    if (!active) {
        return;
    }
    // A lone # is allowed and does nothing.
    if (name.empty()) {
        if (!rest.empty()) {
            throw ScriptError(file, line, "expected a directive name after '#'");
        }
    } else if (name == "define") {
        Define(source, rest, line);
    } else if (name == "undef") {
        m_macros.erase(macroName());
    } else if (name == "include") {
        Include(source, rest, line, depth);
    } else if (name == "pragma") {
        Pragma(source, rest, line);
    } else if (name == "error") {
        throw ScriptError(file, line, "#error " + rest);
    } else if (name == "line" || name == "warning" || name == "ident" || name == "include_next") {
        // Accepted: they change no resource. Only the C library's headers, around which the platform's headers are
        // wrapped, use #include_next, and nothing of a resource is in them.
    } else {
        throw ScriptError(file, line, "unknown directive #" + name);
    }
}

// Stores a macro with its body as unexpanded tokens; names in the body are looked up when the
// macro is used, so they may be defined later. An existing macro of the same name is replaced
// without an error.
void Preprocessor::Define(const Source& source, const std::string& text, int line)
{
    std::size_t at = 0;
    while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) != 0 || text[at] == '_')) {
        ++at;
    }
    const std::string name = text.substr(0, at);
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) != 0) {
        throw ScriptError(*source.name, line, "expected a macro name after #define");
    }
    Macro macro;
    // A parenthesis makes parameters only when it touches the name: F(x) takes one, while
    // "IDC_STATIC (-1)", as Include defines it, takes none and has the body (-1).
    if (at < text.size() && text[at] == '(') {
        macro.functionLike = true;
        const std::size_t close = text.find(')', at);
        if (close == std::string::npos) {
            throw ScriptError(*source.name, line, "expected ')' after the parameters of " + name);
        }
        std::istringstream parameters(text.substr(at + 1, close - at - 1));
        std::string parameter;
        while (std::getline(parameters, parameter, ',')) {
            parameter = Trim(parameter);
            if (parameter == "...") {
                macro.variadic = true;
                // The rest of the arguments gets an ordinary parameter name, so Substitute finds
                // __VA_ARGS__ as it finds any other parameter.
                parameter = "__VA_ARGS__";
            } else if (parameter.empty()) {
                // A blank list, as in F( ), means no parameters. An empty place beside a comma, as
                // in F(a,,b) or F(,), is an error.
                if (macro.parameters.empty() && Trim(text.substr(at + 1, close - at - 1)).empty()) {
                    break;
                }
                throw ScriptError(*source.name, line, "expected a parameter name in #define " + name);
            }
            macro.parameters.push_back(parameter);
        }
        at = close + 1;
    }
    macro.body = ScriptLexer::Tokenize(text.substr(at), source.name, line);
    m_macros[name] = std::move(macro);
}

void Preprocessor::Include(Source& source, const std::string& text, int line, int depth)
{
    std::string target = text;
    if (!target.empty() && target[0] != '"' && target[0] != '<') {
        // #include NAME, a macro that gives the file.
        std::set<std::string> disabled;
        std::string expanded;
        for (const Token& token : Expand(ScriptLexer::Tokenize(target, source.name, line), disabled)) {
            // A String token's text is without its quotes, so they are put back for the test of
            // the first character below.
            expanded += token.kind == TokenKind::String ? "\"" + token.text + "\"" : token.text;
        }
        target = expanded;
    }
    const bool quoted = !target.empty() && target[0] == '"';
    const std::size_t close = target.empty() ? std::string::npos : target.find(quoted ? '"' : '>', 1);
    // A closing mark at 1 means an empty name, as in "" or <>.
    if (target.empty() || (target[0] != '"' && target[0] != '<') || close == std::string::npos || close == 1) {
        throw ScriptError(*source.name, line, "expected \"file\" or <file> after #include");
    }
    const std::string name = target.substr(1, close - 1);
    // Tested for <name> only; a quoted "string.h" is still looked up as a file.
    if (!quoted && std::any_of(std::begin(kCLibraryHeaders), std::end(kCLibraryHeaders),
                               [&](const char* header) { return name == header; })) {
        return;
    }
    std::filesystem::path found = FindInclude(name, quoted);
    const std::string lowerName = Lower(std::filesystem::path(name).filename().string());
    // The platform's resource headers are its <windows.h> as a script sees it, with the one name they add.
    if (found.empty() && (lowerName == "winres.h" || lowerName == "winresrc.h")) {
        found = FindInclude("windows.h", false);
        // An IDC_STATIC the script already has is left alone. The definition is made before
        // windows.h is read.
        if (!found.empty() && !m_macros.contains("IDC_STATIC")) {
            Define(source, "IDC_STATIC (-1)", line);
        }
    }
    if (found.empty()) {
        // A header's <name> that the path does not hold is the C library's, which holds no resource.
        if (source.headerOnly && !quoted) {
            return;
        }
        throw ScriptError(*source.name, line, "cannot open include file '" + name + "'");
    }
    if (m_onceOnly.contains(std::filesystem::weakly_canonical(found))) {
        return;
    }
    // The script is at depth 0, so 32 files may nest below it and the 33rd is refused. This also
    // stops a file that includes itself without end.
    if (depth + 1 > kMaximumIncludeDepth) {
        throw ScriptError(*source.name, line,
                          "includes nest deeper than " + std::to_string(kMaximumIncludeDepth) + " files");
    }
    // Carries just the place of this #include, so that ReadFile can report it when the file cannot
    // be opened.
    Token at;
    at.file = source.name;
    at.line = line;
    ReadFile(found, depth + 1, &at);
}

void Preprocessor::Pragma(Source& source, const std::string& text, int line)
{
    std::vector<Token> tokens = ScriptLexer::Tokenize(text, source.name, line);
    if (tokens.empty()) {
        return;
    }
    if (tokens[0].Is(TokenKind::Identifier, "once")) {
        m_onceOnly.insert(std::filesystem::weakly_canonical(source.path));
        return;
    }
    if (!tokens[0].Is(TokenKind::Identifier, "code_page")) {
        return;
    }
    // The four tokens are code_page, the opening parenthesis, the value and the closing
    // parenthesis.
    if (tokens.size() != 4 || !tokens[1].IsPunctuator("(") || !tokens[3].IsPunctuator(")")) {
        throw ScriptError(*source.name, line, "expected #pragma code_page(number)");
    }
    if (tokens[2].Is(TokenKind::Identifier, "DEFAULT")) {
        source.codePage = 1252;
        return;
    }
    const auto number = ScriptLexer::ReadNumber(tokens[2].text);
    if (tokens[2].kind != TokenKind::Number || !number) {
        throw ScriptError(*source.name, line, "expected #pragma code_page(number)");
    }
    if (number->value != 1252 && number->value != kUtf8CodePage) {
        throw ScriptError(*source.name, line, "code page " + tokens[2].text + " is not supported (1252 and 65001 are)");
    }
    source.codePage = static_cast<int>(number->value);
}

// Guards the recursion: Substitute calls back here for each replacement, and ExpandLevel for each
// argument, and every such call counts one level. An empty list passes the test, as it has no
// token to name in the error and goes no deeper.
std::vector<Token> Preprocessor::Expand(const std::vector<Token>& tokens, std::set<std::string>& disabled)
{
    if (m_expansionDepth >= kMaximumNesting && !tokens.empty()) {
        throw ScriptError(*tokens[0].file, tokens[0].line,
                          "nesting deeper than " + std::to_string(kMaximumNesting) + " levels");
    }
    ++m_expansionDepth;
    std::vector<Token> out = ExpandLevel(tokens, disabled);
    --m_expansionDepth;
    return out;
}

// Goes through the tokens once, copying those that are no macro and replacing the others. The
// names in disabled are macros being replaced further up the call chain; they are copied as they
// are, which ends recursion such as #define X X + 1.
std::vector<Token> Preprocessor::ExpandLevel(const std::vector<Token>& tokens, std::set<std::string>& disabled)
{
    std::vector<Token> out;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        const auto found = token.kind == TokenKind::Identifier ? m_macros.find(token.text) : m_macros.end();
        if (found == m_macros.end() || disabled.contains(token.text)) {
            out.push_back(token);
            continue;
        }
        const Macro& macro = found->second;
        std::vector<std::vector<Token>> arguments;
        if (macro.functionLike) {
            // A function-like macro's name without a parenthesis after it is an ordinary word and
            // stays.
            if (at + 1 >= tokens.size() || !tokens[at + 1].IsPunctuator("(")) {
                out.push_back(token);
                continue;
            }
            std::size_t scan = at + 2;
            int nesting = 0;
            arguments.emplace_back();
            // Collects arguments up to the matching parenthesis. Commas inside inner parentheses
            // do not split, so F(a, (b, c)) has two arguments.
            for (;; ++scan) {
                if (scan >= tokens.size()) {
                    throw ScriptError(*token.file, token.line, "expected ')' to end the arguments of " + token.text);
                }
                const Token& inner = tokens[scan];
                if (inner.IsPunctuator(")") && nesting == 0) {
                    break;
                }
                // Once the last parameter of a variadic macro is reached, commas become part of
                // it: for F(x, ...) the call F(1, 2, 3) gives 1 and "2, 3".
                if (inner.IsPunctuator(",") && nesting == 0 &&
                    !(macro.variadic && arguments.size() == macro.parameters.size())) {
                    arguments.emplace_back();
                    continue;
                }
                nesting += inner.IsPunctuator("(") ? 1 : inner.IsPunctuator(")") ? -1 : 0;
                arguments.back().push_back(inner);
            }
            // The list starts with one empty argument, so F() for a macro without parameters has
            // to drop it to match the count of 0.
            if (arguments.size() == 1 && arguments[0].empty() && macro.parameters.empty()) {
                arguments.clear();
            }
            // The variable part may be left out: with F(x, ...) the call F(1) gets an empty second
            // argument.
            if (macro.variadic && arguments.size() + 1 == macro.parameters.size()) {
                arguments.emplace_back();
            }
            if (arguments.size() != macro.parameters.size()) {
                throw ScriptError(*token.file, token.line,
                                  token.text + " takes " + std::to_string(macro.parameters.size()) +
                                      " arguments, not " + std::to_string(arguments.size()));
            }
            // Moves to the closing parenthesis; the loop's own step then passes it.
            at = scan;
        }
        // Arguments are expanded before the macro's own name is disabled, so F(F(1)) expands both calls.
        std::vector<std::vector<Token>> expanded;
        expanded.reserve(arguments.size());
        for (const auto& argument : arguments) {
            expanded.push_back(Expand(argument, disabled));
        }
        // Disabled while Substitute scans the result again. The name was not in the set before, as
        // the test at the top of the loop shows, so the erase afterwards restores the set exactly.
        disabled.insert(token.text);
        std::vector<Token> replaced = Substitute(macro, arguments, expanded, token, disabled);
        disabled.erase(token.text);
        out.insert(out.end(), replaced.begin(), replaced.end());
    }
    return out;
}

// Builds the replacement from the body and expands it again. Arguments come in two forms: as
// written, for # and ##, and expanded, for all other uses. An object-like macro has no parameters,
// so its body is copied apart from ## joins.
std::vector<Token> Preprocessor::Substitute(const Macro& macro, const std::vector<std::vector<Token>>& arguments,
                                            const std::vector<std::vector<Token>>& expandedArguments, const Token& at,
                                            std::set<std::string>& disabled)
{
    auto parameterIndex = [&](const Token& token) -> int {
        if (token.kind != TokenKind::Identifier) {
            return -1;
        }
        const auto found = std::find(macro.parameters.begin(), macro.parameters.end(), token.text);
        return found == macro.parameters.end() ? -1 : static_cast<int>(found - macro.parameters.begin());
    };
    // Gives each token the place of the call, so a later error points to where the macro was used
    // and not to its definition.
    auto place = [&](Token token) {
        token.file = at.file;
        token.line = at.line;
        return token;
    };
    std::vector<Token> substituted;
    const auto& body = macro.body;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const Token& token = body[i];
        // Makes one string of the argument as written. Any run of spaces between tokens becomes a
        // single space, and quotes of inner strings are escaped: a call with x   "y" gives the
        // text x \"y\". In an object-like macro # is an ordinary token.
        if (macro.functionLike && token.IsPunctuator("#") && i + 1 < body.size() && parameterIndex(body[i + 1]) >= 0) {
            Token text = place(token);
            text.kind = TokenKind::String;
            text.text.clear();
            for (const Token& part : arguments[static_cast<std::size_t>(parameterIndex(body[i + 1]))]) {
                if (!text.text.empty() && part.spaceBefore) {
                    text.text += ' ';
                }
                text.text += part.kind == TokenKind::String ? "\\\"" + part.text + "\\\"" : part.text;
            }
            substituted.push_back(text);
            ++i;
            continue;
        }
        // Joins the token before ## with the one after it and lexes the result anew, so ID_ ## n
        // with n as 5 becomes the single name ID_5, which the final Expand can then find as a
        // macro. In a ## b ## c the second ## joins onto the result of the first.
        if (token.IsPunctuator("##") && !substituted.empty() && i + 1 < body.size()) {
            const Token& next = body[i + 1];
            const int index = parameterIndex(next);
            std::string right;
            if (index >= 0) {
                for (const Token& part : arguments[static_cast<std::size_t>(index)]) {
                    right += part.text;
                }
            } else {
                right = next.text;
            }
            Token& left = substituted.back();
            // A string on the left gets its quotes and L prefix back, so that the lexer reads it
            // as a string again.
            const std::string joined =
                (left.kind == TokenKind::String ? (left.wide ? "L\"" : "\"") + left.text + "\"" : left.text) + right;
            std::vector<Token> relexed = ScriptLexer::Tokenize(joined, at.file, at.line);
            substituted.pop_back();
            for (Token& part : relexed) {
                substituted.push_back(place(part));
            }
            ++i;
            continue;
        }
        const int index = parameterIndex(token);
        if (index >= 0) {
            // A parameter before ## is placed as written; expanding it first would join the
            // macro's value instead of its name.
            const bool pasted = i + 1 < body.size() && body[i + 1].IsPunctuator("##");
            const auto& expanded = (pasted ? arguments : expandedArguments)[static_cast<std::size_t>(index)];
            for (std::size_t j = 0; j < expanded.size(); ++j) {
                Token part = place(expanded[j]);
                if (j == 0) {
                    // The first token takes the spacing of the parameter in the body, not that of
                    // the call, so spaces stay right if the result is later made into a string.
                    part.spaceBefore = token.spaceBefore;
                }
                substituted.push_back(part);
            }
            continue;
        }
        substituted.push_back(place(token));
    }
    if (!substituted.empty()) {
        // In the same way the whole result takes the spacing of the macro name it replaces.
        substituted.front().spaceBefore = at.spaceBefore;
    }
    // Expands macros that the body or a join brought in, while ExpandLevel still has this macro's
    // name disabled.
    return Expand(substituted, disabled);
}

long long Preprocessor::Evaluate(const Source& source, const std::vector<Token>& tokens, int line)
{
    return IfExpression(tokens, *source.name, line).Parse();
}

// Returns the first regular file found, or an empty path, which Include tests for. A quoted name
// is tried in the folder of the current file, then in those of its includers out to the script,
// then in the include directories in their given order; a <name> skips the includers' folders. An
// absolute path is tried just as it stands.
std::filesystem::path Preprocessor::FindInclude(const std::string& name, bool quoted) const
{
    const std::filesystem::path wanted(name);
    if (wanted.is_absolute()) {
        return std::filesystem::is_regular_file(wanted) ? wanted : std::filesystem::path();
    }
    std::vector<std::filesystem::path> folders;
    if (quoted) {
        folders.assign(m_includerFolders.rbegin(), m_includerFolders.rend());
    }
    folders.insert(folders.end(), m_options.includeDirectories.begin(), m_options.includeDirectories.end());
    // The script's own folder ends the path for <name> too.
    if (!m_includerFolders.empty()) {
        folders.push_back(m_includerFolders.front());
    }
    for (const auto& folder : folders) {
        std::filesystem::path candidate = (folder / wanted).lexically_normal();
        if (std::filesystem::is_regular_file(candidate)) {
            return candidate;
        }
    }
    return {};
}

} // namespace thinwin::rc

// ScriptParser: the script language's statements and the binary layout each compiles to.
//
// Sections: tokens and errors; expressions, names and data; the statement loop; menus; dialogs and their
// controls; string tables; accelerators; icons, cursors and bitmaps; version information; user-defined data.
#include "ScriptParser.h"

#include "ImageFile.h"
#include "ScriptError.h"
#include "ScriptLexer.h"
#include "StringLiteral.h"
#include "TemplateConstants.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

namespace thinwin::rc {

namespace {

// Turns the token stream into compiled resources by recursive descent. Parse runs one statement
// after another; a statement reads its options, builds its bytes in a ByteWriter and hands them to
// Add, which refuses duplicates. String tables differ: their strings collect in m_strings and
// become resources once the script has ended. The methods share the cursor m_at, the current
// m_language and the nesting count. Lengths, counts and end flags that are known late are written
// as placeholders and patched. Errors leave as a ScriptError at a token's file and line.
constexpr std::size_t kMaximumStringLength = 0xFFFF;
// Shared by expressions, menus and version blocks, whose methods call themselves. It stops deeply
// nested input from exhausting the stack.
constexpr int kMaximumNesting = 256;

// Keywords are compared in this form, so the script may write them in either case while the tables
// here hold capitals.
std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Names are stored upper case: ASCII and the Latin-1 letters, whose capitals sit 0x20 below them.
std::u16string UpperName(std::u16string name)
{
    for (char16_t& c : name) {
        // 0xF7 is the division sign, not a letter, and would turn into the multiplication sign at
        // 0xD7. 0xFF is left out because its capital does not lie 0x20 below it. As an example,
        // 0xE9 becomes 0xC9.
        if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
            c = static_cast<char16_t>(c - 0x20);
        }
    }
    return name;
}

// The memory flags a statement may still carry after its type, from when resources were loaded by segment; they
// change nothing.
const char* const kMemoryFlags[] = {"PRELOAD", "LOADONCALL",  "MOVEABLE", "FIXED",    "PURE",
                                    "IMPURE",  "DISCARDABLE", "SHARED",   "NONSHARED"};

// One row per control keyword. Control looks the row up and takes from it whether a text comes
// first, which predefined class is meant and which style bits to start from.
struct ControlForm {
    const char* keyword;
    // When false, the statement starts at its identifier and the template gets an empty text.
    bool hasText;
    std::uint16_t atom;
    std::uint32_t style;
};

// The control statements with their documented default styles; every control is also WS_CHILD | WS_VISIBLE.
const ControlForm kControlForms[] = {
    {"LTEXT", true, kAtomStatic, kStaticLeft | kWindowGroup},
    {"CTEXT", true, kAtomStatic, kStaticCenter | kWindowGroup},
    {"RTEXT", true, kAtomStatic, kStaticRight | kWindowGroup},
    {"PUSHBUTTON", true, kAtomButton, kButtonPush | kWindowTabStop},
    {"DEFPUSHBUTTON", true, kAtomButton, kButtonDefaultPush | kWindowTabStop},
    {"CHECKBOX", true, kAtomButton, kButtonCheckBox | kWindowTabStop},
    {"AUTOCHECKBOX", true, kAtomButton, kButtonAutoCheckBox | kWindowTabStop},
    {"STATE3", true, kAtomButton, kButton3State | kWindowTabStop},
    {"AUTO3STATE", true, kAtomButton, kButtonAuto3State | kWindowTabStop},
    {"RADIOBUTTON", true, kAtomButton, kButtonRadio | kWindowTabStop},
    {"AUTORADIOBUTTON", true, kAtomButton, kButtonAutoRadio | kWindowTabStop},
    {"GROUPBOX", true, kAtomButton, kButtonGroupBox},
    {"EDITTEXT", false, kAtomEdit, kEditLeft | kWindowBorder | kWindowTabStop},
    {"LISTBOX", false, kAtomListBox, kListBoxNotify | kWindowBorder},
    {"COMBOBOX", false, kAtomComboBox, kComboBoxSimple | kWindowTabStop},
    {"SCROLLBAR", false, kAtomScrollBar, kScrollBarHorizontal},
    {"ICON", true, kAtomStatic, kStaticIcon},
};

// A window class that a template stores as a number instead of by name.
struct ClassAtom {
    const char* name;
    std::uint16_t atom;
};

// Used for CONTROL statements that name their class. The names must be capitals, as they are
// compared with the upper-cased class name.
const ClassAtom kClassAtoms[] = {{"BUTTON", kAtomButton},   {"EDIT", kAtomEdit},           {"STATIC", kAtomStatic},
                                 {"LISTBOX", kAtomListBox}, {"SCROLLBAR", kAtomScrollBar}, {"COMBOBOX", kAtomComboBox}};

struct MenuOption {
    const char* keyword;
    std::uint16_t flag;
};

// These words belong to plain MENU items. A MENUEX item gives its type and state as numbers
// instead.
const MenuOption kMenuOptions[] = {{"CHECKED", kMenuChecked},       {"GRAYED", kMenuGrayed},
                                   {"INACTIVE", kMenuInactive},     {"MENUBREAK", kMenuBreak},
                                   {"MENUBARBREAK", kMenuBarBreak}, {"HELP", kMenuHelp}};

// A name or number in a template: 0xFFFF and the number, or the name's characters and a zero.
void WriteNameOrOrdinal(ByteWriter& out, const ResourceId& id)
{
    // The 0xFFFF word tells a reader that a number follows; without it the number would be read as
    // the first character of a name.
    if (id.isNumber) {
        out.Word(0xFFFF);
        out.Word(id.number);
    } else {
        out.String(id.name);
    }
}

// For error messages: characters outside ASCII become '?', so the message does not depend on an
// encoding.
std::string Show(const std::u16string& text)
{
    std::string out;
    for (const char16_t c : text) {
        out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

std::string Show(const ResourceId& id)
{
    return id.isNumber ? std::to_string(id.number) : Show(id.name);
}

} // namespace

ScriptParser::ScriptParser(std::vector<Token> tokens, std::string scriptName,
                           std::vector<std::filesystem::path> searchFolders)
    : m_tokens(std::move(tokens))
    , m_scriptName(std::move(scriptName))
    , m_searchFolders(std::move(searchFolders))
{
}

// Meant to be called once, since it moves the resources out. String blocks wait until the end
// because several STRINGTABLE statements may fill the same block of 16.
std::vector<CompiledResource> ScriptParser::Parse()
{
    while (!AtEnd()) {
        Statement();
    }
    for (const auto& [key, block] : m_strings) {
        ByteWriter out;
        for (const auto& text : block.strings) {
            // A length word and then the characters, with no terminator. An empty string still
            // writes its zero length, which keeps the strings after it at their places in the
            // block.
            out.Word(static_cast<std::uint16_t>(text.size()));
            for (const char16_t unit : text) {
                out.Word(static_cast<std::uint16_t>(unit));
            }
        }
        // Block numbers start at 0 in the map but at 1 as resource names. String 20 is in block 20
        // / 16 = 1, at place 4, and so ends up in resource 2.
        m_resources.push_back({ResourceId::Number(kTypeString),
                               ResourceId::Number(static_cast<std::uint16_t>(key.second + 1)), key.first, out.Take()});
    }
    return std::move(m_resources);
}

// ---- Tokens and errors

const Token& ScriptParser::Peek(std::size_t ahead) const
{
    if (m_at + ahead >= m_tokens.size()) {
        Fail("unexpected end of the script");
    }
    return m_tokens[m_at + ahead];
}

// The reference stays good after the cursor moves on, because the token list is not changed during
// parsing. Callers rely on this to report errors at tokens they have already passed.
const Token& ScriptParser::Next()
{
    const Token& token = Peek();
    ++m_at;
    return token;
}

// The token's text is upper-cased but the keyword is not, so callers must pass capitals. A quoted
// "END" is a string token and does not match.
bool ScriptParser::IsKeyword(const Token& token, const char* keyword) const
{
    return token.kind == TokenKind::Identifier && Upper(token.text) == keyword;
}

bool ScriptParser::AcceptKeyword(const char* keyword)
{
    if (PeekKeyword(keyword)) {
        ++m_at;
        return true;
    }
    return false;
}

// Does not throw at the end of the script, which lets loops and optional parts use it without a
// check of their own.
bool ScriptParser::AcceptPunctuator(const char* punctuator)
{
    if (!AtEnd() && Peek().IsPunctuator(punctuator)) {
        ++m_at;
        return true;
    }
    return false;
}

void ScriptParser::ExpectComma(const char* after)
{
    if (!AcceptPunctuator(",")) {
        Fail(std::string("expected ',' after ") + after);
    }
}

bool ScriptParser::AtBlockStart() const
{
    return !AtEnd() && (PeekKeyword("BEGIN") || Peek().IsPunctuator("{"));
}

// False at the end of the script as well. A loop that runs until the block's end must therefore
// test AtEnd itself, and does so to report the opening token of the unclosed block.
bool ScriptParser::AtBlockEnd() const
{
    return !AtEnd() && (PeekKeyword("END") || Peek().IsPunctuator("}"));
}

// Leaves the cursor just past the opening token, so callers can fetch that token as m_tokens[m_at
// - 1] for later errors.
void ScriptParser::ExpectBlockStart(const std::string& what)
{
    if (!AtBlockStart()) {
        Fail("expected BEGIN or '{' to open " + what);
    }
    ++m_at;
}

std::string ScriptParser::Describe(const Token& token) const
{
    return token.kind == TokenKind::String ? "a string" : "'" + token.text + "'";
}

void ScriptParser::Fail(const std::string& what) const
{
    if (m_at < m_tokens.size()) {
        FailAt(m_tokens[m_at], what + ", found " + Describe(m_tokens[m_at]));
    }
    if (m_tokens.empty()) {
        throw ScriptError(m_scriptName, 1, what + " at the end of the script");
    }
    FailAt(m_tokens.back(), what + " at the end of the script");
}

void ScriptParser::FailAt(const Token& token, const std::string& what) const
{
    throw ScriptError(*token.file, token.line, what);
}

// Called at the start of a method that recurses. The caller keeps the returned guard in a local
// for the length of its own call, so it must not be dropped as an unused result.
ScriptParser::NestingGuard ScriptParser::Deeper()
{
    if (m_nesting >= kMaximumNesting) {
        // At the limit, tokens have already been consumed, so back() has one to return even when
        // the cursor is at the end.
        FailAt(AtEnd() ? m_tokens.back() : Peek(),
               "nesting deeper than " + std::to_string(kMaximumNesting) + " levels");
    }
    ++m_nesting;
    return NestingGuard{m_nesting};
}

// ---- Expressions, names and data

ScriptParser::Value ScriptParser::Expression()
{
    return BitOr();
}

// As on the other levels, the result is long as soon as one operand is: 1 | 2L takes four bytes in
// a data block, 1 | 2 takes two.
ScriptParser::Value ScriptParser::BitOr()
{
    Value value = BitXor();
    while (AcceptPunctuator("|")) {
        const Value right = BitXor();
        value = {value.number | right.number, value.isLong || right.isLong};
    }
    return value;
}

ScriptParser::Value ScriptParser::BitXor()
{
    Value value = BitAnd();
    while (AcceptPunctuator("^")) {
        const Value right = BitAnd();
        value = {value.number ^ right.number, value.isLong || right.isLong};
    }
    return value;
}

ScriptParser::Value ScriptParser::BitAnd()
{
    Value value = Sum();
    while (AcceptPunctuator("&")) {
        const Value right = Sum();
        value = {value.number & right.number, value.isLong || right.isLong};
    }
    return value;
}

// Arithmetic is on unsigned 32-bit values and wraps: 1 - 2 gives 0xFFFFFFFF, whose low word 0xFFFF
// is -1 to a 16-bit field.
ScriptParser::Value ScriptParser::Sum()
{
    Value value = Product();
    for (;;) {
        if (AcceptPunctuator("+")) {
            const Value right = Product();
            value = {value.number + right.number, value.isLong || right.isLong};
        } else if (AcceptPunctuator("-")) {
            const Value right = Product();
            value = {value.number - right.number, value.isLong || right.isLong};
        } else {
            return value;
        }
    }
}

ScriptParser::Value ScriptParser::Product()
{
    Value value = Unary();
    for (;;) {
        const bool multiply = !AtEnd() && Peek().IsPunctuator("*");
        const bool divide = !AtEnd() && (Peek().IsPunctuator("/") || Peek().IsPunctuator("%"));
        if (!multiply && !divide) {
            return value;
        }
        const bool remainder = Peek().IsPunctuator("%");
        ++m_at;
        // The divisor's first token is kept before it is parsed, so that a division by zero is
        // reported there and not after it.
        const Token& at = Peek();
        const Value right = Unary();
        if (divide && right.number == 0) {
            FailAt(at, "division by zero");
        }
        value.number = multiply    ? value.number * right.number
                       : remainder ? value.number % right.number
                                   : value.number / right.number;
        value.isLong = value.isLong || right.isLong;
    }
}

// Parentheses and chains of signs come back through here, so the one guard bounds the depth of a
// whole expression.
ScriptParser::Value ScriptParser::Unary()
{
    const NestingGuard level = Deeper();
    if (AcceptPunctuator("-")) {
        Value value = Unary();
        // Subtracting from an unsigned zero gives the two's complement: -1 becomes 0xFFFFFFFF. The
        // isLong mark of the operand is kept.
        value.number = 0U - value.number;
        return value;
    }
    if (AcceptPunctuator("~") || AcceptKeyword("NOT")) {
        Value value = Unary();
        value.number = ~value.number;
        return value;
    }
    if (AcceptPunctuator("+")) {
        return Unary();
    }
    if (AcceptPunctuator("(")) {
        const Value value = Expression();
        if (!AcceptPunctuator(")")) {
            Fail("expected ')'");
        }
        return value;
    }
    if (AtEnd() || Peek().kind != TokenKind::Number) {
        Fail("expected a number");
    }
    const Token& token = Next();
    const auto number = ScriptLexer::ReadNumber(token.text);
    if (!number) {
        FailAt(token, "bad number '" + token.text + "'");
    }
    // ReadNumber works in 64 bits; just the low 32 are kept here.
    return {static_cast<std::uint32_t>(number->value), number->isLong};
}

// A style: the default, with each term OR-ed in and each NOT term taken out, left to right.
std::uint32_t ScriptParser::Style(std::uint32_t start)
{
    std::uint32_t style = start;
    do {
        const bool clear = AcceptKeyword("NOT");
        // Terms are read one level below |, so that this loop sees each | itself and can look for
        // a NOT after it. With a start of 0x50000000, "NOT 0x10000000 | 2" gives 0x40000002.
        const std::uint32_t term = BitXor().number;
        style = clear ? style & ~term : style | term;
    } while (AcceptPunctuator("|"));
    return style;
}

ResourceId ScriptParser::NameOrNumber()
{
    const Token& token = Peek();
    // NOT is excluded because it opens a numeric expression. Other identifiers still present here
    // are taken as names, since the preprocessor has already replaced the macros.
    if (token.kind == TokenKind::Identifier && !IsKeyword(token, "NOT")) {
        ++m_at;
        return ResourceId::Name(UpperName(StringLiteral::FromUtf8(token.text)));
    }
    if (token.kind == TokenKind::String) {
        ++m_at;
        return ResourceId::Name(UpperName(StringLiteral::Utf16(token)));
    }
    // Numbers are kept to 16 bits: 65537 becomes 1.
    return ResourceId::Number(static_cast<std::uint16_t>(Number() & 0xFFFFU));
}

std::u16string ScriptParser::Text(const char* what)
{
    if (AtEnd() || Peek().kind != TokenKind::String) {
        Fail(std::string("expected ") + what);
    }
    const Token& token = Next();
    std::u16string text = StringLiteral::Utf16(token);
    // The limit is what a 16-bit length word can express; string tables store their lengths that
    // way.
    if (text.size() > kMaximumStringLength) {
        FailAt(token, "a string holds at most 65535 characters");
    }
    return text;
}

// Numbers are words (an L suffix makes a double word), strings their characters without a terminating zero.
std::vector<std::uint8_t> ScriptParser::DataBlock()
{
    // Takes the block from its opening token through its closing one. As an example, 1, 2L, "ab"
    // gives 2 + 4 + 2 = 8 bytes.
    ExpectBlockStart("the data");
    ByteWriter out;
    while (!AtBlockEnd()) {
        if (AtEnd()) {
            Fail("expected END to close the data");
        }
        const Token& token = Peek();
        if (token.kind == TokenKind::String) {
            ++m_at;
            // A wide string is written as UTF-16 units of two bytes each, a narrow one as the
            // bytes its characters encode to.
            if (token.wide) {
                for (const char16_t unit : StringLiteral::Utf16(token)) {
                    out.Word(static_cast<std::uint16_t>(unit));
                }
            } else {
                out.Bytes(StringLiteral::Bytes(token));
            }
        } else if (token.kind == TokenKind::Number || token.IsPunctuator("(") || token.IsPunctuator("-") ||
                   token.IsPunctuator("~") || token.IsPunctuator("+") || IsKeyword(token, "NOT")) {
            const Value value = Expression();
            if (value.isLong) {
                out.Dword(value.number);
            } else {
                out.Word(static_cast<std::uint16_t>(value.number & 0xFFFFU));
            }
        } else {
            Fail("expected a number or a string in the data");
        }
        // The comma is optional. Without it a sign joins two numbers: "5 -1" is read as the single
        // value 4.
        AcceptPunctuator(",");
    }
    ++m_at;
    return out.Take();
}

// A file name: a string, or the words and punctuation written together without spaces on one line.
std::filesystem::path ScriptParser::FileName()
{
    if (AtEnd()) {
        Fail("expected a file name");
    }
    const Token& first = Peek();
    std::string name;
    if (first.kind == TokenKind::String) {
        ++m_at;
        // The raw text is used, not the decoded string, so the backslash in "res\new.ico" is a
        // folder separator and not the start of an escape.
        name = first.text;
        // The platform's file names separate folders with backslashes, often doubled in a string.
        std::string collapsed;
        for (const char c : name) {
            if (c == '\\' || c == '/') {
                // A run of separators becomes one slash, so a path gives the same name with single
                // or doubled backslashes.
                if (collapsed.empty() || collapsed.back() != '/') {
                    collapsed += '/';
                }
            } else {
                collapsed += c;
            }
        }
        name = collapsed;
    } else if (first.kind == TokenKind::Identifier || first.kind == TokenKind::Number || first.IsPunctuator(".") ||
               first.IsPunctuator("/") || first.IsPunctuator("\\")) {
        name = first.text;
        ++m_at;
        // An unquoted name arrives as several tokens: res/app.ico is five. They are joined while
        // no space, line change or file change comes between them, so the name does not swallow
        // the next statement.
        while (!AtEnd() && !Peek().spaceBefore && Peek().line == first.line && Peek().file == first.file &&
               (Peek().kind == TokenKind::Identifier || Peek().kind == TokenKind::Number || Peek().IsPunctuator(".") ||
                Peek().IsPunctuator("/") || Peek().IsPunctuator("\\") || Peek().IsPunctuator("-") ||
                Peek().IsPunctuator(":"))) {
            const Token& part = Next();
            name += part.text == "\\" ? "/" : part.text;
        }
    } else {
        Fail("expected a file name");
    }
    if (name.empty()) {
        FailAt(first, "expected a file name");
    }
    return name;
}

// A relative name is tried beside the file that holds the statement, which may be an included one,
// and then in the search folders in order. The first regular file that opens is used.
std::vector<std::uint8_t> ScriptParser::ReadFileBytes(const std::filesystem::path& name, const Token& at)
{
    std::vector<std::filesystem::path> candidates;
    if (name.is_absolute()) {
        candidates.push_back(name);
    } else {
        candidates.push_back(std::filesystem::path(*at.file).parent_path() / name);
        for (const auto& folder : m_searchFolders) {
            candidates.push_back(folder / name);
        }
    }
    for (const auto& candidate : candidates) {
        std::ifstream in(candidate, std::ios::binary);
        // Some platforms let a stream open a folder, so opening alone does not prove that there is
        // a file to read.
        if (in && std::filesystem::is_regular_file(candidate)) {
            // Recorded just for the candidate that was used; Compile adds these names to the
            // build's dependencies.
            m_filesRead.push_back(candidate.lexically_normal());
            return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    }
    FailAt(at, "cannot open '" + name.string() + "'");
}

// ---- The statement loop

void ScriptParser::Statement()
{
    const Token& first = Peek();
    if (AcceptKeyword("LANGUAGE")) {
        // Changes the parser's own language, so it holds for the statements that follow until the
        // next one.
        Language(m_language);
        return;
    }
    if (AcceptKeyword("STRINGTABLE")) {
        StringTable();
        return;
    }
    if (AcceptKeyword("VERSION") || AcceptKeyword("CHARACTERISTICS")) {
        // The value is parsed to move past it and then dropped; the compiled resource has no field
        // for it.
        Number();
        return;
    }
    if (first.kind == TokenKind::Punctuator && !first.IsPunctuator("(") && !first.IsPunctuator("-") &&
        !first.IsPunctuator("~")) {
        FailAt(first, "expected a resource statement, found " + Describe(first));
    }
    // Without this test a stray END would be taken as the name of a resource, and the error would
    // appear further on.
    if (IsKeyword(first, "BEGIN") || IsKeyword(first, "END")) {
        FailAt(first, "expected a resource statement, found " + Describe(first));
    }
    const ResourceId name = NameOrNumber();
    if (AtEnd()) {
        FailAt(first, "expected a resource type after " + Describe(first));
    }
    const Token& type = Peek();
    if (type.kind != TokenKind::Identifier && type.kind != TokenKind::Number && !type.IsPunctuator("(")) {
        FailAt(type, "expected a resource type after " + Describe(first) + ", found " + Describe(type));
    }
    if (IsKeyword(type, "BEGIN") || IsKeyword(type, "END")) {
        FailAt(type, "expected a resource type after " + Describe(first) + ", found " + Describe(type));
    }
    // Read before the cursor moves; a number or a parenthesis simply matches no keyword.
    const std::string keyword = Upper(type.text);
    if (type.kind == TokenKind::Identifier) {
        ++m_at;
        if (keyword == "MENU" || keyword == "MENUEX") {
            Menu(name, type, keyword == "MENUEX");
        } else if (keyword == "DIALOG" || keyword == "DIALOGEX") {
            Dialog(name, type, keyword == "DIALOGEX");
        } else if (keyword == "ACCELERATORS") {
            Accelerators(name, type);
        } else if (keyword == "ICON" || keyword == "CURSOR") {
            IconOrCursor(name, type, keyword == "CURSOR");
        } else if (keyword == "BITMAP") {
            Bitmap(name, type);
        } else if (keyword == "VERSIONINFO") {
            VersionInfo(name, type);
        } else if (keyword == "RCDATA") {
            UserData(ResourceId::Number(kTypeRcdata), name, type);
        } else if (keyword == "STRINGTABLE") {
            FailAt(type, "a STRINGTABLE has no name");
        } else {
            // An unknown word is not an error: it becomes the name of a user-defined type, in
            // capitals like other names.
            UserData(ResourceId::Name(UpperName(StringLiteral::FromUtf8(type.text))), name, type);
        }
        return;
    }
    // A type given by number goes through as user data, so its content is stored as written or
    // read, without the treatment the keywords above give.
    UserData(ResourceId::Number(static_cast<std::uint16_t>(Number() & 0xFFFFU)), name, type);
}

// Reads what may stand between the type and the body, in any order. It starts from the parser's
// language but changes a copy, so a LANGUAGE here affects this one resource.
ScriptParser::Options ScriptParser::ResourceOptions(bool allowMemoryFlags)
{
    Options options;
    options.language = m_language;
    for (;;) {
        if (AcceptKeyword("LANGUAGE")) {
            Language(options.language);
        } else if (AcceptKeyword("VERSION") || AcceptKeyword("CHARACTERISTICS")) {
            Number();
        } else if (allowMemoryFlags && std::any_of(std::begin(kMemoryFlags), std::end(kMemoryFlags),
                                                   [&](const char* flag) { return PeekKeyword(flag); })) {
            ++m_at;
        } else {
            return options;
        }
    }
}

void ScriptParser::Language(std::uint16_t& language)
{
    const std::uint32_t primary = Number();
    ExpectComma("the primary language");
    const std::uint32_t sub = Number();
    // The sub-language takes the upper six bits and the primary language the lower ten: LANGUAGE
    // 9, 1 gives (1 << 10) | 9 = 0x0409.
    language = static_cast<std::uint16_t>(((sub & 0x3FU) << 10) | (primary & 0x3FFU));
}

// Type, name and language together identify a resource, so the same name may appear again in
// another language. Names compare correctly because NameOrNumber has already put them in capitals.
void ScriptParser::Add(ResourceId type, ResourceId name, std::uint16_t language, std::vector<std::uint8_t> data,
                       const Token& at)
{
    for (const auto& resource : m_resources) {
        if (resource.type == type && resource.name == name && resource.language == language) {
            FailAt(at, "a resource of this type named " + Show(name) + " is already defined in this language");
        }
    }
    m_resources.push_back({std::move(type), std::move(name), language, std::move(data)});
}

// ---- Menus

void ScriptParser::Menu(const ResourceId& name, const Token& at, bool extended)
{
    const Options options = ResourceOptions(true);
    ByteWriter out;
    if (extended) {
        // MENUEX_TEMPLATE_HEADER: version 1, the items four bytes on, no help identifier.
        out.Word(1);
        out.Word(4);
        out.Dword(0);
    } else {
        // The plain menu header: a version of 0 and no extra header bytes before the items.
        out.Word(0);
        out.Word(0);
    }
    ExpectBlockStart("the menu");
    MenuItems(out, extended);
    Add(ResourceId::Number(kTypeMenu), name, options.language, out.Take(), at);
}

// The items up to END; the last of each level carries the end flag, so each is written once its follower is known.
void ScriptParser::MenuItems(ByteWriter& out, bool extended)
{
    const NestingGuard level = Deeper();
    std::size_t lastFlags = 0;
    bool any = false;
    // Relies on being called straight after ExpectBlockStart, when the token before the cursor is
    // the opening one.
    const Token& opening = m_tokens[m_at - 1];
    while (!AtBlockEnd()) {
        if (AtEnd()) {
            FailAt(opening, "expected END to close the menu opened here");
        }
        const bool popup = AcceptKeyword("POPUP");
        if (!popup && !AcceptKeyword("MENUITEM")) {
            Fail("expected MENUITEM, POPUP or END in the menu");
        }
        any = true;
        if (extended) {
            // Items of the extended form start on a four-byte boundary; those of the plain form
            // follow each other without padding.
            out.AlignToDword();
            std::uint32_t id = 0;
            std::uint32_t type = 0;
            std::uint32_t state = 0;
            std::uint32_t help = 0;
            std::u16string text;
            if (!popup && AcceptKeyword("SEPARATOR")) {
                type = kMenuTypeSeparator;
            } else {
                text = Text("the item's text");
                std::uint32_t* fields[] = {&id, &type, &state, &help};
                // The fields are optional from the right, and help is read for popups alone. An
                // empty place between two commas keeps its 0: "Open", 5, , 3 sets id 5 and state 3
                // and leaves the type at 0.
                for (std::size_t field = 0; field < (popup ? 4U : 3U) && AcceptPunctuator(","); ++field) {
                    if (!AtEnd() && Peek().IsPunctuator(",")) {
                        continue;
                    }
                    *fields[field] = Number();
                }
            }
            out.Dword(type);
            out.Dword(state);
            out.Dword(id);
            // Remembers where this item's flags are. The nested call below keeps its own position,
            // so a popup that comes last on its level is still the one marked here.
            lastFlags = out.Size();
            out.Word(popup ? kMenuExPopup : 0);
            out.String(text);
            if (popup) {
                out.AlignToDword();
                // Popups carry a help identifier between their text and their items, aligned
                // because the text's length varies.
                out.Dword(help);
                ExpectBlockStart("the popup's items");
                MenuItems(out, true);
            }
            continue;
        }
        std::uint16_t flags = popup ? kMenuPopup : 0;
        std::u16string text;
        std::uint16_t id = 0;
        if (!popup && AcceptKeyword("SEPARATOR")) {
            // A plain separator is an item with no flags, identifier 0 and an empty text: three
            // zero words.
            lastFlags = out.Size();
            out.Word(0);
            out.Word(0);
            out.Word(0);
            continue;
        }
        text = Text("the item's text");
        // A popup has no identifier in the plain form, neither in the script nor in the template.
        if (!popup) {
            ExpectComma("the item's text");
            id = static_cast<std::uint16_t>(Number() & 0xFFFFU);
        }
        for (;;) {
            // Commas between options are optional, but one that is present must be followed by an
            // option.
            const bool comma = AcceptPunctuator(",");
            const auto option = std::find_if(std::begin(kMenuOptions), std::end(kMenuOptions),
                                             [&](const MenuOption& each) { return PeekKeyword(each.keyword); });
            if (option == std::end(kMenuOptions)) {
                if (comma) {
                    Fail("expected CHECKED, GRAYED, INACTIVE, MENUBREAK, MENUBARBREAK or HELP");
                }
                break;
            }
            ++m_at;
            flags = static_cast<std::uint16_t>(flags | option->flag);
        }
        lastFlags = out.Size();
        out.Word(flags);
        if (!popup) {
            out.Word(id);
        }
        out.String(text);
        if (popup) {
            ExpectBlockStart("the popup's items");
            MenuItems(out, false);
        }
    }
    // An empty level is refused because there would be no item to carry the end flag, and
    // lastFlags would point at the header.
    if (!any) {
        FailAt(Peek(), "expected MENUITEM or POPUP: a menu holds at least one item");
    }
    ++m_at;
    const auto& bytes = out.Bytes();
    // The flags are read back low byte first and written again with the end bit added, so those
    // set earlier survive.
    const auto flags = static_cast<std::uint16_t>(bytes[lastFlags] | (bytes[lastFlags + 1] << 8));
    out.PatchWord(lastFlags, static_cast<std::uint16_t>(flags | kMenuEnd));
}

// ---- Dialogs and their controls

void ScriptParser::Dialog(const ResourceId& name, const Token& at, bool extended)
{
    // Not const, unlike in most statements: a LANGUAGE among the dialog's own lines below can
    // still change it.
    Options options = ResourceOptions(true);
    std::int16_t box[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            ExpectComma("the dialog's position and size");
        }
        box[i] = static_cast<std::int16_t>(Number() & 0xFFFFU);
    }
    std::uint32_t help = 0;
    if (extended && AcceptPunctuator(",")) {
        help = Number();
    }
    // The style of a dialog that has no STYLE line.
    std::uint32_t style = kWindowPopup | kWindowBorder | kWindowSysMenu;
    std::uint32_t exStyle = 0;
    bool captioned = false;
    std::u16string caption;
    // An empty name stands for "not given" until the template is written.
    ResourceId menu = ResourceId::Name(u"");
    ResourceId windowClass = ResourceId::Name(u"");
    std::optional<std::u16string> typeface;
    std::uint16_t pointSize = 0;
    std::uint16_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t charset = 1;
    // These lines may come in any order, and a repeated one overrides the earlier. The first word
    // that is none of them must open the controls.
    for (;;) {
        if (AcceptKeyword("STYLE")) {
            // A STYLE replaces the default.
            style = Style(0);
        } else if (AcceptKeyword("EXSTYLE")) {
            exStyle = Style(0);
        } else if (AcceptKeyword("CAPTION")) {
            caption = Text("the caption's text");
            captioned = true;
        } else if (AcceptKeyword("FONT")) {
            pointSize = static_cast<std::uint16_t>(Number() & 0xFFFFU);
            ExpectComma("the font's size");
            typeface = Text("the font's typeface");
            if (extended && AcceptPunctuator(",")) {
                weight = static_cast<std::uint16_t>(Number() & 0xFFFFU);
                if (AcceptPunctuator(",")) {
                    italic = static_cast<std::uint8_t>(Number() & 0xFFU);
                    if (AcceptPunctuator(",")) {
                        charset = static_cast<std::uint8_t>(Number() & 0xFFU);
                    }
                }
            }
        } else if (AcceptKeyword("CLASS")) {
            // A quoted class name is read with Text, which keeps its case; NameOrNumber would put
            // it in capitals.
            windowClass = !AtEnd() && Peek().kind == TokenKind::String ? ResourceId::Name(Text("the class name"))
                                                                       : NameOrNumber();
        } else if (AcceptKeyword("MENU")) {
            menu = NameOrNumber();
        } else if (AcceptKeyword("LANGUAGE")) {
            Language(options.language);
        } else if (AcceptKeyword("VERSION") || AcceptKeyword("CHARACTERISTICS")) {
            Number();
        } else {
            break;
        }
    }
    // Added after the loop, because a STYLE line that follows CAPTION would otherwise erase the
    // bit. The same holds for the font bit, which tells a reader that the font fields are present.
    if (captioned) {
        style |= kWindowCaption;
    }
    if (typeface) {
        style |= kDialogSetFont;
    }
    ByteWriter out;
    std::size_t countAt = 0;
    if (extended) {
        out.Word(1);
        // The 0xFFFF in the second word marks the extended template. It also swaps the order: here
        // the extended style comes before the style, in the plain form after it.
        out.Word(0xFFFF);
        out.Dword(help);
        out.Dword(exStyle);
        out.Dword(style);
    } else {
        out.Dword(style);
        out.Dword(exStyle);
    }
    // The number of controls is not known yet, so a zero holds its place: at offset 16 in the
    // extended form, 8 in the plain one.
    countAt = out.Size();
    out.Word(0);
    for (const std::int16_t value : box) {
        out.Word(static_cast<std::uint16_t>(value));
    }
    // An empty name is the template's "none": a single zero word.
    auto writeOptional = [&](const ResourceId& id) {
        if (!id.isNumber && id.name.empty()) {
            out.Word(0);
        } else {
            WriteNameOrOrdinal(out, id);
        }
    };
    writeOptional(menu);
    writeOptional(windowClass);
    out.String(caption);
    // The font fields are written just when there is a font, in step with the style bit set above;
    // otherwise the controls follow the caption directly.
    if (typeface) {
        out.Word(pointSize);
        if (extended) {
            out.Word(weight);
            out.Byte(italic);
            out.Byte(charset);
        }
        out.String(*typeface);
    }
    ExpectBlockStart("the dialog's controls");
    const Token& opening = m_tokens[m_at - 1];
    std::uint16_t count = 0;
    while (!AtBlockEnd()) {
        if (AtEnd()) {
            FailAt(opening, "expected END to close the dialog opened here");
        }
        Control(out, extended);
        ++count;
    }
    ++m_at;
    out.PatchWord(countAt, count);
    Add(ResourceId::Number(kTypeDialog), name, options.language, out.Take(), at);
}

// Parses one control completely before writing it, since the script's order differs from the
// template's. CONTROL gives class and style before the position; the other keywords take the class
// from the table and may add a style after the size.
void ScriptParser::Control(ByteWriter& out, bool extended)
{
    const Token& keyword = Peek();
    const bool generic = IsKeyword(keyword, "CONTROL");
    const auto form = std::find_if(std::begin(kControlForms), std::end(kControlForms),
                                   [&](const ControlForm& each) { return IsKeyword(keyword, each.keyword); });
    if (!generic && form == std::end(kControlForms)) {
        Fail("expected a control statement or END in the dialog");
    }
    ++m_at;
    const bool icon = !generic && std::strcmp(form->keyword, "ICON") == 0;
    ResourceId text = ResourceId::Name(u"");
    if (generic || form->hasText) {
        // An icon's text names an icon resource, so even a quoted one goes through NameOrNumber
        // and gets the capitals that resource names are stored with.
        if (!AtEnd() && Peek().kind == TokenKind::String && !icon) {
            text = ResourceId::Name(Text("the control's text"));
        } else {
            text = NameOrNumber();
        }
        ExpectComma("the control's text");
    }
    const std::uint32_t id = Number();
    // Set before a style is read, so that a script can take a bit away: NOT with the visible bit
    // gives a hidden control.
    std::uint32_t style = kWindowChild | kWindowVisible;
    std::uint32_t exStyle = 0;
    std::uint32_t help = 0;
    ResourceId windowClass = ResourceId::Number(generic ? 0 : form->atom);
    std::int16_t box[4] = {};
    if (generic) {
        ExpectComma("the control's identifier");
        const Token& classToken = Peek();
        std::u16string className;
        if (classToken.kind == TokenKind::String || classToken.kind == TokenKind::Identifier) {
            ++m_at;
            className = classToken.kind == TokenKind::String ? StringLiteral::Utf16(classToken)
                                                             : StringLiteral::FromUtf8(classToken.text);
            const auto atom = std::find_if(std::begin(kClassAtoms), std::end(kClassAtoms), [&](const ClassAtom& each) {
                return UpperName(className) == StringLiteral::FromUtf8(each.name);
            });
            // The class is matched without regard to case, but a class that is not predefined is
            // written as the script spells it.
            windowClass = atom != std::end(kClassAtoms) ? ResourceId::Number(atom->atom) : ResourceId::Name(className);
        } else {
            windowClass = ResourceId::Number(static_cast<std::uint16_t>(Number() & 0xFFFFU));
        }
        ExpectComma("the control's class");
        style = Style(style);
    } else {
        style |= form->style;
    }
    // An icon needs just its position. Its width and height are optional and stay 0 when left out.
    const int sizes = icon ? 2 : 4;
    for (int i = 0; i < sizes; ++i) {
        ExpectComma(i == 0 ? "the control's identifier" : "the control's position");
        box[i] = static_cast<std::int16_t>(Number() & 0xFFFFU);
    }
    // For an icon a further comma starts the width, which then requires a height; a style can come
    // only after both.
    if (icon && AcceptPunctuator(",")) {
        box[2] = static_cast<std::int16_t>(Number() & 0xFFFFU);
        ExpectComma("the icon's width");
        box[3] = static_cast<std::int16_t>(Number() & 0xFFFFU);
        if (AcceptPunctuator(",")) {
            style = Style(style);
        }
    } else if (!generic && AcceptPunctuator(",")) {
        style = Style(style);
    }
    if (AcceptPunctuator(",")) {
        exStyle = Style(0);
        if (extended && AcceptPunctuator(",")) {
            help = Number();
        }
    }
    std::vector<std::uint8_t> creationData;
    // A block after the control's fields is its creation data, read with the same rules as RCDATA.
    if (AtBlockStart()) {
        creationData = DataBlock();
    }
    // Controls must start on a four-byte boundary, and the previous one's texts and data can end
    // anywhere. The padding goes in before the control, so the last one gets none after it.
    out.AlignToDword();
    if (extended) {
        out.Dword(help);
        out.Dword(exStyle);
        out.Dword(style);
    } else {
        out.Dword(style);
        out.Dword(exStyle);
    }
    for (const std::int16_t value : box) {
        out.Word(static_cast<std::uint16_t>(value));
    }
    if (extended) {
        // The identifier is a double word in the extended form and is cut to 16 bits in the plain
        // one.
        out.Dword(id);
    } else {
        out.Word(static_cast<std::uint16_t>(id & 0xFFFFU));
    }
    WriteNameOrOrdinal(out, windowClass);
    WriteNameOrOrdinal(out, text);
    // A DLGITEMTEMPLATE's size word counts itself, as its layout documents; a DLGITEMTEMPLATEEX's counts only the
    // bytes after it.
    const std::size_t sizeWord = !extended && !creationData.empty() ? 2 : 0;
    out.Word(static_cast<std::uint16_t>(creationData.size() + sizeWord));
    out.Bytes(creationData);
}

// ---- String tables

void ScriptParser::StringTable()
{
    const Options options = ResourceOptions(true);
    ExpectBlockStart("the string table");
    const Token& opening = m_tokens[m_at - 1];
    while (!AtBlockEnd()) {
        if (AtEnd()) {
            FailAt(opening, "expected END to close the string table opened here");
        }
        const Token& at = Peek();
        const std::uint16_t id = static_cast<std::uint16_t>(Number() & 0xFFFFU);
        AcceptPunctuator(",");
        std::u16string text = Text("a string after the string's number");
        // The upper twelve bits of the number pick the block and the lower four the place in it:
        // 37 goes to block 2, place 5.
        auto& block = m_strings[{options.language, static_cast<std::uint16_t>(id / 16)}];
        // A flag is needed, because a string defined as empty looks the same as one not defined.
        if (block.defined[id % 16]) {
            FailAt(at, "string " + std::to_string(id) + " is already defined in this language");
        }
        block.defined[id % 16] = true;
        block.strings[id % 16] = std::move(text);
    }
    ++m_at;
}

// ---- Accelerators

void ScriptParser::Accelerators(const ResourceId& name, const Token& at)
{
    const Options options = ResourceOptions(true);
    ExpectBlockStart("the accelerators");
    const Token& opening = m_tokens[m_at - 1];
    ByteWriter out;
    while (!AtBlockEnd()) {
        if (AtEnd()) {
            FailAt(opening, "expected END to close the accelerators opened here");
        }
        const Token& event = Peek();
        std::uint32_t key = 0;
        // Set for a single quoted character. It keeps the capital-letter step below away from keys
        // given as numbers.
        bool fromText = false;
        if (event.kind == TokenKind::String) {
            ++m_at;
            const std::u16string text = StringLiteral::Utf16(event);
            if (text.size() == 2 && text[0] == u'^') {
                const char16_t letter = text[1];
                if (!((letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z'))) {
                    FailAt(event, "expected a letter after '^' in the accelerator's key");
                }
                // A control character is the letter's low five bits, the same for both cases: '^C'
                // and '^c' both give 3.
                key = static_cast<std::uint32_t>(letter & 0x1FU);
            } else if (text.size() == 1) {
                key = text[0];
                fromText = true;
            } else {
                FailAt(event, "expected one character, or '^' and a letter, as the accelerator's key");
            }
        } else {
            key = Number();
        }
        ExpectComma("the accelerator's key");
        const std::uint32_t command = Number();
        // The modifiers may come in any order, so the key is adjusted after the loop, once it is
        // known whether VIRTKEY is among them.
        std::uint16_t flags = 0;
        bool ascii = false;
        while (AcceptPunctuator(",")) {
            if (AcceptKeyword("VIRTKEY")) {
                flags |= kAcceleratorVirtualKey;
            } else if (AcceptKeyword("ASCII")) {
                ascii = true;
            } else if (AcceptKeyword("NOINVERT")) {
                flags |= kAcceleratorNoInvert;
            } else if (AcceptKeyword("SHIFT")) {
                flags |= kAcceleratorShift;
            } else if (AcceptKeyword("CONTROL")) {
                flags |= kAcceleratorControl;
            } else if (AcceptKeyword("ALT")) {
                flags |= kAcceleratorAlt;
            } else {
                Fail("expected VIRTKEY, ASCII, NOINVERT, SHIFT, CONTROL or ALT");
            }
        }
        if (ascii && (flags & kAcceleratorVirtualKey) != 0) {
            FailAt(event, "an accelerator is either VIRTKEY or ASCII");
        }
        // Numbers are left alone, since a virtual key code can fall in the same range: 0x61 is the
        // numeric keypad's 1, not the letter a.
        if ((flags & kAcceleratorVirtualKey) != 0 && fromText && key >= u'a' && key <= u'z') {
            // A virtual key is the capital letter's code: "a" with VIRTKEY is the A key.
            key -= 0x20;
        }
        // An entry is four words, eight bytes: flags, key, command and padding.
        out.Word(flags);
        out.Word(static_cast<std::uint16_t>(key & 0xFFFFU));
        out.Word(static_cast<std::uint16_t>(command & 0xFFFFU));
        out.Word(0);
    }
    ++m_at;
    // Must come before the subtraction below, which would wrap round for an empty table.
    if (out.Size() == 0) {
        FailAt(opening, "expected at least one accelerator");
    }
    const std::size_t last = out.Size() - 8;
    // The last entry is marked, as that is how a reader finds the end of the table.
    out.PatchWord(last, static_cast<std::uint16_t>(out.Bytes()[last] | kAcceleratorLast));
    Add(ResourceId::Number(kTypeAccelerator), name, options.language, out.Take(), at);
}

// ---- Icons, cursors and bitmaps

// Each image of the file becomes an RT_ICON or RT_CURSOR of its own number; the named resource is the group
// directory that lists them by size and colour depth.
void ScriptParser::IconOrCursor(const ResourceId& name, const Token& at, bool cursor)
{
    const Options options = ResourceOptions(true);
    // Keeps a place for errors even at the end of the script, where Peek would throw before
    // FileName can say what was expected.
    const Token& fileToken = AtEnd() ? at : Peek();
    const std::filesystem::path file = FileName();
    std::string error;
    const auto images = ImageFile::ReadIcons(ReadFileBytes(file, fileToken), cursor, error);
    if (!images) {
        FailAt(fileToken, "'" + file.string() + "' " + error);
    }
    ByteWriter group;
    group.Word(0);
    // The directory's kind: 1 for icons, 2 for cursors. The word after it is the number of images.
    group.Word(cursor ? 2 : 1);
    group.Word(static_cast<std::uint16_t>(images->size()));
    for (const IconImage& image : *images) {
        // Icons and cursors are numbered separately, and the counters run on through the script,
        // so images from different files do not collide.
        std::uint16_t& next = cursor ? m_nextCursorId : m_nextIconId;
        const std::uint16_t id = next++;
        ByteWriter bits;
        if (cursor) {
            // A cursor's hotspot goes in front of its image, as the directory entry has no field
            // for it.
            bits.Word(image.hotspotX);
            bits.Word(image.hotspotY);
        }
        bits.Bytes(image.bits);
        // Read before Take hands the bytes over. For a cursor it includes the four bytes of the
        // hotspot, as it must match the stored resource.
        const auto size = static_cast<std::uint32_t>(bits.Size());
        Add(ResourceId::Number(cursor ? kTypeCursor : kTypeIcon), ResourceId::Number(id), options.language, bits.Take(),
            fileToken);
        if (cursor) {
            // A cursor's directory entry gives its width and the height of its bitmap, image and mask together.
            group.Word(image.width == 0 ? 256 : image.width);
            // A size of 0 stands for 256, which does not fit the byte it comes from. A cursor 32
            // high is listed as 64.
            group.Word(static_cast<std::uint16_t>((image.height == 0 ? 256 : image.height) * 2));
        } else {
            group.Byte(image.width);
            group.Byte(image.height);
            group.Byte(image.colorCount);
            group.Byte(0);
        }
        // From here the two kinds agree again. Either way an entry is 14 bytes.
        group.Word(image.planes);
        group.Word(image.bitCount);
        group.Dword(size);
        group.Word(id);
    }
    Add(ResourceId::Number(cursor ? kTypeGroupCursor : kTypeGroupIcon), name, options.language, group.Take(), at);
}

void ScriptParser::Bitmap(const ResourceId& name, const Token& at)
{
    const Options options = ResourceOptions(true);
    const Token& fileToken = AtEnd() ? at : Peek();
    const std::filesystem::path file = FileName();
    std::string error;
    auto bits = ImageFile::ReadBitmap(ReadFileBytes(file, fileToken), error);
    if (!bits) {
        FailAt(fileToken, "'" + file.string() + "' " + error);
    }
    // Moved out of the optional, which is not used again; the bytes are stored as ReadBitmap
    // returned them.
    Add(ResourceId::Number(kTypeBitmap), name, options.language, std::move(*bits), at);
}

// ---- Version information

void ScriptParser::VersionInfo(const ResourceId& name, const Token& at)
{
    Options options = ResourceOptions(true);
    // The thirteen double words of the fixed version block. The first two are constant, and those
    // the script does not set stay 0, as the last two do.
    std::uint32_t fixed[13] = {kFixedFileInfoSignature, kFixedFileInfoVersion};
    auto version = [&](std::size_t index) {
        std::uint32_t parts[4] = {};
        parts[0] = Number();
        for (int i = 1; i < 4 && AcceptPunctuator(","); ++i) {
            parts[i] = Number();
        }
        // Two parts share a double word, the first in the upper half: FILEVERSION 1,2,3,4 gives
        // 0x00010002 and 0x00030004. Parts left out count as 0, so 1,2 means 1.2.0.0.
        fixed[index] = ((parts[0] & 0xFFFFU) << 16) | (parts[1] & 0xFFFFU);
        fixed[index + 1] = ((parts[2] & 0xFFFFU) << 16) | (parts[3] & 0xFFFFU);
    };
    for (;;) {
        if (AcceptKeyword("FILEVERSION")) {
            version(2);
        } else if (AcceptKeyword("PRODUCTVERSION")) {
            version(4);
        } else if (AcceptKeyword("FILEFLAGSMASK")) {
            fixed[6] = Number();
        } else if (AcceptKeyword("FILEFLAGS")) {
            fixed[7] = Number();
        } else if (AcceptKeyword("FILEOS")) {
            fixed[8] = Number();
        } else if (AcceptKeyword("FILETYPE")) {
            fixed[9] = Number();
        } else if (AcceptKeyword("FILESUBTYPE")) {
            fixed[10] = Number();
        } else if (AcceptKeyword("LANGUAGE")) {
            Language(options.language);
        } else {
            break;
        }
    }
    ByteWriter out;
    // The root has the same layout as the entries below it: total length, value length, type and
    // key. The length is patched at the end; the value is the fixed block, 52 bytes and binary.
    out.Word(0);
    out.Word(sizeof fixed);
    out.Word(0);
    out.String(u"VS_VERSION_INFO");
    out.AlignToDword();
    for (const std::uint32_t value : fixed) {
        out.Dword(value);
    }
    ExpectBlockStart("the version information");
    const Token& opening = m_tokens[m_at - 1];
    while (!AtBlockEnd()) {
        if (AtEnd()) {
            FailAt(opening, "expected END to close the version information opened here");
        }
        VersionEntry(out);
    }
    ++m_at;
    out.PatchWord(0, static_cast<std::uint16_t>(out.Size()));
    Add(ResourceId::Number(kTypeVersion), name, options.language, out.Take(), at);
}

// A BLOCK or VALUE: its length (with its children, without the padding after them), the length of its value (in
// characters for text, bytes for numbers), its type (1 text, 0 binary), its key, and then the value or children,
// each starting on a four-byte boundary.
void ScriptParser::VersionEntry(ByteWriter& out)
{
    const NestingGuard level = Deeper();
    out.AlignToDword();
    // Taken after the padding, so that the bytes added to reach the boundary count for neither
    // this entry nor the previous one. The parent's length does include them.
    const std::size_t start = out.Size();
    const bool block = AcceptKeyword("BLOCK");
    if (!block && !AcceptKeyword("VALUE")) {
        Fail("expected BLOCK, VALUE or END in the version information");
    }
    const std::u16string key = Text(block ? "the block's name" : "the value's name");
    // Placeholders for the length and the value's length; the type starts as 1 for text. A BLOCK
    // keeps a value length of 0 and type 1.
    out.Word(0);
    const std::size_t valueLengthAt = out.Size();
    out.Word(0);
    const std::size_t typeAt = out.Size();
    out.Word(1);
    out.String(key);
    if (block) {
        ExpectBlockStart("the block");
        const Token& opening = m_tokens[m_at - 1];
        while (!AtBlockEnd()) {
            if (AtEnd()) {
                FailAt(opening, "expected END to close the block opened here");
            }
            VersionEntry(out);
        }
        ++m_at;
    } else {
        // Six bytes of header and the key come first. A key of four letters ends at 6 + 10 = 16
        // and needs no padding; one of five ends at 18 and gets two bytes.
        out.AlignToDword();
        std::u16string text;
        ByteWriter numbers;
        bool anyText = false;
        while (AcceptPunctuator(",")) {
            if (!AtEnd() && Peek().kind == TokenKind::String) {
                if (numbers.Size() != 0) {
                    Fail("expected a number: a VALUE holds either text or numbers");
                }
                // Several strings are joined without anything between them: "ab", "cd" is stored
                // as "abcd".
                text += Text("the value");
                anyText = true;
            } else {
                if (anyText) {
                    Fail("expected a string: a VALUE holds either text or numbers");
                }
                const Value value = Expression();
                if (value.isLong) {
                    numbers.Dword(value.number);
                } else {
                    numbers.Word(static_cast<std::uint16_t>(value.number & 0xFFFFU));
                }
            }
        }
        if (anyText) {
            out.String(text);
            // Counted in characters with the terminating zero, so "abcd" gives 5. For numbers it
            // is bytes: two words give 4.
            out.PatchWord(valueLengthAt, static_cast<std::uint16_t>(text.size() + 1));
        } else {
            out.Bytes(numbers.Bytes());
            out.PatchWord(valueLengthAt, static_cast<std::uint16_t>(numbers.Size()));
            // A VALUE with nothing after its key also comes here, as binary with a length of 0.
            out.PatchWord(typeAt, 0);
        }
    }
    // Patched last, when the children or the value have been written; for a BLOCK it therefore
    // spans its whole subtree.
    out.PatchWord(start, static_cast<std::uint16_t>(out.Size() - start));
}

// ---- User-defined data

void ScriptParser::UserData(ResourceId type, const ResourceId& name, const Token& at)
{
    const Options options = ResourceOptions(true);
    std::vector<std::uint8_t> data;
    if (AtBlockStart()) {
        data = DataBlock();
    } else {
        // Taken before FileName moves the cursor, so that a file that cannot be opened is reported
        // at its name.
        const Token& fileToken = AtEnd() ? at : Peek();
        // Checked here to give a message that mentions BEGIN as well, which FileName's own error
        // does not.
        if (AtEnd() || (fileToken.kind == TokenKind::Punctuator && !fileToken.IsPunctuator(".") &&
                        !fileToken.IsPunctuator("/") && !fileToken.IsPunctuator("\\"))) {
            Fail("expected a file name or BEGIN after the resource type");
        }
        data = ReadFileBytes(FileName(), fileToken);
    }
    Add(std::move(type), name, options.language, std::move(data), at);
}

} // namespace thinwin::rc

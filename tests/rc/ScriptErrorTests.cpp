// Script error tests: each malformed script fails with the file, the line and what was expected there.
#include "RowName.h"
#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <utility>

namespace thinwin::test {
namespace {

// A script that must fail and the exact message it must fail with. A row ought to hold one
// mistake, because a single message is compared and a second mistake could be the one reported.
struct ErrorRow {
    std::string name;
    std::string script;
    // Further files beside the script.
    std::vector<std::pair<std::string, std::string>> files;
    // The full text, "file:line: error: what". The file is the one that holds the mistake, without
    // its folder, and lines count from 1: an error on the second line of an included resource.h
    // reads "resource.h:2", not the line of the #include.
    std::string message;
};

// Lets GoogleTest show the row's name for a failing parameter; it is found through the row's
// namespace and has to stay there.
void PrintTo(const ErrorRow& row, std::ostream* out)
{
    *out << row.name;
}

// Builds the deeply nested scripts of the last rows. Opening and closing parts are repeated
// equally often, so depth is the only thing wrong with them. A count of zero or less gives an
// empty string.
std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

const ErrorRow kErrors[] = {
    {"UnknownStatement", "1 RCDATA { 1 }\nFOO\n", {}, "app.rc:2: error: expected a resource type after 'FOO'"},
    {"BlockWithoutStatement", "BEGIN\nEND\n", {}, "app.rc:1: error: expected a resource statement, found 'BEGIN'"},
    {"StringTableWithAName", "1 STRINGTABLE { 1, \"a\" }\n", {}, "app.rc:1: error: a STRINGTABLE has no name"},
    {"MissingEndOfMenu",
     "1 MENU\nBEGIN\n  MENUITEM \"a\", 1\n",
     {},
     "app.rc:2: error: expected END to close the menu opened here"},
    {"MissingEndOfPopup",
     "1 MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n    MENUITEM \"b\", 1\nEND\n",
     {},
     "app.rc:2: error: expected END to close the menu opened here"},
    {"MissingEndOfDialog",
     "1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 1, 2, 3, 4\n",
     {},
     "app.rc:2: error: expected END to close the dialog opened here"},
    {"DialogWithoutBegin",
     "1 DIALOG 0, 0, 10, 10\nLTEXT \"a\", 1, 1, 2, 3, 4\nEND\n",
     {},
     "app.rc:2: error: expected BEGIN or '{' to open the dialog's controls, found 'LTEXT'"},
    {"EmptyMenuAfterAMultiLineComment",
     "/* one\ntwo */\n1 MENU\nBEGIN\nEND\n",
     {},
     "app.rc:5: error: expected MENUITEM or POPUP: a menu holds at least one item"},
    {"MenuItemWithoutText", "1 MENU { MENUITEM 1 }\n", {}, "app.rc:1: error: expected the item's text, found '1'"},
    {"UnknownMenuOption",
     "1 MENU { MENUITEM \"a\", 1, BOLD }\n",
     {},
     "app.rc:1: error: expected CHECKED, GRAYED, INACTIVE, MENUBREAK, MENUBARBREAK or HELP, found 'BOLD'"},
    {"BadNumber", "1 MENU\nBEGIN\n  MENUITEM \"a\", 12z\nEND\n", {}, "app.rc:3: error: bad number '12z'"},
    {"UndefinedIdentifier",
     "1 MENU\nBEGIN\n  MENUITEM \"a\", IDM_NONE\nEND\n",
     {},
     "app.rc:3: error: expected a number, found 'IDM_NONE'"},
    {"DivisionByZero", "1 RCDATA { 1 / 0 }\n", {}, "app.rc:1: error: division by zero"},
    {"UnknownControl",
     "1 DIALOG 0, 0, 10, 10\nBEGIN\n  BUTTON \"a\", 1, 1, 2, 3, 4\nEND\n",
     {},
     "app.rc:3: error: expected a control statement or END in the dialog, found 'BUTTON'"},
    {"MissingCommaInControl",
     "1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\" 5, 1, 2, 3, 4\nEND\n",
     {},
     "app.rc:3: error: expected ',' after the control's text, found '5'"},
    {"StringWithoutText",
     "STRINGTABLE\nBEGIN\n  1\nEND\n",
     {},
     "app.rc:4: error: expected a string after the string's number, found 'END'"},
    {"DuplicateString",
     "STRINGTABLE\nBEGIN\n  1, \"a\"\n  1, \"b\"\nEND\n",
     {},
     "app.rc:4: error: string 1 is already defined in this language"},
    {"DuplicateResource",
     "1 RCDATA { 1 }\n1 RCDATA { 2 }\n",
     {},
     "app.rc:2: error: a resource of this type named 1 is already defined in this language"},
    {"AcceleratorControlKeyNotALetter",
     "1 ACCELERATORS\nBEGIN\n  \"^1\", 1\nEND\n",
     {},
     "app.rc:3: error: expected a letter after '^' in the accelerator's key"},
    {"AcceleratorUnknownOption",
     "1 ACCELERATORS\nBEGIN\n  \"a\", 1, WINKEY\nEND\n",
     {},
     "app.rc:3: error: expected VIRTKEY, ASCII, NOINVERT, SHIFT, CONTROL or ALT, found 'WINKEY'"},
    {"VersionValueMixingTextAndNumbers",
     "1 VERSIONINFO\nBEGIN\n  VALUE \"x\", \"a\", 1\nEND\n",
     {},
     "app.rc:3: error: expected a string: a VALUE holds either text or numbers, found '1'"},
    {"MissingIconFile", "1 ICON missing.ico\n", {}, "app.rc:1: error: cannot open 'missing.ico'"},
    {"NotAnIconFile",
     "1 ICON \"notes.ico\"\n",
     {{"notes.ico", "plain text"}},
     "app.rc:1: error: 'notes.ico' is not an icon file"},
    {"NotABitmapFile",
     "1 BITMAP \"notes.bmp\"\n",
     {{"notes.bmp", "plain text, long enough for a header"}},
     "app.rc:1: error: 'notes.bmp' is not a bitmap file"},
    {"MissingDataFile", "1 RCDATA \"gone.bin\"\n", {}, "app.rc:1: error: cannot open 'gone.bin'"},
    {"UnterminatedString", "1 MENU\nBEGIN\n  MENUITEM \"Open, 1\nEND\n", {}, "app.rc:3: error: unterminated string"},
    {"UnknownDirective", "#frobnicate\n", {}, "app.rc:1: error: unknown directive #frobnicate"},
    {"IfWithoutEndif",
     "#ifdef X\n1 RCDATA { 1 }\n",
     {},
     "app.rc:1: error: expected #endif for this conditional before the end of the file"},
    {"ElseWithoutIf", "#else\n", {}, "app.rc:1: error: #else without #if"},
    {"ElseAfterElse", "#if 1\n#else\n#else\n#endif\n", {}, "app.rc:3: error: #else after #else"},
    {"IfWithoutExpression", "#if\n#endif\n", {}, "app.rc:1: error: expected an expression after #if"},
    {"MissingInclude", "#include \"nothere.h\"\n", {}, "app.rc:1: error: cannot open include file 'nothere.h'"},
    {"IncludeWithoutFile", "#include nothing\n", {}, "app.rc:1: error: expected \"file\" or <file> after #include"},
    {"ErrorDirective", "#error no resources here\n", {}, "app.rc:1: error: #error no resources here"},
    {"UnsupportedCodePage",
     "#pragma code_page(932)\n",
     {},
     "app.rc:1: error: code page 932 is not supported (1252 and 65001 are)"},
    {"MacroArgumentCount",
     "#define SUM(a, b) a + b\n1 RCDATA { SUM(1) }\n",
     {},
     "app.rc:2: error: SUM takes 2 arguments, not 1"},
    {"ErrorInAnIncludedHeader",
     "#include \"resource.h\"\n",
     {{"resource.h", "#define A 1\n#if\n#endif\n"}},
     "resource.h:2: error: expected an expression after #if"},
    // Nesting that would exhaust the stack is refused at a depth no script writes.
    {"DeepParentheses",
     "1 RCDATA { " + Repeat("(", 300) + "1" + Repeat(")", 300) + " }\n",
     {},
     "app.rc:1: error: nesting deeper than 256 levels"},
    {"DeepIfParentheses",
     "#if " + Repeat("(", 300) + "1" + Repeat(")", 300) + "\n#endif\n",
     {},
     "app.rc:1: error: nesting deeper than 256 levels"},
    {"DeepMacroArguments",
     "#define F(x) x\n1 RCDATA { " + Repeat("F(", 300) + "1" + Repeat(")", 300) + " }\n",
     {},
     "app.rc:2: error: nesting deeper than 256 levels"},
    {"DeepPopups",
     "1 MENU BEGIN\n" + Repeat("POPUP \"a\" BEGIN ", 300) + "MENUITEM \"b\", 1 " + Repeat("END ", 300) + "\nEND\n",
     {},
     "app.rc:2: error: nesting deeper than 256 levels"},
    {"ScriptIncludingItself", "#include \"app.rc\"\n", {}, "app.rc:1: error: includes nest deeper than 32 files"},
};

class ScriptErrorTest : public ::testing::TestWithParam<ErrorRow> {};

// Sets up a folder as the other suites do, but expects the compilation to fail and looks only at
// the message.
TEST_P(ScriptErrorTest, NamesTheLineAndWhatWasExpected)
{
    const ErrorRow& row = GetParam();
    ScriptFolder folder;
    // The script is written under the name app.rc, which the expected messages contain and which
    // the script including itself refers to; another name here would break those rows.
    folder.Write("app.rc", row.script);
    for (const auto& [name, text] : row.files) {
        // Some of these files exist only to be of the wrong kind, such as plain text under the
        // name notes.ico, so that the script fails on their content and not because they cannot be
        // opened.
        folder.Write(name, text);
    }
    // Equality on the whole message pins the file, the line and the wording together, so a change
    // to the text of an error needs the same change in its row.
    EXPECT_EQ(folder.Error("app.rc"), row.message);
}

// The row names become the ends of the test names, so they must be unique in this table and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Malformed, ScriptErrorTest, ::testing::ValuesIn(kErrors), RowName());

} // namespace
} // namespace thinwin::test

// Preprocessor tests: includes, macros, conditionals and comments, seen through the data they leave in a script.
#include "LayoutBytes.h"
#include "RowName.h"
#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <utility>

namespace thinwin::test {
namespace {

// One script and what it must leave behind. Directives leave no output of their own, so a row
// shows a macro's value or the branch taken through numbers that reach an RCDATA resource: a wrong
// expansion changes the bytes, and a wrongly kept branch adds a resource or swaps its contents.
struct PreprocessorRow {
    std::string name;
    std::string script;
    // Each path is relative to the script's folder, so "sub/b.h" lands beside "sub/a.h", and
    // "inc/ids.h" is found by its bare name only when "inc" is among the include folders.
    std::vector<std::pair<std::string, std::string>> files;
    // Folders under the script's, in -I order, and -D definitions.
    std::vector<std::string> includeFolders;
    // Values are text, read as tokens where the name is used: {"LEVEL", "3"} makes LEVEL == 3 hold
    // and also writes Word(3).
    std::vector<std::pair<std::string, std::string>> definitions;
    // The RCDATA resources the script leaves, by number, in order.
    std::vector<std::pair<std::uint16_t, Bytes>> data;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const PreprocessorRow& row, std::ostream* out)
{
    *out << row.name;
}

// Expected words are worked out by hand. B expands where it is used, so A + 1 gives 5 + 1 = 6, and
// TWICE(4) becomes SUM(4, 4) = 8. Several rows hold text that would fail or change the result if
// it were read: the skipped branch has 1 / 0, an unknown directive and an open string;
// sys/stdint.h has a broken #if; a second pass over once.h would turn COUNT from 1 into 2. In the
// header rows, C declarations and even a whole RCDATA statement must vanish while the #define
// stays.
const PreprocessorRow kCases[] = {
    {"ObjectLikeMacros", "#define A 5\n#define B A + 1\n1 RCDATA { A, B }\n", {}, {}, {}, {{1, Word(5) + Word(6)}}},
    {"FunctionLikeMacro",
     "#define SUM(a, b) ((a) + (b))\n#define TWICE(x) SUM(x, x)\n1 RCDATA { SUM(2, 3), TWICE(4) }\n",
     {},
     {},
     {},
     {{1, Word(5) + Word(8)}}},
    {"NestedCallsOfOneMacro", "#define NEXT(x) ((x) + 1)\n1 RCDATA { NEXT(NEXT(1)) }\n", {}, {}, {}, {{1, Word(3)}}},
    {"MacroSpanningLines", "#define LIST 1, \\\n    2\n1 RCDATA { LIST }\n", {}, {}, {}, {{1, Word(1) + Word(2)}}},
    {"StringizingAndPasting",
     "#define STR(x) #x\n#define ID(n) IDC_##n\n#define IDC_OK 9\n1 RCDATA { STR(abc), ID(OK) }\n",
     {},
     {},
     {},
     {{1, Raw("abc") + Word(9)}}},
    {"SelfReferenceStops", "#define X X\n#define X_VALUE 3\n1 RCDATA { X_VALUE }\n", {}, {}, {}, {{1, Word(3)}}},
    {"UndefForgetsAMacro",
     "#define A 1\n#undef A\n#ifdef A\n1 RCDATA { 1 }\n#else\n1 RCDATA { 2 }\n#endif\n",
     {},
     {},
     {},
     {{1, Word(2)}}},
    {"IfElifElseChain",
     "#define LEVEL 2\n#if LEVEL == 1\n1 RCDATA { 1 }\n#elif LEVEL == 2\n1 RCDATA { 2 }\n#elif LEVEL == 2\n"
     "1 RCDATA { 3 }\n#else\n1 RCDATA { 4 }\n#endif\n",
     {},
     {},
     {},
     {{1, Word(2)}}},
    {"IfExpressionsAndDefined",
     "#define A 3\n#if defined(A) && A > 2 && !defined B && (A << 2) == 12 && (7 / 2 == 3) && (-1 < 0) && (A ? 1 : 0)\n"
     "1 RCDATA { 1 }\n#endif\n#if defined B || UNDEFINED_NAME\n2 RCDATA { 2 }\n#endif\n",
     {},
     {},
     {},
     {{1, Word(1)}}},
    {"SkippedPartsAreNotEvaluated",
     "#if 0\n#if 1 / 0\n#frobnicate\n#endif\n1 RCDATA { \"unterminated }\n#else\n1 RCDATA { 1 }\n#endif\n",
     {},
     {},
     {},
     {{1, Word(1)}}},
    {"IfndefGuard",
     "#ifndef GUARD\n#define GUARD\n1 RCDATA { 1 }\n#endif\n#ifndef GUARD\n2 RCDATA { 2 }\n#endif\n",
     {},
     {},
     {},
     {{1, Word(1)}}},
    {"ResourceCompilerIsDefined", "#ifdef RC_INVOKED\n1 RCDATA { RC_INVOKED }\n#endif\n", {}, {}, {}, {{1, Word(1)}}},
    {"CommentsOfBothKinds",
     "1 RCDATA { 1 /* 2 */, // 3\n 4 /* \"5\n */ , \"// 6\" }\n",
     {},
     {},
     {},
     {{1, Word(1) + Word(4) + Raw("// 6")}}},
    {"QuotedIncludeOfAScript",
     "#include \"more.rc\"\n2 RCDATA { 2 }\n",
     {{"more.rc", "1 RCDATA { 1 }\n"}},
     {},
     {},
     {{1, Word(1)}, {2, Word(2)}}},
    {"HeaderKeepsOnlyItsDirectives",
     "#include \"ids.h\"\n1 RCDATA { VALUE }\n",
     {{"ids.h", "#define VALUE 7\nint Function(void);\nstruct S { char c = '\"'; };\n2 RCDATA { 2 }\n"}},
     {},
     {},
     {{1, Word(7)}}},
    {"CSourceKeepsOnlyItsDirectives",
     "#include \"ids.c\"\n1 RCDATA { VALUE }\n",
     {{"ids.c", "#define VALUE 8\nint value = VALUE;\n"}},
     {},
     {},
     {{1, Word(8)}}},
    {"AngleIncludeFromTheIncludePath",
     "#include <ids.h>\n1 RCDATA { VALUE }\n",
     {{"inc/ids.h", "#define VALUE 9\n"}},
     {"inc"},
     {},
     {{1, Word(9)}}},
    {"QuotedIncludeBesideItsIncluder",
     "#include \"sub/a.h\"\n1 RCDATA { VALUE }\n",
     {{"sub/a.h", "#include \"b.h\"\n"}, {"sub/b.h", "#define VALUE 10\n"}},
     {},
     {},
     {{1, Word(10)}}},
    {"IncludeThroughAMacro",
     "#define IDS_HEADER \"ids.h\"\n#include IDS_HEADER\n1 RCDATA { VALUE }\n",
     {{"ids.h", "#define VALUE 11\n"}},
     {},
     {},
     {{1, Word(11)}}},
    {"HeaderOfTheCLibraryIsSkipped",
     "#include \"wrap.h\"\n1 RCDATA { VALUE }\n",
     {{"wrap.h", "#include <stddef.h>\n#include_next <wrap.h>\n#define VALUE 12\n"}},
     {},
     {},
     {{1, Word(12)}}},
    {"CLibraryHeadersAreNotRead",
     "#include \"wrap.h\"\n1 RCDATA { VALUE }\n",
     {{"wrap.h", "#include <stdint.h>\n#define VALUE 13\n"}, {"sys/stdint.h", "#if (\n#endif\n"}},
     {"sys"},
     {},
     {{1, Word(13)}}},
    {"PragmaOnce",
     "#include \"once.h\"\n#include \"once.h\"\n1 RCDATA { COUNT }\n",
     {{"once.h", "#pragma once\n#ifdef COUNT\n#undef COUNT\n#define COUNT 2\n#else\n#define COUNT 1\n#endif\n"}},
     {},
     {},
     {{1, Word(1)}}},
    {"DefinitionsFromTheCommandLine",
     "#if LEVEL == 3 && defined(FLAG)\n1 RCDATA { LEVEL, FLAG }\n#endif\n",
     {},
     {},
     {{"LEVEL", "3"}, {"FLAG", "1"}},
     {{1, Word(3) + Word(1)}}},
    {"OtherPragmasAccepted",
     "#pragma code_page(1252)\n#pragma warning(disable: 4000)\n#pragma code_page(DEFAULT)\n"
     "1 RCDATA { 1 }\n",
     {},
     {},
     {},
     {{1, Word(1)}}},
};

class PreprocessorTest : public ::testing::TestWithParam<PreprocessorRow> {};

// Everything a script refers to has to be on disk before Compile runs, so the files are written
// first and the options filled in after them.
TEST_P(PreprocessorTest, LeavesTheStatementsTheDirectivesSelect)
{
    const PreprocessorRow& row = GetParam();
    ScriptFolder folder;
    folder.Write("app.rc", row.script);
    for (const auto& [name, text] : row.files) {
        folder.Write(name, text);
    }
    rc::PreprocessOptions options;
    for (const auto& include : row.includeFolders) {
        // The rows give bare folder names, and joining them to the test folder keeps the lookup
        // independent of the working directory. The order is kept, as it is the order of the
        // search.
        options.includeDirectories.push_back(folder.Path() / include);
    }
    options.definitions = row.definitions;
    const auto resources = folder.Compile("app.rc", options).resources;
    // This has to stop the test on a mismatch, since the loop indexes row.data by the position of
    // a compiled resource.
    ASSERT_EQ(resources.size(), row.data.size());
    for (std::size_t i = 0; i < resources.size(); ++i) {
        // 10 is the platform's number for RCDATA, the one type these scripts produce.
        EXPECT_EQ(resources[i].type, rc::ResourceId::Number(10));
        // Resources are matched by position, so a row also fixes their order: an included script's
        // resource comes before those that follow the #include.
        EXPECT_EQ(resources[i].name, rc::ResourceId::Number(row.data[i].first));
        EXPECT_EQ(resources[i].data, row.data[i].second);
    }
}

// GoogleTest needs the suffix RowName() gives to be nonempty, unique in the suite and
// alphanumeric, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Directives, PreprocessorTest, ::testing::ValuesIn(kCases), RowName());

// A build watches the script, each file it includes (once, however often included) and each file it names.
TEST(ResourceDependencies, ListEveryFileReadOnce)
{
    ScriptFolder folder;
    folder.Write("app.rc", "#include \"ids.h\"\n#include \"ids.h\"\n1 RCDATA \"blob.bin\"\n");
    folder.Write("ids.h", "#define VALUE 1\n");
    folder.Write("blob.bin", "x");
    const auto dependencies = folder.Compile("app.rc").dependencies;
    std::vector<std::string> names;
    names.reserve(dependencies.size());
    for (const auto& path : dependencies) {
        // Only the last part of the path is kept, so the expectation does not depend on where the
        // test folder lies.
        names.push_back(path.filename().string());
    }
    // Comparing whole vectors checks the order as well: the script first, then the header at its
    // first inclusion, then the data file named by a statement.
    EXPECT_EQ(names, (std::vector<std::string>{"app.rc", "ids.h", "blob.bin"}));
}

} // namespace
} // namespace thinwin::test

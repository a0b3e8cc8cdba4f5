// CaseFoldingTests: the case-blind form of names, as class and property names compare.
#include "core/CaseFolding.h"

#include <gtest/gtest.h>

#include <string>

namespace thinwin::test {
namespace {

struct FoldRow {
    const wchar_t* name;
    const wchar_t* folded;
    const char* what;
};

const FoldRow kCases[] = {
    {L"MyClass", L"myclass", "ASCII capitals"},
    {L"\u00C9COLE \u00DE\u00D7", L"\u00E9cole \u00FE\u00D7", "Latin-1 capitals; the multiplication sign is none"},
    {L"\u0152\u0160\u017D\u0178", L"\u0153\u0161\u017E\u00FF", "the capitals code page 1252 adds"},
    {L"\u0100\u0139\u0149\u014A", L"\u0101\u013A\u0149\u014B", "Latin Extended-A pairs, both runs; 0x149 has none"},
    {L"\u0391\u03A9\u0410\u042F\u0401", L"\u03B1\u03C9\u0430\u044F\u0451", "Greek and Cyrillic capitals"},
    {L"\u65E5\u672C 1_", L"\u65E5\u672C 1_", "what has no case stays"},
};

TEST(CaseFolding, CapitalsBecomeSmallLettersAndNothingElseChanges)
{
    for (const FoldRow& c : kCases) {
        EXPECT_EQ(FoldCase(c.name), c.folded) << c.what;
    }
}

} // namespace
} // namespace thinwin::test

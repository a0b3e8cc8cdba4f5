// TextLayoutTests: DrawText's layout rules over a fixed-width measurer, one table row per rule.
#include "gdi/TextLayout.h"

#include "core/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kCharWidth = 10;
constexpr int kLineHeight = 16;
constexpr int kExternalLeading = 2;

class FixedWidth : public thinwin::TextMeasurer {
public:
    int Advance(char32_t) const override { return kCharWidth; }
};

TEXTMETRICA FixedMetrics()
{
    TEXTMETRICA tm{};
    tm.tmHeight = kLineHeight;
    tm.tmAscent = 13;
    tm.tmDescent = 3;
    tm.tmExternalLeading = kExternalLeading;
    tm.tmAveCharWidth = kCharWidth;
    tm.tmMaxCharWidth = kCharWidth;
    return tm;
}

// Each run as "x,y:text", joined by '|'; then each underline as "_x,y,width".
std::string Describe(const thinwin::TextLayout& layout)
{
    std::string out;
    for (const auto& run : layout.Runs()) {
        if (!out.empty()) {
            out += '|';
        }
        // The cases' text is ASCII, so each code point is its own byte.
        const std::u32string piece = layout.Text().substr(run.start, run.length);
        out += std::to_string(run.x) + ',' + std::to_string(run.y) + ':' + std::string(piece.begin(), piece.end());
    }
    for (const auto& mark : layout.Underlines()) {
        out += " _" + std::to_string(mark.x) + ',' + std::to_string(mark.y) + ',' + std::to_string(mark.width);
    }
    return out;
}

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param)
{
    return param.param.name;
}

struct LayoutCase {
    const char* name;
    std::string text;
    RECT rect;
    UINT format;
    std::string runs;
    int result;
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c)
{
    return os << c.name;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesRunsAndReturnsHeight)
{
    const LayoutCase& c = GetParam();
    const FixedWidth measurer;
    const thinwin::TextLayout layout(thinwin::CodePointsFromAnsi(c.text), c.rect, c.format, measurer, FixedMetrics());
    EXPECT_EQ(Describe(layout), c.runs);
    EXPECT_EQ(layout.Result(), c.result);
}

constexpr RECT kBox{0, 0, 100, 50};

INSTANTIATE_TEST_SUITE_P(
    Breaks, LayoutTable,
    ::testing::Values(LayoutCase{"OneLine", "abc", kBox, DT_LEFT, "0,0:abc", 16},
                      LayoutCase{"EachBreakKindOnce", "a\rb\nc\r\nd", kBox, 0, "0,0:a|0,16:b|0,32:c|0,48:d", 64},
                      LayoutCase{"LineFeedThenReturnIsTwoBreaks", "a\n\rb", kBox, 0, "0,0:a|0,32:b", 48},
                      LayoutCase{"EmptyLinesKeepTheirHeight", "a\n\nb", kBox, 0, "0,0:a|0,32:b", 48},
                      LayoutCase{"FinalBreakOpensNoLine", "ab\r\n", kBox, 0, "0,0:ab", 16},
                      LayoutCase{"SingleLineIgnoresBreaks", "a\r\nb", kBox, DT_SINGLELINE, "0,0:a\r\nb", 16},
                      LayoutCase{"EmptyText", "", kBox, 0, "", 0}),
    CaseName<LayoutCase>);

INSTANTIATE_TEST_SUITE_P(
    Wrapping, LayoutTable,
    ::testing::Values(
        LayoutCase{"ExactFitStays", "aa bb cc", RECT{0, 0, 50, 100}, DT_WORDBREAK, "0,0:aa bb|0,16:cc", 32},
        LayoutCase{"OnePixelShortWraps", "aa bb cc", RECT{0, 0, 49, 100}, DT_WORDBREAK, "0,0:aa|0,16:bb|0,32:cc", 48},
        LayoutCase{"SpacesAtBreakVanish", "aa    bb", RECT{0, 0, 30, 100}, DT_WORDBREAK, "0,0:aa|0,16:bb", 32},
        LayoutCase{"LeadingSpacesStay", "  aa", kBox, DT_WORDBREAK, "0,0:  aa", 16},
        LayoutCase{"HangingSpacesOpenNoLine", "aa   ", RECT{0, 0, 20, 100}, DT_WORDBREAK | DT_RIGHT, "0,0:aa", 16},
        LayoutCase{"LongWordKeepsItsLine", "a verylongword b", RECT{0, 0, 40, 100}, DT_WORDBREAK,
                   "0,0:a|0,16:verylongword|0,32:b", 48},
        LayoutCase{"EditControlBreaksLongWord", "abcdefgh", RECT{0, 0, 30, 100}, DT_WORDBREAK | DT_EDITCONTROL,
                   "0,0:abc|0,16:def|0,32:gh", 48},
        LayoutCase{"BreaksStillApply", "aa\nbb cc", RECT{0, 0, 40, 100}, DT_WORDBREAK, "0,0:aa|0,16:bb|0,32:cc", 48},
        LayoutCase{"SingleLineDoesNotWrap", "aa bb", RECT{0, 0, 20, 100}, DT_WORDBREAK | DT_SINGLELINE, "0,0:aa bb",
                   16},
        LayoutCase{"WrappedLinesAlignEach", "aa bbbb", RECT{0, 0, 60, 100}, DT_WORDBREAK | DT_RIGHT,
                   "40,0:aa|20,16:bbbb", 32},
        LayoutCase{"HangingSpacesKeepWhatFits", "aa     ", RECT{0, 0, 40, 100}, DT_WORDBREAK, "0,0:aa  ", 16},
        LayoutCase{"LongRunsOfSpacesWrap", "ab" + std::string(5000, ' ') + "cd" + std::string(5000, ' '),
                   RECT{0, 0, 50, 100}, DT_WORDBREAK, "0,0:ab|0,16:cd   ", 32},
        LayoutCase{"SpacesOnlyKeepWhatFits", std::string(5000, ' '), RECT{0, 0, 25, 100}, DT_WORDBREAK, "0,0:  ", 16}),
    CaseName<LayoutCase>);

INSTANTIATE_TEST_SUITE_P(
    Alignment, LayoutTable,
    ::testing::Values(
        LayoutCase{"Center", "ab", RECT{10, 5, 110, 55}, DT_CENTER, "50,5:ab", 16},
        LayoutCase{"Right", "ab", RECT{10, 5, 110, 55}, DT_RIGHT, "90,5:ab", 16},
        LayoutCase{"VCenterOffsetsTheReturn", "ab", RECT{0, 10, 100, 60}, DT_SINGLELINE | DT_VCENTER, "0,27:ab", 33},
        LayoutCase{"BottomReturnsRectHeight", "ab", RECT{0, 10, 100, 60}, DT_SINGLELINE | DT_BOTTOM, "0,44:ab", 50},
        LayoutCase{"VerticalNeedsSingleLine", "ab", RECT{0, 10, 100, 60}, DT_VCENTER | DT_BOTTOM, "0,10:ab", 16},
        LayoutCase{"ExternalLeadingAddsToLines", "a\nb", kBox, DT_EXTERNALLEADING, "0,0:a|0,18:b", 36},
        LayoutCase{"EditControlHidesCutLastLine", "a\nb\nc", RECT{0, 0, 100, 40}, DT_EDITCONTROL, "0,0:a|0,16:b", 48}),
    CaseName<LayoutCase>);

INSTANTIATE_TEST_SUITE_P(
    Prefixes, LayoutTable,
    ::testing::Values(LayoutCase{"AmpersandUnderlinesNext", "&File", kBox, 0, "0,0:File _0,0,10", 16},
                      LayoutCase{"UnderlineInsideWord", "Ex&it", kBox, 0, "0,0:Exit _20,0,10", 16},
                      LayoutCase{"DoubledIsLiteral", "a&&b", kBox, 0, "0,0:a&b", 16},
                      LayoutCase{"TrailingAmpersandDropped", "ab&", kBox, 0, "0,0:ab", 16},
                      LayoutCase{"EveryPrefixUnderlines", "&a&b", kBox, 0, "0,0:ab _0,0,10 _10,0,10", 16},
                      LayoutCase{"NoPrefixKeepsAmpersand", "&File", kBox, DT_NOPREFIX, "0,0:&File", 16},
                      LayoutCase{"HidePrefixRemovesUnderline", "&File", kBox, DT_HIDEPREFIX, "0,0:File", 16},
                      LayoutCase{"UnderlineFollowsAlignment", "&ab", kBox, DT_RIGHT, "80,0:ab _80,0,10", 16},
                      LayoutCase{"UnderlineOnWrappedLine", "aa &bb", RECT{0, 0, 30, 100}, DT_WORDBREAK,
                                 "0,0:aa|0,16:bb _0,16,10", 32}),
    CaseName<LayoutCase>);

INSTANTIATE_TEST_SUITE_P(
    TabsAndEllipses, LayoutTable,
    ::testing::Values(
        LayoutCase{"TabStopsEveryEightAverageChars", "a\tb\tc", RECT{0, 0, 300, 50}, DT_EXPANDTABS,
                   "0,0:a|80,0:b|160,0:c", 16},
        LayoutCase{"TabStopsCountFromLineStart", "ab\tc", RECT{20, 0, 300, 50}, DT_EXPANDTABS, "20,0:ab|100,0:c", 16},
        LayoutCase{"TabWithoutExpandIsACharacter", "a\tb", kBox, 0, "0,0:a\tb", 16},
        // The tab size shares its byte with DT_CALCRECT (4 << 8), which must not then apply.
        LayoutCase{"TabStopSizeReplacesSecondByte", "a\tb", RECT{0, 0, 300, 50}, DT_EXPANDTABS | DT_TABSTOP | (4 << 8),
                   "0,0:a|40,0:b", 16},
        LayoutCase{"EndEllipsis", "abcdefghij", RECT{0, 0, 60, 20}, DT_SINGLELINE | DT_END_ELLIPSIS, "0,0:abc...", 16},
        LayoutCase{"EndEllipsisOnlyWhenNeeded", "abcdef", RECT{0, 0, 60, 20}, DT_SINGLELINE | DT_END_ELLIPSIS,
                   "0,0:abcdef", 16},
        LayoutCase{"PathEllipsisKeepsFileName", "c:\\dir\\file", RECT{0, 0, 100, 20}, DT_SINGLELINE | DT_PATH_ELLIPSIS,
                   "0,0:c:...\\file", 16},
        LayoutCase{"PathEllipsisGivesUpWholeFolder", "c:\\dir\\file", RECT{0, 0, 80, 20},
                   DT_SINGLELINE | DT_PATH_ELLIPSIS, "0,0:...\\file", 16},
        LayoutCase{"EllipsisKeepsPrefixUnderline", "&abcdefghij", RECT{0, 0, 60, 20}, DT_SINGLELINE | DT_END_ELLIPSIS,
                   "0,0:abc... _0,0,10", 16},
        LayoutCase{"WrappedTextEllipsisOnlyAtEnd", "aaaaaa bb cccccc", RECT{0, 0, 50, 100},
                   DT_WORDBREAK | DT_END_ELLIPSIS, "0,0:aaaaaa|0,16:bb|0,32:cc...", 48},
        LayoutCase{"EndEllipsisOfLongLine", std::string(100000, 'a'), RECT{0, 0, 60, 20},
                   DT_SINGLELINE | DT_END_ELLIPSIS, "0,0:aaa...", 16},
        LayoutCase{"PathEllipsisOfLongFolder", "c:\\" + std::string(100000, 'd') + "\\file", RECT{0, 0, 100, 20},
                   DT_SINGLELINE | DT_PATH_ELLIPSIS, "0,0:c:...\\file", 16},
        // The tab stop pushes the rest out: only what is left of the rectangle after it counts.
        LayoutCase{"EllipsisAfterTabStop", "a\tbcdefghijklmnop", RECT{0, 0, 120, 20},
                   DT_SINGLELINE | DT_END_ELLIPSIS | DT_EXPANDTABS, "0,0:a|80,0:b...", 16},
        LayoutCase{"EllipsisAloneWhenNothingFits", "abcdef", RECT{0, 0, -10, 20}, DT_SINGLELINE | DT_END_ELLIPSIS,
                   "0,0:...", 16},
        LayoutCase{"WordEllipsisOnOneLine", "abcdefghij", RECT{0, 0, 60, 20}, DT_SINGLELINE | DT_WORD_ELLIPSIS,
                   "0,0:abc...", 16},
        LayoutCase{"WordEllipsisOnlyWhenNeeded", "abc def", RECT{0, 0, 70, 20}, DT_SINGLELINE | DT_WORD_ELLIPSIS,
                   "0,0:abc def", 16},
        // Each word too wide for its line is cut with an ellipsis, not only the last one.
        LayoutCase{"WordEllipsisOnEveryWrappedLine", "aaaaaaaa bb cccccccc", RECT{0, 0, 50, 100},
                   DT_WORDBREAK | DT_WORD_ELLIPSIS, "0,0:aa...|0,16:bb|0,32:cc...", 48}),
    CaseName<LayoutCase>);

struct CalcCase {
    const char* name;
    std::string text;
    RECT rect;
    UINT format;
    RECT bounds;
    int result;
};

std::ostream& operator<<(std::ostream& os, const CalcCase& c)
{
    return os << c.name;
}

class CalcRectTable : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalcRectTable, ReportsBoundsAndPlacesNothing)
{
    const CalcCase& c = GetParam();
    const FixedWidth measurer;
    const thinwin::TextLayout layout(thinwin::CodePointsFromAnsi(c.text), c.rect, c.format | DT_CALCRECT, measurer,
                                     FixedMetrics());
    const RECT& b = layout.Bounds();
    EXPECT_EQ(b.left, c.bounds.left);
    EXPECT_EQ(b.top, c.bounds.top);
    EXPECT_EQ(b.right, c.bounds.right);
    EXPECT_EQ(b.bottom, c.bounds.bottom);
    EXPECT_EQ(layout.Result(), c.result);
    EXPECT_TRUE(layout.Runs().empty());
}

INSTANTIATE_TEST_SUITE_P(
    CalcRect, CalcRectTable,
    ::testing::Values(
        CalcCase{"WidestLineAndAllLines", "abc\nabcdef", RECT{10, 20, 11, 21}, 0, RECT{10, 20, 70, 52}, 32},
        CalcCase{"WrapUsesGivenWidth", "aa bb cc", RECT{0, 0, 55, 0}, DT_WORDBREAK, RECT{0, 0, 50, 32}, 32},
        CalcCase{"LongWordWidens", "verylongword", RECT{0, 0, 20, 0}, DT_WORDBREAK, RECT{0, 0, 120, 16}, 16},
        CalcCase{"PrefixNotCounted", "&&&File", RECT{0, 0, 0, 0}, DT_SINGLELINE, RECT{0, 0, 50, 16}, 16},
        CalcCase{"TrailingSpacesCount", "ab  ", RECT{0, 0, 0, 0}, DT_SINGLELINE, RECT{0, 0, 40, 16}, 16},
        CalcCase{"VCenterReturnsLineHeight", "ab", RECT{0, 0, 100, 100}, DT_SINGLELINE | DT_VCENTER, RECT{0, 0, 20, 16},
                 16},
        CalcCase{"EmptyTextIsEmpty", "", RECT{5, 5, 100, 100}, 0, RECT{5, 5, 5, 5}, 0},
        // Tabs at a break vanish; at the end of the text those that fit stay and widen their line.
        CalcCase{"LongRunsOfTabsWrap", "ab" + std::string(5000, '\t') + "cd" + std::string(5000, '\t'),
                 RECT{0, 0, 170, 0}, DT_WORDBREAK | DT_EXPANDTABS, RECT{0, 0, 160, 32}, 32},
        // With an ellipsis a word is measured as it is drawn, so the rectangle does not widen for it.
        CalcCase{"WordEllipsisKeepsTheWidth", "aaaaaaaa bb", RECT{0, 0, 50, 0}, DT_WORDBREAK | DT_WORD_ELLIPSIS,
                 RECT{0, 0, 50, 32}, 32},
        CalcCase{"HangingTabPastTheEdgeGoes", "ab\t", RECT{0, 0, 70, 0}, DT_WORDBREAK | DT_EXPANDTABS,
                 RECT{0, 0, 20, 16}, 16}),
    CaseName<CalcCase>);

TEST(TextLayout, PrefixOnlyKeepsUnderlinesAndDrawsNoText)
{
    const FixedWidth measurer;
    const thinwin::TextLayout layout(U"Ex&it", kBox, DT_PREFIXONLY, measurer, FixedMetrics());
    EXPECT_FALSE(layout.DrawsText());
    ASSERT_EQ(layout.Underlines().size(), 1u);
    EXPECT_EQ(layout.Underlines()[0].x, 20);
}

TEST(TextLayout, OpaqueBoxesFollowLines)
{
    const FixedWidth measurer;
    const thinwin::TextLayout layout(U"ab\nabcd", RECT{0, 0, 100, 50}, DT_CENTER, measurer, FixedMetrics());
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_EQ(layout.Lines()[0].x, 40);
    EXPECT_EQ(layout.Lines()[0].width, 20);
    EXPECT_EQ(layout.Lines()[1].x, 30);
    EXPECT_EQ(layout.Lines()[1].y, kLineHeight);
    EXPECT_EQ(layout.Lines()[1].width, 40);
}

} // namespace

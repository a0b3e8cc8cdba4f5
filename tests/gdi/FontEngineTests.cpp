// FontEngineTests: the real default face's metrics, widths and anti-aliased drawing into a surface.
#include "core/RectArithmetic.h"
#include "gdi/FontEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

namespace {

using thinwin::FontEngine;
using thinwin::Pixel;
using thinwin::Surface;

constexpr Pixel kWhite = 0xFFFFFF;
constexpr Pixel kRed = 0xFF0000;

LOGFONTA Font(LONG height, const char* face = "", LONG weight = FW_NORMAL)
{
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

const FontEngine::Face& GuiFace()
{
    return FontEngine::FaceFor(Font(-11, "sans-serif"));
}

TEST(FontEngine, DefaultFontHasInterfaceMetrics)
{
    const TEXTMETRICA& tm = GuiFace().Metrics();
    EXPECT_GE(tm.tmHeight, 12);
    EXPECT_LE(tm.tmHeight, 15);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmAscent, tm.tmDescent);
    EXPECT_GT(tm.tmDescent, 0);
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 11);
    EXPECT_GT(tm.tmAveCharWidth, 3);
    EXPECT_LT(tm.tmAveCharWidth, 9);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
}

// The system font is what a new context and an unset control draw with: bold, in a cell 16 pixels high,
// wider than the interface font for the same words. A null handle stands for it too.
TEST(FontEngine, SystemFontIsBoldInASixteenPixelCell)
{
    const auto systemFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    LOGFONTA description{};
    ASSERT_EQ(GetObjectA(systemFont, sizeof description, &description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.lfHeight, 16) << "a positive height asks for the cell";
    EXPECT_EQ(description.lfWeight, FW_BOLD);

    const FontEngine::Face& face = FontEngine::FaceFor(systemFont);
    const TEXTMETRICA& tm = face.Metrics();
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmInternalLeading, 0);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_GT(face.Width("Change EdgeStyle"), GuiFace().Width("Change EdgeStyle"));
    EXPECT_EQ(&FontEngine::FaceFor(HFONT{}), &face);
}

TEST(FontEngine, WidthsAddUpPerCharacter)
{
    const FontEngine::Face& face = GuiFace();
    EXPECT_GT(face.Width("W"), face.Width("i"));
    EXPECT_GT(face.Width("i"), 0);
    EXPECT_EQ(face.Width(""), 0);
    EXPECT_EQ(face.Width("Wi"), face.Advance('W') + face.Advance('i'));
    // Bytes are code page 1252: é from Latin-1 and the euro sign from the range it redefines.
    EXPECT_GT(face.Width("\xE9"), 0);
    EXPECT_GT(face.Width("\x80"), 0);
}

TEST(FontEngine, DescriptionsChooseSizeWeightAndShareFaces)
{
    EXPECT_EQ(&FontEngine::FaceFor(Font(-11, "sans-serif")), &GuiFace());

    const TEXTMETRICA& cell = FontEngine::FaceFor(Font(20)).Metrics();
    EXPECT_GE(cell.tmHeight, 19);
    EXPECT_LE(cell.tmHeight, 21);

    const FontEngine::Face& large = FontEngine::FaceFor(Font(-22));
    EXPECT_GT(large.Width("Hello"), GuiFace().Width("Hello"));

    const FontEngine::Face& bold = FontEngine::FaceFor(Font(-11, "", FW_BOLD));
    EXPECT_EQ(bold.Metrics().tmWeight, FW_BOLD);
    EXPECT_GE(bold.Width("Hello"), GuiFace().Width("Hello"));

    // A face nobody has installed still gives readable text through fontconfig's fallback.
    EXPECT_GT(FontEngine::FaceFor(Font(-11, "No Such Face Anywhere")).Width("abc"), 0);
}

// Glyphs of large text take megabytes; faces not in use are closed before all of them together pass the budget.
TEST(FontEngine, LargeGlyphsOfManyFacesStayWithinTheBudget)
{
    // Fewer faces than may be open, so only the budget can close any.
    constexpr LONG kFaces = static_cast<LONG>(FontEngine::kMaxOpenFaces) - 8;
    Surface surface{1, 1, kWhite};
    std::size_t drawn = 0;
    for (LONG em = 600; em < 600 + kFaces; ++em) {
        const FontEngine::Face& face = FontEngine::FaceFor(Font(-em));
        for (const char c : std::string_view("MW@#%&BDGHNOQU")) {
            face.Draw(surface, 0, 0, std::string_view(&c, 1), 0, surface.Bounds());
        }
        drawn += face.GlyphBytes();
        EXPECT_LE(FontEngine::OpenGlyphBytes(), FontEngine::kGlyphBudget + face.GlyphBytes()) << em;
    }
    EXPECT_GT(drawn, FontEngine::kGlyphBudget) << "the test no longer reaches the budget";
}

class FaceDrawing : public ::testing::Test {
protected:
    Surface surface{80, 30, kWhite};

    int CountPixels(RECT area, bool (*test)(Pixel)) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += test(surface.At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(FaceDrawing, TextInkIsTheColourBlendedByCoverage)
{
    const RECT covered = GuiFace().Draw(surface, 2, 2, "Hello, World", kRed, surface.Bounds());
    EXPECT_FALSE(thinwin::IsEmpty(covered));
    // Between white and red, green and blue fall together while red stays full.
    EXPECT_EQ(CountPixels(surface.Bounds(),
                          [](Pixel p) { return p != kWhite && (p >> 16 != 0xFF || (p & 0xFF) != ((p >> 8) & 0xFF)); }),
              0);
    EXPECT_GT(CountPixels(covered, [](Pixel p) { return p == kRed; }), 10);
    EXPECT_GT(CountPixels(covered, [](Pixel p) { return p != kRed && p != kWhite; }), 0) << "no anti-aliasing";
    EXPECT_EQ(CountPixels(surface.Bounds(), [](Pixel p) { return p != kWhite; }),
              CountPixels(covered, [](Pixel p) { return p != kWhite; }))
        << "ink outside the rectangle reported as covered";
}

TEST_F(FaceDrawing, ClipHoldsEveryPixel)
{
    const RECT clip{10, 4, 30, 12};
    const RECT covered = GuiFace().Draw(surface, 2, 2, "HHHHHHHHHH", 0, clip);
    EXPECT_GE(covered.left, clip.left);
    EXPECT_LE(covered.right, clip.right);
    EXPECT_GT(CountPixels(clip, [](Pixel p) { return p != kWhite; }), 0);
    EXPECT_EQ(CountPixels(surface.Bounds(), [](Pixel p) { return p != kWhite; }),
              CountPixels(clip, [](Pixel p) { return p != kWhite; }));
}

TEST_F(FaceDrawing, GlyphsSitOnTheBaselineWithinTheCell)
{
    const TEXTMETRICA& tm = GuiFace().Metrics();
    const int top = 5;
    const RECT covered = GuiFace().Draw(surface, 0, top, "HHH", 0, surface.Bounds());
    // Capitals have no descender: their ink ends on the row just above the baseline.
    EXPECT_EQ(covered.bottom, top + tm.tmAscent);
    EXPECT_GE(covered.top, top);
    const RECT descender = GuiFace().Draw(surface, 40, top, "gjp", 0, surface.Bounds());
    EXPECT_GT(descender.bottom, top + tm.tmAscent);
    EXPECT_LE(descender.bottom, top + tm.tmHeight);
}

TEST_F(FaceDrawing, OffSurfacePositionsDrawNothing)
{
    EXPECT_TRUE(thinwin::IsEmpty(GuiFace().Draw(surface, -1000, 2, "abc", 0, surface.Bounds())));
    EXPECT_TRUE(thinwin::IsEmpty(GuiFace().Draw(surface, 2, 500, "abc", 0, surface.Bounds())));
    EXPECT_TRUE(thinwin::IsEmpty(GuiFace().Draw(surface, 2, 2, "abc", 0, RECT{0, 0, 0, 0})));
    EXPECT_EQ(CountPixels(surface.Bounds(), [](Pixel p) { return p != kWhite; }), 0);
}

} // namespace

// RasterOpTests: BitBlt and PatBlt by every raster operation, and the conversions between monochrome and colour.
#include "HeadlessWindowTest.h"
#include "MemoryCanvas.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using thinwin::test::MemoryCanvas;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

class RasterOps : public thinwin::test::HeadlessWindowTest {};

// The colour a bitwise expression makes of three colours, channel by channel as GDI combines them.
using Expression = unsigned (*)(unsigned p, unsigned s, unsigned d);

COLORREF Combine(Expression f, COLORREF p, COLORREF s, COLORREF d)
{
    return f(p, s, d) & 0x00FFFFFFu;
}

struct NamedRop {
    const char* name;
    DWORD rop;
    Expression expected;
};

// The named operations as the documentation defines each one, in terms of pattern, source and destination.
const NamedRop kNamedRops[] = {
    {"SRCCOPY", SRCCOPY, [](unsigned, unsigned s, unsigned) { return s; }},
    {"SRCAND", SRCAND, [](unsigned, unsigned s, unsigned d) { return s & d; }},
    {"SRCPAINT", SRCPAINT, [](unsigned, unsigned s, unsigned d) { return s | d; }},
    {"SRCINVERT", SRCINVERT, [](unsigned, unsigned s, unsigned d) { return s ^ d; }},
    {"SRCERASE", SRCERASE, [](unsigned, unsigned s, unsigned d) { return s & ~d; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](unsigned, unsigned s, unsigned) { return ~s; }},
    {"NOTSRCERASE", NOTSRCERASE, [](unsigned, unsigned s, unsigned d) { return ~(s | d); }},
    {"MERGECOPY", MERGECOPY, [](unsigned p, unsigned s, unsigned) { return p & s; }},
    {"MERGEPAINT", MERGEPAINT, [](unsigned, unsigned s, unsigned d) { return ~s | d; }},
    {"DSTINVERT", DSTINVERT, [](unsigned, unsigned, unsigned d) { return ~d; }},
    {"PATCOPY", PATCOPY, [](unsigned p, unsigned, unsigned) { return p; }},
    {"PATPAINT", PATPAINT, [](unsigned p, unsigned s, unsigned d) { return p | ~s | d; }},
    {"PATINVERT", PATINVERT, [](unsigned p, unsigned, unsigned d) { return p ^ d; }},
    {"BLACKNESS", BLACKNESS, [](unsigned, unsigned, unsigned) { return 0u; }},
    {"WHITENESS", WHITENESS, [](unsigned, unsigned, unsigned) { return 0xFFFFFFu; }},
};

// A 2 by 2 pattern brush made from a bitmap of the given pixels.
HBRUSH PatternOf(std::initializer_list<COLORREF> pixels)
{
    MemoryCanvas tile(2, 2);
    tile.Paint(pixels);
    return CreatePatternBrush(tile.Bitmap());
}

TEST_F(RasterOps, EachNamedOperationCombinesPatternSourceAndDestinationAsDefined)
{
    const std::vector<COLORREF> pattern{kRed, RGB(0x0F, 0xF0, 0x33), kYellow, RGB(0x12, 0x34, 0x56)};
    const std::vector<COLORREF> source{kBlue, RGB(0x55, 0xAA, 0x0F), kWhite, RGB(0x80, 0x01, 0xFE)};
    const std::vector<COLORREF> destination{kGreen, RGB(0x3C, 0xC3, 0x99), kBlack, RGB(0xFF, 0x00, 0x7F)};
    MemoryCanvas from(2, 2);
    from.Paint({source[0], source[1], source[2], source[3]});
    HBRUSH brush = PatternOf({pattern[0], pattern[1], pattern[2], pattern[3]});
    ASSERT_NE(brush, nullptr);
    for (const NamedRop& op : kNamedRops) {
        SCOPED_TRACE(op.name);
        MemoryCanvas to(2, 2);
        to.Paint({destination[0], destination[1], destination[2], destination[3]});
        HGDIOBJ old = SelectObject(to.Dc(), brush);
        ASSERT_TRUE(BitBlt(to.Dc(), 0, 0, 2, 2, from.Dc(), 0, 0, op.rop));
        SelectObject(to.Dc(), old);
        std::vector<COLORREF> expected;
        for (std::size_t i = 0; i < 4; ++i) {
            expected.push_back(Combine(op.expected, pattern[i], source[i], destination[i]));
        }
        EXPECT_EQ(to.Read(), expected);
    }
    DeleteObject(brush);
}

// With pattern 0xF0, source 0xCC and destination 0xAA in every channel, each bit column of the three holds one of
// the eight combinations, so the result in every channel is the operation's own index.
TEST_F(RasterOps, AnyTernaryOperationIsTakenByItsIndex)
{
    MemoryCanvas from(1, 1);
    from.Paint({RGB(0xCC, 0xCC, 0xCC)});
    HBRUSH brush = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
    for (unsigned index = 0; index < 256; ++index) {
        MemoryCanvas to(1, 1);
        to.Paint({RGB(0xAA, 0xAA, 0xAA)});
        HGDIOBJ old = SelectObject(to.Dc(), brush);
        ASSERT_TRUE(BitBlt(to.Dc(), 0, 0, 1, 1, from.Dc(), 0, 0, static_cast<DWORD>(index) << 16));
        SelectObject(to.Dc(), old);
        EXPECT_EQ(GetPixel(to.Dc(), 0, 0), RGB(index, index, index)) << "index " << index;
    }
    DeleteObject(brush);
}

TEST_F(RasterOps, PatBltTakesOnlyOperationsWithoutASource)
{
    MemoryCanvas to(2, 1);
    to.Paint({kRed, kBlue});
    HBRUSH brush = CreateSolidBrush(kGreen);
    HGDIOBJ old = SelectObject(to.Dc(), brush);
    EXPECT_TRUE(PatBlt(to.Dc(), 0, 0, 1, 1, PATCOPY));
    EXPECT_TRUE(PatBlt(to.Dc(), 1, 0, 1, 1, DSTINVERT));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kGreen, kYellow}));
    SetLastError(0);
    EXPECT_FALSE(PatBlt(to.Dc(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A negative size reaches the other way from the point.
    EXPECT_TRUE(PatBlt(to.Dc(), 2, 1, -1, -1, BLACKNESS));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kGreen, kBlack}));
    SelectObject(to.Dc(), old);
    DeleteObject(brush);
}

TEST_F(RasterOps, PatternBrushTilesFromTheBrushOrigin)
{
    HBRUSH brush = PatternOf({kRed, kBlue, kGreen, kWhite});
    MemoryCanvas to(3, 2);
    HGDIOBJ old = SelectObject(to.Dc(), brush);
    ASSERT_TRUE(PatBlt(to.Dc(), 0, 0, 3, 2, PATCOPY));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kRed, kBlue, kRed, kGreen, kWhite, kGreen}));
    ASSERT_TRUE(SetBrushOrgEx(to.Dc(), 1, 0, nullptr));
    ASSERT_TRUE(PatBlt(to.Dc(), 0, 0, 3, 2, PATCOPY));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kBlue, kRed, kBlue, kWhite, kGreen, kWhite}));
    SelectObject(to.Dc(), old);
    // FillRect lays the same tiles, and nothing for a rectangle turned round.
    to.Paint({kBlack, kBlack, kBlack, kBlack, kBlack, kBlack});
    const RECT whole{0, 0, 3, 2};
    const RECT backwards{3, 2, 0, 0};
    EXPECT_NE(FillRect(to.Dc(), &backwards, brush), 0);
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>(6, kBlack)));
    EXPECT_NE(FillRect(to.Dc(), &whole, brush), 0);
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kBlue, kRed, kBlue, kWhite, kGreen, kWhite}));
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_PATTERN));
    DeleteObject(brush);
}

// A 2 by 1 monochrome bitmap: black on the left, white on the right.
HBITMAP BlackWhite()
{
    const BYTE bits[2] = {0x40, 0x00}; // rows are whole 16-bit words; the second pixel's bit is set
    return CreateBitmap(2, 1, 1, 1, bits);
}

TEST_F(RasterOps, MonochromeSourceTakesTheDestinationsTextAndBackgroundColours)
{
    MemoryCanvas mono(BlackWhite());
    MemoryCanvas to(2, 1);
    SetTextColor(to.Dc(), kRed);
    SetBkColor(to.Dc(), kBlue);
    ASSERT_TRUE(BitBlt(to.Dc(), 0, 0, 2, 1, mono.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kRed, kBlue}));
    // The source context's own colours play no part.
    SetTextColor(mono.Dc(), kGreen);
    SetBkColor(mono.Dc(), kYellow);
    ASSERT_TRUE(BitBlt(to.Dc(), 0, 0, 2, 1, mono.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kRed, kBlue}));
}

TEST_F(RasterOps, ColourOnMonochromeIsWhiteWhereItMatchesTheSourceBackground)
{
    MemoryCanvas from(3, 1);
    from.Paint({kRed, kWhite, kBlue});
    SetBkColor(from.Dc(), kRed);
    MemoryCanvas mono(CreateBitmap(3, 1, 1, 1, nullptr));
    ASSERT_TRUE(BitBlt(mono.Dc(), 0, 0, 3, 1, from.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(mono.Read(), (std::vector<COLORREF>{kWhite, kBlack, kBlack}));
}

TEST_F(RasterOps, ColourDrawnOnMonochromeBecomesTheNearerOfBlackAndWhite)
{
    MemoryCanvas mono(CreateBitmap(2, 1, 1, 1, nullptr));
    HBRUSH red = CreateSolidBrush(kRed);
    HBRUSH yellow = CreateSolidBrush(kYellow);
    const RECT left{0, 0, 1, 1};
    const RECT right{1, 0, 2, 1};
    FillRect(mono.Dc(), &left, yellow);
    FillRect(mono.Dc(), &right, red);
    EXPECT_EQ(mono.Read(), (std::vector<COLORREF>{kWhite, kBlack}));
    DeleteObject(red);
    DeleteObject(yellow);
}

TEST_F(RasterOps, MonochromePatternTakesTheTextAndBackgroundColours)
{
    HBITMAP bits = BlackWhite();
    HBRUSH brush = CreatePatternBrush(bits);
    // The brush keeps its own copy of the pixels.
    DeleteObject(bits);
    MemoryCanvas to(2, 1);
    SetTextColor(to.Dc(), kGreen);
    SetBkColor(to.Dc(), kRed);
    HGDIOBJ old = SelectObject(to.Dc(), brush);
    ASSERT_TRUE(PatBlt(to.Dc(), 0, 0, 2, 1, PATCOPY));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kGreen, kRed}));
    SelectObject(to.Dc(), old);
    DeleteObject(brush);
}

TEST_F(RasterOps, TransparentBltLeavesTheTransparentColour)
{
    MemoryCanvas from(3, 1);
    from.Paint({kRed, kGreen, kBlue});
    MemoryCanvas to(3, 1);
    to.Paint({kWhite, kWhite, kWhite});
    ASSERT_TRUE(TransparentBlt(to.Dc(), 0, 0, 3, 1, from.Dc(), 0, 0, 3, 1, kGreen));
    EXPECT_EQ(to.Read(), (std::vector<COLORREF>{kRed, kWhite, kBlue}));
}

TEST_F(RasterOps, OverlappingBlitWithinOneBitmapReadsTheSourceAsItWas)
{
    MemoryCanvas canvas(4, 1);
    canvas.Paint({kRed, kGreen, kBlue, kWhite});
    ASSERT_TRUE(BitBlt(canvas.Dc(), 1, 0, 3, 1, canvas.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(canvas.Read(), (std::vector<COLORREF>{kRed, kRed, kGreen, kBlue}));
    canvas.Paint({kRed, kGreen, kBlue, kWhite});
    ASSERT_TRUE(BitBlt(canvas.Dc(), 1, 0, 3, 1, canvas.Dc(), 0, 0, NOTSRCCOPY));
    EXPECT_EQ(canvas.Read(), (std::vector<COLORREF>{kRed, RGB(0, 255, 255), RGB(255, 0, 255), kYellow}));
}

} // namespace

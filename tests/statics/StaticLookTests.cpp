// StaticLookTests: the styles that draw a fixed look instead of text (rectangles, frames, etched lines), the
// half-sunken border of SS_SUNKEN, and the ellipsis styles that keep the text to one shortened line.
#include "StaticTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr COLORREF kText = RGB(255, 0, 0);
constexpr COLORREF kBack = RGB(0, 0, 255);
constexpr COLORREF kBrush = RGB(255, 255, 0);
constexpr int kWidth = 60;
constexpr int kHeight = 30;

// What a probed pixel shows: one of the 3-D colours, or what lay under the control (the parent's background).
enum class Ink { DarkShadow, Shadow, Highlight, Under };

COLORREF ColorOf(Ink ink, COLORREF under)
{
    switch (ink) {
    case Ink::DarkShadow: return GetSysColor(COLOR_3DDKSHADOW);
    case Ink::Shadow: return GetSysColor(COLOR_3DSHADOW);
    case Ink::Highlight: return GetSysColor(COLOR_3DHILIGHT);
    case Ink::Under: return under;
    }
    return CLR_INVALID;
}

struct Probe {
    int x;
    int y;
    Ink ink;
};

struct LookRow {
    const char* name;
    DWORD type;
    std::vector<Probe> probes;
    friend void PrintTo(const LookRow& row, std::ostream* out) { *out << row.name; }
};

constexpr int kRight = kWidth - 1;
constexpr int kBottom = kHeight - 1;
constexpr int kMidX = kWidth / 2;
constexpr int kMidY = kHeight / 2;

std::vector<Probe> Filled(Ink ink)
{
    return {{0, 0, ink}, {kRight, 0, ink}, {kMidX, kMidY, ink}, {0, kBottom, ink}, {kRight, kBottom, ink}};
}

// A ring a pixel wide around the edge, with what lay under the control showing inside it.
std::vector<Probe> Framed(Ink ink)
{
    return {{0, kMidY, ink},
            {kMidX, 0, ink},
            {kRight, kMidY, ink},
            {kMidX, kBottom, ink},
            {0, 0, ink},
            {kRight, kBottom, ink},
            {1, kMidY, Ink::Under},
            {kMidX, 1, Ink::Under},
            {kMidX, kMidY, Ink::Under},
            {kRight - 1, kMidY, Ink::Under}};
}

// EDGE_ETCHED: a shadow line with a highlight inside it on the top and left, the other way round on the bottom and
// right.
std::vector<Probe> EtchedTopAndBottom()
{
    return {{kMidX, 0, Ink::Shadow},
            {kMidX, 1, Ink::Highlight},
            {kMidX, kBottom, Ink::Highlight},
            {kMidX, kBottom - 1, Ink::Shadow},
            {kMidX, kMidY, Ink::Under}};
}

std::vector<Probe> EtchedLeftAndRight()
{
    return {{0, kMidY, Ink::Shadow},
            {1, kMidY, Ink::Highlight},
            {kRight, kMidY, Ink::Highlight},
            {kRight - 1, kMidY, Ink::Shadow},
            {kMidX, kMidY, Ink::Under}};
}

std::vector<Probe> Concat(std::vector<Probe> a, const std::vector<Probe>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class StaticLookTest : public StaticTest, public ::testing::WithParamInterface<LookRow> {};

// The look is the style's alone: the text is not drawn and the parent's colours and brush are not used.
TEST_P(StaticLookTest, StyleDrawsItsFixedLookAndIgnoresTheTextAndColours)
{
    AnswerColors(kText, kBack, kBrush);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_NOTIFY | GetParam().type, 10, 10, kWidth, kHeight);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(BigFont()), TRUE);
    ASSERT_EQ(ClientSize(control).cx, kWidth);
    for (const Probe& probe : GetParam().probes) {
        EXPECT_EQ(ClientPixel(control, probe.x, probe.y), ColorOf(probe.ink, kParentColor))
            << "at " << probe.x << "," << probe.y;
    }
    for (COLORREF parentColor : {kText, kBack, kBrush}) {
        EXPECT_EQ(CountPixels(control, parentColor), 0) << "colour 0x" << std::hex << parentColor;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StaticLookTest,
    ::testing::Values(LookRow{"BlackRect", SS_BLACKRECT, Filled(Ink::DarkShadow)},
                      LookRow{"GrayRect", SS_GRAYRECT, Filled(Ink::Shadow)},
                      LookRow{"WhiteRect", SS_WHITERECT, Filled(Ink::Highlight)},
                      LookRow{"BlackFrame", SS_BLACKFRAME, Framed(Ink::DarkShadow)},
                      LookRow{"GrayFrame", SS_GRAYFRAME, Framed(Ink::Shadow)},
                      LookRow{"WhiteFrame", SS_WHITEFRAME, Framed(Ink::Highlight)},
                      LookRow{"EtchedFrame", SS_ETCHEDFRAME, Concat(EtchedTopAndBottom(), EtchedLeftAndRight())},
                      LookRow{"EtchedHorz", SS_ETCHEDHORZ,
                              Concat(EtchedTopAndBottom(), {{0, kMidY, Ink::Under}, {kRight, kMidY, Ink::Under}})},
                      LookRow{"EtchedVert", SS_ETCHEDVERT,
                              Concat(EtchedLeftAndRight(), {{kMidX, 0, Ink::Under}, {kMidX, kBottom, Ink::Under}})}),
    RowName());

using StaticFixedLookTest = StaticTest;

// A disabled frame or rectangle looks the same: it has no text to grey.
TEST_F(StaticFixedLookTest, DisablingLeavesTheLookAsItIs)
{
    HWND control = CreateStatic("", kChildStyle | SS_GRAYFRAME, 10, 10, kWidth, kHeight);
    EnableWindow(control, FALSE);
    EXPECT_EQ(ClientPixel(control, 0, kMidY), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(ClientPixel(control, kMidX, kMidY), kParentColor);
}

using StaticSunkenTest = StaticTest;

// SS_SUNKEN is the half-sunken static edge, given with the control: shadow on the top and left, highlight on the
// bottom and right, outside a client area that still shows the text in the parent's colours.
TEST_F(StaticSunkenTest, SunkenControlHasAHalfSunkenBorderAroundItsText)
{
    AnswerColors(kText, kBack, kBrush);
    HWND control = CreateStatic("Static Control", kChildStyle | SS_CENTER | SS_SUNKEN, 10, 10, 150, 35);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(BigFont()), TRUE);
    EXPECT_TRUE(GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_STATICEDGE);
    EXPECT_EQ(ClientSize(control).cx, 148);
    EXPECT_EQ(ClientSize(control).cy, 33);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(WindowPixel(control, 0, 17), shadow);
    EXPECT_EQ(WindowPixel(control, 75, 0), shadow);
    EXPECT_EQ(WindowPixel(control, 149, 17), highlight);
    EXPECT_EQ(WindowPixel(control, 75, 34), highlight);
    EXPECT_EQ(WindowPixel(control, 1, 17), kBrush) << "one pixel wide";
    EXPECT_EQ(ClientPixel(control, 0, 32), kBrush);
    EXPECT_GT(CountPixels(control, kText), 0);
}

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);

// A column of client pixels; the line height and text widths in the system font, which the controls draw with until
// WM_SETFONT.
std::vector<COLORREF> Column(HWND control, int x, const RECT& rows)
{
    std::vector<COLORREF> column;
    for (int y = rows.top; y < rows.bottom; ++y) {
        column.push_back(StaticTest::ClientPixel(control, x, y));
    }
    return column;
}

// Whether the columns from left to right hold only dots: a few pixels on the lower half of the line in each column
// that has ink (a letter stands taller), with ink in at least three of them.
bool DotsOnly(HWND control, int left, int right, int line)
{
    int inked = 0;
    for (int x = left; x < right; ++x) {
        int top = line;
        int bottom = 0;
        for (int y = 0; y < line; ++y) {
            if (StaticTest::ClientPixel(control, x, y) != kPaper) {
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
        if (bottom == 0) {
            continue;
        }
        if (bottom - top > 3 || top <= line / 2) {
            return false;
        }
        ++inked;
    }
    return inked >= 3;
}

int SystemLineHeight()
{
    return StaticTest::LineHeight(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

int SystemTextWidth(const char* text)
{
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::char_traits<char>::length(text)), &extent);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return extent.cx;
}

constexpr const char* kWords = "one two three four five six seven eight";
constexpr const char* kPath = "C:\\Program Files\\Some Folder\\Deeper\\readme.txt";
constexpr const char* kLastComponent = "\\readme.txt";

enum class Ending { Dots, LastComponent };

struct EllipsisRow {
    const char* name;
    DWORD style;
    const char* text;
    Ending ending;
    friend void PrintTo(const EllipsisRow& row, std::ostream* out) { *out << row.name; }
};

class StaticEllipsisTest : public StaticTest, public ::testing::WithParamInterface<EllipsisRow> {};

// Text too long for the control is one line, where the whole text would have wrapped, that starts as the whole text
// does and ends in the ellipsis, or for a path keeps its last component after the ellipsis.
TEST_P(StaticEllipsisTest, LongTextIsOneShortenedLine)
{
    AnswerColors(kInk, kPaper, kPaper);
    constexpr int kNarrow = 150;
    HWND shortened = CreateStatic(GetParam().text, kChildStyle | GetParam().style, 10, 10, kNarrow, 60);
    HWND whole = CreateStatic(GetParam().text, kChildStyle | SS_LEFTNOWORDWRAP, 10, 80, 380, 60, 0, kId + 1);
    const RECT ink = InkBounds(shortened, kPaper);
    const RECT full = InkBounds(whole, kPaper);
    ASSERT_FALSE(IsRectEmpty(&ink));
    ASSERT_GT(full.right, kNarrow) << "the text is too long for the narrow control";
    const int line = SystemLineHeight();
    EXPECT_LE(ink.bottom, line) << "one line, not wrapped";
    EXPECT_LE(ink.right, kNarrow);

    const RECT rows{0, 0, 0, line};
    EXPECT_EQ(Column(shortened, ink.left + 3, rows), Column(whole, full.left + 3, rows)) << "starts as the text does";
    // The ellipsis's ink is a little narrower than its advance.
    const int dots = SystemTextWidth("...") - 2;
    if (GetParam().ending == Ending::LastComponent) {
        const int tail = SystemTextWidth(kLastComponent);
        bool found = false;
        for (int x = ink.left; x + dots <= ink.right - tail && !found; ++x) {
            found = DotsOnly(shortened, x, x + dots, line);
        }
        EXPECT_TRUE(found) << "an ellipsis before the last component";
        EXPECT_FALSE(DotsOnly(shortened, ink.right - 1, ink.right, line)) << "the line ends in a letter";
    } else {
        EXPECT_TRUE(DotsOnly(shortened, ink.right - dots, ink.right, line)) << "the line ends in the ellipsis";
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, StaticEllipsisTest,
                         ::testing::Values(EllipsisRow{"End", SS_LEFT | SS_ENDELLIPSIS, kWords, Ending::Dots},
                                           EllipsisRow{"Word", SS_LEFT | SS_WORDELLIPSIS, kWords, Ending::Dots},
                                           EllipsisRow{"EndOfAPath", SS_LEFT | SS_ENDELLIPSIS, kPath, Ending::Dots},
                                           EllipsisRow{"Path", SS_LEFT | SS_PATHELLIPSIS, kPath,
                                                       Ending::LastComponent}),
                         RowName());

} // namespace
} // namespace thinwin::test
